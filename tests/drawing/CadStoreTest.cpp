// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the element store: acceptance, extents, duplicates, groups and chains.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>

#include "drawing/CadDraw.h"

namespace frustik {
namespace {

// NaN and infinity test the finite checks in each Make call.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// One Make call, whether it must add an element, and the z it must store when it does.
struct AcceptCase {
    const char* name;
    std::function<int32_t(TCadDraw&)> make;
    bool added;
    double storedZ; // Coord[3] when added
};

TEST(CadStore, MakeAcceptsOrRejectsByCheckedCoordinates)
{
    // x and y must be finite and within plus or minus 1e9, the limit itself allowed. A z that is
    // too far or NaN is stored as 0 rather than refusing the point. Text accepts x = 1e12 but not
    // NaN; a radius of 2e9 or a NaN angle refuses an arc.
    const AcceptCase cases[] = {
        {"point", [](TCadDraw& d) { return d.MakePoint(1, 2, 3); }, true, 3},
        {"point far z becomes 0", [](TCadDraw& d) { return d.MakePoint(1, 2, 5e9); }, true, 0},
        {"point NaN z becomes 0", [](TCadDraw& d) { return d.MakePoint(1, 2, kNaN); }, true, 0},
        {"point far x", [](TCadDraw& d) { return d.MakePoint(2e9, 2, 0); }, false, 0},
        {"point NaN y", [](TCadDraw& d) { return d.MakePoint(1, kNaN, 0); }, false, 0},
        {"line far y2 unchecked",
         [](TCadDraw& d) { return d.MakeLine(0, 0, 0, 5, 2e9, 0); }, true, 0},
        {"line far x1", [](TCadDraw& d) { return d.MakeLine(2e9, 0, 0, 5, 0, 0); }, false, 0},
        {"line far x2", [](TCadDraw& d) { return d.MakeLine(0, 0, 0, -2e9, 0, 0); }, false, 0},
        {"line infinite y2", [](TCadDraw& d) { return d.MakeLine(0, 0, 0, 5, kInf, 0); }, false, 0},
        {"line limit inclusive",
         [](TCadDraw& d) { return d.MakeLine(1e9, -1e9, 0, -1e9, 0, 0); }, true, 0},
        {"arc far radius", [](TCadDraw& d) { return d.MakeArc(1, 0, 0, 0, 2e9, 0, 90); }, false, 0},
        {"arc NaN angle", [](TCadDraw& d) { return d.MakeArc(1, 0, 0, 0, 1, kNaN, 90); }, false, 0},
        {"text", [](TCadDraw& d) { return d.MakeText(1e12, 0, "x"); }, true, 0},
        {"text NaN", [](TCadDraw& d) { return d.MakeText(kNaN, 0, "x"); }, false, 0},
        {"rectangle", [](TCadDraw& d) { return d.MakeRectangle(1, 1, 2, 2, 0, 0); }, true, 0},
        {"rectangle infinite",
         [](TCadDraw& d) { return d.MakeRectangle(1, 1, kInf, 2, 0, 0); }, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TCadDraw d;
        d.MakePoint(0, 0, 0); // so that a new element's index is 1, not the rejection value
        // Each Make returns the new element's index, or 0 when it refuses the coordinates.
        const int32_t index = c.make(d);
        EXPECT_EQ(index, c.added ? 1 : 0);
        EXPECT_EQ(d.Count(), c.added ? 2 : 1);
        if (c.added) {
            EXPECT_EQ(d.Elements[1].Coord[3], c.storedZ);
        }
    }
}

TEST(CadStore, NewElementsTakeTheCurrentSettingsAndClampLayerAndView)
{
    TCadDraw d;
    // A new element takes colour, layer and line type from the current settings, with view 1 and
    // no highlight.
    d.CadSettings.CurrentColor = 0xFF123456u;
    d.CadSettings.current_layer = 7;
    d.CadSettings.current_linetype = 3;
    d.MakeLine(0, 0, 0, 1, 1, 0);
    const TElement& line = d.Elements[0];
    EXPECT_EQ(line.Etype, kLine);
    EXPECT_EQ(line.LineColor, 0xFF123456u);
    EXPECT_EQ(line.Layer, 7);
    EXPECT_EQ(line.linetype, 3);
    EXPECT_EQ(line.view, 1);
    EXPECT_EQ(line.Highlight, 0);

    // Layer 255 is stored as 252, and view -4 as 1.
    d.CadSettings.current_layer = 255;
    d.MakeArc(-4, 0, 0, 0, 1, 0, 90);
    EXPECT_EQ(d.Elements[1].Layer, 252);
    EXPECT_EQ(d.Elements[1].view, 1);

    // Layer 0 is stored as 252 as well. The rectangle's colours come from its arguments, not from
    // CurrentColor.
    d.CadSettings.current_layer = 0;
    d.MakeRectangle(0, 0, 1, 1, 0xFF0000FFu, 0xFFFF0000u);
    EXPECT_EQ(d.Elements[2].Layer, 252);
    EXPECT_EQ(d.Elements[2].FillColor, 0xFF0000FFu);
    EXPECT_EQ(d.Elements[2].LineColor, 0xFFFF0000u);

    // Only a text element carries text; the line made first keeps an empty string.
    d.MakeText(1, 2, "Notice");
    EXPECT_EQ(d.Elements[3].text, "Notice");
    EXPECT_TRUE(d.Elements[0].text.empty());
}

TEST(CadStore, CoordOutsideOneToSixReadsZeroAndIgnoresWrites)
{
    TCadDraw d;
    d.MakeLine(1, 2, 3, 4, 5, 6);
    TElement& e = d.Elements[0];
    // Coord is read from 1 to 6. Indexes 0 and 7 read 0 and writes to them change nothing, so 1 to
    // 6 still hold the line's six values.
    e.Coord[0] = 99;
    e.Coord[7] = 99;
    EXPECT_EQ(e.Coord[0], 0.0);
    EXPECT_EQ(e.Coord[7], 0.0);
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(e.Coord[i], i);
    }
}

TEST(CadStore, KindNumbersRoundTripAndOthersAreRefused)
{
    struct Case {
        int32_t number;
        std::optional<TElementKind> kind;
    };
    // Kind numbers 0 to 15 are known; anything below or above, including the int32 limits, gives
    // nullopt.
    const Case cases[] = {
        {std::numeric_limits<int32_t>::min(), std::nullopt},
        {-1, std::nullopt},
        {0, kNoKind},
        {2, kLine},
        {6, kStoredPoint6},
        {9, kStoredLine9},
        {14, kStored14},
        {15, kCandle},
        {16, std::nullopt},
        {std::numeric_limits<int32_t>::max(), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(ElementKindFromNumber(c.number), c.kind);
    }
    // Every known number round-trips through its kind.
    for (int32_t n = 0; n <= 15; ++n) {
        const std::optional<TElementKind> kind = ElementKindFromNumber(n);
        ASSERT_TRUE(kind.has_value()) << n;
        EXPECT_EQ(ElementKindNumber(*kind), n);
    }
}

TEST(CadStore, ArcWithNearlyEqualAnglesBecomesAFullCircle)
{
    struct Case {
        double sa, ea, storedSa, storedEa;
    } cases[] = {
        {30, 30.00005, 0, 360},
        {30, 30, 0, 360},
        {30, 30.0002, 30, 30.0002},
        {350, 10, 350, 10},
    };
    // Angles 0.00005 apart, or equal, become the full circle 0 to 360, while 0.0002 apart stays a
    // narrow arc. 350 to 10 is kept as given, wrapping through zero.
    for (const auto& c : cases) {
        TCadDraw d;
        d.MakeArc(1, 0, 0, 0, 5, c.sa, c.ea);
        EXPECT_EQ(d.Elements[0].Coord[5], c.storedSa) << c.sa << " " << c.ea;
        EXPECT_EQ(d.Elements[0].Coord[6], c.storedEa) << c.sa << " " << c.ea;
    }
}

struct ExtentCase {
    const char* name;
    std::function<void(TCadDraw&)> make;
    double minX, minY, maxX, maxY;
};

TEST(CadStore, SetExtentsCoversEachKind)
{
    // An empty store leaves the minimum at 9000 and the maximum at -9000, min above max. The
    // rectangle's corner (50, 50) and size (20, 10) are both taken as points. The quarter arc's
    // ends (10, 0) and (0, 10) give 0 to 10 both ways, while the 270-degree arc gets the full box
    // of plus or minus 10. Far points are clamped to plus or minus 10000, and z plays no part.
    const ExtentCase cases[] = {
        {"empty", [](TCadDraw&) {}, 9000, 9000, -9000, -9000},
        {"point", [](TCadDraw& d) { d.MakePoint(3, -4, 100); }, 3, -4, 3, -4},
        {"line", [](TCadDraw& d) { d.MakeLine(-1, 5, 0, 4, -2, 0); }, -1, -2, 4, 5},
        {"rectangle takes width and height as a point",
         [](TCadDraw& d) { d.MakeRectangle(50, 50, 20, 10, 0, 0); }, 20, 10, 50, 50},
        {"quarter arc: its two ends only",
         [](TCadDraw& d) { d.MakeArc(1, 0, 0, 0, 10, 0, 90); }, 0, 0, 10, 10},
        {"three-quarter arc: whole box",
         [](TCadDraw& d) { d.MakeArc(1, 0, 0, 0, 10, 0, 270); }, -10, -10, 10, 10},
        {"text adds nothing", [](TCadDraw& d) { d.MakeText(5, 5, "t"); }, 9000, 9000, -9000, -9000},
        {"far point clamped",
         [](TCadDraw& d) { d.MakePoint(20000, 5, 0); d.MakePoint(-30000, -5, 0); },
         -10000, -5, 10000, 5},
        {"deleted and hidden elements are left out",
         [](TCadDraw& d) {
             d.MakePoint(1, 1, 0);
             d.MakePoint(100, 100, 0);
             d.Elements[1].Deleted = true;
             d.CadSettings.current_layer = 9;
             d.MakePoint(-100, -100, 0);
             d.CadSettings.visible_layer[9] = false;
         },
         1, 1, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TCadDraw d;
        c.make(d);
        d.SetExtents();
        const TSettings& s = d.CadSettings;
        EXPECT_NEAR(s.min_x, c.minX, 1e-9);
        EXPECT_NEAR(s.min_y, c.minY, 1e-9);
        EXPECT_NEAR(s.max_x, c.maxX, 1e-9);
        EXPECT_NEAR(s.max_y, c.maxY, 1e-9);
    }
}

TEST(CadStore, LineTypesTenAndTwentyAreStoredAsOneAndTwo)
{
    TCadDraw d;
    // Line types 10 and 20 are stored as 1 and 2. Making elements does not move the extents, which
    // stay 0 until SetExtents.
    d.CadSettings.current_linetype = 10;
    d.MakeLine(0, 0, 0, 1, 0, 0);
    d.CadSettings.current_linetype = 20;
    d.MakeLine(0, 0, 0, 1, 0, 0);
    EXPECT_EQ(d.Elements[0].linetype, 1);
    EXPECT_EQ(d.Elements[1].linetype, 2);
    EXPECT_EQ(d.CadSettings.max_x, 0.0); // untouched since creation
}

TEST(CadStore, DeleteDuplicatesMatchesBothDirectionsAndRespectsLayers)
{
    struct Case {
        const char* name;
        double x1, y1, x2, y2;
        int32_t secondLayer;
        bool allLayers;
        int32_t remaining;
    } cases[] = {
        {"same direction", 0, 0, 10, 5, 1, false, 1},
        {"reversed", 10, 5, 0, 0, 1, false, 1},
        {"within tolerance", 10.0004, 5, 0, 0.0004, 1, false, 1},
        {"beyond tolerance", 10.001, 5, 0, 0, 1, false, 2},
        {"other layer kept", 10, 5, 0, 0, 2, false, 2},
        {"other layer, all layers", 10, 5, 0, 0, 2, true, 1},
    };
    // The second line matches the first whichever way round its ends lie, and ends within 0.0004
    // count as equal while 0.001 off does not. Lines on other layers are compared only when
    // allLayers is true, and the first of a pair is the one kept.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TCadDraw d;
        d.MakeLine(0, 0, 0, 10, 5, 0);
        d.CadSettings.current_layer = c.secondLayer;
        d.MakeLine(c.x1, c.y1, 0, c.x2, c.y2, 0);
        d.Elements.DeleteDuplicates(c.allLayers);
        EXPECT_EQ(d.Count(), c.remaining);
        EXPECT_EQ(d.Elements[0].Layer, 1); // the first one always survives
    }
}

TEST(CadStore, DeleteDuplicatesKeepsTheFirstOfARunAndOtherKinds)
{
    // Store: 0 point, 1 arc, 2 the same point as 0, 3 and 4 equal texts, 5 the same arc as 1, 6
    // the point 0.01 higher. Elements 2 and 5 are removed from the store, not just marked, leaving
    // 0, 1, 3, 4 and 6.
    TCadDraw d;
    d.MakePoint(1, 1, 1);
    d.MakeArc(1, 0, 0, 0, 2, 0, 90);
    d.MakePoint(1, 1, 1);
    d.MakeText(0, 0, "a");
    d.MakeText(0, 0, "a"); // text is never a duplicate
    d.MakeArc(1, 0, 0, 0, 2, 0, 90);
    d.MakePoint(1, 1, 1.01);
    d.Elements[2].Deleted = true; // deleted elements take part as well
    d.Elements.DeleteDuplicates(false);
    ASSERT_EQ(d.Count(), 5);
    const TElementKind kinds[] = {kPoint, kArc, kText, kText, kPoint};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(d.Elements[i].Etype, kinds[i]) << i;
    }
}

TEST(CadStore, GroupMembershipAndDeletion)
{
    TCadDraw d;
    for (int i = 0; i < 4; ++i) {
        d.MakePoint(i, 0, 0);
    }
    d.Elements[3].Deleted = true;
    d.Elements.AddToGroup(0); // index 0 means every element
    EXPECT_EQ(d.Elements[0].Highlight, hGroup);
    EXPECT_EQ(d.Elements[2].Highlight, hGroup);
    EXPECT_EQ(d.Elements[3].Highlight, 0); // deleted elements do not join
    d.Elements.ClearGroup();
    // AddToGroup(2) marks element 2 alone; 7 lies beyond the four elements and changes nothing.
    d.Elements.AddToGroup(2);
    d.Elements.AddToGroup(7); // out of range: nothing
    EXPECT_EQ(d.Elements[1].Highlight, 0);
    EXPECT_EQ(d.Elements[2].Highlight, hGroup);
    // DeleteGroup marks the group deleted and takes its highlight away. ClearDeleted then removes
    // elements 2 and 3, leaving 0 and 1 in their order.
    d.Elements.DeleteGroup();
    EXPECT_TRUE(d.Elements[2].Deleted);
    EXPECT_EQ(d.Elements[2].Highlight, 0);
    EXPECT_FALSE(d.Elements[1].Deleted);
    d.Elements.ClearDeleted();
    EXPECT_EQ(d.Count(), 2);
    EXPECT_EQ(d.Elements[1].Coord[1], 1.0);
}

TEST(CadStore, ShiftGroupMakesMagentaCopiesAndDeletesTheSource)
{
    struct Case {
        int32_t times;
        bool leave;
        int32_t copies;
        bool sourceDeleted;
    } cases[] = {{3, false, 3, true}, {2, true, 2, false}, {0, false, 0, true}};
    // Copy k, for k from 1 to times, is moved by k times (10, 0, 1). Each round copies the line
    // and the arc, so round i sits at 3 + 2i and 4 + 2i, and the text is never copied. The sources
    // are deleted unless leave is set, even with no copies made, and they keep their hGroup
    // highlight.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.times);
        TCadDraw d;
        d.CadSettings.current_layer = 4;
        d.CadSettings.current_linetype = 2;
        d.MakeLine(0, 0, 0, 1, 1, 0);
        d.MakeArc(1, 5, 5, 0, 1, 10, 20);
        d.MakeText(0, 0, "not copied");
        d.Elements.AddToGroup(0);
        d.Elements.ShiftGroup(10, 0, 1, c.times, c.leave);
        ASSERT_EQ(d.Count(), 3 + 2 * c.copies);
        for (int32_t i = 0; i < c.copies; ++i) {
            const TElement& line = d.Elements[3 + 2 * i];
            const TElement& arc = d.Elements[4 + 2 * i];
            EXPECT_EQ(line.Etype, kLine);
            EXPECT_DOUBLE_EQ(line.Coord[1], 10.0 * (i + 1));
            EXPECT_DOUBLE_EQ(line.Coord[4], 1 + 10.0 * (i + 1));
            EXPECT_DOUBLE_EQ(line.Coord[6], i + 1.0);
            EXPECT_EQ(line.Highlight, hCopy);
            EXPECT_EQ(line.Layer, 4);
            EXPECT_EQ(line.linetype, 2);
            // An arc copy moves its centre only; its angles stay as made.
            EXPECT_DOUBLE_EQ(arc.Coord[1], 5 + 10.0 * (i + 1));
            EXPECT_DOUBLE_EQ(arc.Coord[5], 10.0);
            EXPECT_FALSE(line.Deleted);
        }
        EXPECT_EQ(d.Elements[0].Deleted, c.sourceDeleted);
        EXPECT_EQ(d.Elements[0].Highlight, hGroup);
    }
}

TEST(CadStore, RotateGroupCopiesByMultiplesOfTheAngle)
{
    TCadDraw d;
    d.MakePoint(10, 0, 3);
    d.MakeArc(1, 10, 0, 2, 1, 300, 350);
    d.Elements.AddToGroup(0);
    // Copy k turns by k times 200 about (0, 0), and 400 comes back as 40; z is kept. Copies follow
    // their source: the point's two copies come first at 2 and 3, the arc's at 4 and 5, unlike
    // ShiftGroup's order by round.
    d.Elements.RotateGroup(200, 0, 0, 2, true);
    ASSERT_EQ(d.Count(), 6);
    // point copies at 200 and 40 degrees (400 less 360)
    EXPECT_NEAR(d.Elements[2].Coord[1], 10 * std::cos(200 / 57.2957795131), 1e-6);
    EXPECT_NEAR(d.Elements[2].Coord[2], 10 * std::sin(200 / 57.2957795131), 1e-6);
    EXPECT_EQ(d.Elements[2].Coord[3], 3);
    EXPECT_NEAR(d.Elements[3].Coord[1], 10 * std::cos(40 / 57.2957795131), 1e-6);
    EXPECT_NEAR(d.Elements[3].Coord[2], 10 * std::sin(40 / 57.2957795131), 1e-6);
    // arc copy: angles advanced, brought below 360 together
    EXPECT_NEAR(d.Elements[4].Coord[5], 140, 1e-9);
    EXPECT_NEAR(d.Elements[4].Coord[6], 190, 1e-9);
    EXPECT_EQ(d.Elements[4].Coord[3], 2);
    EXPECT_EQ(d.Elements[5].Highlight, hCopy);
    EXPECT_FALSE(d.Elements[0].Deleted); // leave = true

    d.Elements.RotateGroup(90, 0, 0, -1, false); // no copies, sources deleted
    EXPECT_EQ(d.Count(), 6);
    EXPECT_TRUE(d.Elements[0].Deleted);
    // Unlike ShiftGroup, deleting the sources here also clears their highlight.
    EXPECT_EQ(d.Elements[0].Highlight, 0);
    d.Elements.RotateGroup(0, 0, 0, 5, false); // angle 0 does nothing
    EXPECT_EQ(d.Count(), 6);
}

TEST(CadStore, RotatingAboutThePointItselfKeepsIt)
{
    TCadDraw d;
    d.MakePoint(4, 4, 0);
    d.Elements.AddToGroup(0);
    // The copy of a point turned 90 degrees about itself stays at (4, 4), within rounding.
    d.Elements.RotateGroup(90, 4, 4, 1, true);
    EXPECT_NEAR(d.Elements[1].Coord[1], 4, 1e-12);
    EXPECT_NEAR(d.Elements[1].Coord[2], 4, 1e-12);
}

TEST(CadStore, ElementChainFollowsConnectedElementsAndStopsOnLoops)
{
    TCadDraw d;
    // A closed square with a detour arc from (10, 0) to (10, 10) that is not connected in
    // order; the walk starts on the bottom edge from its left end.
    d.MakeLine(0, 0, 0, 10, 0, 0);
    d.MakeLine(0, 10, 0, 0, 0, 0);
    d.MakeLine(10, 10, 0, 0, 10, 0);
    d.MakeLine(10, 0, 0, 10, 10, 0);
    d.MakePoint(10, 0, 0); // points never join a chain
    // A chained element gets hChain both in the chain and in the store, and its Tag holds its
    // store index.
    d.MakeElementChain(&d.Elements[0], nullptr, {1, 0, 0}, 0, 0);
    const TElementChain& chain = d.ElementChain;
    ASSERT_EQ(chain.Count(), 4);
    const int32_t order[] = {0, 3, 2, 1};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(chain[i].Tag, order[i]);
        EXPECT_EQ(chain[i].Highlight, hChain);
        EXPECT_EQ(d.Elements[order[i]].Highlight, hChain);
    }
    EXPECT_EQ(chain.ChainStartPoint.x, 0.0);
    EXPECT_NEAR(chain.ChainEndPoint.x, 0.0, 1e-12);
    EXPECT_NEAR(chain.ChainEndPoint.y, 0.0, 1e-12);
}

