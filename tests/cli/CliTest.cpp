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

} // namespace
} // namespace frustik
