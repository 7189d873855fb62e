// frustik-cli and the files it writes: refusals that leave old files alone, the status report
// of a saved file, the DXF for cutting.
#include <gtest/gtest.h>

#include <cmath>
#include <chrono>
#include <cstdlib>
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
        args.insert(args.end(), {"--set", "SheetWidth=48", "--set",
                                 "SheetHeight=96", option, (dir / name).string(), "--json"});
        const CliRun run = Cli(dir, args);
        ASSERT_EQ(run.status, 0) << option << run.err;
        EXPECT_EQ(nlohmann::json::parse(run.out)["status"], "Saved " + name) << option;
    }
}

// What ezdxf reads from a DXF for cutting; null when the reader is missing.
nlohmann::json ReadCuttingDxf(const TempDir& dir, const std::filesystem::path& file)
{
    const auto r = test::RunProcess(
        {"/usr/bin/python3", std::string(FRUSTIK_TEST_SOURCE) + "/cadio/dxf_cut_check.py", file.string()},
        dir.Path());
    if (r.exitCode == 2 || r.out.empty())
        return {};
    return nlohmann::json::parse(r.out);
}

std::vector<std::string> SideCutArgs()
{
    auto args = kCone;
    args.insert(args.end(), {"--setting", "ShowSideCut=1", "--set", "TopCutWidthEdit=1", "--set",
                             "BottomCutWidthEdit=2", "--setting", "ShowBends=1", "--set",
                             "BendSpinBox=6", "--setting", "ShowSeam=1", "--set", "SeamSpinBox=90"});
    return args;
}

// The slot between the two cut lines of the 5/10/8 cone (sector angle a in radians): its
// boundary integral, large arc and small arc about the apex and the two straight cut lines.
double SlotArea(double R, double r, double a)
{
    const double pi = 3.14159265358979;
    auto patternAngle = [&](double planDegrees) { return planDegrees / 360 * a + (pi - a) / 2; };
    const double t = 180 - std::asin(1.0 / 5) * 180 / pi;  // top cut, plan degrees
    const double b = 180 - std::asin(2.0 / 10) * 180 / pi; // bottom cut
    const double t1 = patternAngle(t), t2 = patternAngle(360 - t);
    const double b1 = patternAngle(b), b2 = patternAngle(360 - b);
    // Counter-clockwise: large arc b1..b2, line to small(t2), small arc back t2..t1, line to large(b1).
    return R * R * (b2 - b1) / 2 + R * r * std::sin(t2 - b2) / 2 - r * r * (t2 - t1) / 2 +
           r * R * std::sin(b1 - t1) / 2;
}

struct CutCase {
    const char* name;
    std::vector<std::string> args;
    size_t pieces;
    double area;      // of all pieces together, in the file's unit
    double perimeter; // of one piece; 0: not checked
};

