// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of picking (hit tests per kind, views, filters) and of the drawing settings record.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "drawing/CadDraw.h"

namespace frustik {
namespace {

// 400 x 300 pixels, 10 pixels per unit, world (0, 0) at pixel (200, 150); tolerance 6 pixels.
void Prepare(TCadDraw& d, TDView v = vTOP)
{
    // SetViewSize(60) on a 300-pixel-high control gives 10 pixels per unit. All pixel numbers
    // below are worked from that: in the top view, world (x, y) lands on pixel (200 + 10x, 150 -
    // 10y).
    d.SetControlSize(400, 300);
    d.SetView(v);
    d.SetViewSize(60);
    d.ViewCenter(0, 0);
}

// One pick: what to build in an empty drawing, the view, the pixel clicked, the stored filter code
// and the index PickAt must return.
struct PickCase {
    const char* name;
    std::function<void(TCadDraw&)> make;
    TDView view;
    int32_t px, py;
    int32_t filter;
    int32_t expected; // index, or -1 for no pick
};

TEST(CadPick, HitTestsPerKindViewAndFilter)
{
    // Worked distances: point (1, 1) sits on pixel (210, 140), so (211, 139) is about 1.4 pixels
    // off, while (222, 140) is a full 12 pixels off and missed. The line along y = 0 is 5 pixels
    // from (230, 155) and picked, 7 from (230, 157) and missed. (253, 150) lies 3 pixels past the
    // line's end at pixel 250 and is still missed. (235, 115) is world (3.5, 3.5), about 49.5
    // pixels out on a 50-pixel rim at 45 degrees; (165, 185) is as far out but at 225 degrees.
    const PickCase cases[] = {
        {"point inside twice the tolerance", [](TCadDraw& d) { d.MakePoint(1, 1, 0); }, vTOP,
         211, 139, 0, 0},
        {"point just outside", [](TCadDraw& d) { d.MakePoint(1, 1, 0); }, vTOP, 222, 140, 0, -1},
        {"line near its middle",
         [](TCadDraw& d) { d.MakeLine(-5, 0, 0, 5, 0, 0); }, vTOP, 230, 155, 0, 0},
        {"line too far off", [](TCadDraw& d) { d.MakeLine(-5, 0, 0, 5, 0, 0); }, vTOP, 230, 157,
         0, -1},
        {"beyond the line's end",
         [](TCadDraw& d) { d.MakeLine(-5, 0, 0, 5, 0, 0); }, vTOP, 253, 150, 0, -1},
        {"arc on its rim", [](TCadDraw& d) { d.MakeArc(1, 0, 0, 0, 5, 0, 90); }, vTOP, 235, 115,
         0, 0},
        {"arc rim outside its angles",
         [](TCadDraw& d) { d.MakeArc(1, 0, 0, 0, 5, 0, 90); }, vTOP, 165, 185, 0, -1},
        {"arc wrapping through zero",
         [](TCadDraw& d) { d.MakeArc(1, 0, 0, 0, 5, 350, 10); }, vTOP, 250, 151, 0, 0},
        {"full circle", [](TCadDraw& d) { d.MakeArc(1, 0, 0, 0, 5, 0, 0); }, vTOP, 165, 185, 0,
         0},
        {"front-view arc not in the top view",
         [](TCadDraw& d) { d.MakeArc(2, 0, 0, 0, 5, 0, 90); }, vTOP, 235, 115, 0, -1},
        {"front-view arc in the front view",
         [](TCadDraw& d) { d.MakeArc(2, 0, 0, 0, 5, 0, 90); }, vFRONT, 235, 115, 0, 0},
        {"point seen in the front view by x and z",
         [](TCadDraw& d) { d.MakePoint(1, 50, 2); }, vFRONT, 210, 130, 0, 0},
        {"isometric view never picks", [](TCadDraw& d) { d.MakePoint(0, 0, 0); }, vISO, 200,
         150, 0, -1},
        {"filter lines skips the point",
         [](TCadDraw& d) { d.MakePoint(0, 0, 0); }, vTOP, 200, 150, 2, -1},
        {"filter points and arcs takes the arc",
         [](TCadDraw& d) {
             // Pixel (250, 150) is both the line's right end and the circle's rim at 0 degrees;
             // filter 11 leaves only the arc, index 1.
             d.MakeLine(-5, 0, 0, 5, 0, 0);
             d.MakeArc(1, 0, 0, 0, 5, 0, 360);
         },
         vTOP, 250, 150, 11, 1},
        {"closest of several",
         [](TCadDraw& d) {
             // These lie 3, 1 and 2 pixels above the click, so the second one made, index 1, is
             // the nearest.
             d.MakeLine(-5, 0.3, 0, 5, 0.3, 0);
             d.MakeLine(-5, 0.1, 0, 5, 0.1, 0);
             d.MakeLine(-5, 0.2, 0, 5, 0.2, 0);
         },
         vTOP, 200, 150, 0, 1},
        {"deleted and hidden are skipped",
         [](TCadDraw& d) {
             d.MakePoint(0, 0, 0);
             d.CadSettings.current_layer = 4;
             d.MakePoint(0, 0, 0);
             // Element 0 is deleted and element 1 sits on a hidden layer, so nothing at the click
             // is left to pick.
             d.Elements[0].Deleted = true;
             d.CadSettings.visible_layer[4] = false;
         },
         vTOP, 200, 150, 0, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TCadDraw d;
        Prepare(d, c.view);
        c.make(d);
        // PickAt also fills the near end, far end, middle and closest point; only its index is
        // checked here.
        TDPoint n, f, m, cl;
        EXPECT_EQ(d.PickAt(c.px, c.py, c.filter, n, f, m, cl), c.expected);
    }
}

TEST(CadPick, ReportsNearFarMidAndClosestThroughOnPick)
{
    TCadDraw d;
    Prepare(d);
    // The click at (230, 152) is world (3, -0.2). The closest point on this line is (3, 0), where
    // z runs 1 + 0.8 * 2 = 2.6, and the end at x = 5 is the nearer end.
    d.MakeLine(-5, 0, 1, 5, 0, 3);
    d.MakeArc(1, 0, 0, 7, 2, 0, 180);
    int32_t picked = -1;
    TDPoint n, f, m, cl;
    d.OnPick = [&](TCadDraw&, int32_t index, const TDPoint& a, const TDPoint& b,
                   const TDPoint& c, const TDPoint& e) {
        picked = index;
        n = a, f = b, m = c, cl = e;
    };
    // Before Pick arms picking, a mouse-up reaches no OnPick.
    d.MouseUp(0, 230, 152); // not armed: nothing
    EXPECT_EQ(picked, -1);
    d.Pick();
    d.MouseDown(ssLeft, 230, 152);
    // The up lands less than a pixel from the down and still counts as a click at the pick.
    d.MouseUp(ssLeft, 230.9f, 152.9f);
    ASSERT_EQ(picked, 0);
    EXPECT_EQ(n.x, 5.0);
    EXPECT_EQ(n.z, 3.0);
    EXPECT_EQ(f.x, -5.0);
    EXPECT_EQ(m.x, 0.0);
    EXPECT_EQ(m.z, 2.0);
    EXPECT_NEAR(cl.x, 3.0, 1e-12);
    EXPECT_NEAR(cl.y, 0.0, 1e-12);
    EXPECT_NEAR(cl.z, 2.6, 1e-12);
    // pick_flag is cleared once the pick has been reported, so the next pick has to be armed
    // again.
    EXPECT_FALSE(d.CadSettings.pick_flag);

    picked = -1;
    d.Pick(true);
    // After Pick(true), a mouse-up with no button and no mouse-down before it picks. (187, 136) is
    // world (-1.3, 1.4), about 1.9 units from the centre, within tolerance of the 2-unit rim.
    d.MouseUp(0, 187, 136); // on the arc near 135 degrees (radius 2 = 20 pixels)
    ASSERT_EQ(picked, 1);
    EXPECT_NEAR(n.x, -2, 1e-12); // end at 180 degrees
    EXPECT_NEAR(f.x, 2, 1e-12);
    EXPECT_NEAR(m.y, 2, 1e-12); // 90 degrees
    EXPECT_EQ(m.z, 7.0);
    EXPECT_NEAR(std::hypot(cl.x, cl.y), 2, 1e-12);
}

TEST(CadPick, FilterPropertyMapsToStoredCodes)
{
    struct Case {
        TDFilter filter;
        int32_t code;
    } cases[] = {{fAll, 0},       {fPoints, 1},    {fLines, 2},   {fArcs, 3},
                 {fPointLine, 10}, {fPointArc, 11}, {fLineArc, 8}};
    TCadDraw d;
    for (const auto& c : cases) {
        d.SetPickFilter(c.filter);
        EXPECT_EQ(d.CadSettings.pick_filter, c.code);
        EXPECT_EQ(d.PickFilter(), c.filter);
    }
    // A stored code with no filter of its own, such as 5, reads back as fAll.
    d.CadSettings.pick_filter = 5;
    EXPECT_EQ(d.PickFilter(), fAll);
}

TEST(CadSettings, CheckedSettersAndDefaults)
{
    TSettings s;
    struct Case {
        float in, penOut, fontOut;
    } cases[] = {{0.5f, 1, 10}, {7, 5, 7}, {3, 3, 3}, {0, 1, 10}, {150, 5, 10}, {100, 5, 100}};
    for (const auto& c : cases) {
        // Pen widths outside 1 to 5 go to the nearer limit. Font sizes 0.5, 0 and 150 are replaced
        // by 10, while 3, 7 and 100 are kept.
        s.SetPenWidth(c.in);
        s.SetFontSize(c.in);
        EXPECT_EQ(s.PenWidth(), c.penOut) << c.in;
        EXPECT_EQ(s.FontSize(), c.fontOut) << c.in;
    }
    TCadDraw d;
    for (auto [in, out] : {std::pair{0, 1}, {3, 3}, {4, 1}, {2, 2}}) {
        // CadType keeps 1 to 3 and turns 0 and 4 into 1.
        d.SetCadType(in);
        EXPECT_EQ(d.CadType(), out);
    }
    EXPECT_EQ(s.CurrentColor, 0xFF32CD32u);
    EXPECT_EQ(s.arc_view[2].m[7], -1.0);
    EXPECT_TRUE(s.visible_layer[254]);
}

TEST(CadSettings, AssignCopiesViewStateButNotTheDocument)
{
    TSettings a;
    a.view_height[2] = 42;
    a.current_layer = 9;
    a.min_x = -3;
    a.redraw_mode = 4;
    a.pick_flag = true;
    a.visible_layer[7] = false;
    TSettings b;
    b.pick_flag = true;
    // Assign takes the view heights, current layer and layer visibility. It leaves b's extents at
    // 0, sets redraw_mode to 1 and clears pick_flag even though b had it set; solid_brush ends up
    // equal to a's.
    b.Assign(a);
    EXPECT_EQ(b.view_height[2], 42);
    EXPECT_EQ(b.current_layer, 9);
    EXPECT_FALSE(b.visible_layer[7]);
    EXPECT_EQ(b.min_x, 0.0);
    EXPECT_EQ(b.redraw_mode, 1);
    EXPECT_FALSE(b.pick_flag);
    EXPECT_EQ(b.solid_brush, a.solid_brush); // shared
}

} // namespace
} // namespace frustik
