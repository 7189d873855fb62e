// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing helpers shared by the flat-pattern developers.
#include "pattern/PatternDraw.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/PartJob.h"
#include "pattern/DimensionFile.h"

namespace frustik {

// Drawing helpers shared by the flat-pattern developers. Every stroke goes through
// DrawPatternLine, which sets the chosen view's colour and adds a line on its current layer, so
// callers choose the layer first. View 2 selects the sheet view CadDraw2, and any other number
// selects the flat-pattern view CadDraw1. Arrowheads and letter glyphs take their size from the
// outline-layer elements already in CadDraw1, so they follow the pattern's outline.
// ZoomPatternView recomputes the flat view's extents before zooming, while DrawExtentsBox reads
// the min and max values held in that view's settings.
TCadDraw& PatternView(PartJob& ws, int view)
{
    return view == 2 ? ws.CadDraw2 : ws.CadDraw1;
}

// The colour stays set on the view after the call.
void DrawPatternLine(PartJob& ws, TAlphaColor colour, int view, double x1, double y1, double x2,
                     double y2)
{
    TCadDraw& cad = PatternView(ws, view);
    cad.CadSettings.CurrentColor = colour;
    cad.MakeLine(x1, y1, 0, x2, y2, 0);
}

// The layer and colour are also left set on the view after the call.
void DrawPatternArc(PartJob& ws, int32_t layer, TAlphaColor colour, int view, double cx,
                    double cy, double startAngle, double endAngle, double radius)
{
    TCadDraw& cad = PatternView(ws, view);
    cad.CadSettings.current_layer = layer;
    cad.CadSettings.CurrentColor = colour;
    cad.MakeArc(1, cx, cy, 0, radius, startAngle, endAngle);
}

int DrawChordArc(PartJob& ws, TAlphaColor colour, int view, double startAngle, double endAngle,
                 double radius)
{
    if (!std::isfinite(startAngle) || !std::isfinite(endAngle) || !std::isfinite(radius))
        return 0;
    // The chord count is the arc length over 0.2, rounded. For a length of 1.0 that gives 5
    // chords. For 0.5, 2.5 rounds to 2. For 0.05, 0.25 rounds to 0, so nothing is drawn and 0 is
    // returned.
    const double length = ws.CadCalc1.GetArcLength(radius, startAngle, endAngle);
    // Halves round to even, like every whole-number rounding of the program.
    const double wanted = std::nearbyint(length / 0.2);
    if (!(wanted > 0)) return 0;
    // Beyond the cap the chords grow longer than 0.2 instead of the drawing growing without end.
    const int n = static_cast<int>(std::min(wanted, static_cast<double>(kMaxChordSegments)));
    const double step = (endAngle - startAngle) / n;
    const TDArc circle{{0, 0, 0}, radius, 0, 0};
    auto point = [&ws, &circle](double angle, float& x, float& y) {
        TDPoint p;
        ws.CadCalc1.PointArcAngle(circle, angle, p);
        x = static_cast<float>(p.x);
        y = static_cast<float>(p.y);
    };
    // Each chord starts where the previous one ended, so the chords join into one polyline. Points
    // are narrowed to float before they are drawn.
    float px = 0, py = 0;
    point(startAngle, px, py);
    for (int i = 1; i <= n; ++i) {
        float qx = 0, qy = 0;
        point(startAngle + i * step, qx, qy);
        DrawPatternLine(ws, colour, view, px, py, qx, qy);
        px = qx;
        py = qy;
    }
    return n;
}

namespace {

// An eighth of the smaller side of the outline drawn so far: the arrows and letters follow
// the pattern being drawn, not the box of the one before it (which a first calculation
// does not have, and which drew them as dots).
constexpr double kDegToRad = 3.14159265358979323846 / 180;

// Only lines and arcs on the outline layer of CadDraw1 that are not deleted count toward the size.
// For an outline of 40 by 12 the glyph size is 1.5.
double GlyphSize(PartJob& ws)
{
    constexpr double kBig = std::numeric_limits<double>::max();
    double minX = kBig, minY = kBig, maxX = -kBig, maxY = -kBig;
    auto include = [&](double x, double y) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    };
    for (const TElement& e : ws.CadDraw1.Elements) {
        if (e.Deleted || e.Layer != kLayerOutline)
            continue;
        const auto& c = e.Coord.v;
        if (e.Etype == kLine) {
            include(c[0], c[1]);
            include(c[3], c[4]);
        } else if (e.Etype == kArc) {
            // The end points and every quarter point the arc passes.
            const double r = c[3], a0 = c[4], a1 = c[5];
            auto at = [&](double deg) {
                include(c[0] + r * std::cos(deg * kDegToRad), c[1] + r * std::sin(deg * kDegToRad));
            };
            at(a0);
            at(a1);
            // Angles are in degrees, and the loop starts at the first multiple of 90 at or above
            // a0. For a0 = 30 and a1 = 200 it adds 90 and 180. When a1 is below a0, only the end
            // points count. The 720 limit bounds the loop on very long spans.
            for (double q = std::ceil(a0 / 90) * 90; q < a1 && q - a0 < 720; q += 90)
                at(q);
        }
    }
    const double w = maxX - minX, h = maxY - minY;
    if (std::isfinite(w) && std::isfinite(h) && w > 0 && h > 0)
        return std::min(w, h) / 8.0;
    // With no outline, or one that is flat in either direction (a single line, say), the size
    // falls back to the recorded pattern width and height.
    return std::min(ws.Solution.WidthX, ws.Solution.HeightY) / 8.0f;
}

} // namespace

