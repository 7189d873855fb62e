// SPDX-License-Identifier: GPL-3.0-or-later
// Plane and space geometry of the modified and square-to-round developers: the geometry
// calculator's routines in the value-returning form the developers read best.
#include "pattern/DevelopGeometry.h"

#include "drawing/CadCalc.h"
#include "geometry/SingleGeometry.h"

namespace frustik::devgeom {

namespace {

// The calculator keeps no state, so one shared instance serves every developer.
const TCadCalc& Calc()
{
    static const TCadCalc calc;
    return calc;
}

} // namespace

std::string CalcErr(int code)
{
    return Calc().CalcErr(code);
}

double GetAngle(double x1, double y1, double x2, double y2)
{
    return Calc().GetAngle(x1, y1, x2, y2);
}

double GetVertexAngle(const TDPoint& a, const TDPoint& vertex, const TDPoint& b)
{
    return Calc().GetVertexAngle(a.x, a.y, a.z, vertex.x, vertex.y, vertex.z, b.x, b.y, b.z);
}

TDPoint PointArcAngle(const TDPoint& centre, double radius, double angle)
{
    TDPoint p = centre;
    Calc().PointArcAngle(TDArc{centre, radius, 0, 0}, angle, p);
    return p;
}

int Point2Arcs(const TDArc& a, const TDArc& b, const TDPoint& pick, TDPoint& out)
{
    out = pick;
    const int code = Calc().Point2Arcs(a, b, pick, out);
    if (code != 0)
        out = pick;
    return code;
}

TDPoint PointLineArc(const TDLine& line, const TDArc& arc, const TDPoint& pick)
{
    TDPoint p = pick;
    Calc().PointLineArc(line, arc, pick, p);
    return p;
}

void PolarPoint(float angle, float radius, float& x, float& y)
{
    frustik::PolarPoint(angle, radius, x, y);
}

} // namespace frustik::devgeom
