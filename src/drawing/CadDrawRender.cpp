// SPDX-License-Identifier: GPL-3.0-or-later
// TCadDraw rendering: full redraw, each element kind, highlight colours, line types, printing.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "drawing/CadDraw.h"
#include "drawing/CadMath.h"

namespace frustik {

namespace {

using cadmath::kDegPerRad;
using cadmath::Round;

constexpr TAlphaColor kBlack = 0xFF000000u;
constexpr TAlphaColor kWhite = 0xFFFFFFFFu;
constexpr TAlphaColor kRed = 0xFFFF0000u;
constexpr TAlphaColor kYellow = 0xFFFFFF00u;
constexpr TAlphaColor kMagenta = 0xFFFF00FFu;
constexpr TAlphaColor kGreen = 0xFF008000u;
constexpr TAlphaColor kWick = 0xFFC0C0C0u;
// Points, circles and images further out than this are never drawn.
constexpr double kFarPixel = 100000.0;
// Slack around the surface when deciding that an element cannot touch it: covers the point
// cross (5 pixels), the widest pen (5) and the half-pixel shift.
constexpr double kCullMargin = 8.0;

// Maps a line-type code to a dash pattern and returns false for any other code, leaving dash
// untouched. For example, 23 gives DashDot, while 7 keeps whatever pattern was set before.
bool DashFor(int32_t linetype, TDash& dash)
{
    switch (linetype) {
    case 0: case 1: case 21: dash = TDash::Solid; return true;
    case 2: case 22: dash = TDash::Dot; return true;
    case 3: case 23: dash = TDash::DashDot; return true;
    case 4: case 24: dash = TDash::DashDotDot; return true;
    default: return false;
    }
}

// Codes 10 and 20 are drawn as 1 and 2, so 20 ends up dotted through DashFor. Every other code
// passes through unchanged.
int32_t DrawnLinetype(int32_t linetype)
{
    return linetype == 10 ? 1 : (linetype == 20 ? 2 : linetype);
}

// Returns the sweep in degrees going from s up to e, wrapping past 360 when e is smaller. For
// example, s=350 and e=10 gives 360-340=20, and equal angles give a full circle of 360.
double Sweep(double s, double e)
{
    if (e > s) return e - s;
    if (e < s) return 360.0 - (s - e);
    return 360.0;
}

} // namespace

// Lines batched for the old canvas are sent to it before the swap. Clearing FStrokeSent makes the
// next SendStroke set the stroke again on the new target. A null canvas falls back to FNullCanvas,
// so FCanvas is never null.
void TCadDraw::SetCanvas(Canvas* canvas)
{
    FlushLines();
    FCanvas = canvas ? canvas : &FNullCanvas;
    FStrokeSent = false;
}

void TCadDraw::SetShowAxis(bool on)
{
    CadSettings.draw_axis_flag = on;
    Redraw();
}

// While printing with a printer attached, everything goes to the printer. Otherwise Screen() is
// used, which first paints any pending picture and flushes batched lines.
Canvas& TCadDraw::Target()
{
    if (CadSettings.print_on && FPrinter) {
        return *FPrinter;
    }
    return Screen();
}

// Scenes nest, and only the outermost call opens a scene on the target. A pending picture is
// painted before that scene opens. PaintPending clears FRedrawPending before it calls
// PaintPicture, so its own BeginScene does not come back here.
void TCadDraw::BeginScene()
{
    if (FSceneDepth == 0 && FRedrawPending) {
        PaintPending(); // what follows is drawn on top of the picture asked for before
    }
    if (FSceneDepth++ == 0) {
        // A new scene may start on a fresh target state, so the stroke is sent again before the
        // first shape.
        FStrokeSent = false;
        Target().BeginScene();
    }
}

// Extra calls at depth zero are ignored. The outermost call flushes the batched lines so they land
// inside the scene before it closes.
void TCadDraw::EndScene()
{
    if (FSceneDepth > 0 && --FSceneDepth == 0) {
        FlushLines();
        Target().EndScene();
    }
}

// FLineRun holds point pairs, each pair one line, and they are sent in one DrawLines call to
// FCanvas. Any stroke change or canvas switch must flush first.
void TCadDraw::FlushLines()
{
    if (!FLineRun.empty()) {
        FCanvas->DrawLines(FLineRun);
        FLineRun.clear();
    }
}

// Only records the wanted colour and dash; SendStroke applies them later. An unknown line type
// keeps the previous FDash.
void TCadDraw::WantStroke(TAlphaColor color, int32_t linetype)
{
    FStrokeColor = color;
    DashFor(linetype, FDash);
}

// The FSent fields are shared by screen and printer, which is why SetCanvas and PrintCad clear
// FStrokeSent when the target changes. A repeated stroke costs nothing here.
void TCadDraw::SendStroke(Canvas& c, TAlphaColor color, float width, TDash dash)
{
    if (!FStrokeSent || color != FSentColor || width != FSentWidth || dash != FSentDash) {
        FlushLines(); // they were meant for the stroke before
        c.SetStroke(color, width, dash);
        FSentColor = color;
        FSentWidth = width;
        FSentDash = dash;
        FStrokeSent = true;
    }
}

// In clipboard mode the element's own colour is always used. Highlight 3 returns the background
// colour, so the element is painted over with the background.
TAlphaColor TCadDraw::HighlightColor(const TElement& e) const
{
    if (CadSettings.clipboard_on) {
        return e.LineColor;
    }
    switch (e.Highlight) {
    case 1: case 8: return kYellow;
    case 2: return kRed;
    case 3: return FBackgroundColor;
    case 5: return kMagenta;
    case 7: return 0x00000063u;
    default: return e.LineColor;
    }
}

// Printing never culls. Otherwise a box counts as off the surface only when it lies wholly beyond
// the margin on one side. For example, with a width of 800 a box whose minX is 809 exceeds 808 and
// is skipped.
bool TCadDraw::OffSurface(double minX, double minY, double maxX, double maxY) const
{
    if (CadSettings.print_on) {
        return false;
    }
    return maxX < -kCullMargin || maxY < -kCullMargin || minX > PixelW() + kCullMargin ||
           minY > PixelH() + kCullMargin;
}

// With no paint callback the picture is painted at once. Otherwise the work is split: rotation and
// mode change now, pixels later when the host paints.
void TCadDraw::Redraw()
{
    if (!FRequestPaint) {
        PaintPicture();
        return;
    }
    // What a redraw does besides painting happens now: picking reads the rotation, and the
    // mode is back to normal for whoever looks next.
    ComputeRotation();
    // The mode asked for is kept for PaintPending. redraw_mode becomes 1 only when there are
    // elements, matching what PaintPicture leaves behind, since it returns early on an empty
    // drawing.
    FPendingMode = CadSettings.redraw_mode;
    if (Count() != 0) {
        CadSettings.redraw_mode = 1;
    }
    FSingles.clear(); // the new picture covers them
    // Later single draws are queued from here on instead of being painted onto a canvas the
    // picture will clear.
    FRedrawPending = true;
    FRequestPaint();
}

// Setting or clearing the callback drops any pending picture and queued singles. An empty function
// makes Redraw paint directly again.
void TCadDraw::SetDeferredRedraw(std::function<void()> requestPaint)
{
    FRequestPaint = std::move(requestPaint);
    FRedrawPending = false;
    FSingles.clear();
}

// The flag is cleared first so the BeginScene and Screen calls made while painting do not
// re-enter.
void TCadDraw::PaintPending()
{
    if (!FRedrawPending) {
        return;
    }
    FRedrawPending = false;
    // PaintPicture runs with the mode Redraw captured. The current mode is restored afterwards,
    // overriding the 1 that PaintPicture sets.
    const int32_t mode = CadSettings.redraw_mode;
    CadSettings.redraw_mode = FPendingMode;
    PaintPicture();
    CadSettings.redraw_mode = mode;
    // Swapping empties FSingles before the replay. With the flag already cleared, the replayed
    // elements draw directly, in the order they were queued.
    std::vector<SingleDraw> singles;
    singles.swap(FSingles);
    for (const SingleDraw& d : singles) {
        BeginScene();
        DrawElementStyled(d.element, d.singleStyle);
        EndScene();
    }
}

// The canvas is cleared even for an empty drawing. In that case redraw_mode is left as it was.
void TCadDraw::PaintPicture()
{
    ++FRedrawCount;
    FCanvas->Clear(FBackgroundColor);
    if (Count() == 0) {
        return;
    }
    ComputeRotation();
    BeginScene();
    // The selection is drawn in one scene so its solid lines batch together. The axis then opens a
    // scene of its own.
    DrawSelection();
    EndScene();
    if (CadSettings.draw_axis_flag) {
        DrawAxis();
    }
    CadSettings.redraw_mode = 1;
}

// Painting the pending picture can itself draw batched lines, so the flush comes after it and
// before the caller draws.
Canvas& TCadDraw::Screen()
{
    // Anything drawn straight onto the screen goes on top of the picture asked for before,
    // and on top of the lines drawn so far.
    if (FRedrawPending) {
        PaintPending();
    }
    FlushLines();
    return *FCanvas;
}

// Mode 0 takes all live elements, 1 and 4 take visible layers, 2 and 3 take group or copy
// highlights, and 10 to 100 take layer mode-9. For example, mode 12 draws layer 3. Any other mode
// draws nothing.
void TCadDraw::DrawSelection()
{
    const TSettings& s = CadSettings;
    const int32_t mode = s.redraw_mode;
    int32_t drawn = 0;
    for (const TElement& e : Elements) {
        if (e.Deleted) {
            continue;
        }
        bool take = false;
        if (mode == 0) {
            take = true;
        } else if (mode == 1 || mode == 4) {
            take = s.LayerVisible(e.Layer);
        } else if (mode == 2) {
            take = e.Highlight == hGroup;
        } else if (mode == 3) {
            take = e.Highlight == hCopy;
        } else if (mode >= 10 && mode <= 100) {
            take = e.Layer == mode - 9;
        } else {
            // Any mode outside those ranges stops at the first live element, so nothing is drawn.
            return;
        }
        if (take) {
            DrawElementStyled(e, false);
            // The quick picture during drags and wheel zoom stops after 200 elements.
            if (mode == 4 && ++drawn >= 200) {
                return;
            }
        }
    }
}

// An out-of-range index is ignored. While a picture is pending, the element is queued so it
// appears on top of that picture instead of under its clear.
void TCadDraw::DrawElement(int32_t Index)
{
    if (Index < 0 || Index >= Count()) {
        return;
    }
    if (FRedrawPending) {
        FSingles.push_back({Elements[Index], false});
        return;
    }
    BeginScene();
    DrawElementStyled(Elements[Index], false);
    EndScene();
}

// Like DrawElement, but it takes an element from the caller and draws it in single style, where
// text uses the line colour and ellipses are shifted.
void TCadDraw::DrawSingle(const TElement& e)
{
    if (FRedrawPending) {
        FSingles.push_back({e, true});
        return;
    }
    BeginScene();
    DrawElementStyled(e, true);
    EndScene();
}

// Coordinates are narrowed to float and dispatched by kind. Rectangles read width and height from
// slots 3 and 4, and candles take their pixel width from the Highlight field.
void TCadDraw::DrawElementStyled(const TElement& e, bool singleStyle)
{
    if (e.Deleted) {
        return;
    }
    const auto& c = e.Coord.v;
    const auto f = [](double v) { return static_cast<float>(v); };
    switch (e.Etype) {
    case kPoint:
        DrawPoint2(f(c[0]), f(c[1]), f(c[2]), HighlightColor(e));
        break;
    case kLine:
        DrawLine2(f(c[0]), f(c[1]), f(c[2]), f(c[3]), f(c[4]), f(c[5]), HighlightColor(e),
                  e.linetype);
        break;
    case kArc:
        DrawArc2(f(c[0]), f(c[1]), f(c[2]), f(c[3]), f(c[4]), f(c[5]), HighlightColor(e),
                 e.linetype, e.view);
        break;
    case kCircle:
        drawcircle2(f(c[0]), f(c[1]), f(c[2]), f(c[3]), HighlightColor(e), e.linetype, e.view);
        break;
    case kText: {
        // Text made with no fill colour (the sheet notice) is painted in its line colour
        // rather than fully transparent.
        TAlphaColor color = singleStyle ? e.LineColor : e.FillColor;
        if (color == 0) {
            color = e.LineColor;
        }
        drawtext(f(c[0]), f(c[1]), f(c[2]), f(c[3]), color, e.linetype, e.view, e.text);
        break;
    }
    case kImage:
        drawimage(f(c[0]), f(c[1]), f(c[2]), f(c[3]), e.FillColor);
        break;
    case kEllipse:
        // In single style the centre x moves left by half of slot 3. For example, c[0]=10 and
        // c[3]=4 give 8.
        drawellipse(f(singleStyle ? c[0] - c[3] / 2.0 : c[0]), f(c[1]), f(c[4]), f(c[5]),
                    e.LineColor, e.linetype, e.view);
        break;
    case kRectangle:
        DrawRectangle(f(c[0]), f(c[1]), f(c[3]), f(c[4]), e.LineColor, e.FillColor, e.linetype,
                      e.view);
        break;
    case kCandle:
        DrawCandle(f(c[0]), e.Highlight, f(c[1]), f(c[2]), f(c[3]), f(c[4]), e.FillColor);
        break;
    default: // kind 0 and the kinds that are only stored are never drawn
        break;
    }
}

// Both ends are projected first. Printing skips culling and batching and draws solid lines at the
// print width, in black when monochrome. Clipboard mode records the stroke but draws nothing on
// screen.
void TCadDraw::DrawLine2(float start_x, float start_y, float start_z, float end_x, float end_y,
                         float end_z, TAlphaColor Color, int32_t linetype)
{
    const TPointF a = WorldToPixel(start_x, start_y, start_z);
    const TPointF b = WorldToPixel(end_x, end_y, end_z);
    TSettings& s = CadSettings;
    s.flash_flag = false;
    if (s.print_on) {
        if (FPrinter) {
            SendStroke(*FPrinter, s.print_monochrome ? kBlack : Color, s.print_stroke_width,
                       TDash::Solid);
            FPrinter->DrawLine(a, b);
        }
        return;
    }
    WantStroke(Color, DrawnLinetype(linetype));
    // The box spanned by both ends decides culling, so a line crossing the surface with both ends
    // outside is still drawn.
    if (s.clipboard_on ||
        OffSurface(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y))) {
        return;
    }
    // Batching needs an open scene that will flush it and no pending picture. The direct path goes
    // through Screen(), which paints that picture first.
    if (FSceneDepth > 0 && !FRedrawPending && FDash == TDash::Solid) {
        // Dashed lines go one by one: a dash pattern would run on from one line to the next.
        SendStroke(*FCanvas, FStrokeColor, s.PenWidth(), FDash);
        // Half a pixel is added to every screen coordinate, as in the other screen shapes here.
        FLineRun.push_back({a.x + 0.5f, a.y + 0.5f});
        FLineRun.push_back({b.x + 0.5f, b.y + 0.5f});
        return;
    }
    Canvas& screen = Screen();
    SendStroke(screen, FStrokeColor, s.PenWidth(), FDash);
    screen.DrawLine({a.x + 0.5f, a.y + 0.5f}, {b.x + 0.5f, b.y + 0.5f});
}

