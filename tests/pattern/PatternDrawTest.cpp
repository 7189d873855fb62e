// SPDX-License-Identifier: GPL-3.0-or-later
// The shared drawing helpers: chord arcs, arrowheads, letter glyphs, the extents box.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "pattern/PatternDraw.h"
#include "pattern/PatternTestSupport.h"

namespace frustik {
namespace {

// The expected counts match the arc length over a chord of 0.2, rounded to nearest. A quarter of
// radius 10 is 15.708 long, or 78.54 chords, so 79. The whole circle of radius 1 is 6.283, or
// 31.4, so 31. Radius 0.05 gives 0.39, so none.
TEST(PatternDraw, ChordArcIsBoundedAndFollowsTheCircle)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* name;
        double start, end, radius;
        int chords;
    } rows[] = {
        {"quarter", 0, 90, 10, 79},                     // 15.708 / 0.2
        {"through zero", 300, 60, 10, 105},             // 120 degrees counter-clockwise
        {"equal angles", 30, 30, 1, 31},                // a zero request is the whole circle
        {"shorter than a chord", 0, 90, 0.05, 0},
        {"enormous radius", 0, 90, 1e12, kMaxChordSegments},
        {"radius not a number", 0, 90, nan, 0},
        {"angle not a number", nan, 90, 10, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ScriptedUi ui;
        Workspace ws(ui);
        // The returned count is also the number of chord lines added to the drawing.
        EXPECT_EQ(DrawChordArc(ws, kColorWhite, 1, row.start, row.end, row.radius), row.chords);
        ASSERT_EQ(ws.CadDraw1.Count(), row.chords);
        // At radius 1e12 an absolute tolerance of 1e-5 is finer than a double can resolve there,
        // so only the count is checked.
        if (row.chords == 0 || row.radius > 1e6) continue;
        const auto& items = ws.CadDraw1.Items;
        // 57.29577951 is degrees per radian; the first chord starts on the circle about the
        // origin, at the start angle.
        const double a0 = row.start / 57.29577951;
        EXPECT_NEAR(items.front().Coord[1], row.radius * std::cos(a0), 1e-5);
        EXPECT_NEAR(items.front().Coord[2], row.radius * std::sin(a0), 1e-5);
        for (size_t i = 0; i < items.size(); ++i) {
            EXPECT_NEAR(std::hypot(items[i].Coord[4], items[i].Coord[5]), row.radius, 1e-5);
            if (i > 0) {
                // Chords are chained exactly: each starts at the end point of the one before, so
                // the arc has no gaps.
                EXPECT_EQ(items[i].Coord[1], items[i - 1].Coord[4]);
            }
        }
    }
}

// Each head is two strokes drawn from a tail to the tip. Kind 1 has both tails below the tip, kind
// 2 above, kind 3 to the left and kind 4 to the right.
TEST(PatternDraw, ArrowHeadsPointTheirWayOnTheArrowLayer)
{
    const struct {
        int kind;
        double ax, ay, bx, by; // tails relative to the tip, in units of the size
    } rows[] = {{1, 1, -1, -1, -1}, {2, 1, 1, -1, 1}, {3, -1, -1, -1, 1}, {4, 1, -1, 1, 1}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.kind);
        ScriptedUi ui;
        Workspace ws(ui);
        ws.Solution.WidthX = 16; // size = min(16, 40) / 8 = 2
        ws.Solution.HeightY = 40;
        DrawArrowHead(ws, row.kind, 5, 7);
        const auto& items = ws.CadDraw1.Items;
        ASSERT_EQ(items.size(), 2u);
        // Drawing a head leaves the arrow layer as the current layer.
        EXPECT_EQ(ws.CadDraw1.CadSettings.current_layer, kLayerArrows);
        EXPECT_EQ(items[0].Layer, kLayerArrows);
        EXPECT_DOUBLE_EQ(items[0].Coord[1], 5 + 2 * row.ax);
        EXPECT_DOUBLE_EQ(items[0].Coord[2], 7 + 2 * row.ay);
        EXPECT_DOUBLE_EQ(items[1].Coord[1], 5 + 2 * row.bx);
        EXPECT_DOUBLE_EQ(items[1].Coord[2], 7 + 2 * row.by);
        for (const TElement& e : items) {
            EXPECT_DOUBLE_EQ(e.Coord[4], 5);
            EXPECT_DOUBLE_EQ(e.Coord[5], 7);
        }
    }
    ScriptedUi ui;
    Workspace ws(ui);
    // A kind outside 1 to 4 draws nothing.
    DrawArrowHead(ws, 5, 0, 0);
    EXPECT_EQ(ws.CadDraw1.Count(), 0);
}

TEST(PatternDraw, GlyphsHaveTheirStrokesAndUnknownLettersNone)
{
    const struct {
        const char* letter;
        int strokes;
    } rows[] = {{"X", 2}, {"Y", 3}, {"A", 3}, {"B", 0}, {"", 0}, {"x", 0}};
    for (const auto& row : rows) {
        ScriptedUi ui;
        Workspace ws(ui);
        ws.Solution.WidthX = ws.Solution.HeightY = 8;
        // Glyphs go onto whatever layer is current, here 6, not onto a layer of their own.
        ws.CadDraw1.CadSettings.current_layer = 6;
        DrawLabelGlyph(ws, row.letter, 0, 0);
        EXPECT_EQ(ws.CadDraw1.Count(), row.strokes) << row.letter;
        for (const TElement& e : ws.CadDraw1.Items) {
            EXPECT_EQ(e.Layer, 6);
            // With the drawing sized 8 by 8, the stroke start x and end y checked here stay within
            // one unit of the anchor at the origin.
            EXPECT_LE(std::fabs(e.Coord[1]), 1.0);
            EXPECT_LE(std::fabs(e.Coord[5]), 1.0);
        }
    }
}

TEST(PatternDraw, ExtentsBoxFramesTheExtentsAndMeasuresThem)
{
    ScriptedUi ui;
    Workspace ws(ui);
    TSettings& st = ws.CadDraw1.CadSettings;
    st.min_x = -3;
    st.min_y = 1;
    st.max_x = 7;
    st.max_y = 5.5;
    DrawExtentsBox(ws);
    const auto box = test::OnLayer(ws.CadDraw1, kLayerExtents);
    ASSERT_EQ(box.size(), 4u);
    EXPECT_DOUBLE_EQ(box[0]->Coord[2], 1);   // bottom first
    EXPECT_DOUBLE_EQ(box[1]->Coord[1], 7);   // then right
    EXPECT_DOUBLE_EQ(box[2]->Coord[2], 5.5); // top
    EXPECT_DOUBLE_EQ(box[3]->Coord[1], -3);  // left
    // The box also sets the solution's sizes from the extents: 7 - (-3) = 10 wide and 5.5 - 1 =
    // 4.5 high.
    EXPECT_FLOAT_EQ(ws.Solution.WidthX, 10);
    EXPECT_FLOAT_EQ(ws.Solution.HeightY, 4.5);
}

} // namespace
} // namespace frustik
