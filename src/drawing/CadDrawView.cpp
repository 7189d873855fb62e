// SPDX-License-Identifier: GPL-3.0-or-later
// TCadDraw views: world/pixel transforms, the zoom core and the zoom, pan and view operations.
#include <algorithm>
#include <cmath>

#include "drawing/CadDraw.h"
#include "drawing/CadMath.h"

namespace frustik {

namespace {

using cadmath::kDegPerRad;
using cadmath::Round;
// This is the smallest view height ClampHeight allows, and the half-size of the square ZoomAll
// gives a single point.
constexpr double kMinViewHeight = 0.04;
// Upper bound of the view height: beyond the coordinate range of the store, and it keeps
// repeated ZoomHalf or wheel steps from reaching infinity (the height is a 32-bit float).
constexpr double kMaxViewHeight = 1e10;
// Centres further out than this can show nothing of the store; the bound keeps repeated
// pans finite.
constexpr double kMaxCenter = 1e12;

// Keeps a view height within kMinViewHeight..kMaxViewHeight; zero, negative and NaN heights become
// the minimum.
double ClampHeight(double h)
{
    if (!(h >= kMinViewHeight)) { // also catches NaN
        return kMinViewHeight;
    }
    return std::min(h, kMaxViewHeight);
}

} // namespace

// Both pixel sizes are at least 4, so scales and origins stay defined for a control of zero size.
int32_t TCadDraw::PixelW() const { return std::max(4, static_cast<int32_t>(FWidth)); }
int32_t TCadDraw::PixelH() const { return std::max(4, static_cast<int32_t>(FHeight)); }

// Gives pixels per world unit for window w as the pixel height over view_height, so view_height is
// the world height shown. y is negated because pixel rows grow downward. Example: height 400 and
// view_height 100 give xscale 4 and yscale -4.
void TCadDraw::ComputeScale(int32_t w, double height)
{
    TSettings& s = CadSettings;
    s.xscale[w] = height / s.view_height[w];
    s.yscale[w] = -s.xscale[w];
}

// Non-finite centres are reset to 0 before clamping, since std::clamp would pass a NaN through.
void TCadDraw::ClampCenter(int32_t w)
{
    TSettings& s = CadSettings;
    for (double* c : {&s.screen_center_x[w], &s.screen_center_y[w]}) {
        if (!std::isfinite(*c)) {
            *c = 0.0;
        }
        *c = std::clamp(*c, -kMaxCenter, kMaxCenter);
    }
}

// Chooses the plot origin so that the view centre lands on the middle pixel. Example: width 800,
// centre x 10 and xscale 4 give origin 400 - 40 = 360, and 10 * 4 + 360 = 400.
void TCadDraw::PlaceOrigin(int32_t w)
{
    TSettings& s = CadSettings;
    ClampCenter(w);
    s.x_plot_origin[w] =
        static_cast<float>(PixelW() / 2 - Round(s.screen_center_x[w] * s.xscale[w]));
    s.y_plot_origin[w] =
        static_cast<float>(PixelH() / 2 - Round(s.screen_center_y[w] * s.yscale[w]));
}

// Shared zoom step for the current window (clamped to 1..4). Mode 0 fits the extents, 2 swaps with
// the last view, 3 doubles the height (zooms out), 4 halves it, and 5 divides it by factor; any
// other mode only re-clamps the height and rescales. Every path ends in PlaceOrigin.
void TCadDraw::ZoomCore(double mode, float factor)
{
    TSettings& s = CadSettings;
    const int32_t w = std::clamp(s.current_plot_window, 1, 4);
    const int32_t W = PixelW();
    const int32_t H = PixelH();
    // The height is clamped and the scale refreshed first, so mode 0 measures the extents with a
    // valid scale.
    s.view_height[w] = static_cast<float>(ClampHeight(s.view_height[w]));
    ComputeScale(w, H);
    if (mode == 0) {
        // Mode 0 saves the view it replaces, so ZoomLast can return to it.
        s.last_view_height[w] = s.view_height[w];
        s.last_screen_center_x[w] = s.screen_center_x[w];
        s.last_screen_center_y[w] = s.screen_center_y[w];
        auto px = [&](double x) { return Round(x * s.xscale[w] + s.x_plot_origin[w]); };
        auto py = [&](double y) { return Round(y * s.yscale[w] + s.y_plot_origin[w]); };
        // The extents are measured in whole pixels under the current scale; below one pixel in
        // both directions, the drawing counts as a single point.
        const double dx = std::fabs(px(s.min_x) - px(s.max_x));
        const double dy = std::fabs(py(s.min_y) - py(s.max_y));
        if (dx == 0.0 && dy == 0.0) {
            // A single point: the smallest view, centred on it.
            const double cx = s.min_x;
            const double cy = s.min_y;
            s.view_height[w] = static_cast<float>(kMinViewHeight);
            // This rewrites the extents themselves to a square of ±kMinViewHeight around the
            // point.
            s.min_x = cx - kMinViewHeight;
            s.max_x = cx + kMinViewHeight;
            s.min_y = cy - kMinViewHeight;
            s.max_y = cy + kMinViewHeight;
        } else {
            // A drawing that is a single horizontal or vertical line is fitted by its length
            // like any other, so that it stays in view.
            const double m = std::min(W, H);
            // r is the usable size (the smaller pixel side less a 10 % margin) over the extents'
            // pixel span. Example: an 800 x 600 control, a span of 1080 px and FScreenScale 1 give
            // r = 540 / 1080 = 0.5. The height doubles, and the span shrinks to 540 px.
            const double r = (m - Round(0.1 * m)) / (std::max(dx, dy) * FScreenScale);
            s.view_height[w] = static_cast<float>(ClampHeight(s.view_height[w] / r));
        }
        s.view_height[w] = static_cast<float>(ClampHeight(s.view_height[w]));
        ComputeScale(w, H);
        // The new centre is set after the rescale; PlaceOrigin then positions it.
        s.screen_center_x[w] = (s.min_x + s.max_x) / 2.0;
        s.screen_center_y[w] = (s.min_y + s.max_y) / 2.0;
    } else {
        double heightForScale = H;
        if (mode == 2) {
            // Swapping instead of copying makes ZoomLast a toggle: a second call returns to where
            // the first started.
            std::swap(s.view_height[w], s.last_view_height[w]);
            std::swap(s.screen_center_x[w], s.last_screen_center_x[w]);
            std::swap(s.screen_center_y[w], s.last_screen_center_y[w]);
        } else if (mode == 3) {
            s.view_height[w] = static_cast<float>(ClampHeight(s.view_height[w] * 2.0));
        } else if (mode == 4) {
            s.view_height[w] = s.view_height[w] / 2.0f;
            // Halving and factor zooms also overwrite the last height, so a following ZoomLast
            // swaps two equal heights.
            s.last_view_height[w] = s.view_height[w];
        } else if (mode == 5) {
            // A zero, negative or non-finite factor would make no sensible view.
            if (std::isfinite(factor) && factor > 0.0f) {
                s.view_height[w] = static_cast<float>(ClampHeight(s.view_height[w] / factor));
                s.last_view_height[w] = s.view_height[w];
            }
            // Mode 5 scales by the control height as a float, not by the truncated PixelH.
            heightForScale = std::max(4.0f, FHeight);
        }
        s.view_height[w] = static_cast<float>(ClampHeight(s.view_height[w]));
        ComputeScale(w, heightForScale);
    }
    PlaceOrigin(w);
}

void TCadDraw::FireZoom()
{
    if (OnZoom) {
        const int32_t w = std::clamp(CadSettings.current_plot_window, 1, 4);
        OnZoom(*this, CadSettings.view_height[w], CadSettings.screen_center_x[w],
               CadSettings.screen_center_y[w]);
    }
}

void TCadDraw::FireChangeView()
{
    if (OnChangeView) {
        OnChangeView(*this, view());
    }
}

void TCadDraw::ZoomAll()
{
    ZoomCore(0, 0);
    Redraw();
    FireZoom();
}

// ZoomDouble halves the height (mode 4), so everything is shown twice as large; ZoomHalf doubles
// it.
void TCadDraw::ZoomDouble()
{
    ZoomCore(4, 0);
    Redraw();
    FireZoom();
}

void TCadDraw::ZoomHalf()
{
    ZoomCore(3, 0);
    Redraw();
    FireZoom();
}

void TCadDraw::ZoomLast()
{
    ZoomCore(2, 0);
    Redraw();
    FireZoom();
}

void TCadDraw::ZoomByFactor(float factor)
{
    ZoomCore(5, factor);
    Redraw();
    FireZoom();
}

// The argument is used as the zoom mode: 0, 2, 3, 4 and 5 act as in ZoomCore, and any other value
// only rescales. Unlike the Zoom functions, it neither redraws nor fires OnZoom.
void TCadDraw::SetScale(double x) { ZoomCore(x, 0); }

// Zooms to a pixel rectangle given by two corners. A rectangle with no width or no height leaves
// the view as it is but still redraws and fires OnZoom.
void TCadDraw::ZoomWindow(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    TSettings& s = CadSettings;
    const int32_t w = std::clamp(s.current_plot_window, 1, 4);
    if (x1 != x2 && y1 != y2) {
        const int32_t W = PixelW();
        const int32_t H = PixelH();
        s.last_view_height[w] = s.view_height[w];
        s.last_screen_center_x[w] = s.screen_center_x[w];
        s.last_screen_center_y[w] = s.screen_center_y[w];
        const double dxp = std::fabs(static_cast<double>(x1) - x2);
        const double dyp = std::fabs(static_cast<double>(y1) - y2);
        double h = s.view_height[w];
        // Example: an 800 x 600 control, height 100 and a 200 x 100 px box give dyp < dxp, so h =
        // 100 / (800 / 200) = 25.
        h = dyp < dxp ? h / (W / dxp) : h / (H / dyp);
        s.view_height[w] = static_cast<float>(ClampHeight(h));
        const double mx = Round(x1 + (static_cast<double>(x2) - x1) / 2.0);
        const double my = Round(y1 + (static_cast<double>(y2) - y1) / 2.0);
        // The centre moves by the box middle's pixel offset, converted with the old scale, so this
        // must come before ComputeScale. Because yscale is negative, a box 50 px below the middle
        // at yscale -4 moves the centre down by 12.5.
        s.screen_center_x[w] += (mx - W / 2) / s.xscale[w];
        s.screen_center_y[w] += (my - H / 2) / s.yscale[w];
        ComputeScale(w, H);
        PlaceOrigin(w);
    }
    Redraw();
    FireZoom();
}

// Non-finite input is ignored. The height is kept and only the centre changes; OnZoom is not
// fired.
void TCadDraw::ViewCenter(double x, double Y)
{
    if (!std::isfinite(x) || !std::isfinite(Y)) {
        return;
    }
    const int32_t w = std::clamp(CadSettings.current_plot_window, 1, 4);
    CadSettings.screen_center_x[w] = x;
    CadSettings.screen_center_y[w] = Y;
    ZoomCore(-1, 0);
    Redraw();
}

double TCadDraw::CenterX() const
{
    return CadSettings.screen_center_x[std::clamp(CadSettings.current_plot_window, 1, 4)];
}

double TCadDraw::CenterY() const
{
    return CadSettings.screen_center_y[std::clamp(CadSettings.current_plot_window, 1, 4)];
}

double TCadDraw::ViewSize() const
{
    // The view size is twice view_height, and SetViewSize halves its argument to match: size 200
    // sets height 100.
    return 2.0 * CadSettings.view_height[std::clamp(CadSettings.current_plot_window, 1, 4)];
}

// Fires OnChangeView, not OnZoom.
void TCadDraw::SetViewSize(double size)
{
    const int32_t w = std::clamp(CadSettings.current_plot_window, 1, 4);
    CadSettings.view_height[w] = static_cast<float>(ClampHeight(size / 2.0));
    ZoomCore(-1, 0);
    FireChangeView();
    Redraw();
}

// Moves the centre by (x, Y) world units. It computes the origin from max(4, FWidth) / 2 in
// floating point, not through PlaceOrigin.
void TCadDraw::Pan(double x, double Y)
{
    TSettings& s = CadSettings;
    const int32_t w = std::clamp(s.current_plot_window, 1, 4);
    if (!std::isfinite(x) || !std::isfinite(Y)) {
        return;
    }
    s.screen_center_x[w] += x;
    s.screen_center_y[w] += Y;
    ClampCenter(w);
    s.view_height[w] = static_cast<float>(ClampHeight(s.view_height[w]));
    ComputeScale(w, std::max(4.0f, FHeight));
    s.x_plot_origin[w] =
        static_cast<float>(std::max(4.0f, FWidth) / 2.0 - Round(s.screen_center_x[w] * s.xscale[w]));
    s.y_plot_origin[w] = static_cast<float>(std::max(4.0f, FHeight) / 2.0 -
                                            Round(s.screen_center_y[w] * s.yscale[w]));
    Redraw();
}

TDView TCadDraw::view() const
{
    // Window numbers other than 2, 3 and 4 read as the top view.
    switch (CadSettings.current_plot_window) {
    case 2:
        return vFRONT;
    case 3:
        return vSIDE;
    case 4:
        return vISO;
    default:
        return vTOP;
    }
}

void TCadDraw::SetView(TDView v)
{
    TSettings& s = CadSettings;
    // Choosing iso while already in window 4 resets the angles, and the saved ones, to -70, 0,
    // -20. From another window, the saved angles are restored.
    if (v == vISO) {
        if (s.current_plot_window == 4) {
            s.view_x = s.old_view_x = -70.0;
            s.view_y = s.old_view_y = 0.0;
            s.view_z = s.old_view_z = -20.0;
        } else {
            s.view_x = s.old_view_x;
            s.view_y = s.old_view_y;
            s.view_z = s.old_view_z;
        }
    }
    // The fixed views set both the window and the angles; ComputeRotation must follow so that the
    // coefficients match.
    switch (v) {
    case vTOP:
        s.current_plot_window = 1;
        s.view_x = 0, s.view_y = 0, s.view_z = 0;
        break;
    case vFRONT:
        s.current_plot_window = 2;
        s.view_x = -90, s.view_y = 0, s.view_z = 0;
        break;
    case vSIDE:
        s.current_plot_window = 3;
        s.view_x = -90, s.view_y = 0, s.view_z = -90;
        break;
    case vISO:
        s.current_plot_window = 4;
        break;
    }
    ComputeRotation();
    FireChangeView();
    Redraw();
}

// Any finite angles switch to window 4. old_view_* is not updated, so a later SetView(vISO) from
// another window restores the angles saved earlier.
void TCadDraw::RotateView(double x, double Y, double Z)
{
    if (!std::isfinite(x) || !std::isfinite(Y) || !std::isfinite(Z)) {
        return;
    }
    CadSettings.view_x = x;
    CadSettings.view_y = Y;
    CadSettings.view_z = Z;
    CadSettings.current_plot_window = 4;
    ComputeRotation();
    FireChangeView();
    Redraw();
}

// Builds the rotation coefficients from the view angles in degrees (view_x to a, view_y to c,
// view_z to b). Example: the front view, a = -90 and b = c = 0, gives coff_ax = 1, coff_by about 0
// and coff_cy = 1, so the screen shows world x across and z up.
void TCadDraw::ComputeRotation()
{
    TSettings& s = CadSettings;
    const double a = s.view_x / kDegPerRad;
    const double c = s.view_y / kDegPerRad;
    const double b = s.view_z / kDegPerRad;
    const double ca = std::cos(a), sa = std::sin(a);
    const double cb = std::cos(b), sb = std::sin(b);
    const double cc = std::cos(c), sc = std::sin(c);
    s.coff_ax = cc * cb;
    s.coff_bx = -cc * sb;
    s.coff_cx = sc;
    s.coff_ay = sa * sc * cb + ca * sb;
    s.coff_by = -sa * sc * sb + ca * cb;
    s.coff_cy = -sa * cc;
    s.coff_az = -ca * sc * cb + sa * sb;
    s.coff_bz = ca * sc * sb + sa * cb;
    s.coff_cz = ca * cc;
}

// Window 1 uses x and y directly. Other windows apply the first two coefficient rows and ignore
// the depth row. Results are rounded to whole pixels.
TPointF TCadDraw::WorldToPixel(double x, double y, double z) const
{
    const TSettings& s = CadSettings;
    const int32_t w = std::clamp(s.current_plot_window, 1, 4);
    double X = x;
    double Y = y;
    if (w != 1) {
        X = s.coff_ax * x + s.coff_bx * y + s.coff_cx * z;
        Y = s.coff_ay * x + s.coff_by * y + s.coff_cy * z;
    }
    return {static_cast<float>(Round(X * s.xscale[w] + s.x_plot_origin[w])),
            static_cast<float>(Round(Y * s.yscale[w] + s.y_plot_origin[w]))};
}

TDPoint TCadDraw::PixelToCoord(float x, float Y) const
{
    const TSettings& s = CadSettings;
    const int32_t w = std::clamp(s.current_plot_window, 1, 4);
    // Pixel positions are truncated, and a non-finite one is taken as 0.
    const double px = std::isfinite(x) ? std::trunc(x) : 0.0;
    const double py = std::isfinite(Y) ? std::trunc(Y) : 0.0;
    const double u = (px - s.x_plot_origin[w]) / s.xscale[w];
    const double v = (py - s.y_plot_origin[w]) / s.yscale[w];
    // Only the two axes the window shows are recovered and the third is 0: front gives (u, 0, v)
    // and side gives (0, u, v).
    switch (w) {
    case 2:
        return {u, 0.0, v};
    case 3:
        return {0.0, u, v};
    case 4: {
        // Inverse of the fixed isometric projection (not of the current view angles).
        const double k1 = 0.9553164380543135;
        const double k2 = 1.0471975511962746;
        const double k3 = 0.5235987755981373;
        return {std::sin(k1) * std::sin(k3) * (u - v), std::sin(k1) * std::sin(k2) * (u + v), 0.0};
    }
    default:
        return {u, v, 0.0};
    }
}

// Shifts every non-deleted element so that (x, Y, Z) becomes the origin; non-finite offsets are
// ignored. The extents in the settings are not recomputed.
void TCadDraw::NewOrigin(double x, double Y, double Z)
{
    if (!std::isfinite(x) || !std::isfinite(Y) || !std::isfinite(Z)) {
        return;
    }
    for (TElement& e : Elements) {
        if (e.Deleted) {
            continue;
        }
        auto& c = e.Coord.v;
        switch (e.Etype) {
        case kPoint:
        case kArc:
        case kStoredPoint6:
            c[0] -= x, c[1] -= Y, c[2] -= Z;
            break;
        case kLine:
        case kStoredLine9:
            c[0] -= x, c[1] -= Y, c[2] -= Z;
            c[3] -= x, c[4] -= Y, c[5] -= Z;
            break;
        case kText:
            c[0] -= x, c[1] -= Y;
            break;
        case kStoredPlanePair7:
            // This kind holds two x, y pairs in its first four coordinates.
            c[0] -= x, c[1] -= Y, c[2] -= x, c[3] -= Y;
            break;
        default: // circles, images, ellipses, rectangles, candles and kinds 0, 8, 11, 14 stay
            break;
        }
    }
    Redraw();
}

void TCadDraw::SetBitmapSize(int32_t x, int32_t Y)
{
    // Bitmap sides are at least 1 pixel.
    FCanvas->Resize(std::max(1, x), std::max(1, Y));
    Redraw();
}

// Sizes are clamped to 0..100000, and non-finite values are read as 0. The screen scale is reset
// and the view refitted by ZoomAll, which also redraws and fires OnZoom.
void TCadDraw::SetControlSize(float width, float height)
{
    FWidth = std::isfinite(width) ? std::clamp(width, 0.0f, 100000.0f) : 0.0f;
    FHeight = std::isfinite(height) ? std::clamp(height, 0.0f, 100000.0f) : 0.0f;
    FScreenScale = 1.0f;
    SetBitmapSize(static_cast<int32_t>(FWidth), static_cast<int32_t>(FHeight));
    ZoomAll();
}

} // namespace frustik

