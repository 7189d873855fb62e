// SPDX-License-Identifier: GPL-3.0-or-later
// The regular cone pattern: layouts by sector angle, overlap, errors, the print outline.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "pattern/Developers.h"
#include "pattern/PatternDraw.h"
#include "pattern/PatternTestSupport.h"

namespace frustik {
namespace {

using test::OnLayer;
using test::SetSector;

// Looks for a line among items whose Coord[4] and Coord[5], read here as its end point's x and y,
// lie within 1e-3 of (x, y). Elements of any other kind are skipped.
bool HasLineEndingAt(const std::vector<const TElement*>& items, double x, double y)
{
    for (const TElement* e : items)
        if (e->Etype == kLine && std::fabs(e->Coord[4] - x) < 1e-3 && std::fabs(e->Coord[5] - y) < 1e-3)
            return true;
    return false;
}

TEST(RegularCone, AnnotationLayoutFollowsTheSectorAngle)
{
    // These are the expectations for each angle of a sector with R = 20 and r = 10. The last three
    // fields are the arrow tips checked below.
    const struct {
        const char* name;
        float angleA;
        float heightY, innerChord;
        size_t dimensionItems, arrowLayerItems;
        double heightTipX, widthTipX, widthTipY;
    } rows[] = {
        // R = 20, r = 10 throughout.
        {"narrow", 90, 12.92893f, 14.14214f, 9, 17, 19.79899, 14.14214, 1.21320},
        {"half", 180, 20.0f, 20.0f, 9, 17, 28.0, 20.0, -20.0},
        {"wide", 300, 37.32051f, 10.0f, 9, 15, 36.0, 20.0, 0.0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ScriptedUi ui;
        Workspace ws(ui);
        SetSector(ws, 20, 10, row.angleA);
        DevelopRegularCone(ws);

        // The expected HeightY is R - r cos(A/2) up to 180 degrees: at 90 that is 20 - 10 x 0.7071
        // = 12.929, and at 180 it is 20. Beyond 180 it is R + R |cos(A/2)|, so 300 gives 20 + 20 x
        // 0.8660 = 37.321. InnerChord is 2 r sin(A/2), which is 10 at 300.
        const ConeSolution& s = ws.Solution;
        EXPECT_NEAR(s.HeightY, row.heightY, 1e-4);
        EXPECT_NEAR(s.InnerChord, row.innerChord, 1e-4);
        // OuterChord is twice InnerChord only because R = 2r in every row.
        EXPECT_NEAR(s.OuterChord, 2 * row.innerChord, 2e-4);
        // Every angle gives four outline elements. The overlap layer stays empty because no
        // overlap is set.
        EXPECT_EQ(OnLayer(ws.CadDraw1, kLayerOutline).size(), 4u);
        EXPECT_TRUE(OnLayer(ws.CadDraw1, kLayerOverlap).empty());
        EXPECT_EQ(OnLayer(ws.CadDraw1, kLayerDimensions).size(), row.dimensionItems);
        const auto arrows = OnLayer(ws.CadDraw1, kLayerArrows);
        EXPECT_EQ(arrows.size(), row.arrowLayerItems);
        // The height arrow ends at y = 20, the crown of the outer arc. The two width arrows end at
        // mirror-image x.
        EXPECT_TRUE(HasLineEndingAt(arrows, row.heightTipX, 20.0)) << "height arrow";
        EXPECT_TRUE(HasLineEndingAt(arrows, row.widthTipX, row.widthTipY)) << "width arrow";
        EXPECT_TRUE(HasLineEndingAt(arrows, -row.widthTipX, row.widthTipY)) << "width arrow";
        EXPECT_EQ(ws.CadDraw1.CadSettings.current_layer, kLayerDimensions);
        EXPECT_FALSE(ws.Form.RegularDataDisplay.visible);
        EXPECT_TRUE(ui.messages.empty());
    }
}

// A 1-degree sector is the smallest the developer accepts, since 0.99 is refused in the error
// test.
TEST(RegularCone, OutlineArcsSpanTheSectorAndTheAngleMarkWrapsForThinSlivers)
{
    ScriptedUi ui;
    Workspace ws(ui);
    SetSector(ws, 20, 10, 1);
    DevelopRegularCone(ws);
    const auto outline = OnLayer(ws.CadDraw1, kLayerOutline);
    ASSERT_EQ(outline.size(), 4u);
    // The first two outline elements are the arcs, both spanning 90 ± 0.5 degrees.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(outline[i]->Etype, kArc);
        EXPECT_DOUBLE_EQ(outline[i]->Coord[5], 89.5);
        EXPECT_DOUBLE_EQ(outline[i]->Coord[6], 90.5);
    }
    // The angle mark sits at radius 15, midway between r and R. It lies outside the sliver as two
    // 4.5-degree arcs, stored as (89.5, 85) and (95, 90.5) and compared in drawing order.
    std::vector<std::pair<double, double>> marks;
    for (const TElement* e : OnLayer(ws.CadDraw1, kLayerDimensions))
        if (e->Etype == kArc) {
            EXPECT_DOUBLE_EQ(e->Coord[4], 15.0);
            marks.emplace_back(e->Coord[5], e->Coord[6]);
        }
    const std::vector<std::pair<double, double>> expected{{89.5, 85}, {95, 90.5}};
    EXPECT_EQ(marks, expected);
}

// The cone is 5 to 10 across and 8 high, with half overlap 0.25. The two tabs start at
// OverlapLineStart mirrored in x, and the with-overlap measures come from the overlap line's ends.
TEST(RegularCone, OverlapTabsReplaceTheCornersForTheMeasures)
{
    ScriptedUi ui;
    Workspace ws(ui);
    test::SetRegularCone(ws, 5, 10, 8, 0.25);
    DevelopRegularCone(ws);
    const ConeSolution& s = ws.Solution;
    const auto tabs = OnLayer(ws.CadDraw1, kLayerOverlap);
    ASSERT_EQ(tabs.size(), 2u);
    EXPECT_DOUBLE_EQ(tabs[0]->Coord[1], s.OverlapLineStart.x);
    EXPECT_DOUBLE_EQ(tabs[1]->Coord[1], -s.OverlapLineStart.x);
    EXPECT_DOUBLE_EQ(tabs[1]->Coord[5], s.OverlapLineEnd.y);
    EXPECT_NEAR(s.WidthXWithOverlap, 2 * s.OverlapLineStart.x, 1e-4);
    EXPECT_NEAR(s.InnerChordWithOverlap, 2 * s.OverlapLineEnd.x, 1e-4);
    EXPECT_NEAR(s.HeightYWithOverlap, s.LargeRadius - std::fabs(s.OverlapLineEnd.y), 1e-4);
    EXPECT_NEAR(s.HeightY, s.LargeRadius - s.OverlapLineEnd.y, 1e-4);
    // The chords without the tabs are still those of the bare sector.
    EXPECT_NEAR(s.InnerChord, 2 * s.SmallRadius * std::sin(s.AngleA / 2 / 57.2957795131), 1e-4);
}

// Every impossible sector runs through both developers and must give exactly one message. A line
// drawn beforehand and InnerChord preset to 123 show that the drawing is cleared and the solution
// left as it was.
TEST(RegularCone, ImpossibleSectorsShowTheirMessageAndDrawNothing)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // NaN and infinite radii get the radius message, and a NaN angle gets the angle message, just
    // as the ordinary bad values do.
    const struct {
        const char* name;
        float bigR, r, angleA;
        const char* message;
    } rows[] = {
        {"equal radii", 10, 10, 90, "Error: Small radius is larger than big radius"},
        {"swapped radii", 5, 10, 90, "Error: Small radius is larger than big radius"},
        {"radius not a number", nan, 5, 90, "Error: Small radius is larger than big radius"},
        {"infinite radius", inf, 5, 90, "Error: Small radius is larger than big radius"},
        {"sliver", 10, 5, 0.99f, "Error: Flat angle is less than 1 degree"},
        {"angle not a number", 10, 5, nan, "Error: Flat angle is less than 1 degree"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        for (auto develop : {&DevelopRegularCone, &DevelopRegularConeForPrint}) {
            ScriptedUi ui;
            Workspace ws(ui);
            ws.CadDraw1.MakeLine(0, 0, 0, 1, 1, 0);
            ws.Solution.LargeRadius = row.bigR;
            ws.Solution.SmallRadius = row.r;
            ws.Solution.AngleA = row.angleA;
            ws.Solution.InnerChord = 123;
            develop(ws);
            ASSERT_EQ(ui.messages.size(), 1u);
            EXPECT_EQ(ui.messages[0].title, row.message);
            EXPECT_EQ(ws.CadDraw1.Count(), 0);
            EXPECT_EQ(ws.Solution.InnerChord, 123);
        }
    }
}

// For R = 20, r = 10 and A = 90 the quarter arcs are 31.42 and 15.71 long. In chords of 0.2 that
// is 157.1 and 78.5, counted as 157 and 79, plus the two edges. Four extent elements are drawn and
// leave that layer current.
TEST(RegularCone, PrintOutlineIsChordsWithoutAnnotations)
{
    ScriptedUi ui;
    Workspace ws(ui);
    SetSector(ws, 20, 10, 90);
    DevelopRegularConeForPrint(ws);
    // Quarter circles of 31.4 and 15.7 in chords of 0.2, plus the two edges.
    EXPECT_EQ(OnLayer(ws.CadDraw1, kLayerOutline).size(), 157u + 79u + 2u);
    EXPECT_EQ(test::CountKind(ws.CadDraw1, kArc), 0);
    EXPECT_TRUE(OnLayer(ws.CadDraw1, kLayerDimensions).empty());
    EXPECT_TRUE(OnLayer(ws.CadDraw1, kLayerArrows).empty());
    EXPECT_EQ(OnLayer(ws.CadDraw1, kLayerExtents).size(), 4u);
    EXPECT_EQ(ws.CadDraw1.CadSettings.current_layer, kLayerExtents);
}

} // namespace
} // namespace frustik
