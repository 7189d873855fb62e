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

struct CliResult {
    int status = -1; // exit status, or 128 + signal
    std::string out;
    std::string err;
};

CliResult RunCli(const std::vector<std::string>& args, const TempDir& dir)
{
    const auto r = test::RunProcess(test::CliCommand(dir / "data", args), dir.Path());
    return {r.signal ? 128 + r.signal : r.exitCode, r.out, r.err};
}

TEST(Cli, UsageErrorsExitWithTwo)
{
    TempDir dir;
    const std::vector<std::vector<std::string>> rows = {
        {"--set", "NoSuchControl=1"},
        {"--set", "ConeHeight"},
        {"--setting", "Units=7"},
        {"--setting", "Colour=1"},
        {"--set", "NumSegments=13"},
        {"--bogus"},
        {(dir / "missing.cone").string()},
        {dir.Path().string()},
    };
    for (const auto& args : rows) {
        const auto r = RunCli(args, dir);
        EXPECT_EQ(r.status, 2) << args[0] << " " << (args.size() > 1 ? args[1] : "") << "\n" << r.err;
        EXPECT_FALSE(r.err.empty());
    }
}

TEST(Cli, UnknownControlListsTheValidNames)
{
    TempDir dir;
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
    for (const char* word : {"--set", "--setting", "--json", "--flat", "--sheet", "--wire", "--pdf",
                             "--dim", "--save", "Examples"})
        EXPECT_NE(r.out.find(word), std::string::npos) << word;
}

// --list-names is the one list the manual page check and the shell completion read: every
// name in it must be accepted, and the help must name each of them too.
TEST(Cli, ListedNamesAreAcceptedAndHelped)
{
    TempDir dir;
    const auto help = RunCli({"--help"}, dir).out;
    EXPECT_EQ(help.find("--list-names"), std::string::npos) << "a tool's option, not the user's";

    const struct {
        const char* what;
        const char* option;   // how a name is used, "" for options themselves
        const char* value;
        const char* refusal;  // the error a name missing from the program would give
    } kinds[] = {
        {"controls", "--set", "=", "unknown control"},
        {"settings", "--setting", "=0", "unknown setting"},
        {"options", "", "", ""},
    };
    for (const auto& k : kinds) {
        const auto listed = test::RunProcess({FRUSTIK_CLI_PATH, "--list-names", k.what}, dir.Path());
        ASSERT_EQ(listed.exitCode, 0) << listed.err;
        std::vector<std::string> names;
        std::istringstream lines(listed.out);
        for (std::string n; std::getline(lines, n);)
            names.push_back(n);
        ASSERT_GE(names.size(), 5u) << k.what;

        std::vector<std::vector<std::string>> uses;
        for (const auto& n : names) {
            EXPECT_NE(help.find(n), std::string::npos) << n << " is missing from --help";
            if (*k.option)
                uses.push_back(test::CliCommand(dir / "data", {k.option, n + k.value}));
        }
        const auto results = test::RunProcesses(uses, dir.Path());
        for (size_t i = 0; i < results.size(); ++i)
            EXPECT_EQ(results[i].err.find(k.refusal), std::string::npos)
                << test::Describe(uses[i], results[i]);
    }

    EXPECT_EQ(test::RunProcess({FRUSTIK_CLI_PATH, "--list-names", "colours"}, dir.Path()).exitCode, 2);
    // The build runs it on a machine with no user: it must not make a data folder.
    const auto env = test::RunProcess({"/usr/bin/env", "HOME=" + (dir / "home").string(),
                                       "XDG_DATA_HOME=", FRUSTIK_CLI_PATH, "--list-names", "controls"},
                                      dir.Path());
    EXPECT_EQ(env.exitCode, 0);
    EXPECT_FALSE(std::filesystem::exists(dir / "home"));
}

TEST(Cli, JsonHasEveryTopLevelKey)
{
    TempDir dir;
    const auto r = RunCli({"--json"}, dir);
    ASSERT_LE(r.status, 1) << r.err;
    const auto j = nlohmann::json::parse(r.out);
    for (const char* key : {"code", "kind", "units", "status", "messages", "fields", "labels", "model"})
        EXPECT_TRUE(j.contains(key)) << key;
    EXPECT_EQ(j["model"]["ConeDefinition"].size(), 27u);
}

// The plate controls take --set like every other; the JSON and the panel carry the result.
TEST(Cli, PlateControlsAndResults)
{
    TempDir dir;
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
    EXPECT_NEAR(t["Thickness"].get<double>(), 10 / 25.4, 1e-6);
    EXPECT_EQ(t["Reference"], "Inside");
    EXPECT_EQ(t["MeanRule"], "parallel");
    EXPECT_NEAR(t["MeanTopDiameter"].get<double>(), 510 / 25.4, 1e-5);
    EXPECT_EQ(j["labels"]["MeanTopDiameter"], "510");
    EXPECT_EQ(j["fields"]["ConeThicknessRef"], "0");
    EXPECT_EQ(j["fields"]["Material"], "6");
    // pi x 510 x 300 mm2, 10 mm thick, 8 g/cm3
    EXPECT_EQ(j["labels"]["BlankArea"], "480663.7168 sq mm");
    EXPECT_EQ(j["labels"]["BlankWeight"], "38.4531 kg");

    const auto panel = RunCli(part, dir);
    EXPECT_NE(panel.out.find("Mean Top Diameter: 510 mm\n"), std::string::npos) << panel.out;
    EXPECT_NE(panel.out.find("Blank Weight: 38.4531 kg\n"), std::string::npos) << panel.out;

    for (const auto& [set, message] :
         {std::pair{"ConeThicknessRef=3", "ConeThicknessRef takes 0 (Inside), 1 (Mean) or 2"},
          {"Material=7", "Material takes a whole number from 0"}}) {
        const auto bad = RunCli({"--set", set}, dir);
        EXPECT_EQ(bad.status, 2) << set;
        EXPECT_NE(bad.err.find(message), std::string::npos) << bad.err;
    }
}

} // namespace
} // namespace frustik