// Uses the current colour and line type inside its own scene, so the line is flushed when the call
// returns.
void TCadDraw::DrawLine(float x1, float y1, float z1, float x2, float y2, float z2)
{
    BeginScene();
    DrawLine2(x1, y1, z1, x2, y2, z2, CadSettings.CurrentColor, CadSettings.current_linetype);
    EndScene();
}

// Draws a cross with arms 5 pixels out from the point, always with line type 1, so it is solid
// whatever the element's type. Points beyond kFarPixel are skipped before the mode is checked.
void TCadDraw::DrawPoint2(float x, float Y, float Z, TAlphaColor Color)
{
    const TPointF p = WorldToPixel(x, Y, Z);
    if (std::fabs(p.x) > kFarPixel || std::fabs(p.y) > kFarPixel) {
        return;
    }
    TSettings& s = CadSettings;
    if (s.print_on) {
        if (FPrinter) {
            SendStroke(*FPrinter, s.print_monochrome ? kBlack : Color, s.print_stroke_width,
                       TDash::Solid);
            FPrinter->DrawLine({p.x + 5, p.y}, {p.x - 5, p.y});
            FPrinter->DrawLine({p.x, p.y + 5}, {p.x, p.y - 5});
        }
        return;
    }
    WantStroke(Color, 1);
    if (s.clipboard_on || OffSurface(p.x, p.y, p.x, p.y)) {
        return;
    }
    Canvas& screen = Screen();
    SendStroke(screen, FStrokeColor, s.PenWidth(), FDash);
    screen.DrawLine({p.x + 5.5f, p.y + 0.5f}, {p.x - 4.5f, p.y + 0.5f});
    screen.DrawLine({p.x + 0.5f, p.y + 5.5f}, {p.x + 0.5f, p.y - 4.5f});
}

