// frustik-cli end to end: the numbers of elliptic, tilted and oblique parts, and typed values
// that no calculation or save command changes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CliProcess.h"
#include "TestSupport.h"

namespace frustik {
namespace {

using test::TempDir;

// Appends --json, runs the program, and returns the exit status (or 128 plus the signal) through
// status. Parsing does not throw, so bad output becomes a discarded value that fails the is_object
// check instead of aborting the test.
nlohmann::json CliJson(const TempDir& dir, std::vector<std::string> args, int& status)
{
    args.push_back("--json");
    const auto r = test::RunProcess(test::CliCommand(dir / "data", args), dir.Path());
    status = r.signal ? 128 + r.signal : r.exitCode;
    return nlohmann::json::parse(r.out, nullptr, false);
}

// Each argument is a whole "key=value" text, placed after its own --set.
std::vector<std::string> Set(std::initializer_list<const char*> assignments)
{
    std::vector<std::string> args;
    for (const char* a : assignments) {
        args.push_back("--set");
        args.push_back(a);
    }
    return args;
}

std::string FirstMessage(const nlohmann::json& j)
{
    // Gives an empty title when there are no messages, so rows that expect none compare against
    // "".
    return j["messages"].empty() ? "" : j["messages"][0]["title"].get<std::string>();
}

// Each mended number as a user sees it: the panel label, the kind, the message.
TEST(CliNumbers, PartsComeOutRight)
{
    // A null label skips the label check, and an empty message means no message is expected.
    const struct {
        const char* name;
        std::vector<std::string> args;
        int status;
        const char* kind;
        const char* label; // which label to check
        const char* value;
        const char* message;
    } rows[] = {
        {"elliptic cylinder, top solved from the side angle",
         Set({"SideAngle=90", "ConeBottomDiameter=10", "ConeHeight=10", "TopEllipseWidth=5",
              "BottomEllipseWidth=5"}),
         0, "Cylinder", "WidthX", "24.2211", ""},
        {"elliptic cylinder, bottom solved from the side angle",
         Set({"SideAngle=90", "ConeTopDiameter=10", "ConeHeight=10", "TopEllipseWidth=5",
              "BottomEllipseWidth=5"}),
         0, "Cylinder", "WidthX", "24.2211", ""},
        {"oval top, top solved: the same cone as both typed",
         Set({"SideAngle=90", "ConeBottomDiameter=10", "ConeHeight=10", "TopEllipseWidth=5"}),
         0, "RegularCone", "WidthX", "30.7513", ""},
        {"upright bottom tilt",
         Set({"ConeTopDiameter=10", "ConeBottomDiameter=10", "ConeHeight=10", "BottomAngle=90"}),
         1, "ModifiedCylinder", nullptr, nullptr, "Bottom Angle is too steep"},
        {"pipe end cut at 45",
         Set({"ConeTopDiameter=10", "ConeBottomDiameter=10", "ConeHeight=10", "BottomAngle=45"}),
         0, "ModifiedCylinder", "HeightY", "15", ""},
        {"bounding box with overlap tabs",
         Set({"ConeTopDiameter=5", "ConeBottomDiameter=10", "ConeHeight=8", "Overlap=1"}), 0,
         "RegularCone", "BoundingBoxLabel", "27.61 X 12.20", ""},
        {"side shorter than height",
         Set({"ConeBottomDiameter=10", "ConeHeight=8", "SideLength=5"}), 1, "RegularCone",
         nullptr, nullptr, "Side Length is shorter than Height"},
        {"oblique cylinder",
         Set({"ConeTopDiameter=10", "ConeBottomDiameter=10", "ConeHeight=10", "ConeTopXShift=3"}),
         0, "ModifiedCylinder", "HeightY", "13.3138", ""},
    };
    TempDir dir;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        int status = -1;
        const auto j = CliJson(dir, r.args, status);
        // Non-JSON output stops the whole test, because every lookup after this would be
        // meaningless.
        ASSERT_TRUE(j.is_object());
        EXPECT_EQ(status, r.status);
        EXPECT_EQ(j["kind"], r.kind);
        EXPECT_EQ(FirstMessage(j), r.message);
        if (r.label) {
            EXPECT_EQ(j["labels"][r.label], r.value);
        }
    }
}

// The oblique cylinder keeps its shift and every output is written.
TEST(CliNumbers, ObliqueCylinderWritesEveryOutput)
{
    TempDir dir;
    auto args = Set({"ConeTopDiameter=10", "ConeBottomDiameter=10", "ConeHeight=10",
                     "ConeTopXShift=3"});
    for (const char* o : {"--flat", "--wire", "--dim", "--pdf"}) {
        args.push_back(o);
        // Adding 2 to the option skips its leading "--", so "--flat" writes "flat.out".
        args.push_back((dir / (std::string(o + 2) + ".out")).string());
    }
    int status = -1;
    const auto j = CliJson(dir, args, status);
    ASSERT_TRUE(j.is_object());
    EXPECT_EQ(status, 0);
    EXPECT_EQ(j["fields"]["ConeTopXShift"], "3");
    // The shift typed as text "3" is held in the model as the number 3.
    EXPECT_EQ(j["model"]["ConeDefinition"]["TopShift"], 3);
    for (const char* name : {"flat.out", "wire.out", "dim.out", "pdf.out"})
        EXPECT_GT(std::filesystem::file_size(dir / name), 0u) << name;
}

// What was typed stays as typed: through the segment reset of a cone that became a
// cylinder, through a save command's recalculation, and when a field is left empty.
TEST(CliNumbers, TypedValuesSurviveEveryRecalculation)
{
    TempDir dir;
    int status = -1;
    auto j = CliJson(dir,
                     Set({"NumSegments=3", "SideAngle=90", "ConeBottomDiameter=10",
                          "ConeHeight=8"}),
                     status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(j["fields"]["SideAngle"], "90");
    EXPECT_EQ(j["model"]["ConeSolution"]["SideAngleGiven"], 1);
    EXPECT_EQ(j["model"]["ConeSolution"]["TopDiameterGiven"], 0);
    // A cone whose side angle is 90 becomes a cylinder of diameter 10, whose width is 10 pi =
    // 31.4159. The field still reads "90".
    EXPECT_EQ(j["labels"]["WidthX"], "31.4159");

    // A sector of exactly 180 degrees; the DXF and listing commands recalculate after writing.
    auto args = Set({"ConeTopDiameter=2", "ConeBottomDiameter=12", "SideAngle=60"});
    for (const char* o : {"--flat", "--dim"}) {
        args.push_back(o);
        args.push_back((dir / (std::string(o + 2) + ".txt")).string());
    }
    j = CliJson(dir, args, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(j["labels"]["AngleA"], "180");
    EXPECT_EQ(j["fields"]["SideAngle"], "60");

    // SquareLength is sent as an empty value. It must stay empty and cause no message, and the
    // cone fields it shares nothing with also stay empty.
    j = CliJson(dir,
                Set({"TabControl2=1", "SquareWidth=10", "SquareLength=", "SquareHeight=6",
                     "SquareTopDiameter=5"}),
                status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(j["fields"]["SquareLength"], "");
    EXPECT_EQ(j["fields"]["ConeTopDiameter"], "");
    EXPECT_TRUE(j["messages"].empty());
    EXPECT_EQ(j["labels"]["DimensionsTitle"], "Square to Round Dimensions");
}

} // namespace
} // namespace frustik
