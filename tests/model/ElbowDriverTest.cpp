// The segmented elbow from typed fields: driver codes and messages, units, the result band,
// the 3D pieces, the part file, the listing and the CAD files read back by ezdxf.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <tuple>

#include <nlohmann/json.hpp>

#include "TestSupport.h"
#include "app/DefinitionFile.h"
#include "app/IniFile.h"
#include "app/Driver.h"
#include "model/Input.h"
#include "app/PipeDriver.h"
#include "model/Units.h"
#include "app/Workspace.h"
#include "pattern/DimensionFile.h"
#include "pattern/SegmentedElbow.h"
#include "app/CadExport.h"

namespace frustik {
namespace {

constexpr double kPi = 3.14159265358979323846;

class ElbowDriverTest : public ::testing::Test {
protected:
    ScriptedUi ui;
    Workspace ws{ui};
    void SetUp() override
    {
        AssignFieldTags(ws);
        ws.Form.TabControl2.index = kPipeTabIndex;
    }
    void Elbow(const char* d, const char* R, const char* angle, const char* pieces,
               const char* tangent = "", const char* seam = "")
    {
        ws.Form.ElbowDiameter.text = d;
        ws.Form.ElbowRadius.text = R;
        ws.Form.ElbowAngle.text = angle;
        ws.Form.ElbowPieces.text = pieces;
        ws.Form.ElbowTangent.text = tangent;
        ws.Form.ElbowSeam.text = seam;
    }
};

TEST_F(ElbowDriverTest, CodesAndMessagesNameTheField)
{
    const struct {
        const char* name;
        const char *d, *R, *angle, *pieces;
        int code;
        const char* status; // start of the status line
    } rows[] = {
        {"empty", "", "", "", "", 1, "Not Enough Dimensions"},
        {"no pieces", "10", "15", "90", "", 1, "Not Enough Dimensions"},
        {"gores cross", "10", "4", "90", "4", kPipeInputsRefused, "ElbowRadius: "},
        {"radius of half the diameter", "10", "5", "90", "4", 0, "ElbowRadius: "},
        {"half a piece", "10", "15", "90", "9/2", kPipeInputsRefused, "ElbowPieces: "},
        {"return bend in two", "10", "15", "180", "2", kPipeInputsRefused, "ElbowPieces: "},
        {"angle too large", "10", "15", "200", "4", kPipeInputsRefused, "ElbowAngle: "},
        {"expressions", "2*5", "30/2", "45+45", "2+2", 0, ""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        Elbow(r.d, r.R, r.angle, r.pieces);
        EXPECT_EQ(Calculate(ws), r.code);
        EXPECT_EQ(ws.Form.StatusLabel.text.rfind(r.status, 0), 0u) << ws.Form.StatusLabel.text;
        EXPECT_EQ(ws.Form.ElbowDataDisplay.visible, r.code == 0);
        // A refused part leaves no pattern of an earlier one behind.
        EXPECT_EQ(ws.CadDraw1.Elements.empty(), r.code != 0);
        EXPECT_TRUE(ui.messages.empty());
    }
    Elbow("10", "abc", "90", "4");
    EXPECT_EQ(Calculate(ws), 3);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Bad number in ElbowRadius");
}

TEST_F(ElbowDriverTest, ResultBandShowsTheUserUnit)
{
    // The same elbow in inches and in millimetres: 10 in pipe, 15 in radius, 90 in 4.
    for (const auto& [units, d, R, T, scale] :
         {std::tuple{0, "10", "15", "2", 1.0}, std::tuple{2, "254", "381", "50.8", 25.4}}) {
        SCOPED_TRACE(units);
        ws.Form.UnitsComboBox.index = units;
        Elbow(d, R, "90", "4", T);
        ASSERT_EQ(Calculate(ws), 0) << ws.Form.StatusLabel.text;
        const double t = std::tan(15 * kPi / 180);
        const auto shown = [&](double inches) { return FormatNumber(ws, static_cast<float>(inches * scale)); };
        EXPECT_EQ(ws.Form.GoreAngle.text, "15");
        EXPECT_EQ(ws.Form.ThroatLength.text, shown(2 * 10 * t));
        EXPECT_EQ(ws.Form.HeelLength.text, shown(2 * 20 * t));
        EXPECT_EQ(ws.Form.EndThroatLength.text, shown(10 * t + 2));
        EXPECT_EQ(ws.Form.EndHeelLength.text, shown(20 * t + 2));
        EXPECT_EQ(ws.Form.WidthX.text, shown(10 * kPi));
        EXPECT_EQ(ws.Form.DimensionsTitle.text, "Segmented Elbow Dimensions");
        EXPECT_FALSE(ws.Form.LargeRadius.visible);
        // 13 rows of ordinates under a heading; the heel (row 6) is the longest gore.
        const std::string& table = ws.Form.OrdinateTable.text;
        EXPECT_EQ(std::count(table.begin(), table.end(), '\n'), 13);
        EXPECT_NE(table.find(DimensionListing(ws).Length(static_cast<float>(2 * 20 * t))),
                  std::string::npos);
    }
}

TEST_F(ElbowDriverTest, SeamWordsAndTheThreeDPieces)
{
    Elbow("10", "15", "90", "5", "", "Heel");
    ASSERT_EQ(Calculate(ws), 0);
    EXPECT_EQ(ws.Pipe.Elbow.SeamAngle, 180);
    ws.Form.ElbowSeam.text = "throat";
    ASSERT_EQ(Calculate(ws), 0);
    EXPECT_EQ(ws.Pipe.Elbow.SeamAngle, 0);
    ws.Form.ElbowSeam.text = "-90";
    ASSERT_EQ(Calculate(ws), 0);
    EXPECT_EQ(ws.Pipe.Elbow.SeamAngle, 270);

    const PartModel3D& m = ws.Model3D;
    ASSERT_EQ(m.Pieces.size(), 5u);
    for (const PieceMesh3D& p : m.Pieces) {
        EXPECT_EQ(p.Vertices.size(), 4u * 40);
        EXPECT_EQ(p.Indices.size(), 6u * 40);
    }
    EXPECT_EQ(m.BottomRim.size(), 40u);
    EXPECT_FALSE(m.PieceLines.empty());
    EXPECT_EQ(GetPartKind(ws), PartKind::SegmentedElbow);

    // Back on the Cone tab nothing of the elbow stays in the 3D view.
    ws.Form.TabControl2.index = 0;
    ws.Form.ConeTopDiameter.text = "5";
    ws.Form.ConeBottomDiameter.text = "10";
    ws.Form.ConeHeight.text = "8";
    ASSERT_EQ(Calculate(ws), 0);
    EXPECT_TRUE(m.Pieces.empty());
    EXPECT_FALSE(ws.Form.ElbowDataDisplay.visible);
}

// A plate elbow is developed on its mean diameter, whichever surface the diameter is typed
// on; the bend radius stays the centreline's.
TEST_F(ElbowDriverTest, ThicknessDevelopsTheMeanDiameter)
{
    const struct {
        int ref;
        const char* d;
        double mean;
    } rows[] = {{0, "10", 10.5}, {1, "10", 10}, {2, "10", 9.5}};
    const double R = 15, theta = 90.0 / 6 * kPi / 180; // 4 pieces: 6 half gores
    for (const auto& r : rows) {
        SCOPED_TRACE(r.ref);
        Elbow(r.d, "15", "90", "4", "2");
        ws.Form.PipeThickness.text = "0.5";
        ws.Form.PipeThicknessRef.index = r.ref;
        ASSERT_EQ(Calculate(ws), 0) << ws.Form.StatusLabel.text;
        EXPECT_NEAR(ws.Pipe.ElbowResult.WidthX, kPi * r.mean, 1e-4);
        const ElbowDevelopment dev = DevelopElbowOrdinates(ElbowInputsOf(ws), ElbowOrdinateCount(ws, ElbowInputsOf(ws)));
        ASSERT_TRUE(dev.ok);
        for (const ElbowOrdinate& o : dev.ordinates) {
            const double h = (R - r.mean / 2 * std::cos(o.phi * kPi / 180)) * std::tan(theta);
            EXPECT_NEAR(o.x, kPi * r.mean * o.number / static_cast<double>(dev.ordinates.size() - 1), 1e-9);
            EXPECT_NEAR(o.gore, 2 * h, 1e-9);
            EXPECT_NEAR(o.end, h + 2, 1e-9);
        }
        EXPECT_NEAR(ws.Pipe.ElbowResult.ThroatLength, 2 * (R - r.mean / 2) * std::tan(theta), 1e-4);
    }

    // Outside 10 with a 5 wall leaves no bore: refused naming the field. A negative or
    // unreadable thickness never reaches the developer.
    Elbow("10", "15", "90", "4");
    ws.Form.PipeThickness.text = "5";
    ws.Form.PipeThicknessRef.index = 2;
    EXPECT_EQ(Calculate(ws), kPipeInputsRefused);
    EXPECT_EQ(ws.Form.StatusLabel.text.rfind("PipeThickness: ", 0), 0u) << ws.Form.StatusLabel.text;
    EXPECT_TRUE(ws.CadDraw1.Elements.empty());
    for (const char* bad : {"-1", "x"}) {
        ws.Form.PipeThickness.text = bad;
        EXPECT_EQ(Calculate(ws), 3) << bad;
    }
    EXPECT_FALSE(ui.messages.empty());
}

TEST_F(ElbowDriverTest, PartFileKeepsTheElbowAfterTheOriginalKeys)
{
    test::TempDir dir;
    ws.State.DataFolder = dir.Path().string() + "/";
    Elbow("10", "15", "90", "4", "2", "Heel");
    ASSERT_EQ(Calculate(ws), 0);
    const std::string path = (dir / "elbow.cone").string();
    ASSERT_TRUE(SaveDefinition(ws, path));
    const std::string bytes = test::ReadFileBytes(path);
    EXPECT_NE(bytes.find("InputTab=2\r\nPipePart=0\r\nElbowDiameter=10\r\nElbowRadius=15\r\n"
                         "ElbowAngle=90\r\nElbowPieces=4\r\nElbowTangent=2\r\nElbowSeam=Heel\r\n"),
              std::string::npos)
        << bytes;

    ScriptedUi ui2;
    Workspace other(ui2);
    AssignFieldTags(other);
    ASSERT_TRUE(LoadDefinition(other, path));
    EXPECT_EQ(other.Form.TabControl2.index, kPipeTabIndex);
    EXPECT_EQ(other.Form.ElbowSeam.text, "Heel");
    EXPECT_EQ(other.Form.HeelLength.text, ws.Form.HeelLength.text);
    EXPECT_EQ(other.Form.OrdinateTable.text, ws.Form.OrdinateTable.text);

    // A cone part saved afterwards into a new file carries no pipe keys at all.
    ClearData(ws);
    ws.Form.TabControl2.index = 0;
    ws.Form.ConeTopDiameter.text = "5";
    ASSERT_TRUE(SaveDefinition(ws, (dir / "cone.cone").string()));
    EXPECT_EQ(test::ReadFileBytes(dir / "cone.cone").find("Elbow"), std::string::npos);
}

// The pipe plate keys follow the pipe keys and bring back the same developed elbow.
TEST_F(ElbowDriverTest, PartFileKeepsThePipePlate)
{
    test::TempDir dir;
    ws.State.DataFolder = dir.Path().string() + "/";
    Elbow("10", "15", "90", "4");
    ws.Form.PipeThickness.text = "0.5";
    ws.Form.PipeThicknessRef.index = 2;
    ws.Form.BranchFit.index = 1;
    ASSERT_EQ(Calculate(ws), 0);
    const std::string path = (dir / "plate.cone").string();
    ASSERT_TRUE(SaveDefinition(ws, path));
    const std::string bytes = test::ReadFileBytes(path);
    EXPECT_NE(bytes.find("BranchSeam=\r\nPipeThickness=0.5\r\nPipeThicknessRef=2\r\n"
                         "BranchFit=1\r\n"),
              std::string::npos)
        << bytes;

    ScriptedUi ui2;
    Workspace other(ui2);
    AssignFieldTags(other);
    ASSERT_TRUE(LoadDefinition(other, path));
    EXPECT_EQ(other.Form.PipeThicknessRef.index, 2);
    EXPECT_EQ(other.Form.BranchFit.index, 1);
    EXPECT_NEAR(other.Pipe.ElbowResult.WidthX, kPi * 9.5, 1e-4);
}

// Each piece's title stands well under all of its ordinate numbers, whatever the seam: a full
// gore is lowest in its middle, and a title placed from its first number sat on the others.
TEST_F(ElbowDriverTest, PieceTitlesStandUnderTheirOrdinateNumbers)
{
    for (const char* seam : {"", "Heel", "90"}) {
        SCOPED_TRACE(seam);
        Elbow("300", "450", "90", "5", "", seam);
        ASSERT_EQ(Calculate(ws), 0) << ws.Form.StatusLabel.text;
        const double width = ws.Pipe.ElbowResult.WidthX;
        int titles = 0;
        for (const TElement& title : ws.CadDraw1.Elements) {
            if (title.Etype != kText || title.text.str().find(" x ") == std::string::npos)
                continue;
            ++titles;
            // The piece the title names starts at its x and is one developed width wide.
            const double x0 = title.Coord[1];
            int numbers = 0;
            for (const TElement& n : ws.CadDraw1.Elements) {
                const std::string& t = n.text.str();
                if (n.Etype != kText || t.empty() ||
                    t.find_first_not_of("0123456789") != std::string::npos ||
                    n.Coord[1] < x0 - 1e-6 || n.Coord[1] > x0 + width + 1e-6)
                    continue;
                ++numbers;
                // Two of the drawing's text gaps (a 25th of the width) under the lowest number.
                EXPECT_LE(title.Coord[2], n.Coord[2] - 2 * 0.04 * width + 1e-6)
                    << title.text.str() << " under " << t;
            }
            EXPECT_GT(numbers, 4) << title.text.str();
        }
        EXPECT_EQ(titles, 2);
    }
}

TEST_F(ElbowDriverTest, DimensionFileListsBothPiecesNumberedAsDrawn)
{
    test::TempDir dir;
    Elbow("10", "15", "90", "4", "2");
    ASSERT_EQ(Calculate(ws), 0);
    ASSERT_TRUE(WriteElbowDimensionFile(ws, (dir / "dims.txt").string()));
    const std::string text = test::ReadFileBytes(dir / "dims.txt");
    // Full gore: 2 (15 - 5) tan 15 = 5.36 at the throat, 2 (15 + 5) tan 15 = 10.72 at the heel.
    EXPECT_NE(text.find("(0) X=0.00, Y=5.36\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("(6) X=15.71, Y=10.72\r\n"), std::string::npos) << text;
    // End piece: half the gore plus the tangent.
    EXPECT_NE(text.find("(6) X=15.71, Y=7.36\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("(12) X=31.42, Y=4.68\r\n"), std::string::npos) << text;

    Elbow("10", "4", "90", "4");
    Calculate(ws);
    EXPECT_FALSE(WriteElbowDimensionFile(ws, (dir / "refused.txt").string()));
    EXPECT_FALSE(std::filesystem::exists(dir / "refused.txt"));
}

nlohmann::json Pieces(const std::filesystem::path& dxf)
{
    const std::string script = test::DataPath("../cadio/elbow_pieces.py").string();
    std::string out;
    FILE* pipe = ::popen(("/usr/bin/python3 " + script + " " + dxf.string() + " 2>&1").c_str(), "r");
    if (!pipe)
        return nullptr;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0)
        out.append(buf, n);
    ::pclose(pipe);
    return nlohmann::json::parse(out, nullptr, false);
}

TEST_F(ElbowDriverTest, CadFilesReadBackWithTheDevelopedWidthForEveryPiece)
{
    FRUSTIK_REQUIRE_READER(test::HaveEzdxf(), "ezdxf (python3-ezdxf)");
    test::TempDir dir;
    for (const auto& [units, d, R, scale] :
         {std::tuple{0, "10", "15", 1.0}, std::tuple{2, "254", "381", 25.4}}) {
        SCOPED_TRACE(units);
        ws.Form.UnitsComboBox.index = units;
        Elbow(d, R, "90", "5", "", "45");
        ASSERT_EQ(Calculate(ws), 0);
        const double width = kPi * 10 * scale;
        const double tol = 1e-3 * scale;

        const auto flat = dir / ("flat" + std::to_string(units) + ".dxf");
        ASSERT_TRUE(SaveFlatCad(ws, flat.string()));
        const auto pieces = Pieces(flat);
        ASSERT_TRUE(pieces.is_array()) << pieces;
        ASSERT_EQ(pieces.size(), 2u); // the full gore and the end piece
        for (const auto& p : pieces) {
            EXPECT_TRUE(p["closed"].get<bool>());
            EXPECT_NEAR(p["width"].get<double>(), width, tol);
        }
        const double t = std::tan(90.0 / 8 * kPi / 180);
        EXPECT_NEAR(pieces[0]["height"].get<double>(), 2 * 20 * t * scale, tol);

        const auto strip = dir / ("strip" + std::to_string(units) + ".dxf");
        ASSERT_TRUE(SaveSheetCad(ws, strip.string()));
        const auto s = Pieces(strip);
        ASSERT_EQ(s.size(), 1u) << s; // every cut joins the strip's sides
        EXPECT_TRUE(s[0]["closed"].get<bool>());
        EXPECT_NEAR(s[0]["width"].get<double>(), width, tol);
        EXPECT_NEAR(s[0]["height"].get<double>(), 2 * 4 * 15 * t * scale, tol);
        // The drawings are back in inches for the screen.
        EXPECT_EQ(ws.Form.WidthX.text, FormatNumber(ws, static_cast<float>(width)));
    }
}

} // namespace
} // namespace frustik
