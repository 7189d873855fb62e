// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the view transform, the zoom operations and the mouse-driven zoom and pan.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "drawing/CadDraw.h"

namespace frustik {
namespace {

// A 400 x 300 view whose top view shows 10 pixels per unit with the origin in the middle.
void ScaleTen(TCadDraw& d)
{
    // 300 pixels of control height over the 30-unit view height that SetViewSize(60) gives is
    // where the 10 pixels per unit come from; the expected pixels in the later tests are worked
    // out from this.
    d.SetControlSize(400, 300);
    d.SetViewSize(60); // height 30 -> scale 10
    // Puts world (0, 0) on the middle pixel (200, 150); the later tests measure their pixel
    // offsets from there.
    d.ViewCenter(0, 0);
}

// A fresh drawing is expected to open on the top view at size 20, with plot window 3 at unit scale
// and a negative y scale, so world y rises while pixel rows grow downward.
TEST(CadView, DefaultsAfterCreation)
{
    TCadDraw d;
    EXPECT_EQ(d.ViewSize(), 20.0);
    EXPECT_EQ(d.view(), vTOP);
    EXPECT_EQ(d.CadSettings.xscale[3], 1.0);
    EXPECT_EQ(d.CadSettings.yscale[3], -1.0);
}

TEST(CadView, ZoomAllFitsTheLargerExtentIntoTheSmallerSide)
{
    TCadDraw d;
    d.SetControlSize(400, 300);
    // 300 pixels over a height of 10 is 30 pixels per unit; this height must show up again in
    // last_view_height after the zoom.
    d.CadSettings.view_height[1] = 10.0f; // scale 30
    d.MakeLine(0, 0, 0, 100, 50, 0);
    d.SetExtents();
    double zoomSize = 0, zoomX = 0, zoomY = 0;
    d.OnZoom = [&](TCadDraw&, double size, double x, double y) {
        zoomSize = size;
        zoomX = x;
        zoomY = y;
    };
    // Extents are 100 by 50, and the larger one is fitted into 270 of the 300 pixels: xscale = 270
    // / 100 = 2.7 and height = 300 / 2.7 = 111.111. The centre (50, 25) lands on (200, 150), so
    // the x origin is 200 - 50 * 2.7 = 65 and the y origin is 150 + 25 * 2.7 = 217.5.
    d.ZoomAll();
    const TSettings& s = d.CadSettings;
    EXPECT_NEAR(s.view_height[1], 111.111, 1e-3);
    EXPECT_NEAR(s.xscale[1], 2.7, 1e-5);
    EXPECT_DOUBLE_EQ(s.yscale[1], -s.xscale[1]);
    EXPECT_EQ(d.CenterX(), 50.0);
    EXPECT_EQ(d.CenterY(), 25.0);
    EXPECT_EQ(s.x_plot_origin[1], 200 - 135);
    EXPECT_NEAR(s.y_plot_origin[1], 150 + 67.5, 0.5);
    EXPECT_EQ(s.last_view_height[1], 10.0f);
    EXPECT_NEAR(zoomSize, 111.111, 1e-3); // the height, not ViewSize
    EXPECT_EQ(zoomX, 50.0);
    EXPECT_EQ(zoomY, 25.0);
    // the drawing spans 270 of the 300 pixels of the smaller side
    EXPECT_NEAR(d.WorldToPixel(100, 0, 0).x - d.WorldToPixel(0, 0, 0).x, 270, 1);
}

TEST(CadView, ZoomAllOnDegenerateExtents)
{
    TCadDraw d;
    d.SetControlSize(400, 300);
    // A single point has zero extents on both axes, so the fit has no length to scale by; the test
    // expects the floor height 0.04 with extents widened to plus and minus 0.04.
    d.MakePoint(0, 0, 0);
    d.SetExtents();
    d.ZoomAll();
    EXPECT_FLOAT_EQ(d.CadSettings.view_height[1], 0.04f);
    EXPECT_EQ(d.CadSettings.min_x, -0.04);
    EXPECT_EQ(d.CadSettings.max_y, 0.04);

    // A lone horizontal line is fitted by its length and stays in view.
    TCadDraw h;
    h.SetControlSize(400, 300);
    // Zero height but 100 units long: the length alone sets the scale, 270 / 100 = 2.7.
    h.MakeLine(10, 5, 0, 110, 5, 0);
    h.SetExtents();
    h.ZoomAll();
    EXPECT_NEAR(h.CenterX(), 60, 1e-9);
    EXPECT_NEAR(h.CenterY(), 5, 1e-9);
    EXPECT_NEAR(h.WorldToPixel(110, 5, 0).x - h.WorldToPixel(10, 5, 0).x, 270, 1);
}

TEST(CadView, ZoomStepsAndLast)
{
    TCadDraw d;
    ScaleTen(d);
    TSettings& s = d.CadSettings;
    // ZoomHalf doubles the height (30 to 60) and ZoomByFactor divides it (60 / 4 = 15), so a
    // larger height shows more of the drawing.
    d.ZoomHalf();
    EXPECT_FLOAT_EQ(s.view_height[1], 60);
    d.ZoomByFactor(4);
    EXPECT_FLOAT_EQ(s.view_height[1], 15);
    EXPECT_FLOAT_EQ(s.last_view_height[1], 15);
    // Factors of zero and NaN would give an unusable height, so both are expected to leave the
    // height at 15.
    d.ZoomByFactor(0); // refused
    d.ZoomByFactor(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(s.view_height[1], 15);

    // A last centre of 7 is planted by hand so that ZoomLast's swap can be seen: afterwards the
    // centre is 7 and the saved centre is the 3 that was current.
    s.last_screen_center_x[1] = 7;
    d.ViewCenter(3, 4);
    d.ZoomDouble();
    EXPECT_FLOAT_EQ(s.view_height[1], 7.5);
    d.ZoomLast(); // heights are equal now; only the centres change places
    EXPECT_FLOAT_EQ(s.view_height[1], 7.5);
    EXPECT_EQ(d.CenterX(), 7.0);
    EXPECT_EQ(s.last_screen_center_x[1], 3.0);
}

TEST(CadView, ZoomWindowToAPixelRectangle)
{
    TCadDraw d;
    ScaleTen(d);
    int zooms = 0;
    d.OnZoom = [&](TCadDraw&, double, double, double) { ++zooms; };
    // A zero-height rectangle leaves the height alone, yet OnZoom still fires once.
    d.ZoomWindow(100, 100, 200, 100); // zero height: nothing changes
    EXPECT_FLOAT_EQ(d.CadSettings.view_height[1], 30);
    EXPECT_EQ(zooms, 1);

    // The rectangle is 100 of 400 pixels wide and 50 of 300 high. The width fraction, 0.25, is
    // larger than 50 / 300, so it sets the new height: 30 * 0.25 = 7.5. Its middle (150, 125) was
    // world ((150 - 200) / 10, (150 - 125) / 10) = (-5, 2.5).
    d.ZoomWindow(100, 100, 200, 150);
    EXPECT_FLOAT_EQ(d.CadSettings.view_height[1], 30 * 100.0f / 400.0f);
    // the rectangle's middle (150, 125) was the world point (-5, 2.5)
    EXPECT_NEAR(d.CenterX(), -5, 1e-9);
    EXPECT_NEAR(d.CenterY(), 2.5, 1e-9);
    EXPECT_EQ(d.WorldToPixel(-5, 2.5, 0).x, 200);
    EXPECT_EQ(zooms, 2);
}

TEST(CadView, PixelToCoordInEachPlotWindow)
{
    // Each view maps the screen's right and down onto its own pair of world axes; the remaining
    // axis must come out zero.
    struct Case {
        TDView view;
        double x, y, z;
    } cases[] = {
        {vTOP, 2, -3, 0},
        {vFRONT, 2, 0, -3},
        {vSIDE, 0, 2, -3},
        {vISO, std::sin(0.9553164380543135) * std::sin(0.5235987755981373) * 5,
         std::sin(0.9553164380543135) * std::sin(1.0471975511962746) * -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.view));
        TCadDraw d;
        d.SetControlSize(400, 300);
        d.SetView(c.view);
        d.SetViewSize(60);
        d.ViewCenter(0, 0);
        const TSettings& s = d.CadSettings;
        const int w = s.current_plot_window;
        // The plot origin pixel has to map back exactly to the world origin in every view.
        const TDPoint o = d.PixelToCoord(s.x_plot_origin[w], s.y_plot_origin[w]);
        EXPECT_EQ(o.x, 0.0);
        EXPECT_EQ(o.y, 0.0);
        EXPECT_EQ(o.z, 0.0);
        // 20 pixels right and 30 down (plus a fraction that is truncated away)
        const TDPoint p = d.PixelToCoord(220.7f, 180.2f);
        EXPECT_NEAR(p.x, c.x, 1e-12);
        EXPECT_NEAR(p.y, c.y, 1e-12);
        EXPECT_NEAR(p.z, c.z, 1e-12);
    }
}

TEST(CadView, WorldToPixelFollowsTheViewPlane)
{
    TCadDraw d;
    ScaleTen(d);
    // (1, 2) on the top view: x = 200 + 1 * 10 = 210 and y = 150 - 2 * 10 = 130.
    EXPECT_EQ(d.WorldToPixel(1, 2, 9).x, 210);
    EXPECT_EQ(d.WorldToPixel(1, 2, 9).y, 130); // z ignored in the top view
    d.SetView(vFRONT);
    d.SetViewSize(60);
    d.ViewCenter(0, 0);
    EXPECT_EQ(d.WorldToPixel(1, 2, 9).x, 210);
    // In the front view, z = 9 is drawn upward: 150 - 9 * 10 = 60. World y is dropped.
    EXPECT_EQ(d.WorldToPixel(1, 2, 9).y, 60); // z up
    d.SetView(vSIDE);
    d.SetViewSize(60);
    d.ViewCenter(0, 0);
    // In the side view, world y runs across the screen: 200 + 2 * 10 = 220.
    EXPECT_EQ(d.WorldToPixel(1, 2, 9).x, 220); // y across
    EXPECT_EQ(d.WorldToPixel(1, 2, 9).y, 60);
}

TEST(CadView, ViewSelectionKeepsEachViewsZoomAndResetsIsometricAngles)
{
    TCadDraw d;
    ScaleTen(d);
    std::vector<TDView> fired;
    d.OnChangeView = [&](TCadDraw&, TDView v) { fired.push_back(v); };
    // Each view keeps its own size: 8 set on the front view does not replace the 60 of the top
    // view, and both come back when their views are selected again.
    d.SetView(vFRONT);
    d.SetViewSize(8);
    d.SetView(vTOP);
    EXPECT_EQ(d.ViewSize(), 60);
    d.SetView(vFRONT);
    EXPECT_EQ(d.ViewSize(), 8);

    // Rotating switches to the isometric view.
    d.RotateView(-30, 10, 5);
    EXPECT_EQ(d.view(), vISO);
    d.SetView(vTOP);
    d.SetView(vISO); // restores the saved isometric angles (never changed: defaults)
    EXPECT_EQ(d.CadSettings.view_x, -70);
    d.CadSettings.view_x = 12;
    // Selecting the isometric view while it is already shown puts the angles back to -70 and -20,
    // and the hand-set 12 is lost.
    d.SetView(vISO); // already isometric: reset
    EXPECT_EQ(d.CadSettings.view_x, -70);
    EXPECT_EQ(d.CadSettings.view_z, -20);
    ASSERT_FALSE(fired.empty());
    EXPECT_EQ(fired.back(), vISO);
}

TEST(CadView, WheelStepKeepsThePointUnderTheCursor)
{
    for (TDView v : {vTOP, vFRONT, vSIDE}) {
        SCOPED_TRACE(static_cast<int>(v));
        TCadDraw d;
        ScaleTen(d);
        d.SetView(v);
        d.SetViewSize(60);
        d.ViewCenter(1, 1);
        // The wheel zooms about the last cursor position, so the cursor is moved to (300, 80)
        // first.
        d.MouseMove(0, 300, 80);
        const double before = d.ViewSize();
        const TDPoint p = d.PixelToCoord(300, 80);
        // A wheel delta of -120 is one step and widens the view by 10%.
        d.MouseWheel(0, -120);
        EXPECT_NEAR(d.ViewSize(), before * 1.1, 1e-4);
        const TDPoint q = d.PixelToCoord(300, 80);
        // Pixels are whole numbers, so the point under the cursor can drift by at most one pixel's
        // worth of world units.
        const double tolerance = 1.0 / std::fabs(d.CadSettings.xscale[d.CadSettings.current_plot_window]);
        EXPECT_NEAR(q.x, p.x, tolerance);
        EXPECT_NEAR(q.y, p.y, tolerance);
        EXPECT_NEAR(q.z, p.z, tolerance);
    }
}

TEST(CadView, NoSequenceOfZoomsAndPansLeavesAnUnusableView)
{
    TCadDraw d;
    ScaleTen(d);
    d.MakeLine(0, 0, 0, 1, 1, 0);
    // Close to the largest float, so the drag below pans by far more than the view can hold.
    const float big = 3e38f;
    for (int i = 0; i < 300; ++i) {
        d.ZoomHalf();
        d.MouseWheel(0, -1);
        // 1e300 is beyond float range, so the pan must not let the centre or origin overflow.
        d.Pan(1e300, -1e300);
    }
    d.ZoomByFactor(1e-30f);
    d.SetViewSize(std::numeric_limits<double>::infinity());
    d.MouseMove(ssMiddle, big, -big);
    d.MouseMove(ssMiddle, -big, big);
    for (int i = 0; i < 300; ++i) {
        d.ZoomDouble();
        d.MouseWheel(0, 1);
    }
    d.ZoomWindow(0, 0, 1, 1);
    d.SetScale(5);
    for (int w = 1; w <= 4; ++w) {
        const TSettings& s = d.CadSettings;
        // Every one of the four plot windows must keep at least the 0.04 floor and finite values,
        // even windows the loops never showed.
        EXPECT_GE(s.view_height[w], 0.04f);
        EXPECT_TRUE(std::isfinite(s.view_height[w]));
        EXPECT_TRUE(std::isfinite(s.xscale[w]) && s.xscale[w] != 0.0);
        EXPECT_TRUE(std::isfinite(s.x_plot_origin[w]) && std::isfinite(s.y_plot_origin[w]));
        EXPECT_TRUE(std::isfinite(s.screen_center_x[w]) && std::isfinite(s.screen_center_y[w]));
    }
    const TDPoint p = d.PixelToCoord(10, 10);
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

TEST(CadView, MouseDragPansAndZoomBoxZooms)
{
    TCadDraw d;
    ScaleTen(d);
    // Panning needs Ctrl with the left button; the left button alone leaves the view where it is.
    d.MouseDown(ssLeft, 100, 100);
    d.MouseMove(ssLeft, 150, 120); // left button alone: nothing
    EXPECT_EQ(d.CenterX(), 0.0);
    // The pan runs from the last mouse position (150, 120), not from the press at (100, 100): 20
    // pixels right and 20 down is 2 units, so the centre moves by -2 in x and +2 in y.
    d.MouseMove(ssCtrl | ssLeft, 170, 140);
    EXPECT_NEAR(d.CenterX(), -2.0, 1e-9); // the drawing follows the mouse
    EXPECT_NEAR(d.CenterY(), 2.0, 1e-9);
    EXPECT_TRUE(d.CadSettings.pan_flag);
    d.MouseUp(0, 170, 140);
    EXPECT_FALSE(d.CadSettings.pan_flag);

    // Arms a zoom window that the next left drag draws as a box. Releasing the button zooms to the
    // box and disarms it, giving the same 7.5 height as the ZoomWindow test above.
    d.PickZoomWindow();
    EXPECT_TRUE(d.CrossCursor());
    d.MouseDown(ssLeft, 100, 100);
    d.MouseMove(ssLeft, 200, 150);
    EXPECT_TRUE(d.ZoomBox().visible);
    d.MouseUp(ssLeft, 200, 150);
    EXPECT_FALSE(d.ZoomBox().visible);
    EXPECT_FALSE(d.ZoomWindowArmed());
    EXPECT_FLOAT_EQ(d.CadSettings.view_height[1], 30 * 100.0f / 400.0f);
}

TEST(CadView, NewOriginShiftsElementsByKind)
{
    TCadDraw d;
    d.MakePoint(1, 1, 1);
    d.MakeLine(1, 1, 1, 2, 2, 2);
    d.MakeText(5, 5, "t");
    d.MakeRectangle(5, 5, 1, 1, 0, 0);
    // A shift of (1, 1, 1): the point's z goes from 1 to 0, the line's end x from 2 to 1, and the
    // text's x from 5 to 4. The rectangle's corner is expected to keep its 5.
    d.NewOrigin(1, 1, 1);
    EXPECT_EQ(d.Elements[0].Coord[3], 0.0);
    EXPECT_EQ(d.Elements[1].Coord[4], 1.0);
    EXPECT_EQ(d.Elements[2].Coord[1], 4.0);
    EXPECT_EQ(d.Elements[3].Coord[1], 5.0); // rectangles stay
}

} // namespace
} // namespace frustik