void TCadDraw::DrawPoint(float x, float Y, float Z)
{
    BeginScene();
    DrawPoint2(x, Y, Z, CadSettings.CurrentColor);
    EndScene();
}

// The segment count is the arc's pixel length divided by 10, kept between 10 and 360. For example,
// radius 50, sweep 90 and xscale 2 give 314.16/4*2=157.08, which becomes 15.
int32_t TCadDraw::ArcSegments(double radius, double sweep) const
{
    const int32_t w = std::clamp(CadSettings.current_plot_window, 1, 4);
    if (sweep == 0.0) {
        return 10;
    }
    const double raw = std::fabs(radius * 2.0 * std::numbers::pi) / (360.0 / std::fabs(sweep)) *
                       std::fabs(CadSettings.xscale[w]);
    // Clamped before the integer conversion so a huge radius cannot overflow it.
    const double n = std::trunc(std::min(raw, 1e6)) / 10.0;
    return std::clamp(static_cast<int32_t>(n), 10, 360);
}

// Views 1 to 4 map the local point, centre included, through that plane's 3x3 matrix. Views -1, -2
// and -3 place the arc in the XY, XZ and YZ planes directly. Any other view draws nothing.
void TCadDraw::SegmentedArc(double cx, double cy, double cz, double r, double sa, double ea,
                            TAlphaColor color, int32_t linetype, int32_t view)
{
    const TArcView* plane = nullptr;
    if (view >= 1 && view <= 4) {
        plane = &CadSettings.arc_view[view];
    } else if (view < -3 || view > -1) {
        return;
    }
    auto world = [&](double t, double rad, double& x, double& y, double& z) {
        const double u = rad * std::cos(t / kDegPerRad);
        const double v = rad * std::sin(t / kDegPerRad);
        if (plane) {
            const auto& m = plane->m;
            const double lx = cx + u, ly = cy + v, lz = cz;
            x = m[0] * lx + m[3] * ly + m[6] * lz;
            y = m[1] * lx + m[4] * ly + m[7] * lz;
            z = m[2] * lx + m[5] * ly + m[8] * lz;
        } else if (view == -1) {
            x = cx + u, y = cy + v, z = cz;
        } else if (view == -2) {
            x = cx + u, y = cy, z = cz + v;
        } else {
            x = cx, y = cy + u, z = cz + v;
        }
    };
    // Every point lies within r of the mapped centre (the planes and the view rotation are
    // orthonormal), so a disc of that radius decides whether the arc can touch the surface.
    if (!CadSettings.print_on) {
        double x, y, z;
        // A radius of zero yields the mapped centre, used for the cull disc.
        world(0.0, 0.0, x, y, z);
        const TPointF c = WorldToPixel(x, y, z);
        const double pr = std::fabs(r * CadSettings.xscale[std::clamp(
                                            CadSettings.current_plot_window, 1, 4)]) + 1.0;
        if (OffSurface(c.x - pr, c.y - pr, c.x + pr, c.y + pr)) {
            // The stroke is still recorded, as the chords would have done, before giving up on an
            // arc that cannot be seen.
            WantStroke(color, DrawnLinetype(linetype));
            return;
        }
    }
    const double sweep = Sweep(sa, ea);
    const int32_t n = ArcSegments(r, sweep);
    double x0, y0, z0;
    // Each chord starts where the previous one ended, so n chords join into one path from sa to
    // sa+sweep.
    world(sa, r, x0, y0, z0);
    for (int32_t i = 1; i <= n; ++i) {
        double x1, y1, z1;
        world(sa + i * sweep / n, r, x1, y1, z1);
        DrawLine2(static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(z0),
                  static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(z1), color,
                  linetype);
        x0 = x1, y0 = y1, z0 = z1;
    }
}