TEST(CadStore, ElementChainStaysWithinItsSearchRangeAndAppendLimit)
{
    TCadDraw d;
    for (int i = 0; i < 400; ++i) {
        d.MakeLine(i, 0, 0, i + 1, 0, 0);
    }
    // A last argument of 50 stops after 50 appended elements: 51 in all, with the end at x = 51.
    d.MakeElementChain(&d.Elements[0], nullptr, {0, 0, 0}, 0, 50);
    EXPECT_EQ(d.ElementChain.Count(), 51);
    EXPECT_NEAR(d.ElementChain.ChainEndPoint.x, 51, 1e-12);

    d.Elements.ClearGroup();
    // A sentinel end point shows whether the walk writes the end; with a last argument of 0 it
    // stops at 302 of the 400 lines.
    d.ElementChain.ChainEndPoint = {-1, -1, -1};
    d.MakeElementChain(&d.Elements[0], nullptr, {0, 0, 0}, 0, 0);
    EXPECT_EQ(d.ElementChain.Count(), 302); // start + 301 appended, then it stops
    EXPECT_EQ(d.ElementChain.ChainEndPoint.x, -1); // not updated after the limit
}

TEST(CadStore, AssignCopiesElementsWithoutTheirText)
{
    TCadDraw a;
    a.MakeText(1, 2, "keep");
    a.MakeLine(0, 0, 0, 1, 1, 1);
    a.Elements[1].Tag = 42;
    TCadDraw b;
    // SetElements copies kind, coordinates and Tag but not text. FindItemID finds an element by
    // its ID and gives nullptr for an unknown one such as -5.
    b.SetElements(a.Elements);
    ASSERT_EQ(b.Count(), 2);
    EXPECT_EQ(b.Elements[0].Etype, kText);
    EXPECT_TRUE(b.Elements[0].text.empty());
    EXPECT_EQ(b.Elements[1].Tag, 42);
    EXPECT_EQ(b.Elements[1].Coord[6], 1.0);
    EXPECT_NE(b.Elements.FindItemID(b.Elements[1].ID), nullptr);
    EXPECT_EQ(b.Elements.FindItemID(-5), nullptr);
}

TEST(CadStore, LineElementStaysCompact)
{
    // Each element must fit in 100 bytes.
    EXPECT_LE(sizeof(TElement), 100u);
}

} // namespace
} // namespace frustik
