// SPDX-License-Identifier: GPL-3.0-or-later
// The area of a developed blank: the closed outline with its overlap tabs.
#include "pattern/BlankArea.h"

#include <cmath>

#include "model/PartJob.h"
#include "pattern/ModifiedDevelopers.h"

namespace frustik {

namespace {

// AngleA is in degrees; this turns it into radians for the sector formula.
constexpr double kRadPerDeg = 3.14159265358979323846 / 180;

double Distance(const TDPoint& a, const TDPoint& b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Returns v only when it is finite and positive, else 0, so a failed or degenerate development
// reports no area instead of NaN, infinity or a negative value.
double Finite(double v) { return std::isfinite(v) && v > 0 ? v : 0; }

} // namespace

// Uses the shoelace sum of the cross products of consecutive vertices, wrapping to the first point
// through the modulo. Taking the absolute value makes either winding order give the same result.
// For the square (0,0),(1,0),(1,1),(0,1) the terms are 0, 1, 1 and 0, so twice is 2 and the area
// is 1.
double PolygonArea(const std::vector<TDPoint>& points)
{
    const size_t n = points.size();
    if (n < 3)
        return 0;
    double twice = 0;
    for (size_t i = 0; i < n; ++i) {
        const TDPoint& a = points[i];
        const TDPoint& b = points[(i + 1) % n];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::fabs(twice) / 2;
}

double RegularConeBlankArea(const PartJob& ws)
{
    const ConeSolution& s = ws.Solution;
    const double R = s.LargeRadius, r = s.SmallRadius;
    // Annular sector of angle AngleA between the two radii. For example AngleA 180, R 2 and r 1
    // give pi/2 * 3, about 4.71.
    const double sector = s.AngleA * kRadPerDeg / 2 * (R * R - r * r);
    // One tab of half the overlap outside each straight edge, as long as the edge.
    const double tabs = ws.Cone.HalfOverlap > 0 ? 2.0 * ws.Cone.HalfOverlap * (R - r) : 0;
    return Finite(sector + tabs);
}

double CylinderBlankArea(const PartJob& ws)
{
    // A rectangle as wide as the developed circumference plus a tab on each side, times the
    // height. For example w 10, h 5 and half overlap 0.25 give 10.5 * 5 = 52.5.
    const double w = ws.Solution.WidthX, h = ws.Cone.Height;
    const double ov = ws.Cone.HalfOverlap > 0 ? ws.Cone.HalfOverlap : 0;
    return Finite((w + 2 * ov) * h);
}

double ModifiedConeBlankArea(const PartJob& ws)
{
    const ModifiedConeEdges e = DevelopModifiedConeEdges(ws, ModifiedConePointCount(ws));
    // A development that fails gives no area.
    if (!e.ok)
        return 0;
    // Bottom edge forward, across to the top edge's end, then the top edge backward. The polygon's
    // wrap from the top's first point to the bottom's first point is the other seam edge.
    std::vector<TDPoint> poly(e.bottom.outline.begin(), e.bottom.outline.end());
    poly.push_back(e.bottom.last);
    poly.push_back(e.top.last);
    poly.insert(poly.end(), e.top.outline.rbegin(), e.top.outline.rend());
    double tabs = 0;
    // Each tab is half the overlap wide and as long as its seam edge, the straight line between
    // the edges' matching ends.
    if (ws.Cone.HalfOverlap > 0)
        tabs = ws.Cone.HalfOverlap * (Distance(e.top.first, e.bottom.first) +
                                      Distance(e.top.last, e.bottom.last));
    return Finite(PolygonArea(poly) + tabs);
}

double ModifiedCylinderBlankArea(const PartJob& ws)
{
    int n = ws.State.CircleDivisions;
    // A division count outside 3 to 3600 falls back to 40 points, so a bad setting still yields an
    // area.
    if (n < 3 || n > 3600)
        n = 40;
    const ModifiedCylinderEdges e = DevelopModifiedCylinderEdges(ws, n);
    if (!e.ok || e.top.size() < 2 || e.bottom.size() < 2)
        return 0;
    std::vector<TDPoint> poly(e.bottom.begin(), e.bottom.end());
    poly.insert(poly.end(), e.top.rbegin(), e.top.rend());
    double tabs = 0;
    if (ws.Cone.HalfOverlap > 0)
        tabs = ws.Cone.HalfOverlap * (Distance(e.top.front(), e.bottom.front()) +
                                      Distance(e.top.back(), e.bottom.back()));
    return Finite(PolygonArea(poly) + tabs);
}

double SquareToRoundBlankArea(const SquarePatternTrace& trace)
{
    // Without a bottom edge or top lines there is no outline to measure.
    if (trace.bottom.empty() || trace.cornerToTop.empty())
        return 0;
    // Along the bottom edge piece by piece, then back along the top points in reverse;
    // the seam lines close the outline.
    std::vector<TDPoint> poly{trace.bottom.front().a};
    for (const auto& s : trace.bottom)
        poly.push_back(s.b);
    std::vector<TDPoint> top;
    for (const auto& s : trace.cornerToTop) {
        const TDPoint& t = s.b; // every corner-to-top line ends at its top point
        // Neighbouring corner-to-top lines can share a top point; only consecutive repeats within
        // 1e-9 are dropped.
        if (top.empty() || Distance(top.back(), t) > 1e-9)
            top.push_back(t);
    }
    poly.insert(poly.end(), top.rbegin(), top.rend());
    return Finite(PolygonArea(poly));
}

} // namespace frustik