// The canvas's own arc is used only on the screen, in window 1, with linearcs off and view 1.
// Every other case is broken into chords by SegmentedArc.
void TCadDraw::DrawArc2(float CenterX, float CenterY, float CenterZ, float radius,
                        float StartAngle, float EndAngle, TAlphaColor Color, int32_t linetype,
                        int32_t view)
{
    const TSettings& s = CadSettings;
    const int32_t w = std::clamp(s.current_plot_window, 1, 4);
    if (s.print_on || w != 1 || s.linearcs || view != 1) {
        SegmentedArc(CenterX, CenterY, CenterZ, radius, StartAngle, EndAngle, Color, linetype,
                     view);
        return;
    }
    // Most arcs of a large sheet lie off the surface: the angles wait until one is not.
    const TPointF c = WorldToPixel(CenterX, CenterY, CenterZ);
    // The radius is rounded to whole pixels before culling and drawing.
    const double pr = Round(radius * s.xscale[w]);
    WantStroke(Color, DrawnLinetype(linetype));
    if (s.clipboard_on || OffSurface(c.x - pr, c.y - pr, c.x + pr, c.y + pr)) {
        return;
    }
    double sa = cadmath::NormalizeDeg(StartAngle);
    // An end angle of 0 is taken as 360 before normalising.
    double ea = cadmath::NormalizeDeg(EndAngle == 0.0f ? 360.0 : EndAngle);
    const double sweep = Sweep(sa, ea);
    // The canvas gets 360-ea as its start with the same sweep. For example, sa=30 and ea=90 give a
    // start of 270 and a sweep of 60.
    const double screenStart = ea == 0.0 ? 0.0 : 360.0 - ea;
    Canvas& screen = Screen();
    SendStroke(screen, FStrokeColor, s.PenWidth(), FDash);
    screen.DrawArc({c.x + 0.5f, c.y + 0.5f}, {static_cast<float>(pr), static_cast<float>(pr)},
                     static_cast<float>(screenStart), static_cast<float>(sweep));
}

