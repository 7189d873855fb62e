// SPDX-License-Identifier: GPL-3.0-or-later
// Plane and space geometry of the modified and square-to-round developers.
#include "pattern/DevelopGeometry.h"

#include <algorithm>
#include <cmath>

namespace frustik::devgeom {

namespace {

// The calculator's kernel converts with this factor, the vertex angle with the longer one.
constexpr double kKernelDegPerRad = 57.29577951;
constexpr double kDegPerRad = 57.2957795131;

double FixAngle(double a)
{
    if (!std::isfinite(a))
        return 0;
    a = std::fmod(a, 360.0);
    if (a < 0)
        a += 360;
    return a >= 360 ? a - 360 : a;
}

double Distance(double x1, double y1, double x2, double y2)
{
    if (std::fabs(x1 - x2) > 100000 || std::fabs(y1 - y2) > 100000)
        return 0;
    const double s = (x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2);
    return s > 0 ? std::sqrt(s) : 0;
}

// Slope-intercept intersection; vertical lines count as lines of very large slope.
bool Point2Lines(const TDLine& l1, const TDLine& l2, TDPoint& out)
{
    auto form = [](const TDLine& l, double& m, double& c) {
        double d = l.Point1.x - l.Point2.x;
        if (std::fabs(d) < 1e-6)
            d = 1e-6;
        m = (l.Point1.y - l.Point2.y) / d;
        c = l.Point1.y - l.Point1.x * m;
    };
    double m1, c1, m2, c2;
    form(l1, m1, c1);
    form(l2, m2, c2);
    double dm = m1 - m2;
    if (dm == 0)
        return false;
    if (std::fabs(dm) < 1e-6)
        dm = 1e-6;
    const double x = (c2 - c1) / dm;
    out = {x, c1 + m1 * x, 0};
    return true;
}

TDPoint ClosestPointLine(const TDLine& line, const TDPoint& pick)
{
    const double a = GetAngle(line.Point1.x, line.Point1.y, line.Point2.x, line.Point2.y);
    const TDPoint q = PointArcAngle(pick, 1, a + 90);
    TDPoint foot = pick;
    if (q.x != pick.x || q.y != pick.y)
        Point2Lines(line, {pick, q}, foot);
    return foot;
}

int Points2Arcs(const TDArc& a1, const TDArc& a2, TDPoint& first, TDPoint& second)
{
    const double x1 = a1.Center.x, y1 = a1.Center.y, r1 = a1.r;
    const double x2 = a2.Center.x, y2 = a2.Center.y, r2 = a2.r;
    if (Distance(x1, y1, x2, y2) > r1 + r2 + 1e-4)
        return kRadiusDoesNotIntersect;
    const double t = 2 * (x2 - x1), w = 2 * (y2 - y1);
    const double b = std::sqrt(t * t + w * w);
    if (b == 0)
        return kConcentricCircles;
    const double c = x1 * x1 + y1 * y1 - y2 * y2 + r2 * r2 - r1 * r1 - x2 * x2;
    double A = t / b;
    const double Bl = w / b, Cl = c / b;
    if (std::fabs(A) < 1e-7)
        A = 0;
    if (A == 0) {
        const double y = -Cl / Bl;
        double s = r1 * r1 - (y1 - y) * (y1 - y);
        if (s < -1e-8)
            return kArcDoesNotIntersect;
        s = std::sqrt(std::fabs(s));
        first = {x1 + s, y, a1.Center.z};
        second = {x1 - s, y, a1.Center.z};
        return 0;
    }
    const double Bq = Bl * Cl - A * A * y1 + A * Bl * x1;
    const double Cq = A * A + Bl * Bl;
    double D = Bq * Bq - Cq * (A * A * (x1 * x1 + y1 * y1 - r1 * r1) + Cl * Cl + 2 * A * Cl * x1);
    if (D < -1e-8)
        return kRadiusDoesNotIntersect;
    D = std::fabs(D);
    if (D == 0)
        D = 1e-8;
    const double ya = (std::sqrt(D) - Bq) / Cq, yb = -(std::sqrt(D) + Bq) / Cq;
    first = {-(Cl + Bl * ya) / A, ya, a1.Center.z};
    second = {-(Cl + Bl * yb) / A, yb, a1.Center.z};
    return 0;
}

} // namespace

std::string CalcErr(int code)
{
    static const char* const kTexts[] = {"PARALLEL LINES", "UNDEFINED LINE",
                                         "ARC DOES NOT INTERSECT", "RADIUS DOES NOT INTERSECT",
                                         "CONCENTRIC CIRCLES", "CAN'T ALLOCATE MEMORY",
                                         "3 POINTS ON SAME LINE"};
    return code >= 902 && code <= 908 ? kTexts[code - 902] : "Undefined";
}

double GetAngle(double x1, double y1, double x2, double y2)
{
    if (x1 == x2 && y1 == y2)
        return 0;
    double dy = std::fabs(y2 - y1);
    if (dy == 0) {
        dy = 1e-7;
        y1 += 1e-7;
    }
    double dx = std::fabs(x2 - x1);
    if (dx == 0) {
        dx = 1e-7;
        x1 += 1e-7;
    }
    double r = std::atan(dy / dx) * kKernelDegPerRad;
    if (x2 < x1 && y2 > y1)
        r = 180 - r;
    else if (x2 < x1 && y2 < y1)
        r = r + 180;
    else if (x2 > x1 && y2 < y1)
        r = 360 - r;
    return FixAngle(r);
}

double GetVertexAngle(const TDPoint& a, const TDPoint& vertex, const TDPoint& b)
{
    const double ux = a.x - vertex.x, uy = a.y - vertex.y, uz = a.z - vertex.z;
    const double vx = b.x - vertex.x, vy = b.y - vertex.y, vz = b.z - vertex.z;
    const double e = (ux * ux + uy * uy + uz * uz) * (vx * vx + vy * vy + vz * vz);
    if (!(e > 0))
        return 0;
    // Rounding can push the cosine of nearly parallel arms just past 1.
    const double c = std::clamp((ux * vx + uy * vy + uz * vz) / std::sqrt(e), -1.0, 1.0);
    return std::acos(c) * kDegPerRad;
}

TDPoint PointArcAngle(const TDPoint& centre, double radius, double angle)
{
    if (radius == 0)
        return {0, 0, 0};
    const double a = angle / kKernelDegPerRad;
    return {radius * std::cos(a) + centre.x, radius * std::sin(a) + centre.y, centre.z};
}

int Point2Arcs(const TDArc& a, const TDArc& b, const TDPoint& pick, TDPoint& out)
{
    TDPoint scratch = pick;
    TDPoint second = pick;
    const int code = Points2Arcs(a, b, scratch, second);
    if (code != 0) {
        out = pick;
        return code;
    }
    out = Distance(pick.x, pick.y, second.x, second.y) > Distance(pick.x, pick.y, scratch.x, scratch.y)
              ? scratch
              : second;
    return 0;
}

TDPoint PointLineArc(const TDLine& line, const TDArc& arc, const TDPoint& pick)
{
    const TDPoint f = ClosestPointLine(line, arc.Center);
    const double b = Distance(arc.Center.x, arc.Center.y, f.x, f.y);
    const double r = arc.r;
    double d = 0;
    if (std::fabs(std::fabs(r) - std::fabs(b)) >= 1e-5)
        d = std::sqrt(std::fabs(r * r - b * b));
    double e = GetAngle(line.Point1.x, line.Point1.y, line.Point2.x, line.Point2.y);
    if (e > 180)
        e -= 180;
    const double f2 = d == 0 ? 90 : std::atan(b / d) * kKernelDegPerRad;
    const TDPoint A = PointArcAngle(arc.Center, r, e - f2);
    const TDPoint B = PointArcAngle(arc.Center, r, e + f2);
    const TDPoint C = PointArcAngle(arc.Center, r, e + 180 + f2);
    const TDPoint D = PointArcAngle(arc.Center, r, e + 180 - f2);
    auto dist = [&](const TDPoint& p) { return Distance(pick.x, pick.y, p.x, p.y); };
    const TDPoint ab = dist(B) > dist(A) ? A : B;
    const TDPoint cd = dist(D) > dist(C) ? C : D;
    return dist(cd) > dist(ab) ? ab : cd;
}

void PolarPoint(float angle, float radius, float& x, float& y)
{
    const float a = angle / static_cast<float>(kDegPerRad);
    x = radius * std::cos(a);
    y = radius * std::sin(a);
}

} // namespace frustik::devgeom
