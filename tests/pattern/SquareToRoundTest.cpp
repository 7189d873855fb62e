// Square-to-round flat pattern: true lengths, the bottom rectangle, half pattern, failures.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "TestSupport.h"
#include "model/Input.h"
#include "app/Workspace.h"
#include "pattern/Developers.h"
#include "pattern/ModifiedDevelopers.h"
#include "app/CadExport.h"
#include "view3d/Model3D.h"

namespace frustik {
namespace {

struct SquareFixture : ::testing::Test {
    ScriptedUi ui;
    Workspace ws{ui};

    void Part(int bends, float W, float L, float d, float H, float sx = 0, float sz = 0,
              float tilt = 0)
    {
        ws.Form.TabControl2.index = 1;
        ws.Cone.BendsPerCorner = bends;
        ws.Cone.SquareWidth = W;
        ws.Cone.SquareLength = L;
        ws.Cone.SquareTopDiameter = d;
        ws.Cone.SquareHeight = H;
        ws.Cone.SquareTopXShift = sx;
        ws.Cone.SquareTopYShift = sz;
        ws.Cone.SquareTopAngle = tilt;
        BuildSquareModel(ws, 0);
    }
    static double Len(const TDPoint& a, const TDPoint& b) { return std::hypot(a.x - b.x, a.y - b.y); }
};

TEST_F(SquareFixture, CornerLinesHaveTrueLengthsAndTheBottomIsThePerimeter)
{
    const struct { int b; float W, L, d, H, sx, sz, tilt; bool half; double bottom; } rows[] = {
        {4, 20, 16, 10, 12, 0, 0, 0, false, 72},
        {10, 20, 16, 10, 12, 0, 0, 0, false, 72},
        {6, 24, 14, 8, 10, 2, 1, 0, false, 76},
        {5, 20, 20, 12, 15, 0, 0, 15, false, 80},
        {4, 20, 16, 10, 12, 0, 0, 0, true, 36},
    };
    for (const auto& r : rows) {
        Part(r.b, r.W, r.L, r.d, r.H, r.sx, r.sz, r.tilt);
        ws.Form.HalfPatternCheckBox.checked = r.half;
        SquarePatternTrace trace;
        ASSERT_EQ(DevelopSquareToRound(ws, &trace), 0) << r.b;
        EXPECT_TRUE(ui.messages.empty());
        const auto& t = ws.Model3D.TrueLengths;
        for (const auto& s : trace.cornerToTop)
            EXPECT_NEAR(Len(s.a, s.b), t[s.record].length, 1e-4) << r.b << " record " << s.record;
        double bottom = 0;
        for (const auto& s : trace.bottom)
            bottom += Len(s.a, s.b);
        // Each next corner pivots on the top point before the quarter, 0.02 degrees short of
        // the one after it: a side may come out short by that chord (under 0.001 here).
        EXPECT_NEAR(bottom, r.bottom, 3e-3) << r.b;
        // Whole pattern: one corner line per record.
        EXPECT_EQ(trace.cornerToTop.size(), static_cast<size_t>(r.half ? 2 * r.b : 4 * r.b));
        // Cut lines green on layer 1, but for the bottom piece from the seam foot (dark green);
        // per side 2 (b - 1) fan lines and 2 edge lines, the closing side 1; 2 seam lines;
        // the grey box. Beside them only the true length of each corner line, written at its
        // middle on layer 7, which no export writes.
        const int sides = r.half ? 2 : 4;
        int green = 0, darkGreen = 0, box = 0;
        size_t texts = 0;
        for (const auto& e : ws.CadDraw1.Elements) {
            ASSERT_FALSE(e.Deleted);
            if (e.Etype == kText) {
                ASSERT_EQ(e.Layer, 7);
                ASSERT_LT(texts, trace.cornerToTop.size());
                const auto& s = trace.cornerToTop[texts++];
                EXPECT_NEAR(e.Coord[1], (s.a.x + s.b.x) / 2, 1e-6);
                EXPECT_NEAR(e.Coord[2], (s.a.y + s.b.y) / 2, 1e-6);
                EXPECT_NEAR(std::stod(e.text.str()), Len(s.a, s.b), 0.0051) << e.text.str();
                continue;
            }
            ASSERT_EQ(e.Etype, kLine);
            if (e.Layer == 8) {
                box += e.LineColor == 0xFF808080u;
                continue;
            }
            ASSERT_EQ(e.Layer, 1);
            green += e.LineColor == 0xFF00FF00u;
            darkGreen += e.LineColor == 0xFF008000u;
        }
        EXPECT_EQ(green, 1 + sides * 2 * (r.b - 1) + 2 * (sides - 1) + 1 + 2) << r.b;
        EXPECT_EQ(darkGreen, 1);
        EXPECT_EQ(box, 4);
        EXPECT_EQ(texts, trace.cornerToTop.size());
        EXPECT_EQ(ws.CadDraw1.Elements.size(), static_cast<size_t>(green + darkGreen + box) + texts);
    }
}

TEST_F(SquareFixture, BendsEditIsRoundedAndClamped)
{
    const struct { const char* text; int b; } rows[] = {{"12", 10}, {"3", 4}, {"6.4", 6}, {"4", 4}};
    for (const auto& r : rows) {
        ws.Form.BendsEdit.text = r.text;
        EXPECT_EQ(ReadBendsPerCorner(ws), r.b) << r.text;
    }
}

TEST_F(SquareFixture, SeamFootOnTheClosingSideFollowsTheShift)
{
    Part(4, 20, 16, 10, 12, 0, 1);
    SquarePatternTrace trace;
    ASSERT_EQ(DevelopSquareToRound(ws, &trace), 0);
    const auto& last = trace.bottom.back();
    EXPECT_NEAR(Len(last.a, last.b), 16.0 / 2 + 1, 1e-4);
    EXPECT_NEAR(trace.bottom.front().a.x, 16.0 / 2 + 1, 1e-3); // (T0.x, 0) on the first side
}

TEST_F(SquareFixture, TrianglesThatCannotCloseStopWithAMessage)
{
    // A top far wider than the bottom: the fan circles no longer meet.
    Part(4, 2, 2, 60, 0.1f);
    ws.Model3D.TrueLengths[3].length = 0.001f;
    EXPECT_EQ(DevelopSquareToRound(ws), 2);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].type, MessageKind::StopOkCancel);
    EXPECT_TRUE(ui.messages[0].title == "RADIUS DOES NOT INTERSECT" ||
                ui.messages[0].title == "ARC DOES NOT INTERSECT")
        << ui.messages[0].title;