void TCadDraw::DrawArc(float CenterX, float CenterY, float CenterZ, float radius,
                       float StartAngle, float EndAngle, int32_t view)
{
    BeginScene();
    DrawArc2(CenterX, CenterY, CenterZ, radius, StartAngle, EndAngle, CadSettings.CurrentColor,
             CadSettings.current_linetype, view);
    EndScene();
}

// The position comes straight from the plot scale and origin, so z and the view rotation play no
// part. The box's top is py+pr and its bottom py-pr.
void TCadDraw::drawcircle2(float center_x, float center_y, float /*center_z*/, float radius,
                           TAlphaColor Color, int32_t linetype, int32_t cdl_view)
{
    const TSettings& s = CadSettings;
    const int32_t w = std::clamp(s.current_plot_window, 1, 4);
    const double px = Round(center_x * s.xscale[w] + s.x_plot_origin[w]);
    const double py = Round(center_y * s.yscale[w] + s.y_plot_origin[w]);
    const double pr = Round(radius * s.xscale[w]);
    const TRectF box{static_cast<float>(px - pr), static_cast<float>(py + pr),
                     static_cast<float>(px + pr), static_cast<float>(py - pr)};
    // Circles far out are skipped, and so are those whose rounded pixel radius is below 1, which
    // the diameter test below 2 expresses.
    if (std::fabs(px) + std::fabs(pr) > kFarPixel || std::fabs(py) + std::fabs(pr) > kFarPixel ||
        std::fabs(2.0 * pr) < 2.0) {
        return;
    }
    // The printer branch comes before the view check, so a printed circle ignores cdl_view.
    if (s.print_on) {
        if (FPrinter) {
            SendStroke(*FPrinter, s.print_monochrome ? kBlack : Color, s.print_stroke_width,
                       TDash::Solid);
            FPrinter->DrawEllipse(box);
        }
        return;
    }
    WantStroke(Color, DrawnLinetype(linetype));
    if (s.clipboard_on || OffSurface(px - pr, py - pr, px + pr, py + pr)) {
        return;
    }
    // These view codes are never drawn on screen, and code 100 is drawn as a filled disc.
    const bool hidden = cdl_view == 101 || (cdl_view >= 200 && cdl_view <= 560) ||
                        (cdl_view >= 600 && cdl_view <= 961);
    if (hidden) {
        return;
    }
    Canvas& screen = Screen();
    SendStroke(screen, FStrokeColor, s.PenWidth(), FDash);
    if (cdl_view == 100) {
        // A filled disc takes the circle's own colour.
        screen.SetFill(Color);
        screen.FillEllipse(box);
    } else {
        screen.DrawEllipse(box);
    }
}

