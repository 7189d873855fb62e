// frustik-cli end to end: every part kind from typed texts to its panel, and every output
// written as its menu command writes it.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "CliProcess.h"
#include "TestSupport.h"

namespace frustik {
namespace {

using test::TempDir;

struct CliRun {
    int status = -1;
    std::string out;
};

// Runs the command-line program with dir/data as its data folder and dir as its working directory.
// A process killed by a signal reports 128 plus the signal number, so it never looks like a normal
// exit of 0, 1 or 2.
CliRun Cli(const TempDir& dir, const std::vector<std::string>& args)
{
    const auto r = test::RunProcess(test::CliCommand(dir / "data", args), dir.Path());
    return {r.signal ? 128 + r.signal : r.exitCode, r.out};
}

// Turns each key/value pair into a "--set" and "key=value" argument pair, in the order given.
std::vector<std::string> Typed(std::initializer_list<std::pair<const char*, const char*>> fields)
{
    std::vector<std::string> args;
    for (const auto& [k, v] : fields) {
        args.push_back("--set");
        args.push_back(std::string(k) + "=" + v);
    }
    return args;
}

// Each row types some fields and expects a part kind, a panel title and, when widthX is not null,
// the WidthX label text.
TEST(CliKinds, EachPartKindCalculatesToItsPanel)
{
    const struct {
        const char* name;
        std::vector<std::string> args;
        const char* kind;
        const char* title;
        const char* widthX;
    } rows[] = {
        {"worked cone", Typed({{"ConeTopDiameter", "5"}, {"ConeBottomDiameter", "10"}, {"ConeHeight", "8"}}),
         "RegularCone", "Regular Cone Dimensions", "27.016"},
        {"cylinder", Typed({{"ConeTopDiameter", "10"}, {"ConeBottomDiameter", "10"}, {"ConeHeight", "20"}}),
         "Cylinder", "Cylinder Dimensions", "31.4159"},
        {"shifted top", Typed({{"ConeTopDiameter", "5"}, {"ConeBottomDiameter", "10"}, {"ConeHeight", "8"},
                               {"ConeTopXShift", "1"}}),
         "ModifiedCone", "Modified Cone Dimensions", nullptr},
        {"tilted pipe", Typed({{"ConeTopDiameter", "10"}, {"ConeBottomDiameter", "10"}, {"ConeHeight", "10"},
                               {"ConeTopAngle", "20"}}),
         "ModifiedCylinder", "Cylinder Dimensions", nullptr},
        {"square to round", Typed({{"TabControl2", "1"}, {"SquareWidth", "10"}, {"SquareHeight", "6"},
                                   {"SquareTopDiameter", "5"}}),
         "SquareToRound", "Square to Round Dimensions", nullptr},
        {"segmented elbow", Typed({{"TabControl2", "2"}, {"PipePart", "0"}, {"ElbowDiameter", "10"},
                                   {"ElbowRadius", "15"}, {"ElbowAngle", "90"}, {"ElbowPieces", "4"}}),
         "SegmentedElbow", "Segmented Elbow Dimensions", "31.4159"},
    };
    // One folder serves every row: no row passes --save-settings, so no settings file carries over
    // from one run to the next.
    TempDir dir;
    for (const auto& r : rows) {
        auto args = r.args;
        args.push_back("--json");
        const CliRun run = Cli(dir, args);
        ASSERT_EQ(run.status, 0) << r.name << "\n" << run.out;
        const auto j = nlohmann::json::parse(run.out);
        EXPECT_EQ(j["code"], 0) << r.name;
        EXPECT_EQ(j["kind"], r.kind) << r.name;
        EXPECT_EQ(j["labels"]["DimensionsTitle"], r.title) << r.name;
        EXPECT_TRUE(j["messages"].empty()) << r.name;
        if (r.widthX) {
            EXPECT_EQ(j["labels"]["WidthX"], r.widthX) << r.name;
        }
        // Every numeric value in ConeSolution must be finite for every row, so a NaN or infinity
        // in any solved value fails here.
        for (const auto& [key, v] : j["model"]["ConeSolution"].items()) {
            if (v.is_number()) {
                EXPECT_TRUE(std::isfinite(v.get<double>())) << r.name << " " << key;
            }
        }
    }
}

TEST(CliKinds, ProblemsExitWithOneAndSayWhy)
{
    TempDir dir;
    // The text "abc" in the height field is what the two messages below report.
    const CliRun bad = Cli(dir, {"--set", "ConeHeight=abc", "--set", "ConeTopDiameter=5",
                              "--set", "ConeBottomDiameter=10", "--json"});
    // Leaving the field reports it at once and keeps the text for correction; the
    // calculation then refuses it again and solves nothing from it.
    EXPECT_EQ(bad.status, 1);
    const auto j = nlohmann::json::parse(bad.out);
    // The JSON code tells the failures apart (3 here, 1 for too few dimensions) even though both
    // runs exit with status 1.
    EXPECT_EQ(j["code"], 3);
    ASSERT_EQ(j["messages"].size(), 2u);
    EXPECT_EQ(j["messages"][0]["title"], "Bad Number in Height");
    EXPECT_EQ(j["messages"][0]["body"], "abc");
    EXPECT_EQ(j["messages"][1]["title"], "Bad number in Height");
    EXPECT_EQ(j["fields"]["ConeHeight"], "abc");

    // Only one diameter is typed, which is too few dimensions to calculate.
    const CliRun few = Cli(dir, {"--set", "ConeTopDiameter=5", "--json"});
    EXPECT_EQ(few.status, 1);
    EXPECT_EQ(nlohmann::json::parse(few.out)["code"], 1);
}

// All six outputs are written by a single run, and each must be non-empty. The part file is then
// reloaded on its own, and its labels and cone solution must match the first run exactly.
TEST(CliKinds, EveryOutputIsWrittenAndADefinitionReloadsToTheSamePart)
{
    TempDir dir;
    auto args = Typed({{"ConeTopDiameter", "5"}, {"ConeBottomDiameter", "10"}, {"ConeHeight", "8"},
                       {"Overlap", "1"}, {"SheetWidth", "48"}, {"SheetHeight", "96"}});
    const std::vector<std::pair<const char*, const char*>> outputs = {
        {"--flat", "flat.dxf"}, {"--sheet", "sheet.cdl"}, {"--wire", "wire.igs"},
        {"--pdf", "flat.pdf"},  {"--dim", "dims.txt"},    {"--save", "part.cone"},
    };
    for (const auto& [opt, name] : outputs) {
        args.push_back(opt);
        args.push_back((dir / name).string());
    }
    args.push_back("--json");
    const CliRun run = Cli(dir, args);
    ASSERT_EQ(run.status, 0) << run.out;
    for (const auto& [opt, name] : outputs)
        EXPECT_GT(std::filesystem::file_size(dir / name), 0u) << opt;
    EXPECT_EQ(test::ReadFileBytes(dir / "flat.pdf").substr(0, 8), "%PDF-1.4");
    // The saved part file must contain this section header.
    EXPECT_NE(test::ReadFileBytes(dir / "part.cone").find("[VELDRA]"), std::string::npos);

    // The part file is given as a plain argument without any --set, so every value comes from the
    // file.
    const CliRun again = Cli(dir, {(dir / "part.cone").string(), "--json"});
    ASSERT_EQ(again.status, 0) << again.out;
    const auto a = nlohmann::json::parse(run.out);
    const auto b = nlohmann::json::parse(again.out);
    EXPECT_EQ(a["labels"], b["labels"]);
    EXPECT_EQ(a["model"]["ConeSolution"], b["model"]["ConeSolution"]);
}

TEST(CliKinds, EveryOutputOfAnElbowIsWrittenAndItsPartFileReloads)
{
    TempDir dir;
    auto args = Typed({{"TabControl2", "2"}, {"ElbowDiameter", "254"}, {"ElbowRadius", "381"},
                       {"ElbowAngle", "90"}, {"ElbowPieces", "7"}, {"ElbowTangent", "50"},
                       {"ElbowSeam", "Heel"}, {"SheetWidth", "1250"}, {"SheetHeight", "2500"}});
    // Units=2 makes the typed elbow values millimetres.
    args.insert(args.end(), {"--setting", "Units=2"});
    const std::vector<std::pair<const char*, const char*>> outputs = {
        {"--flat", "flat.igs"}, {"--sheet", "strip.dxf"}, {"--wire", "wire.cdl"},
        {"--pdf", "flat.pdf"},  {"--dim", "dims.txt"},    {"--save", "elbow.cone"},
    };
    for (const auto& [opt, name] : outputs) {
        args.push_back(opt);
        args.push_back((dir / name).string());
    }
    args.push_back("--json");
    const CliRun run = Cli(dir, args);
    ASSERT_EQ(run.status, 0) << run.out;
    for (const auto& [opt, name] : outputs)
        EXPECT_GT(std::filesystem::file_size(dir / name), 0u) << opt;
    const auto a = nlohmann::json::parse(run.out);
    EXPECT_EQ(a["kind"], "SegmentedElbow");
    // 90 degrees over 7 pieces makes 12 half-gores (two end pieces and five doubled middle
    // pieces), so 90 / 12 = 7.5.
    EXPECT_EQ(a["labels"]["GoreAngle"], "7.5");
    EXPECT_EQ(a["fields"]["ElbowSeam"], "Heel");
    // A strip 798 mm wide (pi x 254) and 702 mm long (2 x 50 + 12 x 381 tan 7.5): a
    // 1250 x 2500 mm sheet holds one across and three down either way round.
    EXPECT_EQ(a["model"]["ElbowSolution"]["StripsPerSheet"], 3);
    // The label shows the strip size to four decimals, against 798 and 702 in the comment above.
    EXPECT_EQ(a["labels"]["SheetLabel"], "3 strips on 1250 X 2500; Strip: 797.9645 X 701.9152");

    const CliRun again = Cli(dir, {(dir / "elbow.cone").string(), "--json"});
    ASSERT_EQ(again.status, 0) << again.out;
    const auto b = nlohmann::json::parse(again.out);
    EXPECT_EQ(a["labels"], b["labels"]);
    EXPECT_EQ(a["model"]["ElbowSolution"], b["model"]["ElbowSolution"]);

    // An unknown pipe part exits with 2, apart from the exit 1 used for calculation problems.
    const CliRun unknown = Cli(dir, {"--set", "PipePart=2", "--json"});
    EXPECT_EQ(unknown.status, 2); // only the elbow and the branch pipe
}

TEST(CliKinds, EveryOutputOfABranchPipeIsWrittenAndItsPartFileReloads)
{
    TempDir dir;
    auto args = Typed({{"TabControl2", "2"}, {"PipePart", "1"}, {"MainDiameter", "254"},
                       {"BranchDiameter", "152.4"}, {"BranchAngle", "45"}, {"BranchLength", "508"},
                       {"MainLength", "900"}, {"BranchSeam", "180"}});
    args.insert(args.end(), {"--setting", "Units=2"});
    const std::vector<std::pair<const char*, const char*>> outputs = {
        {"--flat", "flat.dxf"}, {"--wire", "wire.igs"}, {"--pdf", "flat.pdf"},
        {"--dim", "dims.txt"},  {"--save", "branch.cone"},
    };
    for (const auto& [opt, name] : outputs) {
        args.push_back(opt);
        args.push_back((dir / name).string());
    }
    args.push_back("--json");
    const CliRun run = Cli(dir, args);
    ASSERT_EQ(run.status, 0) << run.out;
    for (const auto& [opt, name] : outputs)
        EXPECT_GT(std::filesystem::file_size(dir / name), 0u) << opt;
    const auto a = nlohmann::json::parse(run.out);
    EXPECT_EQ(a["kind"], "BranchPipe");
    // The hole of a centred lateral is the branch diameter / sin 45 long: 215.5261 mm.
    EXPECT_EQ(a["labels"]["HoleLength"], "215.5261");
    EXPECT_EQ(a["fields"]["BranchSeam"], "180");
    // The model keeps inches while the label shows millimetres: 152.4 mm is 6 inches, and 6 / sin
    // 45 = 8.485 inches = 215.5261 mm.
    EXPECT_NEAR(a["model"]["BranchPipeSolution"]["HoleLength"].get<double>(), 6 / std::sqrt(0.5), 1e-5);

    const CliRun again = Cli(dir, {(dir / "branch.cone").string(), "--json"});
    ASSERT_EQ(again.status, 0) << again.out;
    const auto b = nlohmann::json::parse(again.out);
    EXPECT_EQ(a["labels"], b["labels"]);
    EXPECT_EQ(a["model"]["BranchPipeSolution"], b["model"]["BranchPipeSolution"]);

    // A branch outside the main: exit 1, and the message names the field.
    const CliRun refused = Cli(dir, Typed({{"TabControl2", "2"}, {"PipePart", "1"}, {"MainDiameter", "10"},
                                           {"BranchDiameter", "6"}, {"BranchLength", "12"},
                                           {"BranchOffset", "3"}}));
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.out.find("BranchOffset"), std::string::npos) << refused.out;
}

// Units set with --setting apply only to that run. Only --save-settings writes Frustik.ini, and
// later runs then read their units from it.
TEST(CliKinds, SettingsChangeOnlyThisRunUnlessSaved)
{
    TempDir dir;
    const auto cone = Typed({{"ConeTopDiameter", "127"}, {"ConeBottomDiameter", "254"}, {"ConeHeight", "203.2"}});
    auto mm = cone;
    mm.insert(mm.end(), {"--setting", "Units=2", "--json"});
    const auto j = nlohmann::json::parse(Cli(dir, mm).out);
    EXPECT_EQ(j["units"], "Millimeters");
    // Typed 127 mm is held as 127 / 25.4 = 5 inches in the model.
    EXPECT_NEAR(j["model"]["ConeDefinition"]["TopDiameter"].get<double>(), 5.0, 1e-5);
    // The WidthX of 27.016 inches from the cone test, times 25.4, is 686.2064 mm.
    EXPECT_EQ(j["labels"]["WidthX"], "686.2064");
    EXPECT_FALSE(std::filesystem::exists(dir / "data" / "Frustik.ini"));

    mm.push_back("--save-settings");
    EXPECT_EQ(Cli(dir, mm).status, 0);
    ASSERT_TRUE(std::filesystem::exists(dir / "data" / "Frustik.ini"));
    auto plain = cone;
    plain.push_back("--json");
    EXPECT_EQ(nlohmann::json::parse(Cli(dir, plain).out)["units"], "Millimeters");
}

} // namespace
} // namespace frustik
