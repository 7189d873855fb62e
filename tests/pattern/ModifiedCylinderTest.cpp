// Modified cylinder flat pattern: unrolled heights, rectangle, values, overlap and listing.
#include <gtest/gtest.h>

#include <cmath>

#include "TestSupport.h"
#include "model/Units.h"
#include "app/Workspace.h"
#include "pattern/Developers.h"
#include "pattern/ModifiedDevelopers.h"

namespace frustik {
namespace {

constexpr double kRad = 57.2957795131;

struct ModifiedCylinderFixture : ::testing::Test {
    ScriptedUi ui;
    Workspace ws{ui};

    void Part(float d, float H, float top, float bottom)
    {
        ws.Cone.TopDiameter = d;
        ws.Cone.BottomDiameter = d;
        ws.Cone.Height = H;
        ws.Cone.TopAngle = top;
        ws.Cone.BottomAngle = bottom;
        ws.Solution.IsCylinder = 1;
    }
    int LayerCount(int layer) const
    {
        int n = 0;
        for (const auto& e : ws.CadDraw1.Elements)
            n += !e.Deleted && e.Etype == kLine && e.Layer == layer;
        return n;
    }
};

// h(phi) = H - tan(a) r cos(phi) on the top edge, spread over the full perimeter in N steps
// and closed on rim point 0.
TEST_F(ModifiedCylinderFixture, TiltedTopUnrollsToItsHeights)
{
    const struct { float d, H, top; int n; } rows[] = {
        {10, 12, 30, 40}, {10, 12, -20, 40}, {7, 3, 45, 150}, {20, 8, 0, 40},
    };
    for (const auto& r : rows) {
        Part(r.d, r.H, r.top, 0);
        const ModifiedCylinderEdges e = DevelopModifiedCylinderEdges(ws, r.n);
        ASSERT_TRUE(e.ok);
        const double P = M_PI * r.d;
        ASSERT_EQ(e.top.size(), static_cast<size_t>(r.n + 1));
        for (int i = 0; i <= r.n; ++i) {
            const double phi = 360.0 * i / r.n;
            const double h = r.H - std::tan(r.top / kRad) * r.d / 2 * std::cos(phi / kRad);
            EXPECT_NEAR(e.top[i].y, h, 1e-4) << i;
            EXPECT_NEAR(e.top[i].x, P * i / r.n - P / 2, 1e-4) << i;
            EXPECT_NEAR(e.bottom[i].y, 0, 1e-6);
        }
        EXPECT_NEAR(e.top.back().y, e.top.front().y, 1e-6); // closes on rim point 0
        EXPECT_NEAR(e.ytop, r.H + std::fabs(std::tan(r.top / kRad)) * r.d / 2, 1e-4);
    }
}

TEST_F(ModifiedCylinderFixture, RectangleValuesAndOverlap)
{
    Part(10, 12, 0, 30);
    ws.State.CircleDivisions = 40;
    DevelopModifiedCylinder(ws);
    const ConeSolution& s = ws.Solution;
    EXPECT_NEAR(s.PatternY1, -5 * std::tan(30 / kRad), 1e-5); // -2.8868
    EXPECT_NEAR(s.PatternY2, 12 + 5 * std::tan(30 / kRad) * 0, 1e-5);
    EXPECT_NEAR(s.WidthX, M_PI * 10, 1e-4);
    EXPECT_NEAR(s.HeightY, 12 + 2.8868, 1e-4);
    EXPECT_FLOAT_EQ(s.PatternX1, -s.WidthX / 2);
    EXPECT_EQ(LayerCount(1), 2 * 40 + 4);
    EXPECT_EQ(LayerCount(2), 0);

    ws.Cone.HalfOverlap = 0.25f;
    DevelopModifiedCylinder(ws);
    EXPECT_EQ(LayerCount(2), 2);
    EXPECT_NEAR(ws.Solution.WidthXWithOverlap, M_PI * 10 + 0.5, 1e-4);
}

TEST_F(ModifiedCylinderFixture, EllipticTopTakesItsPerimeterOnce)
{
    // The solver has already replaced the 10 x 5 ellipse by its equivalent diameter.
    Part(EquivalentDiameter(5, 10), 12, 20, 0);
    ws.Cone.TopEllipseWidth = 5;
    ws.State.CircleDivisions = 40;
    DevelopModifiedCylinder(ws);
    EXPECT_NEAR(ws.Solution.WidthX, 24.2211, 1e-3);
}

TEST_F(ModifiedCylinderFixture, DegeneratePlanesNeverReachTheDrawing)
{
    for (float a : {90.0f, -90.0f, 89.999f, 1e30f}) {
        Part(10, 12, a, -a);
        ws.State.CircleDivisions = 40;
        DevelopModifiedCylinder(ws);
        for (const auto& el : ws.CadDraw1.Elements)
            for (int k = 1; k <= 6; ++k)
                EXPECT_TRUE(std::isfinite(el.Coord[k])) << a;
    }
}

TEST_F(ModifiedCylinderFixture, DimensionFilesOfTiltedAndFlatTops)
{
    test::TempDir dir;
    ws.Form.UnitsComboBox.index = 2; // millimetres
    ws.State.PartName = "Tilted duct";
    ws.State.CircleDivisions = 40;
    Part(10, 12, 25, 30);
    ws.State.DimensionFileRequested = true;
    ws.State.DimensionFilePath = (dir / "duct.txt").string();
    DevelopModifiedCylinder(ws);
    const std::string text = test::ReadFileBytes(dir / "duct.txt");
    EXPECT_TRUE(test::MatchesGolden("modified_cylinder_listing.txt", text));
    // The bottom section starts at the material bottom.
    EXPECT_NE(text.find("Bottom edge of cylinder - from material bottom\r\n(0) X=0.00, Y=0.00\r\n"),
              std::string::npos);

    Part(10, 12, 0, 30);
    ws.State.DimensionFileRequested = true;
    ws.State.DimensionFilePath = (dir / "flat.txt").string();
    DevelopModifiedCylinder(ws);
    const std::string flat = test::ReadFileBytes(dir / "flat.txt");
    EXPECT_NE(flat.find("Top edge of cylinder - from material bottom\r\n(0) X=398.98, Y=0.00\r\n"
                        "(0) X=-398.98, Y=0.00\r\n**********************"),
              std::string::npos);
    EXPECT_EQ(LayerCount(1), 2 * 40 + 4); // the edges are drawn all the same
}

// Each generator's listed true length against closed forms (a tilted top: H - tan(a) r cos(phi);
// an oblique cylinder with square ends: the slant for every generator) and against the
// developed pattern, where a generator is laid off straight across at its true length.
TEST_F(ModifiedCylinderFixture, DimensionFileListsEachGeneratorsTrueLength)
{
    const struct { float d, H, top, bottom, shift; } rows[] = {
        {10, 12, 30, 0, 0}, {10, 12, -20, 15, 0}, {8, 10, 0, 0, 4}, {8, 10, 25, -10, 3},
    };
    test::TempDir dir;
    for (const auto& r : rows) {
        Part(r.d, r.H, r.top, r.bottom);
        ws.Cone.TopShift = r.shift;
        ws.State.CircleDivisions = 40;
        ws.State.DimensionFileRequested = true;
        ws.State.DimensionFilePath = (dir / "duct.txt").string();
        DevelopModifiedCylinder(ws);
        const std::vector<double> listed =
            test::ListedGeneratorLengths(test::ReadFileBytes(dir / "duct.txt"));
        const ModifiedCylinderEdges e = DevelopModifiedCylinderEdges(ws, 40);
        ASSERT_TRUE(e.ok);
        ASSERT_EQ(listed.size(), 40u);
        for (int k = 0; k < 40; ++k) {
            EXPECT_NEAR(listed[k], e.top[k].y - e.bottom[k].y, 0.006) << r.top << " point " << k;
            const double phi = 360.0 * k / 40;
            if (r.shift == 0 && r.bottom == 0) {
                EXPECT_NEAR(listed[k], r.H - std::tan(r.top / kRad) * r.d / 2 * std::cos(phi / kRad),
                            0.006);
            }
            if (r.shift != 0 && r.top == 0 && r.bottom == 0) {
                EXPECT_NEAR(listed[k], std::hypot(r.H, r.shift), 0.006);
            }
        }
        // The flat view writes the same numbers at the middle of each generator, on layer 7 only.
        int texts = 0;
        for (const auto& el : ws.CadDraw1.Elements) {
            if (el.Deleted || el.Etype != kText)
                continue;
            EXPECT_EQ(el.Layer, 7);
            ASSERT_LT(texts, 40);
            const int k = texts++;
            EXPECT_NEAR(el.Coord[1], e.top[k].x, 1e-5);
            EXPECT_NEAR(el.Coord[2], (e.top[k].y + e.bottom[k].y) / 2, 1e-5);
            EXPECT_NEAR(std::stod(el.text.str()), listed[k], 1e-9) << el.text.str();
        }
        EXPECT_EQ(texts, 40);
    }
}

} // namespace
} // namespace frustik