// The two arms start s away on either side and slant back to the tip. For kind 1 the arms start
// below the tip, so the head points up. A kind outside 1 to 4 draws nothing, but the layer has
// already changed.
void DrawArrowHead(PartJob& ws, int kind, double x, double y)
{
    ws.CadDraw1.CadSettings.current_layer = kLayerArrows;
    const double s = GlyphSize(ws);
    double ax = 0, ay = 0, bx = 0, by = 0;
    switch (kind) {
    case 1: ax = x + s; ay = y - s; bx = x - s; by = y - s; break;
    case 2: ax = x + s; ay = y + s; bx = x - s; by = y + s; break;
    case 3: ax = x - s; ay = y - s; bx = x - s; by = y + s; break;
    case 4: ax = x + s; ay = y - s; bx = x + s; by = y + s; break;
    default: return;
    }
    DrawPatternLine(ws, kColorAqua, 1, ax, ay, x, y);
    DrawPatternLine(ws, kColorAqua, 1, bx, by, x, y);
}

// Draws on the view's current layer, in a 2s square. Any other letter draws nothing.
void DrawLabelGlyph(PartJob& ws, const std::string& letter, double x, double y)
{
    const double s = GlyphSize(ws);
    if (letter == "X") {
        DrawPatternLine(ws, kColorAqua, 1, x + s, y + s, x - s, y - s);
        DrawPatternLine(ws, kColorAqua, 1, x - s, y + s, x + s, y - s);
    } else if (letter == "Y") {
        DrawPatternLine(ws, kColorAqua, 1, x + s, y + s, x, y);
        DrawPatternLine(ws, kColorAqua, 1, x - s, y + s, x, y);
        DrawPatternLine(ws, kColorAqua, 1, x, y, x, y - s);
    } else if (letter == "A") {
        DrawPatternLine(ws, kColorAqua, 1, x + s, y - s, x, y + s);
        DrawPatternLine(ws, kColorAqua, 1, x - s, y - s, x, y + s);
        DrawPatternLine(ws, kColorAqua, 1, x + s / 2, y, x - s / 2, y);
    }
}

void LabelTrueLength(PartJob& ws, double x1, double y1, double x2, double y2, float inches)
{
    const double x = (x1 + x2) / 2, y = (y1 + y2) / 2;
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(inches))
        return;
    // The layer and colour are restored afterwards, because callers such as the cylinder developer
    // go on drawing white outline lines on layer 1.
    TSettings& st = ws.CadDraw1.CadSettings;
    const int32_t layer = st.current_layer;
    const TAlphaColor colour = st.CurrentColor;
    st.current_layer = kLayerArrows;
    st.CurrentColor = kColorAqua;
    ws.CadDraw1.MakeText(x, y, DimensionListing(ws).Length(inches));
    st.current_layer = layer;
    st.CurrentColor = colour;
}

void DrawExtentsBox(PartJob& ws)
{
    TSettings& st = ws.CadDraw1.CadSettings;
    st.current_layer = kLayerExtents;
    const double x1 = st.min_x, y1 = st.min_y, x2 = st.max_x, y2 = st.max_y;
    DrawPatternLine(ws, kColorGrey, 1, x1, y1, x2, y1);
    DrawPatternLine(ws, kColorGrey, 1, x2, y1, x2, y2);
    DrawPatternLine(ws, kColorGrey, 1, x2, y2, x1, y2);
    DrawPatternLine(ws, kColorGrey, 1, x1, y2, x1, y1);
    // The recorded width and height are replaced by the box's size. The layer stays at 8.
    ws.Solution.WidthX = static_cast<float>(std::fabs(x2 - x1));
    ws.Solution.HeightY = static_cast<float>(std::fabs(y2 - y1));
}

void ZoomPatternView(PartJob& ws, int view)
{
    // Only view 1 recomputes its extents. Any view number other than 1 or 2 does nothing.
    if (view == 1) {
        ws.CadDraw1.SetExtents();
        ws.CadDraw1.ZoomAll();
    } else if (view == 2) {
        ws.CadDraw2.ZoomAll();
    }
}

} // namespace frustik