// Only the position and colour are used. The text box is measured on the current target and culled
// by that measured size.
void TCadDraw::drawtext(float x, float Y, float /*TextWidth*/, float /*TextHeight*/,
                        TAlphaColor Color, int32_t /*linetype*/, int32_t /*cdl_view*/,
                        const std::string& s)
{
    const TSettings& st = CadSettings;
    const int32_t w = std::clamp(st.current_plot_window, 1, 4);
    const double px = Round(x * st.xscale[w] + st.x_plot_origin[w]);
    const double py = Round(Y * st.yscale[w] + st.y_plot_origin[w]);
    // The shared solid brush takes the text colour even when the text is then skipped.
    if (st.solid_brush) {
        st.solid_brush->Color = Color;
    }
    if (st.clipboard_on || std::fabs(px) > kFarPixel || std::fabs(py) > kFarPixel) {
        return;
    }
    Canvas& c = Target();
    const TPointF size = c.MeasureText(s);
    if (OffSurface(px, py, px + size.x, py + size.y)) {
        return;
    }
    c.SetFill(Color);
    c.FillText({static_cast<float>(px), static_cast<float>(py), static_cast<float>(px + size.x),
                static_cast<float>(py + size.y)},
               s);
}

// The position is the centre, and half the pixel size is truncated off it. For example, width 10
// with xscale 1 gives left=px-5, and height 7 with yscale -1 gives ph=7 and top=py-3.
void TCadDraw::DrawRectangle(float center_x, float center_y, float RectWidth, float RectHeight,
                             TAlphaColor LineColor, TAlphaColor FillColor, int32_t linetype,
                             int32_t /*cdl_view*/)
{
    const TSettings& s = CadSettings;
    const int32_t w = std::clamp(s.current_plot_window, 1, 4);
    const double px = Round(center_x * s.xscale[w] + s.x_plot_origin[w]);
    const double py = Round(center_y * s.yscale[w] + s.y_plot_origin[w]);
    const double pw = Round(RectWidth * s.xscale[w]);
    // The sign flip means a negative yscale, the default, gives a positive pixel height.
    const double ph = -Round(RectHeight * s.yscale[w]);
    const double left = px - std::trunc(pw / 2.0);
    const double top = py - std::trunc(ph / 2.0);
    const TRectF box{static_cast<float>(left), static_cast<float>(top),
                     static_cast<float>(left + pw), static_cast<float>(top + ph)};
    WantStroke(LineColor, DrawnLinetype(linetype));
    if (s.clipboard_on || OffSurface(std::min(left, left + pw), std::min(top, top + ph),
                                     std::max(left, left + pw), std::max(top, top + ph))) {
        return;
    }
    Canvas& c = Target();
    SendStroke(c, FStrokeColor, s.PenWidth(), FDash);
    // A non-zero fill gives a filled box with no outline call. A zero fill draws the outline only.
    if (FillColor != 0) {
        c.SetFill(FillColor);
        c.FillRect(box);
    } else {
        c.SetFill(0);
        c.DrawRect(box);
    }
}

