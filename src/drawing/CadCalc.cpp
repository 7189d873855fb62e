// SPDX-License-Identifier: GPL-3.0-or-later
// The primitives of TCadCalc: angles, distances, arc points, line and circle intersections.
#include "drawing/CadCalc.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>


namespace frustik {

namespace {

// Degrees per radian inside the calculator. Deliberately shorter than the factor used by
// GetVertexAngle and the pattern developers: coordinates written by older versions were
// computed with exactly these digits.
constexpr double kDeg = 57.29577951;
constexpr double kVertexDeg = 57.2957795131;

constexpr std::array<const char*, 7> kCalcErrTexts = {
    "PARALLEL LINES",         "UNDEFINED LINE", "ARC DOES NOT INTERSECT",
    "RADIUS DOES NOT INTERSECT", "CONCENTRIC CIRCLES", "CAN'T ALLOCATE MEMORY",
    "3 POINTS ON SAME LINE",
};

bool Finite(const TDPoint& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

} // namespace

double TCadCalc::FixAngle(double Angle) const
{
    // An infinite angle would never leave the loops, and a huge one would not change under
    // a subtraction of 360; both are reduced before the loops.
    if (!std::isfinite(Angle))
        return 0;
    if (std::fabs(Angle) >= 360.0 * 1024)
        Angle = std::fmod(Angle, 360.0);
    while (Angle >= 360)
        Angle -= 360;
    while (Angle < 0)
        Angle += 360;
    // A tiny negative angle plus 360 rounds to exactly 360.
    if (Angle >= 360)
        Angle = 0;
    return Angle;
}

double TCadCalc::GetAngle(double X1, double Y1, double X2, double Y2) const
{
    if (X1 == X2 && Y1 == Y2)
        return 0;
    // An axis-parallel direction nudges the start point off the axis, so +X reads just
    // below 360 and +Y just above 90. Callers comparing angles allow for this.
    double dy = std::fabs(Y2 - Y1);
    if (dy == 0) {
        dy = 1e-7;
        Y1 += 1e-7;
    }
    double dx = std::fabs(X2 - X1);
    if (dx == 0) {
        dx = 1e-7;
        X1 += 1e-7;
    }
    double r = std::atan(dy / dx) * kDeg;
    if (X2 < X1 && Y2 > Y1)
        r = 180 - r;
    else if (X2 < X1 && Y2 < Y1)
        r = r + 180;
    else if (X2 > X1 && Y2 < Y1)
        r = 360 - r;
    return FixAngle(r);
}

double TCadCalc::GetAngle2Points(TDPoint Point1, TDPoint Point2) const
{
    return GetAngle(Point1.x, Point1.y, Point2.x, Point2.y);
}

double TCadCalc::GetAngleLine(TDLine Line1) const
{
    return GetAngle2Points(Line1.Point1, Line1.Point2);
}

double TCadCalc::Distance(double X1, double Y1, double X2, double Y2) const
{
    // Points this far apart are taken as a picking accident, not a real distance.
    if (std::fabs(X1 - X2) > 100000 || std::fabs(Y1 - Y2) > 100000)
        return 0;
    const double s = (X2 - X1) * (X2 - X1) + (Y2 - Y1) * (Y2 - Y1);
    return s > 0 ? std::sqrt(s) : 0;
}

double TCadCalc::Distance2Points(TDPoint Point1, TDPoint Point2) const
{
    return Distance(Point1.x, Point1.y, Point2.x, Point2.y);
}

double TCadCalc::Distance3D(TDPoint Point1, TDPoint Point2) const
{
    const double dx = Point2.x - Point1.x;
    const double dy = Point2.y - Point1.y;
    const double dz = Point2.z - Point1.z;
    const double s = dx * dx + dy * dy + dz * dz;
    if (!(s > 0))
        return 0;
    // The squares overflow long before the distance does.
    return std::isinf(s) ? std::hypot(dx, dy, dz) : std::sqrt(s);
}

double TCadCalc::GetLineLength(TDLine Line1) const
{
    return Distance3D(Line1.Point1, Line1.Point2);
}

TDPoint TCadCalc::MidPoint(double X1, double Y1, double Z1, double X2, double Y2,
                           double Z2) const
{
    return {X1 + (X2 - X1) / 2, Y1 + (Y2 - Y1) / 2, Z1 + (Z2 - Z1) / 2};
}

TDPoint TCadCalc::MidPoint2Points(TDPoint Point1, TDPoint Point2) const
{
    return MidPoint(Point1.x, Point1.y, Point1.z, Point2.x, Point2.y, Point2.z);
}

int TCadCalc::PointXYZ(double X, double Y, double Z, TDPoint& Point1) const
{
    Point1 = {X, Y, Z};
    return 1;
}

int TCadCalc::PointArcAngle(TDArc Arc1, double Angle, TDPoint& Point1) const
{
    if (Arc1.r == 0) {
        Point1 = {};
        return 1;
    }
    const double a = Angle / kDeg;
    Point1 = {Arc1.r * std::cos(a) + Arc1.Center.x, Arc1.r * std::sin(a) + Arc1.Center.y,
              Arc1.Center.z};
    return 0;
}

TDPoint TCadCalc::PointOnCircle(TDPoint Center, double Radius, double Angle) const
{
    const double a = Angle / kDeg;
    return {Radius * std::cos(a) + Center.x, Radius * std::sin(a) + Center.y, Center.z};
}

int TCadCalc::PointCenterArc(TDArc Arc1, TDPoint& Point1) const
{
    Point1.x = Arc1.Center.x;
    Point1.y = Arc1.Center.y;
    return 0;
}

int TCadCalc::GetArcEndPoints(TDArc Arc1, TDPoint& Point1, TDPoint& Point2) const
{
    if (Arc1.r == 0)
        return 0;
    Point1.x = Arc1.Center.x + Arc1.r * std::cos(Arc1.sa / kDeg);
    Point1.y = Arc1.Center.y + Arc1.r * std::sin(Arc1.sa / kDeg);
    Point2.x = Arc1.Center.x + Arc1.r * std::cos(Arc1.ea / kDeg);
    Point2.y = Arc1.Center.y + Arc1.r * std::sin(Arc1.ea / kDeg);
    return 1;
}

double TCadCalc::GetArcAngle(double StartAngle, double EndAngle) const
{
    if (EndAngle > StartAngle)
        return EndAngle - StartAngle;
    if (EndAngle < StartAngle)
        return 360 - (StartAngle - EndAngle);
    return 360;
}

double TCadCalc::GetArcAngleClockwise(double StartAngle, double EndAngle) const
{
    if (EndAngle > StartAngle)
        return 360 - (EndAngle - StartAngle);
    if (EndAngle < StartAngle)
        return StartAngle - EndAngle;
    return 360;
}

double TCadCalc::GetArcLength(double Radius, double StartAngle, double EndAngle) const
{
    const double sweep = std::fabs(GetArcAngle(StartAngle, EndAngle));
    if (sweep == 0)
        return 0;
    return std::fabs(Radius * 2 * std::numbers::pi) / (360 / sweep);
}

double TCadCalc::GetVertexAngle(double x1, double y1, double z1, double vertex_x,
                                double vertex_y, double vertex_z, double x3, double y3,
                                double z3) const
{
    double ux = x1 - vertex_x, uy = y1 - vertex_y, uz = z1 - vertex_z;
    double vx = x3 - vertex_x, vy = y3 - vertex_y, vz = z3 - vertex_z;
    double e = (ux * ux + uy * uy + uz * uz) * (vx * vx + vy * vy + vz * vz);
    if (e == 0)
        return 0;
    if (!std::isfinite(e)) {
        // The product of the squared lengths overflowed: the angle does not depend on the
        // lengths, so measure it between the unit vectors.
        const double lu = std::hypot(ux, uy, uz);
        const double lv = std::hypot(vx, vy, vz);
        if (!(lu > 0) || !(lv > 0) || !std::isfinite(lu) || !std::isfinite(lv))
            return 0;
        ux /= lu, uy /= lu, uz /= lu;
        vx /= lv, vy /= lv, vz /= lv;
        e = 1;
    }
    // Rounding can push the cosine of a straight or zero angle just past +-1.
    const double c = std::clamp((ux * vx + uy * vy + uz * vz) / std::sqrt(e), -1.0, 1.0);
    return std::acos(c) * kVertexDeg;
}

int TCadCalc::Line2Points(TDPoint Point1, TDPoint Point2, TDLine& Line1) const
{
    Line1 = {Point1, Point2};
    return (Point1.x == Point2.x && Point1.y == Point2.y) ? kUndefinedLine : 0;
}

int TCadCalc::LinePointAngle(TDPoint Point1, double Angle, double Length, TDLine& Line1) const
{
    // A zero length gives a degenerate line at Point1, not a line to the origin.
    const TDPoint q = PointOnCircle(Point1, Length, Angle);
    Line1 = {{Point1.x, Point1.y, 0}, {q.x, q.y, 0}};
    return 0;
}

int TCadCalc::Point2Lines(TDLine Line1, TDLine Line2, TDPoint& Point1) const
{
    // Slope-intercept form; a vertical line becomes one of very large slope.
    const auto slope = [](const TDLine& l, double& m, double& c) {
        double d = l.Point1.x - l.Point2.x;
        if (std::fabs(d) < 1e-6)
            d = 1e-6;
        m = (l.Point1.y - l.Point2.y) / d;
        c = l.Point1.y - l.Point1.x * m;
    };
    double m1 = 0, c1 = 0, m2 = 0, c2 = 0;
    slope(Line1, m1, c1);
    slope(Line2, m2, c2);
    double dm = m1 - m2;
    if (dm == 0)
        return kParallelLines;
    if (std::fabs(dm) < 1e-6)
        dm = 1e-6;
    const double x = (c2 - c1) / dm;
    const TDPoint p{x, c1 + m1 * x, 0};
    // Lines of enormous slope can overflow the intercepts: as good as parallel.
    if (!Finite(p))
        return kParallelLines;
    Point1 = p;
    return 0;
}

int TCadCalc::FootOnLine(TDLine Line1, TDPoint PickPoint, TDPoint& Point1) const
{
    const double a = GetAngleLine(Line1);
    TDPoint q;
    PointArcAngle({PickPoint, 1, 0, 0}, a + 90, q);
    TDLine perpendicular;
    const int code = Line2Points(PickPoint, q, perpendicular);
    if (code != 0)
        return code;
    return Point2Lines(Line1, perpendicular, Point1);
}

int TCadCalc::GetClosestPointLine(TDLine Line1, TDPoint PickPoint, TDPoint& Point1) const
{
    FootOnLine(Line1, PickPoint, Point1);
    return 0;
}

int TCadCalc::LineOffset(TDLine Line1, double Distance, TDPoint PickPoint, TDLine& Line2) const
{
    TDPoint foot = PickPoint;
    FootOnLine(Line1, PickPoint, foot);
    const double a = GetAngle2Points(foot, PickPoint);
    // Each end keeps its own z; a zero distance leaves the line where it is.
    Line2.Point1 = PointOnCircle(Line1.Point1, Distance, a);
    Line2.Point2 = PointOnCircle(Line1.Point2, Distance, a);
    return 0;
}

int TCadCalc::Points2Arcs(TDArc Arc1, TDArc Arc2, TDPoint& Point1, TDPoint& Point2) const
{
    const double x1 = Arc1.Center.x, y1 = Arc1.Center.y, r1 = Arc1.r;
    const double x2 = Arc2.Center.x, y2 = Arc2.Center.y, r2 = Arc2.r;
    if (Distance(x1, y1, x2, y2) > r1 + r2 + 1e-4)
        return kRadiusDoesNotIntersect;
    const double t = 2 * (x2 - x1);
    const double w = 2 * (y2 - y1);
    const double b = std::sqrt(t * t + w * w);
    if (b == 0)
        return kConcentricCircles;
    // The radical line A x + Bl y + Cl = 0 of the two circles, normalised.
    const double c = x1 * x1 + y1 * y1 - y2 * y2 + r2 * r2 - r1 * r1 - x2 * x2;
    double la = t / b;
    const double lb = w / b;
    const double lc = c / b;
    if (std::fabs(la) < 1e-7)
        la = 0;
    TDPoint first, second;
    if (la == 0) {
        const double y = -lc / lb;
        double s = r1 * r1 - (y1 - y) * (y1 - y);
        if (s < -1e-8)
            return kArcDoesNotIntersect;
        s = std::sqrt(std::fabs(s));
        first = {x1 + s, y, 0};
        second = {x1 - s, y, 0};
    } else {
        const double bq = lb * lc - la * la * y1 + la * lb * x1;
        const double cq = la * la + lb * lb;
        double d = bq * bq - cq * (la * la * (x1 * x1 + y1 * y1 - r1 * r1) + lc * lc +
                                   2 * la * lc * x1);
        if (d < -1e-8)
            return kRadiusDoesNotIntersect;
        d = std::fabs(d);
        // Touching circles: a tiny discriminant still gives two points along the radical
        // line, which the tangent constructions read a direction from.
        if (d == 0)
            d = 1e-8;
        const double ya = (std::sqrt(d) - bq) / cq;
        const double yb = -(std::sqrt(d) + bq) / cq;
        first = {-(lc + lb * ya) / la, ya, 0};
        second = {-(lc + lb * yb) / la, yb, 0};
    }
    if (!Finite(first) || !Finite(second))
        return kRadiusDoesNotIntersect;
    first.z = Arc1.Center.z;
    second.z = Arc1.Center.z;
    Point1 = first;
    Point2 = second;
    return 0;
}

int TCadCalc::Point2Arcs(TDArc Arc1, TDArc Arc2, TDPoint PickPoint, TDPoint& Point1) const
{
    TDPoint first = PickPoint;
    TDPoint second = PickPoint;
    const int code = Points2Arcs(Arc1, Arc2, first, second);
    Point1 = Distance2Points(PickPoint, second) > Distance2Points(PickPoint, first) ? first
                                                                                    : second;
    return code;
}

int TCadCalc::PointLineArc(TDLine Line1, TDArc Arc1, TDPoint PickPoint, TDPoint& Point1) const
{
    TDPoint foot = Arc1.Center;
    FootOnLine(Line1, Arc1.Center, foot);
    const double b = Distance2Points(Arc1.Center, foot);
    double d = 0;
    if (std::fabs(std::fabs(Arc1.r) - std::fabs(b)) >= 1e-5)
        d = std::sqrt(std::fabs(Arc1.r * Arc1.r - b * b));
    double e = GetAngleLine(Line1);
    if (e > 180)
        e -= 180;
    const double f = d == 0 ? 90 : std::atan(b / d) * kDeg;
    // Two of the four candidates are the true intersections; when the line misses the
    // circle the mirrored ones still lie on it. The pick point chooses among all four.
    TDPoint a, bb, c, dd;
    PointArcAngle(Arc1, e - f, a);
    PointArcAngle(Arc1, e + f, bb);
    PointArcAngle(Arc1, e + 180 + f, c);
    PointArcAngle(Arc1, e + 180 - f, dd);
    const auto dist = [&](const TDPoint& p) { return Distance2Points(p, PickPoint); };
    const TDPoint first = dist(bb) > dist(a) ? a : bb;
    const TDPoint second = dist(dd) > dist(c) ? c : dd;
    Point1 = dist(second) > dist(first) ? first : second;
    return 0;
}

std::string TCadCalc::CalcErr(int index) const
{
    if (index < 902 || index > 908)
        return "Undefined";
    return kCalcErrTexts[static_cast<size_t>(index - 902)];
}

std::string TCadCalc::GetVersion() const { return "3.0.0.0"; }

double TCadCalc::Parse(std::string_view text) const { return Parser ? Parser(text) : 0.0; }

} // namespace frustik
