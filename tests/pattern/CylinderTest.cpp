// SPDX-License-Identifier: GPL-3.0-or-later
// The cylinder pattern: unrolled width, segments, elliptic sections, overlap tabs.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/Units.h"
#include "pattern/Developers.h"
#include "pattern/PatternDraw.h"
#include "pattern/PatternTestSupport.h"

namespace frustik {
namespace {

// Each row sets a part and expects WidthX to be the unrolled width of one segment: a 10 diameter
// gives pi x 10 = 31.41593, three segments give 10.47198 each, a request for 50 is held to 12
// segments of 2.617994 each, and NaN falls back to one segment.
TEST(Cylinder, UnrollsThePerimeterByTheHeight)
{
    const struct {
        const char* name;
        float diameter, ellipseWidth, height, halfOverlap;
        double segments;
        float widthX;
        int segmentCount;
    } rows[] = {
        {"round", 10, 0, 20, 0, 1, 31.41593f, 1},
        {"three segments", 10, 0, 20, 0, 3, 10.47198f, 3},
        // The solver leaves the equivalent diameter of a 10 x 5 section in TopDiameter.
        {"elliptic", EquivalentDiameter(5, 10), 5, 20, 0, 1, 24.2211f, 1},
        {"with overlap", 10, 0, 20, 0.5f, 1, 31.41593f, 1},
        {"segments past the range", 10, 0, 20, 0, 50, 2.617994f, 12},
        {"segments not a number", 10, 0, 20, 0, std::numeric_limits<double>::quiet_NaN(),
         31.41593f, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ScriptedUi ui;
        Workspace ws(ui);
        ws.Cone.TopDiameter = row.diameter;
        ws.Cone.TopEllipseWidth = row.ellipseWidth;
        ws.Cone.Height = row.height;
        ws.Cone.HalfOverlap = row.halfOverlap;
        ws.Form.NumSegments.value = row.segments;
        // DevelopCylinder works from the workspace fields set above and writes both Solution and
        // the drawing.
        DevelopCylinder(ws);

        const ConeSolution& s = ws.Solution;
        EXPECT_NEAR(s.WidthX, row.widthX, 1e-4);
        EXPECT_FLOAT_EQ(s.HeightY, row.height);
        EXPECT_EQ(ws.Cone.SegmentCount, row.segmentCount);
        // Overlap adds a half overlap on each side, so the overlap row expects 31.41593 + 2 x 0.5
        // = 32.41593.
        EXPECT_NEAR(s.WidthXWithOverlap, s.WidthX + 2 * row.halfOverlap, 1e-4);
        EXPECT_FLOAT_EQ(s.PatternX1, -s.WidthX / 2);
        EXPECT_FLOAT_EQ(s.PatternX2, s.WidthX / 2);
        EXPECT_FLOAT_EQ(s.PatternY1, -row.height / 2);
        EXPECT_FLOAT_EQ(s.PatternY2, row.height / 2);

        const auto outline = test::OnLayer(ws.CadDraw1, kLayerOutline);
        ASSERT_EQ(outline.size(), 4u);
        // The rectangle is centred on the origin, so the first outline line lies at +WidthX / 2.
        EXPECT_NEAR(outline[0]->Coord[1], s.WidthX / 2, 1e-5);
        const auto tabs = test::OnLayer(ws.CadDraw1, kLayerOverlap);
        // Tabs appear only with a positive half overlap, one beyond each side edge by that amount.
        ASSERT_EQ(tabs.size(), row.halfOverlap > 0 ? 2u : 0u);
        for (size_t i = 0; i < tabs.size(); ++i)
            EXPECT_NEAR(std::fabs(tabs[i]->Coord[1]), s.WidthX / 2 + row.halfOverlap, 1e-5);
    }
}

TEST(Cylinder, AnnotationsSitOutsideTheRectangle)
{
    ScriptedUi ui;
    Workspace ws(ui);
    ws.Cone.TopDiameter = 10;
    ws.Cone.Height = 20;
    // Solution starts at 8 so the checks below fail unless DevelopCylinder recomputes the width.
    ws.Solution.WidthX = ws.Solution.HeightY = 8;
    DevelopCylinder(ws);
    EXPECT_EQ(test::OnLayer(ws.CadDraw1, kLayerDimensions).size(), 4u);
    // Arrowheads 2 x 2, glyph Y 3, width lines 4, arrowheads 2 x 2, glyph X 2.
    const auto arrows = test::OnLayer(ws.CadDraw1, kLayerArrows);
    EXPECT_EQ(arrows.size(), 17u);
    // This is half the unrolled width of a 10 diameter; for height 20 the rectangle spans +-w in X
    // and +-10 in Y.
    const double w = 31.4159265 / 2;
    for (const TElement* e : arrows) {
        // Both points of each arrow element must clear the right edge by 0.5 or lie below the
        // bottom edge.
        const bool right = e->Coord[1] > w + 0.5 && e->Coord[4] > w + 0.5;
        const bool below = e->Coord[2] < -10 && e->Coord[5] < -10;
        EXPECT_TRUE(right || below) << e->Coord[1] << "," << e->Coord[2];
    }
}

} // namespace
} // namespace frustik
