// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the calculator's constructions: tangents, fillets, circles, element queries.
#include <gtest/gtest.h>

#include <cmath>

#include "drawing/CadDraw.h"
#include "drawing/CadCalc.h"

namespace frustik {
namespace {

// Sentinel arc whose values no construction in these tests produces. Starting an output from it
// shows afterwards whether a routine wrote the arc at all, and the odd angles 7 and 8 show whether
// sa and ea were touched.
const TDArc kUntouchedArc{{99, 99, 99}, 99, 7, 8};
// Sentinel line used the same way: an expected 99 or 98 in the tables below means that end was
// left as set here.
const TDLine kUntouchedLine{{99, 99, 99}, {98, 98, 98}};

::testing::AssertionResult Near(const TDPoint& p, double x, double y, double tol)
{
    // Only x and y are compared, so callers check z separately where it matters; a tolerance of 0
    // demands exact equality.
    if (std::fabs(p.x - x) <= tol && std::fabs(p.y - y) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << p.x << ", " << p.y << ") is not (" << x << ", " << y << ")";
}

// Compares all six fields exactly and is used only against kUntouchedArc, to prove an output arc
// was not written; exact == suits that case because no value is computed.
bool Same(const TDArc& a, const TDArc& b)
{
    return a.Center.x == b.Center.x && a.Center.y == b.Center.y && a.Center.z == b.Center.z &&
           a.r == b.r && a.sa == b.sa && a.ea == b.ea;
}

TEST(CadCalcConstructLines, PerpendicularParallelAndTangentFromAPoint)
{
    const TCadCalc calc;
    const TDLine xAxis{{0, 0, 0}, {10, 0, 0}};
    TDLine l;
    // The result runs from the given point, kept exactly, to its foot on the x axis, so (3,4)
    // gives (3,0).
    calc.LinePerpPoint({3, 4, 0}, xAxis, l);
    EXPECT_TRUE(Near(l.Point1, 3, 4, 0));
    EXPECT_TRUE(Near(l.Point2, 3, 0, 1e-5));
    // The parallel keeps the base line's x range of 0 to 10 and moves it up to the point's y of 4.
    calc.LineParPoint({3, 4, 0}, xAxis, l);
    EXPECT_TRUE(Near(l.Point1, 0, 4, 1e-5));
    EXPECT_TRUE(Near(l.Point2, 10, 4, 1e-5));
    // Circle of radius 2 at the origin, direction 0, length 5: the tangent starts at the top of
    // the circle, (0,2), and runs 5 along +X to (5,2).
    calc.LineTanAngle({{0, 0, 0}, 2, 0, 0}, 0, 5, l);
    EXPECT_TRUE(Near(l.Point1, 0, 2, 1e-9));
    EXPECT_TRUE(Near(l.Point2, 5, 2, 1e-9));

    const TDArc circle{{0, 0, 0}, 3, 0, 0};
    // Tangents from (5,0) to a radius-3 circle: the distance is 5, so the touching point has x =
    // 9/5 = 1.8 and y = ±3·4/5 = ±2.4, with the sign set by the pick's side. From a point inside
    // there is no tangent, so 908 is returned and Point2 keeps the sentinel's 98.
    const struct { const char* name; TDPoint pick, from; int code; double x, y; } cases[] = {
        {"upper tangent", {2, 3, 0}, {5, 0, 0}, 0, 1.8, 2.4},
        {"lower tangent", {2, -3, 0}, {5, 0, 0}, 0, 1.8, -2.4},
        {"from inside the circle", {0, 0, 0}, {1, 0, 0}, 908, 98, 98},
    };
    for (const auto& c : cases) {
        TDLine t = kUntouchedLine;
        EXPECT_EQ(calc.LineTangentPoint(c.pick, c.from, circle, t), c.code) << c.name;
        // Only Point2 is checked, since it holds the touching point on the circle.
        EXPECT_TRUE(Near(t.Point2, c.x, c.y, 1e-6)) << c.name;
    }
}

TEST(CadCalcConstructLines, CommonTangentsOfTwoCircles)
{
    const TCadCalc calc;
    const double s = std::sqrt(0.96); // sine of the tangent normal's angle when its cosine is 0.2
    // Worked values: for radii 1 and 3 with centres 10 apart, the outer tangent's normal has
    // cosine (3-1)/10 = 0.2, so the touching points are (0,0)+1·(-0.2,s) and (10,0)+3·(-0.2,s).
    // For the inner tangent of two unit circles the cosine is (1+1)/10 = 0.2, giving (0.2,±s) and
    // (9.8,∓s). Swapping the circles does not change which one gets Point1.
    const struct {
        const char* name;
        TDArc a, b;
        TDPoint pick1, pick2;
        int code;
        TDPoint p1, p2;
    } cases[] = {
        // Point1 lies on the bigger circle, the second one on a tie of radii.
        {"outer, equal circles", {{0, 0, 0}, 1}, {{10, 0, 0}, 1}, {0, 2, 0}, {10, 2, 0}, 0,
         {10, 1, 0}, {0, 1, 0}},
        {"outer, below", {{0, 0, 0}, 1}, {{10, 0, 0}, 1}, {0, -2, 0}, {10, -2, 0}, 0,
         {10, -1, 0}, {0, -1, 0}},
        {"outer, smaller first", {{0, 0, 0}, 1}, {{10, 0, 0}, 3}, {0, 2, 0}, {10, 4, 0}, 0,
         {10 - 0.6, 3 * s}, {-0.2, s}},
        {"outer, bigger first", {{10, 0, 0}, 3}, {{0, 0, 0}, 1}, {10, 4, 0}, {0, 2, 0}, 0,
         {10 - 0.6, 3 * s}, {-0.2, s}},
        // Centres on a vertical line: the perpendicular directions straddle 0 and 360.
        {"outer, vertical centre line", {{0, 0, 0}, 1}, {{0, 10, 0}, 1}, {-2, 0, 0},
         {-2, 10, 0}, 0, {-1, 10, 0}, {-1, 0, 0}},
        {"inner, first picked above", {{0, 0, 0}, 1}, {{10, 0, 0}, 1}, {0, 2, 0}, {10, -2, 0},
         0, {0.2, s}, {9.8, -s}},
        {"inner, first picked below", {{0, 0, 0}, 1}, {{10, 0, 0}, 1}, {0, -2, 0}, {10, 2, 0},
         0, {0.2, -s}, {9.8, s}},
        {"outer, one circle inside the other", {{0, 0, 0}, 5}, {{1, 0, 0}, 1}, {0, 6, 0},
         {1, 2, 0}, 908, {99, 99}, {98, 98}},
        {"inner, overlapping circles", {{0, 0, 0}, 2}, {{3, 0, 0}, 2}, {0, 3, 0}, {3, -3, 0},
         905, {99, 99}, {98, 98}},
    };
    // A circle inside the other has no outer tangent (908), and overlapping circles have no inner
    // one (905); both leave the sentinel line in place, hence the expected 99 and 98.
    for (const auto& c : cases) {
        TDLine l = kUntouchedLine;
        EXPECT_EQ(calc.LineTan2Arcs(c.a, c.b, c.pick1, c.pick2, l), c.code) << c.name;
        EXPECT_TRUE(Near(l.Point1, c.p1.x, c.p1.y, 1e-5)) << c.name;
        EXPECT_TRUE(Near(l.Point2, c.p2.x, c.p2.y, 1e-5)) << c.name;
    }
}

TEST(CadCalcConstructArcs, CirclesFromCentresAndPoints)
{
    const TCadCalc calc;
    // z starts at 42 so the later check can show that ArcCenterRad leaves it alone.
    TDArc a{{0, 0, 42}, 0, 0, 0};
    // Only the centre's x and y come from the point; the radius and both angles are copied as
    // given.
    calc.ArcCenterRad({1, 2, 3}, 4, 10, 20, a);
    EXPECT_TRUE(Near(a.Center, 1, 2, 0));
    EXPECT_EQ(a.Center.z, 42); // z of the arc is left alone
    EXPECT_EQ(a.r, 4);
    EXPECT_EQ(a.sa, 10);
    EXPECT_EQ(a.ea, 20);
    // The radius is the plane distance from (1,1) to (4,5), which is 5, and the z gap of 6 is
    // ignored; this time z is taken from the centre point.
    calc.ArcCenterPoint({1, 1, 3}, {4, 5, 9}, 0, 0, a);
    EXPECT_DOUBLE_EQ(a.r, 5);
    EXPECT_EQ(a.Center.z, 3);
    // The centre is the midpoint of the two points, (2,0).
    calc.ArcBetween2Points({0, 0, 0}, {4, 0, 0}, 0, 0, a);
    EXPECT_TRUE(Near(a.Center, 2, 0, 0));
    EXPECT_DOUBLE_EQ(a.r, 4); // the full distance, not half of it

    // The radius is the centre's distance to the x axis, 4; a centre lying on the line gives
    // exactly 0.
    calc.ArcCenterTanLine({3, 4, 0}, {{0, 0, 0}, {10, 0, 0}}, 0, 0, a);
    EXPECT_NEAR(a.r, 4, 1e-5);
    calc.ArcCenterTanLine({3, 0, 0}, {{0, 0, 0}, {10, 0, 0}}, 0, 0, a);
    EXPECT_EQ(a.r, 0);

    const TDArc five{{0, 0, 0}, 5, 0, 0};
    // A radius-5 circle at the origin, with a centre at (8,0) that lies 3 beyond its rim. Picking
    // beyond the circle gives the wrapping radius 8+5 = 13, picking near gives 8-5 = 3, and a
    // centre inside at (1,0) gives 5-1 = 4.
    const struct { const char* name; TDPoint pick, centre; double r; } tan[] = {
        {"outside, picked beyond", {20, 0, 0}, {8, 0, 0}, 13},
        {"outside, picked near", {8, 1, 0}, {8, 0, 0}, 3},
        {"inside the circle", {1, 0.5, 0}, {1, 0, 0}, 4},
    };
    for (const auto& c : tan) {
        calc.ArcCenterTanArc(c.pick, c.centre, five, 0, 0, a);
        EXPECT_DOUBLE_EQ(a.r, c.r) << c.name;
    }
}

TEST(CadCalcConstructArcs, CircleThroughThreePoints)
{
    const TCadCalc calc;
    // written says whether the output arc should change; when it is false, the arc must still
    // equal the sentinel. The near-row case is not exactly collinear but still returns 908, and
    // coinciding points return 0 while leaving the arc unwritten.
    const struct { const char* name; TDPoint p1, p2, p3; int code; bool written; double x, y, r; }
        cases[] = {
            {"right triangle", {0, 0, 5}, {2, 0, 5}, {0, 2, 5}, 0, true, 1, 1, std::sqrt(2.0)},
            {"unit circle", {1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, 0, true, 0, 0, 1},
            {"in a row", {0, 0, 0}, {1, 1, 0}, {2, 2, 0}, 908, false, 0, 0, 0},
            {"first in the middle", {1, 1, 0}, {0, 0, 0}, {2, 2, 0}, 908, false, 0, 0, 0},
            {"in a row across +X", {0, 0, 0}, {5, 0.001, 0}, {7, -0.001, 0}, 908, false, 0, 0,
             0},
            {"two points coincide", {1, 1, 0}, {1, 1, 0}, {2, 5, 0}, 0, false, 0, 0, 0},
        };
    for (const auto& c : cases) {
        TDArc a = kUntouchedArc;
        EXPECT_EQ(calc.Arc3Points(c.p1, c.p2, c.p3, 30, 60, a), c.code) << c.name;
        if (!c.written) {
            EXPECT_TRUE(Same(a, kUntouchedArc)) << c.name;
            continue;
        }
        EXPECT_TRUE(Near(a.Center, c.x, c.y, 1e-9)) << c.name;
        EXPECT_NEAR(a.r, c.r, 1e-9) << c.name;
        // The inputs' z of 5 is not carried over: z is set to 0, and sa is copied from the
        // argument 30.
        EXPECT_EQ(a.Center.z, 0) << c.name;
        EXPECT_EQ(a.sa, 30) << c.name;
    }
}

TEST(CadCalcConstructArcs, ArcsOfGivenRadiusThroughTwoPoints)
{
    const TCadCalc calc;
    TDArc a1 = kUntouchedArc, a2 = kUntouchedArc;
    // A chord of 10 cannot hold a radius of 4, whose diameter is 8, so -1 is returned and neither
    // arc is written.
    EXPECT_EQ(calc.ArcThrough2Points({0, 0, 0}, {10, 0, 0}, 4, 0, 0, a1, a2), -1);
    EXPECT_TRUE(Same(a1, kUntouchedArc));
    EXPECT_TRUE(Same(a2, kUntouchedArc));
    // Chord 6 with radius 5: half the chord is 3 and the centres sit sqrt(25-9) = 4 off it, giving
    // (3,4) in a1 and (3,-4) in a2. The radius and angles go to both arcs.
    EXPECT_EQ(calc.ArcThrough2Points({0, 0, 0}, {6, 0, 0}, 5, 0, 90, a1, a2), 0);
    EXPECT_TRUE(Near(a1.Center, 3, 4, 1e-9));
    EXPECT_TRUE(Near(a2.Center, 3, -4, 1e-9));
    EXPECT_EQ(a1.r, 5);
    EXPECT_EQ(a2.ea, 90);
}

TEST(CadCalcConstructArcs, FilletsBetweenLinesArcsAndPoints)
{
    const TCadCalc calc;
    const TDLine xAxis{{-10, 0, 0}, {10, 0, 0}}, yAxis{{0, -10, 0}, {0, 10, 0}};
    TDArc a = kUntouchedArc;
    // The picks (5,1) near the x axis and (1,5) near the y axis select the first quadrant, so the
    // centre of the radius-2 fillet is 2 from each axis, at (2,2).
    EXPECT_EQ(calc.ArcTan2Lines(xAxis, yAxis, 2, 0, 90, {5, 1, 0}, {1, 5, 0}, a), 0);
    EXPECT_TRUE(Near(a.Center, 2, 2, 1e-5));
    EXPECT_EQ(a.r, 2);
    a = kUntouchedArc;
    // The parallel lines y=0 and y=5 give 902 and leave the arc untouched.
    EXPECT_EQ(calc.ArcTan2Lines(xAxis, {{0, 5, 0}, {10, 5, 0}}, 1, 0, 0, {1, 1, 0}, {1, 4, 0}, a),
              902);
    EXPECT_TRUE(Same(a, kUntouchedArc));

    // The centre of a radius-1 arc tangent to the x axis lies on y=1. To pass through (0,0.5) it
    // needs x² + 0.25 = 1, so x = ±h, with the sign following the pick. A point at y=3 is 2 from
    // that line, beyond the radius, so 904 is returned.
    const double h = std::sqrt(0.75);
    const struct { const char* name; TDPoint point, pick; int code; double x, y; } line[] = {
        {"touching the point's foot", {0, 1, 0}, {5, 1, 0}, 0, 1, 1},
        {"low point, picked right", {0, 0.5, 0}, {5, 0.5, 0}, 0, h, 1},
        {"low point, picked left", {0, 0.5, 0}, {-5, 0.5, 0}, 0, -h, 1},
        {"point out of reach", {0, 3, 0}, {5, 1, 0}, 904, 99, 99},
    };
    for (const auto& c : line) {
        a = kUntouchedArc;
        EXPECT_EQ(calc.ArcTanLinePoint(xAxis, c.pick, c.point, 1, 0, 0, a), c.code) << c.name;
        EXPECT_TRUE(Near(a.Center, c.x, c.y, 1e-5)) << c.name;
        if (c.code == 0) {
            // Checks that the built circle really passes through the given point.
            EXPECT_NEAR(calc.Distance2Points(a.Center, c.point), 1, 1e-5) << c.name;
            EXPECT_EQ(a.Center.z, 0) << c.name;
        }
    }

    // Each centre is where two circles meet. Outside: x²+y² = 7² and (x-8)²+y² = 2² give x =
    // 109/16 = 6.8125. Inside: x²+y² = 3² and (x-2)²+y² = 2² give x = 2.25. Wrapping: x²+y² = 2²
    // and x²+(y+2)² = 3² give y = 0.25. A pick lying on the arc itself still selects the inside
    // solution.
    const struct { const char* name; TDArc arc; TDPoint point, pick; double r; int code;
                   double x, y; } arc[] = {
        {"outside the arc", {{0, 0, 0}, 5}, {8, 0, 0}, {7, 1, 0}, 2, 0, 6.8125,
         std::sqrt(49 - 6.8125 * 6.8125)},
        {"inside the arc", {{0, 0, 0}, 5}, {2, 0, 0}, {1, 1, 0}, 2, 0, 2.25,
         std::sqrt(9 - 2.25 * 2.25)},
        {"picked on the arc, point inside", {{0, 0, 0}, 5}, {2, 0, 0}, {3, 4, 0}, 2, 0, 2.25,
         std::sqrt(9 - 2.25 * 2.25)},
        // The new arc wraps the smaller given one.
        {"wrapping a small arc", {{0, 0, 0}, 1}, {0, -2, 0}, {0.5, 0.3, 0}, 3, 0,
         std::sqrt(4 - 0.0625), 0.25},
        {"point out of reach", {{0, 0, 0}, 5}, {20, 0, 0}, {7, 1, 0}, 2, 905, 99, 99},
    };
    for (const auto& c : arc) {
        a = kUntouchedArc;
        EXPECT_EQ(calc.ArcTanArcPoint(c.arc, c.pick, c.point, c.r, 0, 0, a), c.code) << c.name;
        EXPECT_TRUE(Near(a.Center, c.x, c.y, 1e-6)) << c.name;
    }

    a = kUntouchedArc;
    // The fillet centre lies on y=1.5 and 2+1.5 = 3.5 from (0,4), so x² + 2.5² = 3.5² and x =
    // sqrt(6).
    calc.ArcTanLineArc(xAxis, {{0, 4, 0}, 2}, 1.5, 0, 0, {3, 1, 0}, {10, 10, 0}, a);
    EXPECT_TRUE(Near(a.Center, std::sqrt(6.0), 1.5, 1e-5));
    EXPECT_EQ(a.r, 1.5);
    EXPECT_EQ(a.Center.z, 99); // only x, y and the radius are written
    EXPECT_EQ(a.sa, 7);

    a = kUntouchedArc;
    // A radius-4 arc touching both unit circles from outside has its centre 5 from each, so with
    // centres 8 apart it sits at (4,3). With both picks at the origin the upper solution is
    // returned. With centres 20 apart the two reaches of 5 cannot meet, so 905 is returned.
    EXPECT_EQ(calc.ArcTan2Arcs({{0, 0, 0}, 1}, {{8, 0, 0}, 1}, 4, 0, 0, {}, {}, a), 0);
    EXPECT_TRUE(Near(a.Center, 4, 3, 1e-9));
    EXPECT_EQ(a.r, 4);
    a = kUntouchedArc;
    EXPECT_EQ(calc.ArcTan2Arcs({{0, 0, 0}, 1}, {{20, 0, 0}, 1}, 4, 0, 0, {}, {}, a), 905);
    EXPECT_TRUE(Same(a, kUntouchedArc));

    a = kUntouchedArc;
    calc.ArcTanLine2Points(xAxis, {1, 1, 0}, {2, 2, 0}, 0, 0, a);
    EXPECT_TRUE(Same(a, kUntouchedArc));
}

TEST(CadCalcConstructArcs, CircleTangentToThreeLines)
{
    const TCadCalc calc;
    const TDLine bottom{{0, 0, 0}, {10, 0, 0}}, top{{0, 4, 0}, {10, 4, 0}};
    const TDLine topReversed{{10, 4, 0}, {0, 4, 0}}, left{{0, -5, 0}, {0, 10, 0}};
    const TDLine hyp{{0, 6, 0}, {6, 0, 0}};
    // Inradius of the right triangle with legs 6 and 6 and hypotenuse 6·sqrt(2):
    // (6+6-6·sqrt(2))/2.
    const double incircle = 6 - 3 * std::sqrt(2.0);
    // The parallel pair is placed in every argument position, and once drawn in opposite
    // directions. The gap of 4 gives radius 2, and the centre sits 2 from the left line, at (2,2).
    // Three parallel lines return -1 and leave the sentinel.
    const struct { const char* name; TDLine l1, l2, l3; TDPoint pick; int code; double x, y, r; }
        cases[] = {
            {"parallel pair first", bottom, top, left, {1, 1, 0}, 0, 2, 2, 2},
            {"parallel pair drawn opposite ways", bottom, topReversed, left, {1, 1, 0}, 0, 2, 2,
             2},
            {"parallel pair 1 and 3", bottom, left, top, {1, 1, 0}, 0, 2, 2, 2},
            {"parallel pair 2 and 3", left, bottom, top, {1, 1, 0}, 0, 2, 2, 2},
            {"triangle", bottom, left, hyp, {1, 1, 0}, 0, incircle, incircle, incircle},
            {"triangle, pick far away", hyp, bottom, left, {50, -50, 0}, 0, incircle, incircle,
             incircle},
            {"three parallel lines", bottom, top, {{0, 9, 0}, {5, 9, 0}}, {1, 1, 0}, -1, 99, 99,
             99},
        };
    for (const auto& c : cases) {
        TDArc a = kUntouchedArc;
        EXPECT_EQ(calc.ArcTan3Lines(c.l1, c.l2, c.l3, c.pick, 0, 0, a), c.code) << c.name;
        EXPECT_TRUE(Near(a.Center, c.x, c.y, 1e-5)) << c.name;
        EXPECT_NEAR(a.r, c.r, 1e-5) << c.name;
    }
}

TEST(CadCalcQueries, AngleOfLineKeepsItsMixedDirections)
{
    const TCadCalc calc;
    // Axis directions read as their true angle, while diagonal ones read turned by 180, so (1,1)
    // gives 225 and (-1,-1) gives 45; a zero-length line gives 0.
    const struct { double x2, y2, want; } rows[] = {
        {1, 1, 225}, {1, 0, 0},    {-1, 0, 180}, {0, 1, 90}, {0, -1, 270},
        {-1, 1, 315}, {-1, -1, 45}, {1, -1, 135}, {0, 0, 0},
    };
    for (const auto& r : rows)
        EXPECT_NEAR(calc.AngleOfLine({{0, 0, 0}, {r.x2, r.y2, 0}}), r.want, 1e-7)
            << r.x2 << ", " << r.y2;
}

TEST(CadCalcQueries, ArcMidPointClosestPointAndRectangles)
{
    const TCadCalc calc;
    // The sweep from 350 to 10 passes through 0, so the middle is at angle 0, (1+2, 1), and z is
    // taken from the centre.
    TDPoint m = calc.MidArc({{1, 1, 3}, 2, 350, 10});
    EXPECT_TRUE(Near(m, 3, 1, 1e-9));
    EXPECT_EQ(m.z, 3);
    m = calc.MidArc({{0, 0, 0}, 1, 90, 90});
    EXPECT_TRUE(Near(m, 0, -1, 1e-9)) << "a full circle's middle is opposite its start";
    TDPoint p;
    // (5,5) projected along its 45° direction onto the radius-2 circle gives (sqrt2, sqrt2).
    calc.GetClosestPointArc({{0, 0, 0}, 2}, {5, 5, 0}, p);
    EXPECT_TRUE(Near(p, std::sqrt(2.0), std::sqrt(2.0), 1e-9));

    const TRectF rect{0, 0, 10, 10};
    // A segment that crosses an edge or ends inside counts as in the rectangle; segments lying
    // wholly to the right of it or above it do not.
    EXPECT_TRUE(calc.LineInRect(rect, {-5, 5, 0}, {5, 6, 0}));
    EXPECT_TRUE(calc.LineInRect(rect, {12, 12, 0}, {8, 8, 0}));
    EXPECT_FALSE(calc.LineInRect(rect, {11, 0, 0}, {20, 5, 0}));
    EXPECT_FALSE(calc.LineInRect(rect, {-5, 11, 0}, {5, 20, 0}));
}

// Writes the values into Coord from index 1 and does not set Coord[0]. The order used here is
// x,y,z for points, both ends for lines, and centre, radius, sa, ea for arcs, as the
// ArcFromElement checks below confirm.
TElement MakeElement(TElementKind etype, std::initializer_list<double> coords)
{
    TElement e;
    e.Etype = etype;
    int i = 1;
    for (double c : coords)
        e.Coord[i++] = c;
    return e;
}

TEST(CadCalcQueries, ClosestPointsOnElements)
{
    const TCadCalc calc;
    const TElement point = MakeElement(kPoint, {1, 2, 3});
    const TElement line = MakeElement(kLine, {0, 0, 1, 10, 0, 2});
    const TElement arc = MakeElement(kArc, {0, 0, 5, 2, 0, 90});
    const TElement text = MakeElement(kText, {4, 4, 4});
    // The line cases expect the perpendicular foot and the nearer end. The arc case projects the
    // pick (3,0.5) onto the radius-2 circle at angle atan(0.5/3) and takes the nearer of the ends
    // (2,0) and (0,2). A text element keeps the -7 markers.
    const struct {
        const char* name;
        // A reference member bound to the elements above, which outlive the table.
        const TElement& e;
        TDPoint pick;
        TDPoint closest, end; // end z checked too
    } cases[] = {
        {"point", point, {9, 9, 0}, {1, 2, 3}, {1, 2, 3}},
        {"line near its start", line, {3, 4, 0}, {3, 0, 0}, {0, 0, 0}},
        {"line near its end", line, {8, 3, 0}, {8, 0, 0}, {10, 0, 0}},
        {"arc near its start", arc, {3, 0.5, 0}, {2 * std::cos(std::atan(0.5 / 3)),
         2 * std::sin(std::atan(0.5 / 3)), 5}, {2, 0, 5}},
        {"arc near its end", arc, {0, 3, 0}, {0, 2, 5}, {0, 2, 5}},
        {"other kinds leave the point", text, {1, 1, 0}, {-7, -7, -7}, {-7, -7, -7}},
    };
    for (const auto& c : cases) {
        TDPoint closest{-7, -7, -7}, end{-7, -7, -7};
        // Both routines return 1 in every case here, including the text kind they do not place.
        EXPECT_EQ(calc.GetClosestPoint(c.e, c.pick, closest), 1) << c.name;
        EXPECT_EQ(calc.GetClosestEndPoint(c.e, c.pick, end), 1) << c.name;
        EXPECT_TRUE(Near(closest, c.closest.x, c.closest.y, 1e-5)) << c.name;
        EXPECT_TRUE(Near(end, c.end.x, c.end.y, 1e-9)) << c.name;
        EXPECT_EQ(end.z, c.end.z) << c.name;
    }
    // The arc takes centre z, radius and ea from the third, fourth and sixth values.
    const TDArc a = calc.ArcFromElement(arc);
    EXPECT_EQ(a.Center.z, 5);
    EXPECT_EQ(a.r, 2);
    EXPECT_EQ(a.ea, 90);
    // Point2's z comes from the sixth value, 2.
    EXPECT_EQ(calc.LineFromElement(line).Point2.z, 2);
}

} // namespace
} // namespace frustik
