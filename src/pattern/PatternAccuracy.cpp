// SPDX-License-Identifier: GPL-3.0-or-later
// How good a pattern developed from divided rims is: the chord error, the closure error,
// and the division count a chord tolerance asks for.
#include "pattern/PatternAccuracy.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "model/Evaluator.h"
#include "model/Units.h"
#include "model/PartJob.h"

namespace frustik {

namespace {

// Measures how closely a pattern developed from n rim points follows its true edges, and finds the
// division count a chord tolerance asks for. Each accuracy function develops the part at n and at
// 2n points and treats the finer edge's odd points as the true curve halfway along each coarse
// chord; the chord error is the largest gap between the two. The Divisions functions read the
// tolerance with ChordToleranceInches and bisect on the count with SmallestWithin. Finite turns
// any error that is not finite into 0.
double Finite(double v) { return std::isfinite(v) ? v : 0; }

// Perpendicular distance from p to the infinite line through a and b, as the cross product's size
// over the length of ab. For p = (0, 1), a = (0, 0), b = (2, 0): |0·0 − 1·2| / 2 = 1. When a and b
// coincide, the distance to a is used instead.
double DistanceToLine(const TDPoint& p, const TDPoint& a, const TDPoint& b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len = std::hypot(dx, dy);
    if (!(len > 0))
        return std::hypot(p.x - a.x, p.y - a.y);
    return std::fabs((p.x - a.x) * dy - (p.y - a.y) * dx) / len;
}

// An index at or past the end of the outline yields the closing point, so the last chord of an
// edge ends there.
TDPoint EdgePoint(const DevelopedEdge& e, size_t i) { return i < e.outline.size() ? e.outline[i] : e.last; }

// Smallest n in [3, max] with error(n) <= tol, by bisection on a count whose error falls
// as the count grows; the largest count when even that is not within the tolerance.
int SmallestWithin(double tol, const std::function<double(int)>& error)
{
    // Throughout the search error(hi) is within the tolerance and every count below lo is not.
    // About 12 halvings cover the 3 to 3600 range.
    int lo = 3, hi = kMaxToleranceDivisions;
    if (error(hi) > tol)
        return hi;
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (error(mid) <= tol)
            hi = mid;
        else
            lo = mid + 1;
    }
    return lo;
}

} // namespace

PatternAccuracy ModifiedConeAccuracy(const PartJob& ws, int n)
{
    PatternAccuracy a;
    const ModifiedConeEdges coarse = DevelopModifiedConeEdges(ws, n);
    const ModifiedConeEdges fine = DevelopModifiedConeEdges(ws, 2 * n);
    if (!coarse.ok || !fine.ok)
        return a;
    // Coarse points k and k+1 bound one chord, and fine point 2k+1 is the curve halfway along it.
    // Both the top and the bottom edge are checked.
    for (const auto& [c, f] : {std::pair{&coarse.top, &fine.top}, {&coarse.bottom, &fine.bottom}})
        for (size_t k = 0; k < c->outline.size(); ++k)
            a.chord = std::max(a.chord, DistanceToLine(EdgePoint(*f, 2 * k + 1), EdgePoint(*c, k),
                                                       EdgePoint(*c, k + 1)));
    a.chord = Finite(a.chord);
    // The apex is the origin of the development: the seam line runs from it through the
    // bottom edge's last point.
    a.closure = Finite(DistanceToLine(coarse.top.last, {0, 0, 0}, coarse.bottom.last));
    return a;
}

PatternAccuracy ModifiedCylinderAccuracy(const PartJob& ws, int n)
{
    PatternAccuracy a;
    const ModifiedCylinderEdges coarse = DevelopModifiedCylinderEdges(ws, n);
    const ModifiedCylinderEdges fine = DevelopModifiedCylinderEdges(ws, 2 * n);
    if (!coarse.ok || !fine.ok)
        return a;
    for (const auto& [c, f] : {std::pair{&coarse.top, &fine.top}, {&coarse.bottom, &fine.bottom}}) {
        // Only heights are compared. On the upright cylinder, fine point 2k+1 lies at the x midway
        // between coarse points k and k+1. For n = 4 and P = 8, coarse x values are −4 and −2 and
        // fine point 1 is at −3. The chord's height there is therefore the mean of its two ends'
        // heights.
        for (size_t k = 0; k + 1 < c->size() && 2 * k + 1 < f->size(); ++k) {
            const double mid = ((*c)[k].y + (*c)[k + 1].y) / 2;
            a.chord = std::max(a.chord, std::fabs((*f)[2 * k + 1].y - mid));
        }
        // The first and last points are both rim point 0, so this compares the two heights the
        // seam joins.
        a.closure = std::max(a.closure, std::fabs(c->back().y - c->front().y));
    }
    a.chord = Finite(a.chord);
    a.closure = Finite(a.closure);
    return a;
}

PatternAccuracy SquareToRoundAccuracy(const PartJob& ws, const SquarePatternTrace& trace)
{
    PatternAccuracy a;
    // The top circle has 16 to 40 points. Its chord height is r(1 − cos(π/n)). For n = 16 and a
    // diameter of 10: 5 × (1 − 0.98079) ≈ 0.096.
    const int n = 4 * std::clamp(ws.Cone.BendsPerCorner, 4, 10);
    a.chord = Finite(ws.Cone.SquareTopDiameter / 2.0 * (1 - std::cos(3.14159265358979323846 / n)));
    // Compares the lengths of the first and the last seam lines. Each runs from a corner-to-top
    // line's top end to the nearest bottom-rectangle end.
    if (!trace.cornerToTop.empty() && !trace.bottom.empty()) {
        const TDPoint& t0 = trace.cornerToTop.front().b;
        const TDPoint& s0 = trace.bottom.front().a;
        const TDPoint& t1 = trace.cornerToTop.back().b;
        const TDPoint& s1 = trace.bottom.back().b;
        a.closure = Finite(std::fabs(std::hypot(t1.x - s1.x, t1.y - s1.y) -
                                     std::hypot(t0.x - s0.x, t0.y - s0.y)));
    }
    return a;
}

double ChordToleranceInches(const PartJob& ws)
{
    const std::string& text = ws.Form.ChordTolerance.text;
    if (text.empty())
        return 0;
    std::string t = text;
    // A decimal comma is accepted: "1,5" is evaluated as "1.5".
    std::replace(t.begin(), t.end(), ',', '.');
    const EvalResult r = Evaluate(t);
    if (!IsNumber(r.code) || !std::isfinite(r.value) || !(r.value > 0))
        return 0;
    return ToInches(ws, static_cast<float>(r.value));
}

int ModifiedConeDivisions(const PartJob& ws, int classic)
{
    const double tol = ChordToleranceInches(ws);
    if (!(tol > 0))
        return classic;
    // Each probe develops the part twice, so a tolerance costs about 13 probes.
    return SmallestWithin(tol, [&ws](int n) { return ModifiedConeAccuracy(ws, n).chord; });
}

int ModifiedCylinderDivisions(const PartJob& ws, int classic)
{
    const double tol = ChordToleranceInches(ws);
    if (!(tol > 0))
        return classic;
    return SmallestWithin(tol, [&ws](int n) { return ModifiedCylinderAccuracy(ws, n).chord; });
}

} // namespace frustik
