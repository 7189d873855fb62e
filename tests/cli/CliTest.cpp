// frustik-cli as a script would use it: exit status, stdout, stderr and written files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "CliProcess.h"
#include "TestSupport.h"

namespace frustik {
namespace {

using test::TempDir;

// A signal is folded in as 128 + signal, as shells report it, so a crash can never look like usage
// status 2; for example, signal 11 gives 139.
struct CliResult {
    int status = -1; // exit status, or 128 + signal
    std::string out;
    std::string err;
};

CliResult RunCli(const std::vector<std::string>& args, const TempDir& dir)
{
    // The data directory lives inside the test's temporary folder, which is also where output is
    // captured. The timeout stays at its 60-second default.
    const auto r = test::RunProcess(test::CliCommand(dir / "data", args), dir.Path());
    return {r.signal ? 128 + r.signal : r.exitCode, r.out, r.err};
}

TEST(Cli, UsageErrorsExitWithTwo)
{
    TempDir dir;
    // Each row holds one mistake: an unknown control, a missing '=', a setting out of range, an
    // unknown setting, a spin value out of range, an unknown option, a missing file, or a folder
    // given in place of a file.
    const std::vector<std::vector<std::string>> rows = {
        {"--set", "NoSuchControl=1"},
        {"--set", "ConeHeight"},
        {"--setting", "Units=7"},
        {"--setting", "Colour=1"},
        {"--setting", "PDFSize=15"},
        {"--setting", "PDFPrintAids=16"},
        {"--set", "NumSegments=13"},
        {"--bogus"},
        {(dir / "missing.cone").string()},
        {dir.Path().string()},
    };
    for (const auto& args : rows) {
        const auto r = RunCli(args, dir);
        // The failure message shows the first two arguments and the stderr text.
        EXPECT_EQ(r.status, 2) << args[0] << " " << (args.size() > 1 ? args[1] : "") << "\n" << r.err;
        EXPECT_FALSE(r.err.empty());
    }
}

TEST(Cli, UnknownControlListsTheValidNames)
{
    TempDir dir;
    // "Height" is not a control name. The error must list the valid names, and two of them are
    // checked here.
    const auto r = RunCli({"--set", "Height=3"}, dir);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("ConeHeight"), std::string::npos);
    EXPECT_NE(r.err.find("SquareTopAngle"), std::string::npos);
}

TEST(Cli, HelpDescribesEveryOption)
{
    TempDir dir;
    const auto r = RunCli({"--help"}, dir);
    EXPECT_EQ(r.status, 0);
    // Includes the word "Examples", so the help must also carry its examples section.
    for (const char* word : {"--set", "--setting", "--json", "--flat", "--sheet", "--wire", "--pdf",
                             "--dim", "--save", "Examples"})
        EXPECT_NE(r.out.find(word), std::string::npos) << word;
}

// --list-names is the one list the manual page check and the shell completion read: every
// The plate controls take --set like every other; the JSON and the panel carry the result.
TEST(Cli, PlateControlsAndResults)
{
    TempDir dir;
    // With Units=2 the sizes here are millimetres. The thickness is given as the expression 2*5,
    // which evaluates to 10 mm.
    const std::vector<std::string> part = {
        "--setting", "Units=2", "--set", "ConeTopDiameter=500", "--set", "ConeBottomDiameter=500",
        "--set", "ConeHeight=300", "--set", "ConeThickness=2*5", "--set", "ConeThicknessRef=0",
        "--set", "Material=6", "--set", "Density=8"};
    auto args = part;
    args.push_back("--json");
    const auto r = RunCli(args, dir);
    ASSERT_EQ(r.status, 0) << r.err;
    const auto j = nlohmann::json::parse(r.out);
    const auto& t = j["model"]["thickness"];
    // The model's numbers are compared in inches, the millimetre value divided by 25.4: 10 mm is
    // about 0.3937.
    EXPECT_NEAR(t["Thickness"].get<double>(), 10 / 25.4, 1e-6);
    EXPECT_EQ(t["Reference"], "Inside");
    EXPECT_EQ(t["MeanRule"], "parallel");
    // With the Inside reference the mean diameter is the inside diameter plus one thickness: 500 +
    // 10 = 510 mm.
    EXPECT_NEAR(t["MeanTopDiameter"].get<double>(), 510 / 25.4, 1e-5);
    EXPECT_EQ(j["labels"]["MeanTopDiameter"], "510");
    EXPECT_EQ(j["fields"]["ConeThicknessRef"], "0");
    EXPECT_EQ(j["fields"]["Material"], "6");
    // pi x 510 x 300 mm2, 10 mm thick, 8 g/cm3
    EXPECT_EQ(j["labels"]["BlankArea"], "480663.7168 sq mm");
    EXPECT_EQ(j["labels"]["BlankWeight"], "38.4531 kg");

    // The same part without --json must print the same results as panel lines.
    const auto panel = RunCli(part, dir);
    EXPECT_NE(panel.out.find("Mean Top Diameter: 510 mm\n"), std::string::npos) << panel.out;
    EXPECT_NE(panel.out.find("Blank Weight: 38.4531 kg\n"), std::string::npos) << panel.out;

    // An enumerated plate control given a value out of range is a usage error, and its message
    // names the allowed values.
    for (const auto& [set, message] :
         {std::pair{"ConeThicknessRef=3", "ConeThicknessRef takes 0 (Inside), 1 (Mean) or 2"},
          {"Material=7", "Material takes a whole number from 0"}}) {
        const auto bad = RunCli({"--set", set}, dir);
        EXPECT_EQ(bad.status, 2) << set;
        EXPECT_NE(bad.err.find(message), std::string::npos) << bad.err;
    }
}

// The pipe plate: the elbow developed on its mean diameter, the fit refused out of range.
TEST(Cli, PipePlateControls)
{
    TempDir dir;
    // Thickness 1/2 with the Inside reference makes the elbow's mean diameter 10 + 0.5 = 10.5. The
    // flat width is then pi x 10.5, about 32.987.
    const auto r = RunCli({"--set", "TabControl2=2", "--set", "ElbowDiameter=10", "--set",
                           "ElbowRadius=15", "--set", "ElbowAngle=90", "--set", "ElbowPieces=4",
                           "--set", "PipeThickness=1/2", "--set", "PipeThicknessRef=0", "--set",
                           "BranchFit=1", "--json"},
                          dir);
    ASSERT_EQ(r.status, 0) << r.err;
    const auto j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["model"]["pipeThickness"]["Reference"], "Inside");
    EXPECT_NEAR(j["model"]["pipeThickness"]["ElbowMeanDiameter"].get<double>(), 10.5, 1e-6);
    EXPECT_NEAR(j["model"]["ElbowSolution"]["WidthX"].get<double>(), 3.14159265 * 10.5, 1e-4);
    EXPECT_EQ(j["fields"]["PipeThicknessRef"], "0");
    EXPECT_EQ(j["fields"]["BranchFit"], "1");
    for (const auto& [set, message] :
         {std::pair{"PipeThicknessRef=3", "PipeThicknessRef takes 0 (Inside), 1 (Mean) or 2"},
          {"BranchFit=2", "BranchFit takes 0 (set-on) or 1 (set-in)"}}) {
        const auto bad = RunCli({"--set", set}, dir);
        EXPECT_EQ(bad.status, 2) << set;
        EXPECT_NE(bad.err.find(message), std::string::npos) << bad.err;
    }
}

