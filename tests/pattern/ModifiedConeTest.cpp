// Modified cone flat pattern: point counts, true lengths and angles, closure, marks, listing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "TestSupport.h"
#include "app/Workspace.h"
#include "pattern/Developers.h"
#include "pattern/ModifiedDevelopers.h"

namespace frustik {
namespace {

constexpr double kDegPerRad = 57.2957795131;

struct ModifiedConeFixture : ::testing::Test {
    ScriptedUi ui;
    Workspace ws{ui};

    void Part(float d, float D, float H, float shift, float top, float bottom)
    {
        ws.Cone.TopDiameter = d;
        ws.Cone.BottomDiameter = D;
        ws.Cone.Height = H;
        ws.Cone.TopShift = shift;
        ws.Cone.TopAngle = top;
        ws.Cone.BottomAngle = bottom;
    }
    std::vector<TElement> Lines(int layer) const
    {
        std::vector<TElement> out;
        for (const auto& e : ws.CadDraw1.Elements)
            if (!e.Deleted && e.Etype == kLine && e.Layer == layer)
                out.push_back(e);
        return out;
    }
    static double Len(const TDPoint& a, const TDPoint& b) { return std::hypot(a.x - b.x, a.y - b.y); }
    static double Len3(TPoint3D a, TPoint3D b)
    {
        return std::hypot(double(a.x) - b.x, double(a.y) - b.y, double(a.z) - b.z);
    }
};

TEST_F(ModifiedConeFixture, PointCountFollowsMarksAndPrintMode)
{
    Part(5, 10, 8, 1, 0, 0);
    const struct { const char* name; bool print, seam, bends, cuts; int n; } rows[] = {
        {"plain", false, false, false, false, 40},
        {"print", true, false, false, false, 100},
        {"seam", false, true, false, false, 360},
        {"bends", true, false, true, false, 360},
        {"cuts", false, false, false, true, 360},
    };
    for (const auto& r : rows) {
        ws.State.PrintMode = r.print;
        ws.Form.SeamLineCheckBox.checked = r.seam;
        ws.Cone.SeamAngle = r.seam ? 90 : 0;
        ws.Form.BendLinesCheckBox.checked = r.bends;
        ws.Form.BendSpinBox.value = r.bends ? 6 : 0;
        ws.Form.SideCutsCheckBox.checked = r.cuts;
        ws.Form.TopCutWidthEdit.text = std::string(r.cuts ? "2" : "");
        ws.Form.BottomCutWidthEdit.text = std::string(r.cuts ? "2" : "");
        DevelopModifiedCone(ws);
        EXPECT_EQ(ws.State.CircleDivisions, r.n) << r.name;
        // Each edge has n segments (n - 1 plus the closing one) and two straight edges join them.
        EXPECT_EQ(Lines(1).size(), 2u * r.n + 2) << r.name;
    }
}

// Every developed triangle keeps the true lengths of the part, and both straight edges are
// the seam generator: the pattern closes on itself.
TEST_F(ModifiedConeFixture, ObliqueTiltedConeDevelopsTrueLengths)
{
    const struct { float d, D, H, shift, top, bottom; } rows[] = {
        {6, 12, 10, 2, 20, -10}, {5, 10, 8, 0, 20, 0}, {8, 20, 6, -3, -15, 12}, {0, 10, 8, 1, 10, 0},
    };
    for (const auto& r : rows) {
        Part(r.d, r.D, r.H, r.shift, r.top, r.bottom);
        const ModifiedConeEdges e = DevelopModifiedConeEdges(ws, 360);
        ASSERT_TRUE(e.ok);
        for (const auto* pair : {&e.top, &e.bottom}) {
            const auto& rim = pair == &e.top ? e.topRim : e.bottomRim;
            const auto& pts = pair->outline;
            for (size_t i = 0; i < 360; ++i) {
                const TDPoint next = i + 1 < 360 ? pts[i + 1] : pair->last;
                const TPoint3D rimNext = rim[(i + 1) % 360];
                EXPECT_NEAR(Len(pts[i], next), Len3(rim[i], rimNext), 2e-5 * (1 + r.D)) << i;
                EXPECT_NEAR(Len({0, 0, 0}, pts[i]), Len3(e.apex, rim[i]), 2e-5 * r.D) << i;
            }
        }
        const double seam = Len3(e.topRim[0], e.bottomRim[0]);
        EXPECT_NEAR(Len(e.top.first, e.bottom.first), seam, 1e-4);
        EXPECT_NEAR(Len(e.top.last, e.bottom.last), seam, 1e-4);
        if (r.d > 0) { // a pointed top has no angle to turn through
            EXPECT_NEAR(e.top.theta.back(), e.bottom.theta.back(), 1e-3);
        }
    }
}

TEST_F(ModifiedConeFixture, RightConeGivesTheRegularSector)
{
    Part(5, 10, 8, 0, 0, 0);
    // Full cone: apex 16 above the bottom, slant 16.763; sector 360 x 5 / 16.763 degrees.
    const double slant = std::hypot(16.0, 5.0);
    ws.State.PrintMode = 1;
    for (int n : {40, 360}) {
        const ModifiedConeEdges e = DevelopModifiedConeEdges(ws, n);
        ASSERT_TRUE(e.ok);
        // The developed polygon's angle: n chords of the rim seen from the apex.
        const double chordAngle = 2 * std::asin(5 * std::sin(M_PI / n) / slant) * 180 / M_PI;
        for (int i = 1; i <= n; ++i)
            EXPECT_NEAR(e.bottom.theta[i] - e.bottom.theta[i - 1], chordAngle, 1e-3) << i;
        EXPECT_NEAR(e.bottom.theta[n], n * chordAngle, 2e-3 * n / 40);
    }
    EXPECT_NEAR(DevelopModifiedConeEdges(ws, 360).bottom.theta[360], 360 * 5 / slant, 0.01);
    DevelopModifiedCone(ws);
    EXPECT_NEAR(ws.Solution.AngleA, 360 * 5 / slant, 0.1);
}

TEST_F(ModifiedConeFixture, PrintStartsOnPlusXAndScreenIsShiftedToTheOrigin)
{
    Part(6, 12, 10, 2, 20, -10);
    ws.State.PrintMode = 1;
    DevelopModifiedCone(ws);
    const ModifiedConeEdges e = DevelopModifiedConeEdges(ws, 100);
    EXPECT_FLOAT_EQ(e.top.first.y, 0);
    bool seamOnAxis = false;
    for (const auto& l : Lines(1))
        seamOnAxis = seamOnAxis || (l.Coord[2] == 0 && l.Coord[5] == 0 && l.Coord[1] > 0);
    EXPECT_TRUE(seamOnAxis);

    ws.State.PrintMode = 0;
    DevelopModifiedCone(ws);
    double minX = 1e9, minY = 1e9;
    for (const auto& l : Lines(1)) {
        minX = std::min({minX, l.Coord[1], l.Coord[4]});
        minY = std::min({minY, l.Coord[2], l.Coord[5]});
    }
    EXPECT_NEAR(minX, 0, 1e-9);
    EXPECT_NEAR(minY, 0, 1e-9);
}

// On screen every element of the printed pattern (outline, overlap, seam, bends) comes back
// turned by 90 - A/2 about the apex and moved so its extents start at the origin, in its own
// layer and colour and no longer marked as a group or a copy; the box and Width X / Height Y
// follow the turned pattern.
TEST_F(ModifiedConeFixture, ScreenPatternIsThePrintTurnedUprightAndMovedToTheOrigin)
{
    Part(6, 12, 10, 2, 20, -10);
    ws.Cone.HalfOverlap = 0.4f;
    ws.Form.SeamLineCheckBox.checked = true; // 360 points in print and on screen alike
    ws.Form.SeamSpinBox.value = 90;
    ws.Cone.SeamAngle = 90;
    ws.Form.BendLinesCheckBox.checked = true;
    ws.Form.BendSpinBox.value = 6;

    auto pattern = [&] {
        std::vector<TElement> out;
        for (const auto& e : ws.CadDraw1.Elements)
            if (!e.Deleted && e.Layer != 8)
                out.push_back(e);
        return out;
    };
    ws.State.PrintMode = 1;
    DevelopModifiedCone(ws);
    const std::vector<TElement> print = pattern();
    const float angleA = ws.Solution.AngleA;
    ws.State.PrintMode = 0;
    ws.CadDraw1.CadSettings.pan_flag = true; // a drag left half done by the recalculation
    ws.CadDraw1.CadSettings.dynamic_rotate_flag = true;
    DevelopModifiedCone(ws);
    const std::vector<TElement> screen = pattern();
    EXPECT_FALSE(ws.CadDraw1.CadSettings.pan_flag);
    EXPECT_FALSE(ws.CadDraw1.CadSettings.dynamic_rotate_flag);
    EXPECT_FLOAT_EQ(ws.Solution.AngleA, angleA);
    ASSERT_EQ(screen.size(), print.size());
    for (int layer : {1, 2, 3, 4})
        EXPECT_TRUE(std::any_of(screen.begin(), screen.end(),
                                [&](const TElement& e) { return e.Layer == layer; }))
            << layer;

    const double turn = (90 - angleA / 2) / kDegPerRad;
    auto turned = [&](double x, double y) {
        return TDPoint{x * std::cos(turn) - y * std::sin(turn),
                       x * std::sin(turn) + y * std::cos(turn), 0};
    };
    double minX = 1e9, minY = 1e9, maxX = -1e9, maxY = -1e9;
    // A text (the true-length labels) has one point; a line two.
    auto points = [](const TElement& e) { return e.Etype == kText ? std::vector{1} : std::vector{1, 4}; };
    for (const auto& e : print)
        for (int k : points(e)) {
            const TDPoint p = turned(e.Coord[k], e.Coord[k + 1]);
            minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
        }
    for (size_t i = 0; i < print.size(); ++i) {
        EXPECT_EQ(screen[i].Layer, print[i].Layer) << i;
        EXPECT_EQ(screen[i].LineColor, print[i].LineColor) << i;
        EXPECT_EQ(screen[i].Highlight, 0) << i;
        EXPECT_EQ(screen[i].Etype, print[i].Etype) << i;
        EXPECT_EQ(screen[i].text.str(), print[i].text.str()) << i;
        for (int k : points(print[i])) {
            const TDPoint p = turned(print[i].Coord[k], print[i].Coord[k + 1]);
            EXPECT_NEAR(screen[i].Coord[k], p.x - minX, 1e-6) << i;
            EXPECT_NEAR(screen[i].Coord[k + 1], p.y - minY, 1e-6) << i;
        }
    }
    // The first straight edge (print: along +X) now leans by 90 - A/2 from the horizontal.
    const TDPoint first = turned(1, 0);
    EXPECT_NEAR(std::atan2(first.y, first.x) * kDegPerRad, 90 - angleA / 2, 1e-4);

    EXPECT_NEAR(ws.Solution.WidthX, maxX - minX, 1e-4);
    EXPECT_NEAR(ws.Solution.HeightY, maxY - minY, 1e-4);
    std::vector<TElement> box;
    for (const auto& e : ws.CadDraw1.Elements)
        if (!e.Deleted && e.Layer == 8)
            box.push_back(e);
    ASSERT_EQ(box.size(), 4u);
    for (const auto& e : box) {
        EXPECT_EQ(e.LineColor, 0xFF808080u);
        for (int k : {1, 4}) {
            EXPECT_TRUE(std::fabs(e.Coord[k]) < 1e-9 ||
                        std::fabs(e.Coord[k] - (maxX - minX)) < 1e-4);
            EXPECT_TRUE(std::fabs(e.Coord[k + 1]) < 1e-9 ||
                        std::fabs(e.Coord[k + 1] - (maxY - minY)) < 1e-4);
        }
    }
}

TEST_F(ModifiedConeFixture, SeamAndSideCutsJoinTheirOutlinePoints)
{
    Part(10, 16, 8, 1.5f, 12, 0);
    ws.State.PrintMode = 1; // no screen rotation, so outline points compare directly
    ws.Form.SeamLineCheckBox.checked = true;
    ws.Form.SeamSpinBox.value = 90;
    ws.Cone.SeamAngle = 90;
    ws.Form.SideCutsCheckBox.checked = true;
    ws.Form.TopCutWidthEdit.text = std::string("2");
    ws.Form.BottomCutWidthEdit.text = std::string("2");
    DevelopModifiedCone(ws);
    const ModifiedConeEdges e = DevelopModifiedConeEdges(ws, 360);
    const auto marks = Lines(3);
    ASSERT_EQ(marks.size(), 3u); // seam, two side cuts
    const int expected[3] = {90, 168, 192};
    for (int m = 0; m < 3; ++m) {
        const TDPoint p = e.top.outline[expected[m]], q = e.bottom.outline[expected[m]];
        EXPECT_NEAR(marks[m].Coord[1], p.x, 1e-4) << expected[m];
        EXPECT_NEAR(marks[m].Coord[2], p.y, 1e-4) << expected[m];
        EXPECT_NEAR(marks[m].Coord[4], q.x, 1e-4) << expected[m];
        EXPECT_NEAR(marks[m].Coord[5], q.y, 1e-4) << expected[m];
    }
}

TEST_F(ModifiedConeFixture, OverlapLinesLieOutsideBothStraightEdges)
{
    Part(6, 12, 10, 2, 20, 0);
    ws.State.PrintMode = 1;
    ws.Cone.HalfOverlap = 0.5f;
    DevelopModifiedCone(ws);
    const auto ov = Lines(2);
    ASSERT_EQ(ov.size(), 2u);
    const ModifiedConeEdges e = DevelopModifiedConeEdges(ws, 100);
    // The first edge lies on +X; its overlap is 0.5 below it, outside the pattern.
    EXPECT_NEAR(ov[0].Coord[2], -0.5, 1e-5);
    EXPECT_NEAR(ov[0].Coord[5], -0.5, 1e-5);
    // The closing edge's overlap is 0.5 away on the side away from the pattern.
    const double a = std::atan2(e.top.last.y, e.top.last.x);
    const double offset = -ov[1].Coord[1] * std::sin(a) + ov[1].Coord[2] * std::cos(a);
    EXPECT_NEAR(offset, 0.5, 1e-4);
}

TEST_F(ModifiedConeFixture, PartsWithoutAnApexAreRefusedWithAMessage)
{
    const struct { float d, D, H, shift, top, bottom; } rows[] = {
        {10, 10, 8, 2, 10, 0}, {5, 10, 0, 1, 0, 0}, {5, 10, 8, 1, 89.99f, 0},
        {5, 10, 8, 1, 0, -89.99f}, {5, 10, 8, 1, 300, 0},
    };
    for (const auto& r : rows) {
        ui.messages.clear();
        Part(r.d, r.D, r.H, r.shift, r.top, r.bottom);
        DevelopModifiedCone(ws);
        for (const auto& el : ws.CadDraw1.Elements)
            for (int k = 1; k <= 6; ++k)
                EXPECT_TRUE(std::isfinite(el.Coord[k]));
        if (r.D == r.d || r.H == 0) {
            ASSERT_EQ(ui.messages.size(), 1u);
            EXPECT_EQ(ui.messages[0].title, "This part cannot be developed");
        }
    }
}

TEST_F(ModifiedConeFixture, DimensionFileListsTheOpenedEdgesLineForLine)
{
    test::TempDir dir;
    Part(6, 12, 10, 2, 20, -10);
    ws.State.PartName = "Oblique hood";
    ws.Solution.AngleA = 123.5f; // left by the previous calculation
    ws.State.DimensionFileRequested = true;
    ws.State.DimensionFilePath = (dir / "hood.txt").string();
    DevelopModifiedCone(ws);
    EXPECT_FALSE(ws.State.DimensionFileRequested);
    const std::string text = test::ReadFileBytes(dir / "hood.txt");
    EXPECT_TRUE(test::MatchesGolden("modified_cone_listing.txt", text));
    EXPECT_NE(text.find("end angle=123.50 deg"), std::string::npos);

    // A folder that does not exist: a message, no file, the request consumed.
    ws.State.DimensionFileRequested = true;
    ws.State.DimensionFilePath = (dir / "missing" / "x.txt").string();
    DevelopModifiedCone(ws);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Dimension File Not Written");
    EXPECT_FALSE(ws.State.DimensionFileRequested);
    EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
}

// Each generator's listed true length is the distance in space between its two rim points:
// against the slant height of a right cone, and against the developed pattern, where both
// ends lie on one ray from the apex.
TEST_F(ModifiedConeFixture, DimensionFileListsEachGeneratorsTrueLength)
{
    const struct { float d, D, H, shift, top, bottom; } rows[] = {
        {6, 12, 10, 0, 0, 0}, {6, 12, 10, 2, 20, -10}, {4, 20, 8, -2, -10, 15},
    };
    test::TempDir dir;
    for (const auto& r : rows) {
        Part(r.d, r.D, r.H, r.shift, r.top, r.bottom);
        ws.State.DimensionFileRequested = true;
        ws.State.DimensionFilePath = (dir / "cone.txt").string();
        DevelopModifiedCone(ws);
        const std::vector<double> listed =
            test::ListedGeneratorLengths(test::ReadFileBytes(dir / "cone.txt"));
        const int n = ModifiedConePointCount(ws);
        const ModifiedConeEdges e = DevelopModifiedConeEdges(ws, n);
        ASSERT_TRUE(e.ok);
        ASSERT_EQ(listed.size(), static_cast<size_t>(n));
        for (int k = 0; k < n; ++k) {
            const TDPoint a = e.top.outline[k], b = e.bottom.outline[k];
            const double flat = std::hypot(b.x - a.x, b.y - a.y);
            EXPECT_NEAR(listed[k], flat, 0.006) << r.shift << " point " << k;
            if (r.shift == 0 && r.top == 0 && r.bottom == 0) {
                EXPECT_NEAR(listed[k], std::hypot(r.H, (r.D - r.d) / 2), 0.006);
            }
        }
        // The flat view writes the same numbers, one per generator, on layer 7 only.
        std::vector<std::string> labels;
        for (const auto& el : ws.CadDraw1.Elements)
            if (!el.Deleted && el.Etype == kText) {
                EXPECT_EQ(el.Layer, 7);
                labels.push_back(el.text.str());
            }
        ASSERT_EQ(labels.size(), static_cast<size_t>(n));
        for (int k = 0; k < n; ++k)
            EXPECT_NEAR(std::stod(labels[k]), listed[k], 1e-9) << k;
    }
}

} // namespace
} // namespace frustik