TEST(CliFiles, DxfForCuttingReadsBackWithClosedPiecesOfThePatternsSize)
{
    const double pi = 3.14159265358979;
    // Cone 5/10/8: R 16.7631, r 8.38154, A 107.379 degrees.
    const double R = 16.763054, r = 8.381527, A = 107.37936 * pi / 180;
    const std::vector<CutCase> cases = {
        {"cone", kCone, 1, A / 2 * (R * R - r * r), 2 * (R - r) + A * (R + r)},
        {"cylinder", {"--set", "ConeTopDiameter=10", "--set", "ConeBottomDiameter=10", "--set",
                      "ConeHeight=8", "--set", "BendSpinBox=6"},
         1, 10 * pi * 8, 2 * (10 * pi + 8)},
        // The tilted top keeps the mean height: same area as the plain cylinder.
        {"modified cylinder", {"--set", "ConeTopDiameter=10", "--set", "ConeBottomDiameter=10", "--set",
                               "ConeHeight=8", "--set", "ConeTopAngle=20"},
         1, 10 * pi * 8, 0},
        // Side cuts 1 wide at the top, 2 at the bottom take a slot out: two pieces.
        {"side cuts", SideCutArgs(), 2, A / 2 * (R * R - r * r) - SlotArea(R, r, A), 0},
        {"square to round", {"--set", "TabControl2=1", "--set", "SquareWidth=10", "--set",
                             "SquareLength=12", "--set", "SquareHeight=8", "--set", "SquareTopDiameter=6"},
         1, -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        for (const char* units : {"0", "2"}) {
            auto args = c.args;
            args.insert(args.end(), {"--setting", "DxfStyle=1", "--setting", std::string("Units=") + units,
                                     "--flat", (dir / (std::string("cut") + units + ".dxf")).string()});
            const CliRun run = Cli(dir, args);
            ASSERT_EQ(run.status, 0) << run.err;
        }
        const auto in = ReadCuttingDxf(dir, dir / "cut0.dxf");
        FRUSTIK_REQUIRE_READER(!in.is_null(), "ezdxf (python3-ezdxf)");
        const auto mm = ReadCuttingDxf(dir, dir / "cut2.dxf");
        ASSERT_TRUE(in["ok"].get<bool>()) << in.dump();
        ASSERT_TRUE(mm["ok"].get<bool>()) << mm.dump();
        EXPECT_EQ(in["version"], "AC1015");
        EXPECT_TRUE(in["audit_fixes"].empty()) << in.dump();
        EXPECT_EQ(in["insunits"], 1);
        EXPECT_EQ(in["measurement"], 0);
        EXPECT_EQ(mm["insunits"], 4);
        EXPECT_EQ(mm["measurement"], 1);
        const auto& pieces = in["layers"]["CUT"];
        ASSERT_EQ(pieces.size(), c.pieces) << in.dump();
        double area = 0;
        for (const auto& p : pieces) {
            EXPECT_TRUE(p["closed"].get<bool>());
            area += p["area"].get<double>();
        }
        if (c.area > 0)
            EXPECT_NEAR(area, c.area, c.area * 1e-4);
        else
            EXPECT_GT(area, 0);
        if (c.perimeter > 0)
            EXPECT_NEAR(pieces[0]["length"].get<double>(), c.perimeter, c.perimeter * 1e-4);
        // Typed in millimetres the same numbers make the same drawing, so a part typed in
        // inches and written in millimetres is 25.4 times larger: checked with the cone below.
        EXPECT_NEAR(mm["layers"]["CUT"][0]["area"].get<double>(), pieces[0]["area"].get<double>(),
                    pieces[0]["area"].get<double>() * 1e-6);
    }
}

// A cone of 1/2/1.6 inches typed in inches, and the same cone typed in millimetres.
const std::vector<std::string> kSmallInches = {"--set", "ConeTopDiameter=1", "--set",
                                               "ConeBottomDiameter=2", "--set", "ConeHeight=1.6"};
const std::vector<std::string> kSmallMillimetres = {
    "--setting", "Units=2", "--set", "ConeTopDiameter=25.4", "--set", "ConeBottomDiameter=50.8",
    "--set", "ConeHeight=40.64"};

TEST(CliFiles, DxfForCuttingInMillimetresIs25Point4TimesTheInchFile)
{
    TempDir dir;
    for (const auto& [typed, name] : {std::pair{kSmallInches, "in.dxf"}, std::pair{kSmallMillimetres, "mm.dxf"}}) {
        auto args = typed;
        args.insert(args.end(), {"--setting", "DxfStyle=1", "--flat", (dir / name).string()});
        ASSERT_EQ(Cli(dir, args).status, 0) << name;
    }
    const auto in = ReadCuttingDxf(dir, dir / "in.dxf");
    FRUSTIK_REQUIRE_READER(!in.is_null(), "ezdxf (python3-ezdxf)");
    const auto mm = ReadCuttingDxf(dir, dir / "mm.dxf");
    EXPECT_EQ(in["insunits"], 1);
    EXPECT_EQ(mm["insunits"], 4);
    const double lin = in["layers"]["CUT"][0]["length"], lmm = mm["layers"]["CUT"][0]["length"];
    const double ain = in["layers"]["CUT"][0]["area"], amm = mm["layers"]["CUT"][0]["area"];
    EXPECT_NEAR(lmm, 25.4 * lin, lmm * 1e-5);
    EXPECT_NEAR(amm, 25.4 * 25.4 * ain, amm * 1e-5);
}

TEST(CliFiles, LibreCadPrintsTheDxfForCuttingFullSizeInEitherUnit)
{
    // LibreCAD sizes a drawing by its $INSUNITS: printed 1:1, the pattern of 5.4032 x 2.36
    // inches is 137.2 x 59.9 mm on paper, whichever unit the file was written in.
    TempDir dir;
    for (const auto& [typed, name] : {std::pair{kSmallInches, "in.dxf"}, std::pair{kSmallMillimetres, "mm.dxf"}}) {
        auto args = typed;
        args.insert(args.end(), {"--setting", "DxfStyle=1", "--flat", (dir / name).string()});
        ASSERT_EQ(Cli(dir, args).status, 0) << name;
        const auto r = test::RunProcess(
            {"/usr/bin/python3", std::string(FRUSTIK_TEST_SOURCE) + "/cadio/librecad_check.py",
             (dir / name).string()},
            dir.Path(), std::chrono::seconds(240));
        FRUSTIK_REQUIRE_READER(r.exitCode != 2, "librecad and pdftoppm: " + r.out);
        ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
        const auto j = nlohmann::json::parse(r.out);
        // One pixel per millimetre, and a stroke's width.
        EXPECT_NEAR(j["width_mm"].get<double>(), 5.4032 * 25.4, 2.0) << name;
        EXPECT_NEAR(j["height_mm"].get<double>(), 2.36 * 25.4, 2.0) << name;
    }
}

TEST(CliFiles, SheetForCuttingHoldsTheSheetsAndEveryPieceClosed)
{
    TempDir dir;
    auto args = kCone;
    args.insert(args.end(), {"--set", "Overlap=1", "--set", "SheetWidth=48", "--set", "SheetHeight=96",
                             "--setting", "DxfStyle=1", "--sheet", (dir / "sheet.dxf").string(),
                             "--flat", (dir / "flat.dxf").string(), "--json"});
    const CliRun run = Cli(dir, args);
    ASSERT_EQ(run.status, 0) << run.err;
    const auto sheet = ReadCuttingDxf(dir, dir / "sheet.dxf");
    FRUSTIK_REQUIRE_READER(!sheet.is_null(), "ezdxf (python3-ezdxf)");
    const auto flat = ReadCuttingDxf(dir, dir / "flat.dxf");
    ASSERT_TRUE(sheet["ok"].get<bool>()) << sheet.dump();
    const double piece = flat["layers"]["CUT"][0]["area"];
    ASSERT_GT(sheet["layers"]["CUT"].size(), 1u);
    for (const auto& p : sheet["layers"]["CUT"]) {
        EXPECT_TRUE(p["closed"].get<bool>());
        // The sheet places its pieces with a shorter pi: far below a cut's width.
        EXPECT_NEAR(p["area"].get<double>(), piece, piece * 2e-3);
    }
    // Both orientations of the sheet, 48 x 96.
    ASSERT_EQ(sheet["layers"]["SHEET"].size(), 2u);
    for (const auto& s : sheet["layers"]["SHEET"])
        EXPECT_NEAR(s["area"].get<double>(), 48.0 * 96.0, 1e-6);
    // Only the part: no annotation, extents box or text.
    EXPECT_EQ(sheet["entity_types"].size(), 1u) << sheet.dump();
    EXPECT_EQ(flat["entity_types"].size(), 1u) << flat.dump();
}

TEST(CliFiles, TheClassicDxfStaysTheDefault)
{
    TempDir dir;
    auto args = kCone;
    args.insert(args.end(), {"--flat", (dir / "classic.dxf").string()});
    ASSERT_EQ(Cli(dir, args).status, 0);
    EXPECT_EQ(test::ReadFileBytes(dir / "classic.dxf").substr(0, 27), "  0\r\nSECTION\r\n  2\r\nENTITIES");
}

} // namespace
} // namespace frustik