    ui.messages.clear();
    ws.Model3D.TrueLengths.clear(); // no model built
    EXPECT_EQ(DevelopSquareToRound(ws), 2);
    EXPECT_EQ(ui.messages.size(), 1u);
    for (const auto& el : ws.CadDraw1.Elements)
        for (int k = 1; k <= 6; ++k)
            EXPECT_TRUE(std::isfinite(el.Coord[k]));
}

// The true lengths on the flat view are for the screen: the saved DXF holds the lines alone.
TEST_F(SquareFixture, SavedDrawingHoldsNoTrueLengthText)
{
    test::TempDir dir;
    Part(6, 20, 16, 10, 12);
    ASSERT_EQ(DevelopSquareToRound(ws, nullptr), 0);
    ASSERT_TRUE(SaveFlatCad(ws, (dir / "square.dxf").string()));
    std::istringstream in(test::ReadFileBytes(dir / "square.dxf"));
    int lines = 0, texts = 0;
    for (std::string l; std::getline(in, l);) {
        if (!l.empty() && l.back() == '\r')
            l.pop_back();
        lines += l == "LINE";
        texts += l == "TEXT" || l == "MTEXT";
    }
    EXPECT_GT(lines, 0);
    EXPECT_EQ(texts, 0);
}

} // namespace
} // namespace frustik
