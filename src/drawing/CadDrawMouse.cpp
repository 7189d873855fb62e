// SPDX-License-Identifier: GPL-3.0-or-later
// TCadDraw mouse handling (pan, rotate, wheel zoom, zoom box) and picking.
#include <algorithm>
#include <cmath>

#include "drawing/CadDraw.h"
#include "drawing/CadMath.h"

namespace frustik {

namespace {

using cadmath::kDegPerRad;
using cadmath::NormalizeDeg;
using cadmath::Round;

// Drawings larger than this get the 200-element quick picture while the wheel turns.
constexpr int32_t kWheelFullRedrawLimit = 1000;

// `filter` is the stored pick filter code (see PickFilter); codes 5 and 6 have no TDFilter.
bool FilterAccepts(int32_t filter, TElementKind kind)
{
    // Codes 8, 10 and 11 take two kinds; 0 and any code not listed accept every kind except
    // kNoKind.
    switch (filter) {
    case 1: return kind == kPoint;
    case 2: return kind == kLine;
    case 3: return kind == kArc;
    case 5: return kind == kText;
    case 6: return kind == kStoredPoint6;
    case 8: return kind == kLine || kind == kArc;
    case 10: return kind == kPoint || kind == kLine;
    case 11: return kind == kPoint || kind == kArc;
    default: return kind != kNoKind; // 0 and unknown codes: every kind
    }
}

// Two coordinates of a world point in the plane that a plot window shows.
struct Plane {
    double a, b;
};

} // namespace

void TCadDraw::Pick(bool active)
{
    // Arms a one-shot pick: the next MouseUp clears pick_flag and tests the release point.
    CadSettings.type_of_pick = 10;
    CadSettings.pick_flag = active;
}

void TCadDraw::PickZoomWindow()
{
    // Arms the zoom box: MouseDown opens it, MouseMove with only the left button stretches it, and
    // MouseUp zooms to it and disarms.
    FZoomWindow = true;
    FCrossCursor = true;
}

TDFilter TCadDraw::PickFilter() const
{
    // Stored codes 5 and 6, which FilterAccepts narrows to one kind, come back as fAll.
    switch (CadSettings.pick_filter) {
    case 1: return fPoints;
    case 2: return fLines;
    case 3: return fArcs;
    case 10: return fPointLine;
    case 11: return fPointArc;
    case 8: return fLineArc;
    default: return fAll;
    }
}

void TCadDraw::SetPickFilter(TDFilter f)
{
    // Indexed by the TDFilter order fAll to fLineArc, so the table must follow the enum's order.
    static constexpr int32_t codes[] = {0, 1, 2, 3, 10, 11, 8};
    CadSettings.pick_filter = codes[static_cast<int>(f)];
}

void TCadDraw::MouseDown(TShiftState /*shift*/, float X, float Y)
{
    // Non-finite coordinates leave all state as it was.
    if (!std::isfinite(X) || !std::isfinite(Y)) {
        return;
    }
    TSettings& s = CadSettings;
    s.pan_flag = false;
    if (FZoomWindow) {
        // The box starts one pixel square at the press point.
        FZoomBox = {X, Y, 1.0f, 1.0f, true};
    }
    s.Mouse_x = X;
    s.Mouse_y = Y;
    // Mouse_x and Mouse_y are the reference that MouseMove measures its deltas from.
    s.begin_point = {X, Y};
}

void TCadDraw::MouseMove(TShiftState shift, float X, float Y)
{
    if (!std::isfinite(X) || !std::isfinite(Y)) {
        return;
    }
    TSettings& s = CadSettings;
    // Shift states are compared as exact sets: the box follows only the left button with no
    // modifier. Width and height go negative when dragging up or left.
    if (FZoomWindow && shift == ssLeft) {
        s.Mouse_x = X;
        s.Mouse_y = Y;
        FZoomBox.width = X - FZoomBox.left;
        FZoomBox.height = Y - FZoomBox.top;
        return;
    }
    // Clamped so that the per-window arrays are indexed within 1 to 4.
    const int32_t w = std::clamp(s.current_plot_window, 1, 4);
    if (shift == (ssAlt | ssLeft)) {
        s.dynamic_rotate_flag = true;
        // Eight pixels make one degree; vertical motion turns view_x and horizontal motion turns
        // view_y. Example: moving 16 pixels down makes Mouse_y - Y equal -16, which adds 2 degrees
        // to view_x.
        s.view_x = NormalizeDeg(s.view_x - (s.Mouse_y - Y) / 8.0);
        s.view_y = NormalizeDeg(s.view_y - (s.Mouse_x - X) / 8.0);
        if (w == 4) {
            s.old_view_x = s.view_x;
            s.old_view_y = s.view_y;
            s.old_view_z = s.view_z;
        }
        // Window 1 is drawn without the rotation, so only the other windows recompute and repaint;
        // every window still reports the view change.
        if (w != 1) {
            ComputeRotation();
            s.redraw_mode = 4;
            Redraw();
        }
        FireChangeView();
    } else if (shift == (ssCtrl | ssLeft) || shift == ssMiddle) {
        // Panning moves the centre against the mouse by the pixel delta divided by the scale.
        // Example: xscale 2 and a move from x 100 to 90 add 5 world units to the centre.
        s.screen_center_x[w] += (s.Mouse_x - std::trunc(X)) / s.xscale[w];
        s.screen_center_y[w] += (s.Mouse_y - std::trunc(Y)) / s.yscale[w];
        ClampCenter(w);
        // Sizes are held to at least 4 pixels before the scale and origin are worked out.
        const float width = std::max(4.0f, FWidth);
        const float height = std::max(4.0f, FHeight);
        ComputeScale(w, height);
        // Places the origin so that the view centre lands in the middle of the control.
        s.x_plot_origin[w] = static_cast<float>(width / 2.0 - Round(s.screen_center_x[w] * s.xscale[w]));
        s.y_plot_origin[w] = static_cast<float>(height / 2.0 - Round(s.screen_center_y[w] * s.yscale[w]));
        s.pan_flag = true;
        // While dragging, mode 4 paints the quick picture; MouseUp repaints in full when the pan
        // ends.
        s.redraw_mode = 4;
        Redraw();
    } else {
        // Any other set of buttons ends a pan, so MouseUp no longer treats the drag as one.
        s.pan_flag = false;
    }
    // Saved after every move so that the next delta is measured from here.
    s.Mouse_x = X;
    s.Mouse_y = Y;
}

void TCadDraw::MouseUp(TShiftState /*shift*/, float X, float Y)
{
    TSettings& s = CadSettings;
    // A non-finite release point is not stored, but the zoom box and redraw steps below still run.
    if (std::isfinite(X) && std::isfinite(Y)) {
        s.end_point = {X, Y};
    }
    if (FZoomWindow) {
        FZoomWindow = false;
        FCrossCursor = false;
        FZoomBox.visible = false;
        // The corners are the press point and the dragged point, truncated to whole pixels.
        ZoomWindow(static_cast<int32_t>(FZoomBox.left), static_cast<int32_t>(FZoomBox.top),
                   static_cast<int32_t>(FZoomBox.left + FZoomBox.width),
                   static_cast<int32_t>(FZoomBox.top + FZoomBox.height));
        return;
    }
    if (s.pick_flag) {
        // The flag is cleared even when nothing is hit. Points beyond a million pixels are skipped
        // so that the integer conversion stays in range.
        s.pick_flag = false;
        if (std::isfinite(X) && std::isfinite(Y) && std::fabs(X) < 1e6f && std::fabs(Y) < 1e6f) {
            TDPoint nearEnd, farEnd, mid, closest;
            const int32_t found = PickAt(static_cast<int32_t>(X), static_cast<int32_t>(Y),
                                         s.pick_filter, nearEnd, farEnd, mid, closest);
            // OnPick fires only for a hit with a handler set.
            if (found >= 0 && OnPick) {
                OnPick(*this, found, nearEnd, farEnd, mid, closest);
            }
        }
    } else if (s.dynamic_rotate_flag || s.pan_flag) {
        // A rotate or pan drag ends with a full redraw over the quick pictures.
        s.dynamic_rotate_flag = false;
        s.pan_flag = false;
        Redraw();
    }
    if (FWheelZoomFlag) {
        // A wheel zoom of a large drawing left only the quick picture, so the full one is drawn
        // now.
        FWheelZoomFlag = false;
        Redraw();
    }
}

void TCadDraw::MouseWheel(TShiftState /*shift*/, int32_t WheelDelta, bool handled)
{
    // Nothing happens when the control's own handling already took the wheel event.
    if (handled) {
        return;
    }
    TSettings& s = CadSettings;
    const int32_t w = std::clamp(s.current_plot_window, 1, 4);
    // The cursor's position in the plane of the current view, in the same coordinates as the
    // view centre, so that the point under the cursor stays put in every view (the world
    // point of PixelToCoord would put the front and side views' height into the wrong axis).
    const double mx = std::isfinite(s.Mouse_x) ? std::trunc(s.Mouse_x) : 0.0;
    // A non-finite mouse position counts as pixel 0.
    const double my = std::isfinite(s.Mouse_y) ? std::trunc(s.Mouse_y) : 0.0;
    const double u = (mx - s.x_plot_origin[w]) / s.xscale[w];
    const double v = (my - s.y_plot_origin[w]) / s.yscale[w];
    // Turning the wheel down (a negative delta) zooms out by 1.1, and turning it up zooms in by
    // 0.9. The centre moves toward (u, v) by the same factor as the view height, so the plane
    // point under the cursor keeps its pixel. Example: centre 10, u 0 and k 0.9 give centre 9.
    const double k = WheelDelta < 0 ? 1.1 : 0.9;
    s.screen_center_x[w] = u + (s.screen_center_x[w] - u) * k;
    s.screen_center_y[w] = v + (s.screen_center_y[w] - v) * k;
    s.view_height[w] = static_cast<float>(s.view_height[w] * k);
    ZoomCore(-1, 0);
    // Drawings of up to 1000 elements are redrawn in full at once. Larger ones get the quick
    // picture and the flag, so the next MouseUp draws the full picture.
    if (Count() <= kWheelFullRedrawLimit) {
        Redraw();
    } else {
        FWheelZoomFlag = true;
        s.redraw_mode = 4;
        Redraw();
    }
}

int32_t TCadDraw::PickAt(int32_t px, int32_t py, int32_t filter, TDPoint& nearEnd,
                         TDPoint& farEnd, TDPoint& mid, TDPoint& closest) const
{
    const TSettings& s = CadSettings;
    const int32_t w = s.current_plot_window;
    // Windows outside 1 to 3 return -1 and leave the outputs unchanged.
    if (w < 1 || w > 3) {
        return -1; // no picking in the isometric view
    }
    // Pixels per world unit. The tolerances are in pixels, so world distances are multiplied by
    // this value before comparing.
    const double scale = std::fabs(s.xscale[w]);
    const double tol = s.pick_tolerance;
    // The pick pixel in the plane coordinates of this window.
    const double ma = (px - s.x_plot_origin[w]) / s.xscale[w];
    const double mb = (py - s.y_plot_origin[w]) / s.yscale[w];
    // Plane coordinates of a world point in this view.
    auto plane = [w](double x, double y, double z) -> Plane {
        // Window 2 shows x against z, window 3 shows y against z, and any other window shows x
        // against y.
        if (w == 2) return {x, z};
        if (w == 3) return {y, z};
        return {x, y};
    };
    // Plane radius (world units) beyond which nothing can be hit: lets far elements go
    // with two comparisons.
    const double reach = (2.0 * tol + 1.0) / scale;

    // best is the nearest hit closer than 100 world units and bestAnyHit is the nearest hit of
    // all; the b-prefixed points belong to whichever one is returned.
    int32_t best = -1;
    double bestD = 0.0;
    bool anyHit = false;
    int32_t bestAnyHit = -1;
    double bestAnyD = 0.0;
    TDPoint bNear, bFar, bMid, bClosest;
    const int32_t count = Count();
    for (int32_t i = 0; i < count; ++i) {
        const TElement& e = Elements[i];
        // Deleted elements, elements with no kind, elements the filter rejects and elements on
        // hidden layers are skipped.
        if (e.Deleted || e.Etype == kNoKind || !FilterAccepts(filter, e.Etype) ||
            !s.LayerVisible(e.Layer)) {
            continue;
        }
        const auto& c = e.Coord.v;
        double d = 0.0;
        TDPoint n, f, m, cl;
        // Points, texts and kind 6 elements are hit within 2 * tol pixels of the pick; text has no
        // z, so its plane point uses 0.
        if (e.Etype == kPoint || e.Etype == kText || e.Etype == kStoredPoint6) {
            const Plane p = e.Etype == kText ? plane(c[0], c[1], 0.0) : plane(c[0], c[1], c[2]);
            // The box test comes first, so far elements skip the square root.
            if (std::fabs(p.a - ma) > reach || std::fabs(p.b - mb) > reach) {
                continue;
            }
            d = std::hypot(p.a - ma, p.b - mb);
            // Written as a negated less-than so that a NaN distance is rejected too.
            if (!(d * scale < 2.0 * tol)) {
                continue;
            }
            n = f = m = cl = {c[0], c[1], e.Etype == kText ? 0.0 : c[2]};
        } else if (e.Etype == kLine) {
            const Plane p1 = plane(c[0], c[1], c[2]);
            const Plane p2 = plane(c[3], c[4], c[5]);
            if (ma < std::min(p1.a, p2.a) - reach || ma > std::max(p1.a, p2.a) + reach ||
                mb < std::min(p1.b, p2.b) - reach || mb > std::max(p1.b, p2.b) + reach) {
                continue;
            }
            const double da = p2.a - p1.a, db = p2.b - p1.b;
            const double len = std::hypot(da, db);
            const double halfLen = len / 2.0;
            const double midA = (p1.a + p2.a) / 2.0, midB = (p1.b + p2.b) / 2.0;
            // The pick must lie in the circle whose diameter is the segment, so points past the
            // ends miss: on (0,0)-(10,0), a pick at (10.1,0) is 5.1 from the middle and is
            // rejected although its perpendicular distance is 0.
            if (std::hypot(ma - midA, mb - midB) > halfLen) {
                continue;
            }
            if (len == 0.0) {
                continue; // a line seen end-on has no extent in this view
            }
            // The distance to the infinite line comes from the cross product divided by the
            // length, and must be under tol pixels, half the allowance for a point.
            const double perp = std::fabs((ma - p1.a) * db - (mb - p1.b) * da) / len;
            if (!(perp * scale < tol)) {
                continue;
            }
            // The projection parameter is found in the plane and applied to the 3D ends for the
            // closest point: on (0,0,0)-(10,0,4) in the top view, a pick at (4,1) gives t 0.4 and
            // the closest point (4,0,1.6).
            const double t = ((ma - p1.a) * da + (mb - p1.b) * db) / (len * len);
            const TDPoint e1{c[0], c[1], c[2]}, e2{c[3], c[4], c[5]};
            // On equal distances the first end is the near one.
            const bool firstNear =
                std::hypot(ma - p1.a, mb - p1.b) <= std::hypot(ma - p2.a, mb - p2.b);
            n = firstNear ? e1 : e2;
            f = firstNear ? e2 : e1;
            m = {(c[0] + c[3]) / 2, (c[1] + c[4]) / 2, (c[2] + c[5]) / 2};
            cl = {c[0] + t * (c[3] - c[0]), c[1] + t * (c[4] - c[1]), c[2] + t * (c[5] - c[2])};
            d = perp;
        } else if (e.Etype == kArc) {
            // Arcs are hit only in the window that matches their view.
            if (e.view != w) {
                continue;
            }
            // An arc's centre and angles are in its own plane, which is this view's plane.
            const double r = c[3];
            if (std::fabs(c[0] - ma) > r + reach || std::fabs(c[1] - mb) > r + reach) {
                continue;
            }
            const double dc = std::hypot(ma - c[0], mb - c[1]);
            // The distance from the circle must be under tol pixels.
            if (!(std::fabs(dc - r) * scale < tol)) {
                continue;
            }
            // A pick exactly on the centre takes angle 0.
            double angle = dc > 0.0 ? NormalizeDeg(std::atan2(mb - c[1], ma - c[0]) * kDegPerRad)
                                    : 0.0;
            double sa = NormalizeDeg(c[4]);
            double ea = NormalizeDeg(c[5]);
            // Start and end angles equal within 1e-5 degrees mean a full circle.
            if (std::fabs(ea - sa) >= 0.00001) {
                // A sweep through 0 is unrolled: start 300 and end 60 become 300 to 420, and a
                // pick at 30 degrees becomes 390, which is inside.
                if (ea < sa) {
                    ea += 360.0;
                    if (angle < sa) {
                        angle += 360.0;
                    }
                }
                if (angle < sa || angle > ea) {
                    continue;
                }
            } else {
                ea = sa + 360.0;
            }
            auto at = [&](double deg) {
                return TDPoint{c[0] + r * std::cos(deg / kDegPerRad),
                               c[1] + r * std::sin(deg / kDegPerRad), c[2]};
            };
            const TDPoint s1 = at(sa), s2 = at(ea);
            const bool firstNear =
                std::hypot(ma - s1.x, mb - s1.y) <= std::hypot(ma - s2.x, mb - s2.y);
            n = firstNear ? s1 : s2;
            f = firstNear ? s2 : s1;
            m = at(sa + (ea - sa) / 2.0);
            // The pick is projected radially onto the circle; a pick on the centre takes the start
            // point.
            cl = dc > 0.0 ? TDPoint{c[0] + r * (ma - c[0]) / dc, c[1] + r * (mb - c[1]) / dc, c[2]}
                          : at(sa);
            // d is in world units, unlike the pixel tolerances above.
            d = std::fabs(dc - r);
        } else {
            continue;
        }
        // The nearest hit of all is kept for the fallback below.
        if (!anyHit || d < bestAnyD) {
            bestAnyHit = i;
            bestAnyD = d;
        }
        anyHit = true;
        // Below 0.05 world units the search stops, so an earlier element that close wins over a
        // closer one later in the store.
        if (d < 100.0 && (best < 0 || d < bestD)) {
            best = i;
            bestD = d;
            bNear = n, bFar = f, bMid = m, bClosest = cl;
            if (d < 0.05) {
                break;
            }
        }
        // Until some hit is under 100, the points follow the nearest hit of all so that they are
        // ready for the fallback.
        if (best < 0 && bestAnyHit == i) {
            bNear = n, bFar = f, bMid = m, bClosest = cl;
        }
    }
    if (!anyHit) {
        return -1;
    }
    // Hits that all lie 100 or more world units away (a drawing seen at a tiny scale): the
    // nearest of them is taken, as the user pointed at it.
    if (best < 0) {
        best = bestAnyHit;
    }
    // The outputs are written only when something was hit.
    nearEnd = bNear;
    farEnd = bFar;
    mid = bMid;
    closest = bClosest;
    return best;
}

} // namespace frustik
