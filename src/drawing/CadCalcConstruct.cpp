// SPDX-License-Identifier: GPL-3.0-or-later
// The constructions of TCadCalc: tangent, perpendicular and parallel lines, fillets, circles.
#include "drawing/CadCalc.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "drawing/Canvas.h"

namespace frustik {

namespace {

bool Finite(const TDPoint& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// Difference of two directions on the circle, 0 to 180.
double AngleGap(double a, double b)
{
    const double d = std::fmod(std::fabs(a - b), 360.0);
    return d > 180 ? 360 - d : d;
}

} // namespace

int TCadCalc::LinePerpPoint(TDPoint Point1, TDLine Line1, TDLine& Line2) const
{
    TDPoint foot = Point1;
    FootOnLine(Line1, Point1, foot);
    Line2 = {Point1, foot};
    return 0;
}

int TCadCalc::LineParPoint(TDPoint Point1, TDLine Line1, TDLine& Line2) const
{
    TDPoint foot = Point1;
    FootOnLine(Line1, Point1, foot);
    LineOffset(Line1, Distance2Points(Point1, foot), Point1, Line2);
    return 0;
}

int TCadCalc::LineTangentPoint(TDPoint PickPoint, TDPoint Point1, TDArc Arc1,
                               TDLine& Line1) const
{
    const double d = Distance2Points(Point1, Arc1.Center);
    const double s = d * d - Arc1.r * Arc1.r;
    if (s < 0)
        return kPointsOnSameLine;
    TDPoint a, b;
    const int code = Points2Arcs(Arc1, {Point1, std::sqrt(s), 0, 0}, a, b);
    if (code != 0)
        return code; // Line1 stays as it was
    const bool second = Distance2Points(PickPoint, b) < Distance2Points(PickPoint, a);
    Line1 = {Point1, second ? b : a};
    return 0;
}

int TCadCalc::LineTanAngle(TDArc Arc1, double Angle, double Length, TDLine& Line1) const
{
    const TDPoint q = PointOnCircle(Arc1.Center, Arc1.r, Angle + 90);
    LinePointAngle(q, Angle, Length, Line1);
    return 0;
}

int TCadCalc::LineTan2Arcs(TDArc Arc1, TDArc Arc2, TDPoint PickPoint1, TDPoint PickPoint2,
                           TDLine& Line1) const
{
    TDPoint p1, p2;
    GetClosestPointArc(Arc1, PickPoint1, p1);
    GetClosestPointArc(Arc2, PickPoint2, p2);
    const TDLine centres{Arc1.Center, Arc2.Center};
    TDLine perp1, perp2;
    LinePerpPoint(p1, centres, perp1);
    LinePerpPoint(p2, centres, perp2);
    // Directions near 0 and near 360 point the same way; compare them round the circle.
    const bool sameSide = AngleGap(GetAngleLine(perp1), GetAngleLine(perp2)) < 1e-4;

    // When the asked-for tangent does not exist (one circle inside the other for the outer
    // tangent, overlapping circles for the inner one) Line1 is left as it was and the
    // failing construction's code is returned, so a caller can tell nothing was built.
    if (sameSide) {
        const bool secondBigger = Arc2.r >= Arc1.r;
        const TDArc& big = secondBigger ? Arc2 : Arc1;
        const TDArc& small = secondBigger ? Arc1 : Arc2;
        const TDPoint bigPick = secondBigger ? PickPoint2 : PickPoint1;
        // The tangent from the smaller centre to the circle of radius R - r about the bigger
        // one, in closed form: for equal radii that circle shrinks to a point and the
        // intersection construction would only give its direction to about 1e-3.
        const double d = Distance2Points(big.Center, small.Center);
        const double reduced = big.r - small.r;
        if (d * d - reduced * reduced < 0 || d == 0)
            return kPointsOnSameLine;
        const double base = GetAngle2Points(big.Center, small.Center);
        const double alpha = std::acos(std::clamp(reduced / d, -1.0, 1.0)) * 57.29577951;
        const double b1 = base + alpha, b2 = base - alpha;
        // The tangent point nearer the bigger circle's pick, the first on a tie.
        const double b = Distance2Points(bigPick, PointOnCircle(big.Center, big.r, b2)) <
                                 Distance2Points(bigPick, PointOnCircle(big.Center, big.r, b1))
                             ? b2
                             : b1;
        Line1 = {PointOnCircle(big.Center, big.r, b), PointOnCircle(small.Center, small.r, b)};
        return 0;
    }
    const TDArc reach{Arc1.Center, Arc1.r + Arc2.r, 0, 0};
    const TDArc thales{MidPoint2Points(Arc1.Center, Arc2.Center),
                       Distance2Points(Arc1.Center, Arc2.Center) / 2, 0, 0};
    TDPoint touch;
    const int code = Point2Arcs(reach, thales, PickPoint1, touch);
    if (code != 0)
        return code;
    const double e = GetAngle2Points(Arc1.Center, touch);
    Line1 = {PointOnCircle(Arc1.Center, Arc1.r, e), PointOnCircle(Arc2.Center, Arc2.r, e + 180)};
    return 0;
}

int TCadCalc::ArcCenterRad(TDPoint Point1, double Radius, double StartAngle, double EndAngle,
                           TDArc& Arc1) const
{
    Arc1.Center.x = Point1.x;
    Arc1.Center.y = Point1.y;
    Arc1.r = Radius;
    Arc1.sa = StartAngle;
    Arc1.ea = EndAngle;
    return 0;
}

int TCadCalc::ArcCenterPoint(TDPoint Point1, TDPoint Point2, double StartAngle,
                             double EndAngle, TDArc& Arc1) const
{
    Arc1 = {Point1, Distance2Points(Point1, Point2), StartAngle, EndAngle};
    return 0;
}

int TCadCalc::ArcCenterTanLine(TDPoint Point1, TDLine Line1, double StartAngle,
                               double EndAngle, TDArc& Arc1) const
{
    TDPoint foot = Point1;
    FootOnLine(Line1, Point1, foot);
    const double r = Distance2Points(Point1, foot);
    Arc1 = {Point1, r > 1e-5 ? r : 0, StartAngle, EndAngle};
    return 0;
}

int TCadCalc::ArcCenterTanArc(TDPoint PickPoint, TDPoint Point1, TDArc Arc1, double StartAngle,
                              double EndAngle, TDArc& Arc2) const
{
    const double c = Distance2Points(PickPoint, Point1);
    const double d = Distance2Points(Arc1.Center, Point1);
    // Inside the given circle the touching circle has radius r1 - d; d - r1 would be a
    // negative radius.
    const double r = c > d ? d + Arc1.r : std::fabs(d - Arc1.r);
    Arc2 = {Point1, r, StartAngle, EndAngle};
    return 0;
}

int TCadCalc::Arc3Points(TDPoint Point1, TDPoint Point2, TDPoint Point3, double StartAngle,
                         double EndAngle, TDArc& Arc1) const
{
    const auto same = [](const TDPoint& a, const TDPoint& b) { return a.x == b.x && a.y == b.y; };
    if (same(Point1, Point2) || same(Point1, Point3) || same(Point2, Point3))
        return 0;
    // GetAngle's quadrant rules already give values in [0, 360], so the unnormalised
    // radian direction is GetAngle's value converted.
    const double t = std::fabs(GetAngle2Points(Point1, Point3) - GetAngle2Points(Point1, Point2)) /
                     57.29577951;
    // Collinear also when Point1 lies between the others (t near pi) or the two directions
    // straddle +X (t near 2 pi); such points would give an enormous or undefined circle.
    const double pi = std::numbers::pi;
    if (t < 0.001 || std::fabs(t - pi) < 0.001 || std::fabs(t - 2 * pi) < 0.001)
        return kPointsOnSameLine;
    const double x1 = Point1.x, y1 = Point1.y, x2 = Point2.x, y2 = Point2.y;
    const double x3 = Point3.x, y3 = Point3.y;
    const double u = 2 * (x1 - x2), b = 2 * (y1 - y2), w = 2 * (x2 - x3), v = 2 * (y2 - y3);
    const double e = x1 * x1 + y1 * y1 - x2 * x2 - y2 * y2;
    const double d = x2 * x2 + y2 * y2 - x3 * x3 - y3 * y3;
    const double c = u * v - w * b;
    if (c == 0)
        return 0;
    const TDPoint centre{(v * e - b * d) / c, (u * d - w * e) / c, 0};
    if (!Finite(centre))
        return kPointsOnSameLine;
    Arc1 = {centre, Distance2Points(centre, Point2), StartAngle, EndAngle};
    return 0;
}

int TCadCalc::ArcBetween2Points(TDPoint Point1, TDPoint Point2, double StartAngle,
                                double EndAngle, TDArc& Arc1) const
{
    Arc1 = {MidPoint2Points(Point1, Point2), Distance2Points(Point1, Point2), StartAngle,
            EndAngle};
    return 0;
}

int TCadCalc::ArcThrough2Points(TDPoint Point1, TDPoint Point2, double Radius,
                                double StartAngle, double EndAngle, TDArc& Arc1,
                                TDArc& Arc2) const
{
    if (Distance2Points(Point1, Point2) > 2 * Radius + 1e-4)
        return -1;
    TDPoint c1, c2;
    if (Points2Arcs({Point1, Radius, 0, 0}, {Point2, Radius, 0, 0}, c1, c2) != 0)
        return -1;
    Arc1 = {c1, Radius, StartAngle, EndAngle};
    Arc2 = {c2, Radius, StartAngle, EndAngle};
    return 0;
}

int TCadCalc::ArcTan2Lines(TDLine Line1, TDLine Line2, double Radius, double StartAngle,
                           double EndAngle, TDPoint PickPoint1, TDPoint PickPoint2,
                           TDArc& Arc1) const
{
    TDLine l1, l2;
    LineOffset(Line1, Radius, PickPoint1, l1);
    LineOffset(Line2, Radius, PickPoint2, l2);
    TDPoint centre;
    const int code = Point2Lines(l1, l2, centre);
    if (code == 0)
        Arc1 = {centre, Radius, StartAngle, EndAngle};
    return code;
}

int TCadCalc::ArcTanLinePoint(TDLine Line1, TDPoint PickPoint, TDPoint POint1, double Radius,
                              double StartAngle, double EndAngle, TDArc& Arc1) const
{
    TDPoint foot = POint1;
    FootOnLine(Line1, POint1, foot);
    const double h = Distance2Points(POint1, foot);
    if (h > 2 * Radius)
        return kArcDoesNotIntersect;
    TDLine k, l, kOff, parallel;
    Line2Points(POint1, foot, k);
    LineOffset(Line1, Radius, POint1, l);
    LineOffset(k, Radius, PickPoint, kOff);
    TDPoint trial;
    // The perpendicular is undefined when POint1 lies on the line; then nothing is built.
    int code = Point2Lines(l, kOff, trial);
    if (code != 0)
        return code;
    const TDArc trialArc{trial, Radius, StartAngle, EndAngle};
    LineParPoint(POint1, Line1, parallel);
    TDPoint q;
    PointLineArc(parallel, trialArc, POint1, q);
    LineOffset(k, Radius - Distance2Points(POint1, q), PickPoint, kOff);
    TDPoint centre;
    code = Point2Lines(l, kOff, centre);
    if (code != 0)
        return code;
    Arc1 = {centre, Radius, StartAngle, EndAngle};
    return 0;
}

int TCadCalc::ArcTanArcPoint(TDArc Arc1, TDPoint PickPoint, TDPoint POint1, double Radius,
                             double StartAngle, double EndAngle, TDArc& Arc2) const
{
    const double r1 = Arc1.r;
    const double d = Distance2Points(Arc1.Center, PickPoint);
    bool inside = false;
    if (std::fabs(d - r1) <= 1e-5)
        inside = r1 >= Distance2Points(Arc1.Center, POint1);
    else
        inside = r1 > d;
    // The circle of centres; a larger arc wrapping the given one gives Radius - r1, which
    // must stay a positive radius.
    const double reach = std::fabs(inside ? r1 - Radius : r1 + Radius);
    TDPoint centre;
    const int code = Point2Arcs({Arc1.Center, reach, 0, 0}, {POint1, Radius, 0, 0}, PickPoint,
                                centre);
    // No such arc: Arc2 stays as it was rather than being centred on the pick point.
    if (code != 0)
        return code;
    Arc2 = {centre, Radius, StartAngle, EndAngle};
    return 0;
}

int TCadCalc::ArcTanLineArc(TDLine Line1, TDArc Arc1, double Radius, double /*StartAngle*/,
                            double /*EndAngle*/, TDPoint PickPoint1, TDPoint PickPoint2,
                            TDArc& Arc2) const
{
    const bool inside = Distance2Points(Arc1.Center, PickPoint2) <= Arc1.r;
    const double reach = std::fabs(inside ? Arc1.r - Radius : Arc1.r + Radius);
    TDLine l;
    LineOffset(Line1, Radius, PickPoint1, l);
    TDPoint centre;
    PointLineArc(l, {Arc1.Center, reach, 0, 0}, PickPoint1, centre);
    Arc2.Center.x = centre.x;
    Arc2.Center.y = centre.y;
    Arc2.r = Radius;
    return 0;
}

int TCadCalc::ArcTan2Arcs(TDArc Arc1, TDArc Arc2, double Radius, double StartAngle,
                          double EndAngle, TDPoint /*PickPoint1*/, TDPoint /*PickPoint2*/,
                          TDArc& Arc3) const
{
    TDPoint centre, other;
    const int code = Points2Arcs({Arc1.Center, Arc1.r + Radius, 0, 0},
                                 {Arc2.Center, Arc2.r + Radius, 0, 0}, centre, other);
    if (code == 0)
        Arc3 = {centre, Radius, StartAngle, EndAngle};
    return code;
}

int TCadCalc::ArcTan3Lines(TDLine Line1, TDLine Line2, TDLine Line3, TDPoint PickPoint,
                           double StartAngle, double EndAngle, TDArc& Arc1) const
{
    const double a1 = FixAngle(GetAngleLine(Line1));
    const double a2 = FixAngle(GetAngleLine(Line2));
    const double a3 = FixAngle(GetAngleLine(Line3));
    // Lines drawn in opposite directions are parallel too, and a direction just above 0
    // matches one just below 360.
    const auto parallel = [](double a, double b) {
        const double gap = std::fmod(std::fabs(a - b), 180.0);
        return gap <= 1e-5 || 180 - gap <= 1e-5;
    };
    const bool p12 = parallel(a1, a2), p13 = parallel(a1, a3), p23 = parallel(a2, a3);
    const int pairs = int{p12} + int{p13} + int{p23};
    if (pairs > 1)
        return -1;

    TDPoint centre;
    double r = 0;
    if (pairs == 1) {
        const TDLine& lower = p23 ? Line2 : Line1;
        const TDLine& upper = p12 ? Line2 : Line3;
        TDPoint foot = lower.Point1;
        FootOnLine(upper, lower.Point1, foot);
        r = Distance2Points(lower.Point1, foot) / 2;
        TDLine o1, o2;
        LineOffset(Line1, r, PickPoint, o1);
        LineOffset(p13 ? Line2 : Line3, r, PickPoint, o2);
        if (Point2Lines(o1, o2, centre) != 0)
            return -1;
    } else {
        TDPoint v12, v13, v23;
        if (Point2Lines(Line1, Line2, v12) != 0 || Point2Lines(Line1, Line3, v13) != 0 ||
            Point2Lines(Line2, Line3, v23) != 0)
            return -1;
        // Half-way between the two directions; a bisector pointing away from the triangle
        // still lies on the same infinite line.
        const auto bisector = [&](TDPoint v, TDPoint p, TDPoint q) {
            const double da = GetAngle2Points(v, p);
            const double db = GetAngle2Points(v, q);
            const double lo = std::min(da, db);
            TDLine line;
            LinePointAngle(v, lo + std::fabs(da - db) / 2, 1, line);
            return line;
        };
        if (Point2Lines(bisector(v12, v13, v23), bisector(v13, v12, v23), centre) != 0)
            return -1;
        TDPoint foot = centre;
        FootOnLine(Line1, centre, foot);
        r = Distance2Points(centre, foot);
    }
    Arc1 = {{centre.x, centre.y, 0}, r, StartAngle, EndAngle};
    return 0;
}

int TCadCalc::ArcTanLine2Points(TDLine, TDPoint, TDPoint, double, double, TDArc&) const
{
    return 0;
}

int TCadCalc::GetClosestPointArc(TDArc Arc1, TDPoint PickPoint, TDPoint& Point1) const
{
    PointArcAngle(Arc1, GetAngle2Points(Arc1.Center, PickPoint), Point1);
    return 0;
}

TDPoint TCadCalc::MidArc(TDArc Arc1) const
{
    TDPoint p;
    PointArcAngle(Arc1, Arc1.sa + GetArcAngle(Arc1.sa, Arc1.ea) / 2, p);
    p.z = Arc1.Center.z;
    return p;
}

double TCadCalc::AngleOfLine(TDLine Line1) const
{
    // Kept as it always was: a sloping line gives the direction from its second point to
    // its first, a line along an axis the direction from the first to the second.
    const double dx = Line1.Point2.x - Line1.Point1.x;
    const double dy = Line1.Point2.y - Line1.Point1.y;
    if (dx == 0 && dy == 0)
        return 0;
    if (dx == 0)
        return dy >= 0 ? 90 : 270;
    if (dy == 0)
        return dx > 0 ? 0 : 180;
    const double e = std::atan(dy / dx) * 57.29577951;
    if (dx > 0)
        return e + 180;
    if (dy > 0)
        return e + 360;
    return e;
}

bool TCadCalc::LineInRect(const TRectF& Arect, TDPoint Point1, TDPoint Point2) const
{
    const float left = static_cast<float>(std::min(Point1.x, Point2.x));
    const float right = static_cast<float>(std::max(Point1.x, Point2.x));
    const float top = static_cast<float>(std::min(Point1.y, Point2.y));
    const float bottom = static_cast<float>(std::max(Point1.y, Point2.y));
    return left < Arect.right && right > Arect.left && top < Arect.bottom &&
           bottom > Arect.top;
}

} // namespace frustik
