// SPDX-License-Identifier: GPL-3.0-or-later
// TCadCalc on CAD elements: closest points, conversions and point-in-chain tests.
#include "drawing/CadCalc.h"

#include <algorithm>

#include "drawing/CadDraw.h"

namespace frustik {

namespace {

// Even-odd crossing of the ray from p towards +X with the segment a-b.
bool RayCrosses(const TDPoint& p, const TDPoint& a, const TDPoint& b)
{
    // The band is open below and closed above, so a vertex shared by two segments is counted once.
    // A horizontal segment, with low equal to high, never crosses.
    const double low = std::min(a.y, b.y);
    const double high = std::max(a.y, b.y);
    if (!(p.y > low && p.y <= high) || p.x > std::max(a.x, b.x))
        return false;
    // A vertical segment inside the band crosses, since the check above already put p at or left
    // of it.
    if (a.x == b.x)
        return true;
    // Compares p.x with the segment's x at height p.y; b.y differs from a.y here because the band
    // is not empty. Example: a (0,0), b (2,2) and p (0,1) give x 1, and 0 <= 1 counts a crossing.
    return p.x <= a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
}

} // namespace

// Coordinates 1 to 3 are the point; lines and arcs start with the same layout.
TDPoint TCadCalc::PointFromElement(const TElement& E) const
{
    return {E.Coord[1], E.Coord[2], E.Coord[3]};
}

TDLine TCadCalc::LineFromElement(const TElement& E) const
{
    return {{E.Coord[1], E.Coord[2], E.Coord[3]}, {E.Coord[4], E.Coord[5], E.Coord[6]}};
}

// The centre comes from coordinates 1 to 3, and coordinates 4 to 6 fill the arc's remaining fields
// in order.
TDArc TCadCalc::ArcFromElement(const TElement& E) const
{
    return {{E.Coord[1], E.Coord[2], E.Coord[3]}, E.Coord[4], E.Coord[5], E.Coord[6]};
}

// Returns 1 whatever the element kind.
int TCadCalc::GetClosestPoint(const TElement& E, TDPoint PickPoint, TDPoint& Point1) const
{
    switch (E.Etype) {
    case kPoint:
        Point1 = PointFromElement(E);
        break;
    case kLine:
        GetClosestPointLine(LineFromElement(E), PickPoint, Point1);
        break;
    case kArc:
        GetClosestPointArc(ArcFromElement(E), PickPoint, Point1);
        break;
    default: // Point1 is left as it was: no other kind has a closest point
        break;
    }
    return 1;
}

int TCadCalc::GetClosestEndPoint(const TElement& E, TDPoint PickPoint, TDPoint& Point1) const
{
    switch (E.Etype) {
    case kPoint:
        Point1 = PointFromElement(E);
        break;
    case kLine: {
        const TDLine line = LineFromElement(E);
        TDPoint foot = PickPoint;
        FootOnLine(line, PickPoint, foot);
        // The end nearer the foot of the perpendicular from PickPoint wins; on a tie Point2 is
        // taken.
        const TDPoint& end = Distance2Points(line.Point1, foot) < Distance2Points(line.Point2, foot)
                                 ? line.Point1
                                 : line.Point2;
        // The result gets z 0, while the arc case below keeps the centre's z.
        Point1 = {end.x, end.y, 0};
        break;
    }
    case kArc: {
        const TDArc arc = ArcFromElement(E);
        TDPoint onCircle, start = arc.Center, end = arc.Center;
        GetClosestPointArc(arc, PickPoint, onCircle);
        GetArcEndPoints(arc, start, end);
        // Ends are compared with the pick point's projection onto the circle, not with the pick
        // point itself; a tie takes the end point.
        const TDPoint& near =
            Distance2Points(start, onCircle) < Distance2Points(end, onCircle) ? start : end;
        Point1 = {near.x, near.y, arc.Center.z};
        break;
    }
    default: // Point1 is left as it was: no other kind has an end point
        break;
    }
    return 1;
}

bool TCadCalc::PointInsideChain(TDPoint InsidePoint, std::span<const TElement> Chain) const
{
    if (Chain.empty())
        return false;
    // A chain of one arc is taken as a full circle where only points strictly closer than the
    // radius count: with centre (0,0) and radius 5, the point (3,4) is outside.
    if (Chain.size() == 1 && Chain[0].Etype == kArc) {
        const TDArc arc = ArcFromElement(Chain[0]);
        return Distance2Points(InsidePoint, arc.Center) < arc.r;
    }
    // Even-odd rule: each crossing of the ray towards +X flips the result, and kinds other than
    // line and arc add nothing.
    bool inside = false;
    for (const TElement& e : Chain) {
        if (e.Etype == kLine) {
            const TDLine line = LineFromElement(e);
            inside ^= RayCrosses(InsidePoint, line.Point1, line.Point2);
        } else if (e.Etype == kArc) {
            const TDArc arc = ArcFromElement(e);
            TDPoint start = arc.Center, end = arc.Center;
            GetArcEndPoints(arc, start, end);
            const TDPoint mid = MidArc(arc);
            inside ^= RayCrosses(InsidePoint, start, mid);
            inside ^= RayCrosses(InsidePoint, mid, end);
        }
    }
    return inside;
}

// Walks the inner chain from InsideStart, moving each time to the end of the line or arc that is
// farther from the last point, and requires that end to be inside OutsideChain. Arcs must also
// have their midpoint inside. The first point outside gives false, and InsideStart itself is never
// tested.
bool TCadCalc::ChainInsideChain(TDPoint InsideStart, std::span<const TElement> InsideChain,
                                std::span<const TElement> OutsideChain) const
{
    if (InsideChain.empty() || OutsideChain.empty())
        return false;
    TDPoint current = InsideStart;
    // Of two ends, the one farther from current becomes the next point; on a tie b is taken.
    const auto farther = [&](const TDPoint& a, const TDPoint& b) {
        return Distance2Points(current, a) > Distance2Points(current, b) ? a : b;
    };
    for (const TElement& e : InsideChain) {
        if (e.Etype == kLine) {
            const TDLine line = LineFromElement(e);
            current = farther(line.Point1, line.Point2);
        } else if (e.Etype == kArc) {
            const TDArc arc = ArcFromElement(e);
            if (!PointInsideChain(MidArc(arc), OutsideChain))
                return false;
            TDPoint start = arc.Center, end = arc.Center;
            GetArcEndPoints(arc, start, end);
            current = farther(start, end);
        } else {
            continue;
        }
        if (!PointInsideChain(current, OutsideChain))
            return false;
    }
    return true;
}

namespace {
std::span<const TElement> ItemsOf(const TElementChain& chain)
{
    // From a pointer and a count: not every standard library builds a span from iterators.
    const TElement* first = chain.size() ? &*chain.begin() : nullptr;
    return {first, chain.size()};
}
} // namespace

bool TCadCalc::PointInsideChain(TDPoint InsidePoint, const TElementChain& Chain) const
{
    return PointInsideChain(InsidePoint, ItemsOf(Chain));
}

bool TCadCalc::ChainInsideChain(const TElementChain& InsideChain,
                                const TElementChain& OutsideChain) const
{
    // The inner chain starts from its own ChainStartPoint.
    return ChainInsideChain(InsideChain.ChainStartPoint, ItemsOf(InsideChain),
                            ItemsOf(OutsideChain));
}

} // namespace frustik
