// frustik-cli as a script would use it: exit status, stdout, stderr and written files.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>

#include <nlohmann/json.hpp>

#include "TestSupport.h"

namespace frustik {
namespace {

using test::TempDir;

struct CliResult {
    int status = -1; // exit status, or 128 + signal
    std::string out;
    std::string err;
};

std::string Quote(const std::string& s)
{
    std::string q = "'";
    for (char c : s) {
        if (c == '\'')
            q.append("'\\''");
        else
            q.push_back(c);
    }
    q.push_back('\'');
    return q;
}

CliResult RunCli(const std::vector<std::string>& args, const TempDir& dir)
{
    // Built with append: GCC 12 warns falsely (-Wrestrict) on chains of operator+.
    std::string cmd = Quote(FRUSTIK_CLI_PATH);
    cmd.append(" --data-dir ").append(Quote((dir / "data").string()));
    for (const auto& a : args)
        cmd.append(" ").append(Quote(a));
    const auto errPath = dir / "stderr.txt";
    cmd.append(" 2>").append(Quote(errPath.string()));
    CliResult r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p)
        return r;
    std::array<char, 4096> buf{};
    size_t n = 0;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0)
        r.out.append(buf.data(), n);
    const int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
    r.err = test::ReadFileBytes(errPath);
    return r;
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