// Places the box the same way as DrawRectangle and draws only the outline.
void TCadDraw::drawellipse(float center_x, float center_y, float EllipseWidth,
                           float EllipseHeight, TAlphaColor Color, int32_t linetype,
                           int32_t /*cdl_view*/)
{
    const TSettings& s = CadSettings;
    const int32_t w = std::clamp(s.current_plot_window, 1, 4);
    const double px = Round(center_x * s.xscale[w] + s.x_plot_origin[w]);
    const double py = Round(center_y * s.yscale[w] + s.y_plot_origin[w]);
    const double pw = Round(EllipseWidth * s.xscale[w]);
    const double ph = -Round(EllipseHeight * s.yscale[w]);
    const double left = px - std::trunc(pw / 2.0);
    const double top = py - std::trunc(ph / 2.0);
    WantStroke(Color, DrawnLinetype(linetype));
    if (s.clipboard_on || OffSurface(std::min(left, left + pw), std::min(top, top + ph),
                                     std::max(left, left + pw), std::max(top, top + ph))) {
        return;
    }
    Canvas& c = Target();
    SendStroke(c, FStrokeColor, s.PenWidth(), FDash);
    c.DrawEllipse({static_cast<float>(left), static_cast<float>(top),
                   static_cast<float>(left + pw), static_cast<float>(top + ph)});
}

// The image handle is passed to the canvas as it stands; the canvas implementation keeps the
// table that resolves it to a bitmap. A zero source rectangle stands for the whole image.
void TCadDraw::drawimage(float x, float Y, float ImageWidth, float ImageHeight, int64_t image)
{
    // The projected point is only used to skip images that lie far out.
    const TPointF p = WorldToPixel(x, Y, 0.0);
    if (std::fabs(p.x) > kFarPixel || std::fabs(p.y) > kFarPixel || CadSettings.clipboard_on) {
        return;
    }
    const int32_t w = std::clamp(CadSettings.current_plot_window, 1, 4);
    // Absolute values keep the size positive under the default negative yscale.
    const double iw = std::fabs(Round(ImageWidth * CadSettings.xscale[w]));
    const double ih = std::fabs(Round(ImageHeight * CadSettings.yscale[w]));
    Target().DrawBitmap(image, {}, {0.0f, 0.0f, static_cast<float>(iw), static_cast<float>(ih)});
}

// The body spans the world heights Top to Bottom; the wicks leave its middle height.
void TCadDraw::DrawCandle(float x, float CandleWidth, float Top, float Bottom, float TopWick,
                          float BottomWick, TAlphaColor Color)
{
    // Both wicks are ordinary solid lines, so they batch like any other line.
    const float mid = (Top + Bottom) / 2.0f;
    DrawLine2(x, mid, 0, x, mid + TopWick, 0, kWick, 1);
    DrawLine2(x, mid, 0, x, mid - BottomWick, 0, kWick, 1);
    // Only the two candle colours are kept; any other colour falls back to the current colour.
    const TAlphaColor body = (Color == kRed || Color == kGreen) ? Color : CadSettings.CurrentColor;
    const TPointF top = WorldToPixel(x, Top, 0);
    const TPointF bottom = WorldToPixel(x, Bottom, 0);
    // CandleWidth is measured in pixels around the projected x, not in world units.
    const float half = CandleWidth / 2.0f;
    const TRectF box{top.x - half, std::min(top.y, bottom.y), top.x + half,
                     std::max(top.y, bottom.y)};
    WantStroke(body, DrawnLinetype(CadSettings.current_linetype));
    if (CadSettings.clipboard_on || OffSurface(box.left, box.top, box.right, box.bottom)) {
        return;
    }
    Canvas& c = Target();
    SendStroke(c, FStrokeColor, CadSettings.PenWidth(), FDash);
    c.SetFill(body);
    c.FillRect(box);
    c.DrawRect(box);
}

// The Fill flag is ignored, and the points go to the target as given.
void TCadDraw::DrawPolygon(std::span<const TPointF> PolyPoints, bool /*Fill*/)
{
    Target().DrawPolygon(PolyPoints);
}

void TCadDraw::DrawAxis()
{
    const TSettings& s = CadSettings;
    const int32_t w = std::clamp(s.current_plot_window, 1, 4);
    // The half-length of each axis is the larger centre coordinate plus the view height. For
    // example, a centre of (30,-50) and a height of 10 give 60.
    const float c = static_cast<float>(
        std::max(std::fabs(s.screen_center_x[w]), std::fabs(s.screen_center_y[w])) +
        s.view_height[w]);
    BeginScene();
    DrawLine2(-c, 0, 0, c, 0, 0, kRed, 1);
    DrawLine2(0, -c, 0, 0, c, 0, kRed, 1);
    // The z axis only shows after the view rotation applied by WorldToPixel.
    DrawLine2(0, 0, -c, 0, 0, c, kRed, 1);
    EndScene();
}

// Layers outside 1 to 91 draw no elements, but the axis is still drawn when it is switched on.
void TCadDraw::DrawLayer(int32_t LayerNumber)
{
    if (LayerNumber >= 1 && LayerNumber <= 91) {
        ComputeRotation();
        BeginScene();
        for (const TElement& e : Elements) {
            if (!e.Deleted && e.Layer == LayerNumber) {
                DrawElementStyled(e, false);
            }
        }
        EndScene();
    }
    if (CadSettings.draw_axis_flag) {
        DrawAxis();
    }
}