// The printout's assembly map names a pipe part by its own dimensions, not the empty cone's.
TEST(Cli, PrintMapNamesThePipePart)
{
    TempDir dir;
    // Each row sets PipePart and that part's own dimensions. The PDF must contain the row's
    // description and must not contain the cone's "Cone Top Dia".
    const struct { std::vector<std::string> set; const char* named; } rows[] = {
        {{"PipePart=0", "ElbowDiameter=10", "ElbowRadius=15", "ElbowAngle=90", "ElbowPieces=5"},
         "Segmented elbow Dia 10, Bend Radius 15 in, 90 deg in 5 pieces"},
        {{"PipePart=1", "MainDiameter=10", "BranchDiameter=6", "BranchAngle=60", "BranchLength=12"},
         "Branch pipe Main Dia 10, Branch Dia 6, Length 12 in, 60 deg"},
    };
    for (const auto& r : rows) {
        std::vector<std::string> args = {"--set", "TabControl2=2"};
        for (const auto& s : r.set)
            args.insert(args.end(), {"--set", s});
        args.insert(args.end(), {"--pdf", (dir / "pipe.pdf").string()});
        // Removing the previous PDF stops a run that writes nothing from passing on the file left
        // by the row before.
        std::filesystem::remove(dir / "pipe.pdf");
        const auto out = RunCli(args, dir);
        ASSERT_EQ(out.status, 0) << out.err;
        std::ifstream in(dir / "pipe.pdf", std::ios::binary);
        std::stringstream pdf;
        // The search runs over the raw file bytes, so it only passes when the text appears there
        // literally.
        pdf << in.rdbuf();
        EXPECT_NE(pdf.str().find(r.named), std::string::npos) << r.named;
        EXPECT_EQ(pdf.str().find("Cone Top Dia"), std::string::npos) << r.named;
    }
}

// "Fit pattern" size.
TEST(Cli, PrintSettingsShapeThePdf)
{
    TempDir dir;
    // With a small cone of 2/10/40, the default printout is 15 Letter pages. PDFPrintAids 0 or 11
    // gives 14 pages, and PDFSize=14 gives one "Fit pattern" page.
    const struct { std::vector<std::string> settings; const char* status; } rows[] = {
        {{}, "Saved part.pdf \u2014 15 Letter Pages"},
        {{"--setting", "PDFPrintAids=0"}, "Saved part.pdf \u2014 14 Letter Pages"},
        {{"--setting", "PDFPrintAids=11"}, "Saved part.pdf \u2014 14 Letter Pages"},
        {{"--setting", "PDFSize=14"}, "Saved part.pdf \u2014 1 Fit pattern Pages"},
    };
    for (const auto& r : rows) {
        std::vector<std::string> args = {"--set", "ConeTopDiameter=2", "--set", "ConeBottomDiameter=10",
                                         "--set", "ConeHeight=40", "--pdf", (dir / "part.pdf").string()};
        args.insert(args.end(), r.settings.begin(), r.settings.end());
        // Removed first so that the status line must come from this run's own write.
        std::filesystem::remove(dir / "part.pdf");
        const auto out = RunCli(args, dir);
        EXPECT_EQ(out.status, 0) << out.err;
        // The status is read from the "Status: " line on stdout.
        EXPECT_NE(out.out.find(std::string("Status: ") + r.status), std::string::npos) << out.out;
    }
}

} // namespace
} // namespace frustik
