// SPDX-License-Identifier: GPL-3.0-or-later
// The flat pattern of a right circular cone frustum: an annular sector with its marks.
#include <cmath>

#include "model/PartJob.h"
#include "pattern/Developers.h"
#include "pattern/PatternDraw.h"
#include "pattern/PatternMarks.h"

namespace frustik {

namespace {

// Divides degrees to give radians for std::cos and std::sin in ComputeCorners.
constexpr float kDegreesPerRadian = 57.2957795131f;

// The ends of the two arcs on the right-hand edge; the left edge mirrors them.
struct SectorCorners {
    float xo = 0, yo = 0; // large arc
    float xi = 0, yi = 0; // small arc
};

// Clears the view and checks the sector; false (after the message) when it cannot be drawn.
bool StartRegularCone(PartJob& ws)
{
    // The view is cleared before the checks, so a refused sector leaves it empty instead of
    // showing the last part.
    ws.CadDraw1.Clear();
    ws.Form.RegularDataDisplay.visible = false;
    const float bigR = ws.Solution.LargeRadius, r = ws.Solution.SmallRadius;
    const float a = ws.Solution.AngleA;
    // Non-finite values fail these tests too, so nothing unbounded reaches the drawing.
    if (!(bigR > r) || !std::isfinite(bigR) || !std::isfinite(r)) {
        ws.ui.ShowMessageBox("Error: Small radius is larger than big radius", "", MessageKind::WarningOk);
        return false;
    }
    // The flat angle must be at least 1 degree; a NaN angle fails the first test because every
    // comparison with NaN is false.
    if (!(a >= 1) || !std::isfinite(a)) {
        ws.ui.ShowMessageBox("Error: Flat angle is less than 1 degree", "", MessageKind::WarningOk);
        return false;
    }
    return true;
}

SectorCorners ComputeCorners(PartJob& ws)
{
    const ConeSolution& s = ws.Solution;
    // e is the right-hand edge's angle in radians; the sector spans 90 ± a/2 degrees about the y
    // axis. For example, a = 120 gives e = 30°, so LargeRadius 10 gives xo = 8.66, yo = 5 and
    // OuterChord = 17.32.
    const float e = (90.0f - s.AngleA / 2.0f) / kDegreesPerRadian;
    SectorCorners c;
    c.xo = s.LargeRadius * std::cos(e);
    c.yo = s.LargeRadius * std::sin(e);
    c.xi = s.SmallRadius * std::cos(e);
    c.yi = s.SmallRadius * std::sin(e);
    // The sector is symmetric about the y axis, so each chord is twice its corner's x.
    ws.Solution.InnerChord = 2 * c.xi;
    ws.Solution.OuterChord = 2 * c.xo;
    return c;
}

void DrawEdges(PartJob& ws, const SectorCorners& c)
{
    DrawPatternLine(ws, kColorWhite, 1, c.xo, c.yo, c.xi, c.yi);
    DrawPatternLine(ws, kColorWhite, 1, -c.xo, c.yo, -c.xi, c.yi);
}

// Draws the overlap tabs; from here on their ends stand for the sector's corners.
void DrawOverlap(PartJob& ws, SectorCorners& c)
{
    // With no overlap (zero, negative or NaN), the corners stay at the plain sector's ends.
    if (!(ws.Cone.HalfOverlap > 0)) return;
    ConeSolution& s = ws.Solution;
    const TDPoint& p = s.OverlapLineStart;
    const TDPoint& q = s.OverlapLineEnd;
    ws.CadDraw1.CadSettings.current_layer = kLayerOverlap;
    DrawPatternLine(ws, kColorRed, 1, p.x, p.y, q.x, q.y);
    DrawPatternLine(ws, kColorRed, 1, -p.x, p.y, -q.x, q.y);
    // The corners move to the tab ends, so the height and width dimensions drawn next measure the
    // part with its overlap.
    c.xo = static_cast<float>(p.x);
    c.yo = static_cast<float>(p.y);
    c.xi = static_cast<float>(q.x);
    c.yi = static_cast<float>(q.y);
    s.InnerChordWithOverlap = 2 * c.xi;
    s.OuterChordWithOverlap = 2 * c.xo;
    // Up to 180 degrees the sector is widest at its outer corners and lowest at an inner corner.
    // Past 180 it crosses the x axis on both sides, so its width is the full diameter 2R, and its
    // height runs down to the outer corner, where yo is negative.
    if (s.AngleA <= 180) {
        s.WidthXWithOverlap = 2 * c.xo;
        s.HeightYWithOverlap = s.LargeRadius - std::fabs(c.yi);
    } else {
        s.WidthXWithOverlap = 2 * s.LargeRadius;
        s.HeightYWithOverlap = std::fabs(c.yo) + s.LargeRadius;
    }
}

// Sizes the flat-pattern view to the cone before the zoom step refits it.
void SetViewHeight(PartJob& ws)
{
    TSettings& st = ws.CadDraw1.CadSettings;
    // A current_view outside 1..4 falls back to view 1, which keeps the view_height index in
    // range.
    const size_t view = st.current_view >= 1 && st.current_view <= 4 ? size_t(st.current_view) : 1;
    st.view_height[view] = ws.Solution.LargeRadius / 2;
    ws.CadDraw1.SetScale(-1);
}

void HeightDimension(PartJob& ws, const SectorCorners& c)
{
    ConeSolution& s = ws.Solution;
    const float bigR = s.LargeRadius;
    ws.CadDraw1.CadSettings.current_layer = kLayerDimensions;
    auto line = [&ws](double x1, double y1, double x2, double y2) {
        DrawPatternLine(ws, kColorAqua, 1, x1, y1, x2, y2);
    };
    if (s.AngleA > 180) {
        // m is halfway between yo and R; both extension lines stop R/8 short of it to leave a gap
        // for the "Y" label.
        const float m = bigR - (bigR - c.yo) / 2;
        const double x = c.xo + 1.3 * bigR;
        line(c.xo, c.yo, c.xo + 1.4 * bigR, c.yo);
        line(0, bigR, c.xo + 1.4 * bigR, bigR);
        line(x, c.yo, x, m - bigR / 8);
        line(x, bigR, x, m + bigR / 8);
        SetViewHeight(ws);
        DrawArrowHead(ws, 1, x, bigR);
        DrawArrowHead(ws, 2, x, c.yo);
        // Measured from the outer corner, which lies below the x axis here, up to the top of the
        // large arc.
        s.HeightY = std::fabs(c.yo) + bigR;
        DrawLabelGlyph(ws, "Y", x, m);
    } else {
        // Here the inner corner is the sector's lowest point; each dimension line covers a quarter
        // of the height from its end.
        const double x = 1.4 * c.xo;
        line(c.xi, c.yi, 1.5 * c.xo, c.yi);
        line(0, bigR, 1.5 * c.xo, bigR);
        line(x, bigR, x, bigR - (bigR - c.yi) / 4);
        line(x, c.yi, x, c.yi + (bigR - c.yi) / 4);
        SetViewHeight(ws);
        DrawArrowHead(ws, 1, x, bigR);
        DrawArrowHead(ws, 2, x, c.yi);
        s.HeightY = bigR - c.yi;
        DrawLabelGlyph(ws, "Y", x, c.yi + (bigR - c.yi) / 2);
    }
}

void WidthDimension(PartJob& ws, const SectorCorners& c)
{
    const float bigR = ws.Solution.LargeRadius;
    auto line = [&ws](double x1, double y1, double x2, double y2) {
        DrawPatternLine(ws, kColorAqua, 1, x1, y1, x2, y2);
    };
    if (ws.Solution.AngleA > 180) {
        // Past 180 degrees the width is the full diameter, so the arrows sit at ±R on the x axis.
        line(bigR, 0, bigR - bigR / 1.3, 0);
        line(-bigR, 0, bigR / 1.3 - bigR, 0);
        DrawArrowHead(ws, 3, bigR, 0);
        DrawArrowHead(ws, 4, -bigR, 0);
        DrawLabelGlyph(ws, "X", 0, 0);
    } else {
        // The width line sits below the outer corners by the sector's height, R − yi.
        const float yX = c.yo - (bigR - c.yi);
        line(-c.xo, c.yo, -c.xo, yX);
        line(c.xo, c.yo, c.xo, yX);
        line(-c.xo, yX, -c.xo + c.xo / 3, yX);
        line(c.xo, yX, c.xo - c.xo / 3, yX);
        DrawArrowHead(ws, 3, c.xo, yX);
        DrawArrowHead(ws, 4, -c.xo, yX);
        DrawLabelGlyph(ws, "X", 0, yX);
    }
}

void AngleMark(PartJob& ws)
{
    const ConeSolution& s = ws.Solution;
    const float a = s.AngleA;
    // The angle arcs run at the mid radius between the two arcs; each stops 5 degrees short of 90
    // to leave room for the "A" label.
    const float mid = s.SmallRadius + (s.LargeRadius - s.SmallRadius) / 2;
    DrawPatternArc(ws, kLayerDimensions, kColorLightGreen, 1, 0, 0, 90 - a / 2, 85, mid);
    DrawPatternArc(ws, kLayerDimensions, kColorLightGreen, 1, 0, 0, 95, 90 + a / 2, mid);
    DrawLabelGlyph(ws, "A", 0, mid);
}

} // namespace

void DevelopRegularCone(PartJob& ws)
{
    if (!StartRegularCone(ws)) return;
    SectorCorners c = ComputeCorners(ws);
    const ConeSolution& s = ws.Solution;
    const float a = s.AngleA;
    // The edges are drawn from the plain corners before DrawOverlap can move them. The dimensions
    // come after it, so they use the moved corners.
    DrawPatternArc(ws, kLayerOutline, kColorWhite, 1, 0, 0, 90 - a / 2, 90 + a / 2, s.LargeRadius);
    DrawPatternArc(ws, kLayerOutline, kColorWhite, 1, 0, 0, 90 - a / 2, 90 + a / 2, s.SmallRadius);
    DrawEdges(ws, c);
    // No outlines are passed, so on a regular cone the marks are radial lines at pattern angles.
    MarkSeamBendsSideCuts(ws);
    DrawOverlap(ws, c);
    HeightDimension(ws, c);
    WidthDimension(ws, c);
    AngleMark(ws);
    ZoomPatternView(ws, 1);
}

void DevelopRegularConeForPrint(PartJob& ws)
{
    if (!StartRegularCone(ws)) return;
    SectorCorners c = ComputeCorners(ws);
    ConeSolution& s = ws.Solution;
    const float a = s.AngleA;
    // The print layout sets the outline layer itself, draws its arcs through DrawChordArc, and
    // draws an extents box instead of dimensions.
    ws.CadDraw1.CadSettings.current_layer = kLayerOutline;
    DrawChordArc(ws, kColorWhite, 1, 90 - a / 2, 90 + a / 2, s.LargeRadius);
    DrawChordArc(ws, kColorWhite, 1, 90 - a / 2, 90 + a / 2, s.SmallRadius);
    DrawEdges(ws, c);
    MarkSeamBendsSideCuts(ws);
    DrawOverlap(ws, c);
    SetViewHeight(ws);
    // This is the same height HeightDimension records; c already holds the tab ends when there is
    // an overlap.
    s.HeightY = a <= 180 ? s.LargeRadius - c.yi : s.LargeRadius + std::fabs(c.yo);
    ws.CadDraw1.SetExtents();
    DrawExtentsBox(ws);
    ZoomPatternView(ws, 1);
}

} // namespace frustik