// Returns the y where the next item on the page can start. With no printer or a zero width, it
// returns StartPoint.y truncated.
float TCadDraw::PrintCad(TPointF StartPoint, float scale)
{
    TSettings& s = CadSettings;
    if (!FPrinter || FWidth <= 0.0f) {
        return std::trunc(StartPoint.y);
    }
    PrinterCanvas& p = *FPrinter;
    const int32_t w = std::clamp(s.current_plot_window, 1, 4);
    s.print_on = true;
    // The printer gets a new stroke at the first shape, since the screen's sent state does not
    // apply to it.
    FStrokeSent = false;
    p.SetTitle(s.cdl_filename);
    const float pageWidth = p.PageWidth();
    p.SetStroke(kBlack, static_cast<float>(Round(pageWidth / 8.0) * 0.005), TDash::Solid);
    // Drawing units are scaled to the page. For example, a page 4800 wide over a width of 800
    // gives m=6, and a scale of 0.5 makes it 3.
    double m = pageWidth / FWidth;
    if (scale > 0.0f) {
        m *= scale;
    }
    // A start at or before the origin opens and closes a document here. Any other start draws into
    // the caller's document.
    const bool ownDocument = StartPoint.x + StartPoint.y <= 0.0f;
    if (ownDocument) {
        p.BeginDoc();
    }
    const double xs = s.xscale[w], ys = s.yscale[w];
    const float xo = s.x_plot_origin[w], yo = s.y_plot_origin[w];
    // The window's scale and origin are widened only for this pass and restored below, before
    // print_on is cleared.
    s.xscale[w] = xs * m;
    s.yscale[w] = ys * m;
    s.x_plot_origin[w] = static_cast<float>(StartPoint.x + Round(m * xo));
    s.y_plot_origin[w] = static_cast<float>(StartPoint.y + Round(m * yo));
    p.SetFont("ARIAL", 10);
    ComputeRotation();
    for (const TElement& e : Elements) {
        // Only points, lines and arcs on visible layers are printed.
        if (e.Deleted || !s.LayerVisible(e.Layer) ||
            (e.Etype != kPoint && e.Etype != kLine && e.Etype != kArc)) {
            continue;
        }
        // White is printed as black. Highlights 1, 2, 3 and 5 keep their highlight colours.
        TAlphaColor color = e.LineColor == kWhite ? kBlack : e.LineColor;
        if (e.Highlight == 1 || e.Highlight == 2 || e.Highlight == 3 || e.Highlight == 5) {
            color = HighlightColor(e);
        }
        const auto& c = e.Coord.v;
        const auto f = [](double v) { return static_cast<float>(v); };
        if (e.Etype == kPoint) {
            DrawPoint2(f(c[0]), f(c[1]), f(c[2]), color);
        } else if (e.Etype == kLine) {
            DrawLine2(f(c[0]), f(c[1]), f(c[2]), f(c[3]), f(c[4]), f(c[5]), color, e.linetype);
        } else {
            // Arcs always go through SegmentedArc here, which is what DrawArc2 does while
            // printing.
            SegmentedArc(c[0], c[1], c[2], c[3], c[4], c[5], color, e.linetype, e.view);
        }
    }
    if (ownDocument) {
        p.EndDoc();
    }
    // The result is the start plus the scaled height. For example, 0 plus 600 times 6 gives 3600.
    const float result = std::trunc(static_cast<float>(StartPoint.y + FHeight * m));
    s.xscale[w] = xs;
    s.yscale[w] = ys;
    s.x_plot_origin[w] = xo;
    s.y_plot_origin[w] = yo;
    s.print_on = false;
    FStrokeSent = false;
    return result;
}

// Prints the screen bitmap at the width of the page's shorter side, with the height following the
// screen's aspect ratio. For example, a side of 4000 on an 800x600 screen gives 4000x3000.
float TCadDraw::PrintBMP(TPointF StartPoint, float scale)
{
    if (!FPrinter || FWidth <= 0.0f) {
        return std::trunc(StartPoint.y);
    }
    PaintPending(); // the screen bitmap is printed as it would be shown
    PrinterCanvas& p = *FPrinter;
    const bool ownDocument = StartPoint.x + StartPoint.y <= 0.0f;
    try {
        if (ownDocument) {
            p.BeginDoc();
        }
        p.SetTitle(CadSettings.cdl_filename);
        const float side = std::min(p.PageWidth(), p.PageHeight());
        const float ratio = FHeight / FWidth;
        float dw = side;
        float dh = std::trunc(side * ratio);
        if (scale > 0.0f) {
            dw *= scale;
            dh *= scale;
        }
        p.DrawBitmap(kScreenBitmap, {0, 0, std::trunc(FWidth), std::trunc(FHeight)},
                     {StartPoint.x, StartPoint.y, StartPoint.x + dw, StartPoint.y + dh});
        if (ownDocument) {
            p.EndDoc();
        }
        return std::trunc(dh + StartPoint.y);
    } catch (...) {
        p.Abort();
        throw;
    }
}

} // namespace frustik
