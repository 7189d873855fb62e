// frustik-cli and the files it writes: refusals that leave old files alone, the status report
// of a saved file, the DXF for cutting.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "CliProcess.h"
#include "TestSupport.h"

namespace frustik {
namespace {

using test::TempDir;

struct CliRun {
    int status = -1;
    std::string out;
    std::string err;
};

CliRun Cli(const TempDir& dir, const std::vector<std::string>& args)
{
    const auto r = test::RunProcess(test::CliCommand(dir / "data", args), dir.Path());
    return {r.signal ? 128 + r.signal : r.exitCode, r.out, r.err};
}

void WriteText(const std::filesystem::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

const std::vector<std::string> kCone = {"--set", "ConeTopDiameter=5", "--set",
                                        "ConeBottomDiameter=10", "--set", "ConeHeight=8"};

TEST(CliFiles, APartThatCannotBeCalculatedWritesNothingAndSaysWhichOutput)
{
    // Too few dimensions on either tab: every save refuses, keeps the old file and says so.
    const std::vector<std::vector<std::string>> parts = {
        {"--set", "ConeTopDiameter=5"},
        {"--set", "TabControl2=1", "--set", "SquareWidth=10"},
    };
    const std::vector<std::pair<std::string, std::string>> outputs = {
        {"--flat", "flat.dxf"}, {"--sheet", "sheet.dxf"}, {"--wire", "wire.dxf"}, {"--pdf", "flat.pdf"},
    };
    for (const auto& part : parts) {
        for (const auto& [option, name] : outputs) {
            TempDir dir;
            WriteText(dir / name, "old contents");
            auto args = part;
            args.insert(args.end(), {option, (dir / name).string()});
            const CliRun run = Cli(dir, args);
            SCOPED_TRACE(option + " " + part.back());
            EXPECT_EQ(run.status, 1);
            EXPECT_NE(run.err.find(option + ": " + (dir / name).string() + " was not written"),
                      std::string::npos)
                << run.err;
            EXPECT_NE(run.err.find("not calculated"), std::string::npos) << run.err;
            EXPECT_EQ(test::ReadFileBytes(dir / name), "old contents");
            EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 2)
                << "only the data folder and the old file";
        }
    }
}

TEST(CliFiles, EachSavedFileIsReportedOnTheStatusLine)
{
    const std::vector<std::pair<std::string, std::string>> outputs = {
        {"--flat", "cone.dxf"}, {"--sheet", "sheet.cdl"}, {"--wire", "wire.igs"},
        {"--dim", "dims.txt"},  {"--save", "part.cone"},
    };
    for (const auto& [option, name] : outputs) {
        TempDir dir;
        auto args = kCone;
        args.insert(args.end(), {"--set", "ConeTopXShift=1", "--set", "SheetWidth=48", "--set",
                                 "SheetHeight=96", option, (dir / name).string(), "--json"});
        const CliRun run = Cli(dir, args);
        ASSERT_EQ(run.status, 0) << option << run.err;
        EXPECT_EQ(nlohmann::json::parse(run.out)["status"], "Saved " + name) << option;
    }
}

} // namespace
} // namespace frustik
