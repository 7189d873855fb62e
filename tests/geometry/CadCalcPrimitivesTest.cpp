// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the calculator's primitives: angles, distances, arc points, intersections, codes.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "drawing/CadCalc.h"
#include "geometry/SingleGeometry.h"

namespace frustik {
namespace {

// Offset of an axis-parallel direction caused by the 1e-7 nudge over a unit distance.
constexpr double kNudge = 5.729577951e-6;
// Non-finite inputs for FixAngle, which maps them to 0.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Compares x and y only; callers check z themselves where the routine's handling of z is under
// test.
void ExpectPoint(const TDPoint& p, double x, double y, double tol, const char* what)
{
    EXPECT_NEAR(p.x, x, tol) << what;
    EXPECT_NEAR(p.y, y, tol) << what;
}

TEST(CadCalcAngles, FixAngleAndGetAngleIncludingAxisNudges)
{
    const TCadCalc calc;
    // FixAngle wraps into [0,360): -30 becomes 330 and -1080.5 becomes 359.5. A tiny negative such
    // as -1e-20 must give 0, because adding 360 to it would round to 360 itself. Infinity and NaN
    // give 0, and 1e300 still lands in range.
    const struct { const char* name; double in; double want; } fix[] = {
        {"negative", -30, 330},          {"two turns", 720, 0},
        {"just below a turn", 359.9, 359.9}, {"many turns down", -1080.5, 359.5},
        {"tiny negative stays below 360", -1e-20, 0}, {"infinite", kInf, 0},
        {"not a number", kNaN, 0},
    };
    for (const auto& c : fix)
        EXPECT_NEAR(calc.FixAngle(c.in), c.want, 1e-9) << c.name;
    const double huge = calc.FixAngle(1e300);
    EXPECT_TRUE(huge >= 0 && huge < 360);

    // GetAngle returns degrees counterclockwise from +X, but exact axis directions come out
    // shifted by kNudge, so +X reads just under 360 rather than 0. The tolerance of 1e-7 is finer
    // than kNudge, so these rows pin the shift. (2,3) to (2+sqrt3,4) has slope 1/sqrt3, hence 30.
    const struct { const char* name; double x1, y1, x2, y2, want; } dir[] = {
        {"+X reads just below 360", 0, 0, 1, 0, 360 - kNudge},
        {"+Y reads just above 90", 0, 0, 0, 1, 90 + kNudge},
        {"-X reads just above 180", 0, 0, -1, 0, 180 + kNudge},
        {"-Y reads just below 270", 0, 0, 0, -1, 270 - kNudge},
        {"first quadrant", 0, 0, 1, 1, 45},
        {"second quadrant", 0, 0, -1, 1, 135},
        {"third quadrant", 0, 0, -1, -1, 225},
        {"fourth quadrant", 0, 0, 1, -1, 315},
        {"away from the origin", 2, 3, 2 + std::sqrt(3.0), 4, 30},
        {"same point", 1, 1, 1, 1, 0},
    };
    for (const auto& c : dir)
        EXPECT_NEAR(calc.GetAngle(c.x1, c.y1, c.x2, c.y2), c.want, 1e-7) << c.name;
    // Strict bounds confirming on which side of 360 and of 90 the nudged axis angles fall.
    EXPECT_LT(calc.GetAngle(0, 0, 1, 0), 360.0);
    EXPECT_GT(calc.GetAngle(0, 0, 0, 1), 90.0);
    EXPECT_NEAR(calc.GetAngleLine({{0, 0, 0}, {-1, 1, 0}}), 135, 1e-7);
}

TEST(CadCalcAngles, ArcSweepLengthAndVertexAngle)
{
    const TCadCalc calc;
    // GetArcAngle is the counterclockwise sweep from sa to ea: 350 to 10 wraps to 20, 10 to 350 is
    // 340, and equal angles mean a full 360.
    const struct { double sa, ea, sweep; } sweeps[] = {
        {10, 10, 360}, {350, 10, 20}, {10, 350, 340}, {0, 90, 90},
    };
    for (const auto& c : sweeps)
        EXPECT_DOUBLE_EQ(calc.GetArcAngle(c.sa, c.ea), c.sweep) << c.sa << " " << c.ea;
    // The length is the sweep in radians times the radius's size: a full unit circle is 2π, and a
    // quarter with radius -2 is π, so the radius's sign is dropped.
    EXPECT_NEAR(calc.GetArcLength(1, 0, 0), 2 * std::numbers::pi, 1e-12);
    EXPECT_NEAR(calc.GetArcLength(-2, 0, 90), std::numbers::pi, 1e-12);

    // GetVertexAngle measures the angle at v between the legs to a and to b, in three dimensions
    // and in degrees. A zero-length leg yields 0, and legs of 1e200, whose squares would overflow
    // a double, still yield 90.
    const struct { const char* name; double a[3], v[3], b[3], want; } vertex[] = {
        {"right angle", {1, 0, 0}, {0, 0, 0}, {0, 1, 0}, 90},
        {"right angle in space", {1, 1, 5}, {1, 1, 1}, {4, 1, 1}, 90},
        {"straight", {1, 0, 0}, {0, 0, 0}, {-1, 0, 0}, 180},
        // Parallel legs whose cosine rounds past 1 must not give NaN.
        {"parallel legs", {0.1, 0.2, 0.3}, {0, 0, 0}, {0.3, 0.6, 0.9}, 0},
        {"leg of zero length", {0, 0, 0}, {0, 0, 0}, {1, 0, 0}, 0},
        {"huge legs", {1e200, 0, 0}, {0, 0, 0}, {0, 1e200, 0}, 90},
    };
    for (const auto& c : vertex) {
        const double got = calc.GetVertexAngle(c.a[0], c.a[1], c.a[2], c.v[0], c.v[1], c.v[2],
                                               c.b[0], c.b[1], c.b[2]);
        EXPECT_NEAR(got, c.want, 1e-5) << c.name;
    }
}

TEST(CadCalcDistances, PlaneDistanceIsGuardedSpaceDistanceIsNot)
{
    const TCadCalc calc;
    // Distance works in the plane and returns 0 once a coordinate difference passes 100000: 100001
    // gives 0 in either direction, while exactly 100000 is returned as it is.
    EXPECT_DOUBLE_EQ(calc.Distance(0, 0, 3, 4), 5);
    EXPECT_DOUBLE_EQ(calc.Distance(0, 0, 100001, 0), 0);
    EXPECT_DOUBLE_EQ(calc.Distance(0, 0, 0, -100001), 0);
    EXPECT_DOUBLE_EQ(calc.Distance(0, 0, 100000, 0), 100000);
    // Distance2Points ignores z: (1,1) to (4,5) is 5 despite z values of 9 and -9.
    EXPECT_DOUBLE_EQ(calc.Distance2Points({1, 1, 9}, {4, 5, -9}), 5);
    // Distance3D has no such limit, and the 2e200 gap comes out without overflow.
    EXPECT_DOUBLE_EQ(calc.Distance3D({0, 0, 0}, {100001, 0, 0}), 100001);
    EXPECT_DOUBLE_EQ(calc.Distance3D({1, 1, 1}, {2, 3, 3}), 3);
    EXPECT_DOUBLE_EQ(calc.Distance3D({1, 1, 1}, {1, 1, 1}), 0);
    EXPECT_NEAR(calc.Distance3D({-1e200, 0, 0}, {1e200, 0, 0}), 2e200, 1e186);
    // GetLineLength counts z, so (0,3,4) gives 5.
    EXPECT_DOUBLE_EQ(calc.GetLineLength({{0, 0, 0}, {0, 3, 4}}), 5);
    const TDPoint m = calc.MidPoint2Points({1, 2, 3}, {3, 6, -3});
    EXPECT_DOUBLE_EQ(m.x, 2);
    EXPECT_DOUBLE_EQ(m.y, 4);
    EXPECT_DOUBLE_EQ(m.z, 0);
}

TEST(CadCalcArcPoints, PointsOnTheCircleAndTheirZ)
{
    const TCadCalc calc;
    const TDArc arc{{1, 2, 3}, 2, 0, 90};
    TDPoint p{9, 9, 9};
    // PointArcAngle puts the point at the given angle on the circle and takes z from the centre:
    // 90° on radius 2 around (1,2) is (1,4).
    EXPECT_EQ(calc.PointArcAngle(arc, 90, p), 0);
    ExpectPoint(p, 1, 4, 1e-8, "at 90");
    EXPECT_DOUBLE_EQ(p.z, 3);
    // A zero radius returns non-zero and writes the origin with z 0.
    EXPECT_NE(calc.PointArcAngle({{5, 5, 5}, 0, 0, 0}, 45, p), 0);
    ExpectPoint(p, 0, 0, 0, "zero radius gives the origin");
    EXPECT_DOUBLE_EQ(p.z, 0);

    TDPoint start{7, 7, 7}, end{7, 7, 7};
    // GetArcEndPoints returns 0 for a zero radius and 1 otherwise; with sa 0 and ea 90 the ends
    // are (3,2) and (1,4).
    EXPECT_EQ(calc.GetArcEndPoints({{1, 2, 3}, 0, 0, 90}, start, end), 0);
    EXPECT_DOUBLE_EQ(start.x, 7); // a zero radius writes nothing
    EXPECT_EQ(calc.GetArcEndPoints(arc, start, end), 1);
    ExpectPoint(start, 3, 2, 1e-8, "start");
    ExpectPoint(end, 1, 4, 1e-8, "end");
    EXPECT_DOUBLE_EQ(start.z, 7); // only x and y are written

    TDPoint centre{0, 0, 42};
    // PointCenterArc returns 0 and copies the centre's x and y, keeping the output's z.
    EXPECT_EQ(calc.PointCenterArc(arc, centre), 0);
    EXPECT_DOUBLE_EQ(centre.x, 1);
    EXPECT_DOUBLE_EQ(centre.z, 42);
    EXPECT_EQ(calc.PointXYZ(1, 2, 3, p), 1);
    EXPECT_DOUBLE_EQ(p.z, 3);
}

TEST(CadCalcLines, BuildingLinesAndIntersectingThem)
{
    const TCadCalc calc;
    TDLine l;
    // Ends that differ only in z give 903, whose text is UNDEFINED LINE.
    EXPECT_EQ(calc.Line2Points({1, 1, 0}, {1, 1, 5}, l), 903);
    EXPECT_DOUBLE_EQ(l.Point2.z, 5); // the degenerate line is still written
    EXPECT_EQ(calc.Line2Points({1, 1, 0}, {1, 2, 0}, l), 0);

    // From (1,1) at 90° for length 3 the end is (1,4); Point1's z is set to 0 although the start
    // has z 7.
    EXPECT_EQ(calc.LinePointAngle({1, 1, 7}, 90, 3, l), 0);
    ExpectPoint(l.Point2, 1, 4, 1e-8, "line end");
    EXPECT_DOUBLE_EQ(l.Point1.z, 0);
    calc.LinePointAngle({1, 1, 7}, 90, 0, l);
    ExpectPoint(l.Point2, 1, 1, 0, "zero length stays at the start");

    // Point2Lines returns 902 for parallel lines, sloped or vertical, and then leaves the output
    // at 99; on success z is set to 0.
    const struct { const char* name; TDLine a, b; int code; double x, y, tol; } cases[] = {
        {"crossing", {{0, 0, 0}, {10, 10, 0}}, {{0, 10, 0}, {10, 0, 0}}, 0, 5, 5, 1e-9},
        {"vertical and horizontal", {{2, -1, 0}, {2, 5, 0}}, {{0, 3, 0}, {10, 3, 0}}, 0, 2, 3,
         1e-5},
        {"equal slopes", {{0, 0, 0}, {1, 1, 0}}, {{0, 1, 0}, {1, 2, 0}}, 902, 99, 99, 0},
        {"two verticals", {{0, 0, 0}, {0, 1, 0}}, {{5, 0, 0}, {5, 1, 0}}, 902, 99, 99, 0},
    };
    for (const auto& c : cases) {
        TDPoint p{99, 99, 99};
        EXPECT_EQ(calc.Point2Lines(c.a, c.b, p), c.code) << c.name;
        ExpectPoint(p, c.x, c.y, c.tol, c.name);
        EXPECT_DOUBLE_EQ(p.z, c.code == 0 ? 0 : 99) << c.name;
    }
}

TEST(CadCalcLines, FootOfPerpendicularAndOffset)
{
    const TCadCalc calc;
    TDPoint foot;
    // The foot of the perpendicular from (0,10) onto y=x is (5,5).
    calc.GetClosestPointLine({{0, 0, 0}, {10, 10, 0}}, {0, 10, 0}, foot);
    ExpectPoint(foot, 5, 5, 1e-6, "diagonal");
    calc.GetClosestPointLine({{0, 0, 0}, {10, 0, 0}}, {3, 4, 0}, foot);
    ExpectPoint(foot, 3, 0, 1e-5, "horizontal");
    calc.GetClosestPointLine({{2, 0, 0}, {2, 10, 0}}, {-3, 4, 0}, foot);
    ExpectPoint(foot, 2, 4, 1e-5, "vertical");

    TDLine off;
    // LineOffset moves the line by the distance towards the pick's side and keeps each end's z, so
    // offsetting by 2 below the x axis gives y=-2. Offsetting y=x by sqrt(2) towards (0,10) moves
    // (0,0) to (-1,1).
    calc.LineOffset({{0, 0, 1}, {10, 0, 2}}, 2, {5, -3, 0}, off);
    ExpectPoint(off.Point1, 0, -2, 1e-5, "offset start");
    ExpectPoint(off.Point2, 10, -2, 1e-5, "offset end");
    EXPECT_DOUBLE_EQ(off.Point1.z, 1);
    EXPECT_DOUBLE_EQ(off.Point2.z, 2);
    calc.LineOffset({{0, 0, 0}, {10, 10, 0}}, std::sqrt(2.0), {0, 10, 0}, off);
    ExpectPoint(off.Point1, -1, 1, 1e-6, "towards the pick side");
    calc.LineOffset({{0, 0, 0}, {10, 10, 0}}, 1, {5, 5, 0}, off);
    ExpectPoint(off.Point1, 1, 0, 1e-6, "pick on the line moves towards +X");
    calc.LineOffset({{0, 0, 0}, {10, 10, 0}}, 0, {0, 10, 0}, off);
    ExpectPoint(off.Point2, 10, 10, 1e-12, "zero distance keeps the line");
}

TEST(CadCalcCircles, TwoCirclesIntersectOrReportWhyNot)
{
    const TCadCalc calc;
    // Points2Arcs writes both crossings with z from the first circle's centre, 7, not the second's
    // 0. Centres 8 apart with radii 5 meet at x=4, y=±3. Failures leave both outputs at 99: 905
    // when the circles miss, or when one lies inside without touching; 906 for a shared centre;
    // and 904 for the inside case with centres on a vertical.
    const struct {
        const char* name;
        TDArc a, b;
        int code;
        TDPoint first, second;
        double tol;
    } cases[] = {
        {"side by side", {{0, 0, 7}, 5}, {{8, 0, 0}, 5}, 0, {4, 3, 7}, {4, -3, 7}, 1e-9},
        {"one above the other", {{0, 0, 7}, 5}, {{0, 8, 0}, 5}, 0, {3, 4, 7}, {-3, 4, 7}, 1e-9},
        {"touching", {{0, 0, 7}, 1}, {{2, 0, 0}, 1}, 0, {1, 0, 7}, {1, 0, 7}, 2e-4},
        {"too far apart", {{0, 0, 0}, 1}, {{5, 0, 0}, 1}, 905, {}, {}, 0},
        {"same centre", {{1, 1, 0}, 1}, {{1, 1, 0}, 2}, 906, {}, {}, 0},
        {"inside, not touching", {{0, 0, 0}, 5}, {{1, 0, 0}, 1}, 905, {}, {}, 0},
        {"inside, on a vertical", {{0, 0, 0}, 5}, {{0, 1, 0}, 1}, 904, {}, {}, 0},
    };
    for (const auto& c : cases) {
        TDPoint p1{99, 99, 99}, p2{99, 99, 99};
        EXPECT_EQ(calc.Points2Arcs(c.a, c.b, p1, p2), c.code) << c.name;
        // On failure the expected point is the untouched 99 marker.
        const TDPoint w1 = c.code ? TDPoint{99, 99, 99} : c.first;
        const TDPoint w2 = c.code ? TDPoint{99, 99, 99} : c.second;
        ExpectPoint(p1, w1.x, w1.y, c.tol, c.name);
        ExpectPoint(p2, w2.x, w2.y, c.tol, c.name);
        EXPECT_DOUBLE_EQ(p1.z, w1.z) << c.name;
    }
}

TEST(CadCalcCircles, PickPointChoosesTheIntersection)
{
    const TCadCalc calc;
    // These circles cross at (4,3) and (4,-3). Point2Arcs returns the one nearer the pick, and for
    // (4,0), equally far from both, it returns (4,-3).
    const TDArc a{{0, 0, 0}, 5}, b{{8, 0, 0}, 5};
    const struct { const char* name; TDPoint pick; int code; double x, y; } cases[] = {
        {"near the first", {5, 4, 0}, 0, 4, 3},
        {"near the second", {5, -4, 0}, 0, 4, -3},
        {"tie takes the second", {4, 0, 0}, 0, 4, -3},
    };
    for (const auto& c : cases) {
        TDPoint p{99, 99, 99};
        EXPECT_EQ(calc.Point2Arcs(a, b, c.pick, p), c.code) << c.name;
        ExpectPoint(p, c.x, c.y, 1e-9, c.name);
    }
    TDPoint p{99, 99, 99};
    // When the circles miss, 905 is returned and the output becomes the pick point, z included.
    EXPECT_EQ(calc.Point2Arcs(a, {{20, 0, 0}, 1}, {1, 2, 3}, p), 905);
    ExpectPoint(p, 1, 2, 0, "a miss leaves the pick point");
    EXPECT_DOUBLE_EQ(p.z, 3);
    // The output may be the pick point itself.
    TDPoint same{5, -4, 0};
    calc.Point2Arcs(a, b, same, same);
    ExpectPoint(same, 4, -3, 1e-9, "aliased output");
}

TEST(CadCalcCircles, LineAndCircleChooseAmongFourCandidates)
{
    const TCadCalc calc;
    // PointLineArc returns 0 in every case here. The line y=0.5 meets the unit circle at x=±h. The
    // sloped line from (0,-1) to (1,0) meets the circle at its two ends, and the pick (1.2,0.1)
    // selects (1,0).
    const TDArc unit{{0, 0, 0}, 1}, two{{0, 0, 0}, 2};
    const double h = std::sqrt(0.75);
    const struct { const char* name; TDLine line; TDArc arc; TDPoint pick; double x, y, tol; }
        cases[] = {
            {"tangent line", {{-5, 1, 0}, {5, 1, 0}}, unit, {0.5, 2, 0}, 0, 1, 1e-5},
            {"through the centre", {{-5, 0, 0}, {5, 0, 0}}, two, {-3, 0.5, 0}, -2, 0, 1e-6},
            {"secant, true intersection", {{-5, 0.5, 0}, {5, 0.5, 0}}, unit, {0.9, 0.6, 0}, h,
             0.5, 1e-6},
            // The pick rule also admits the mirrored candidates below the centre.
            {"secant, mirrored candidate", {{-5, 0.5, 0}, {5, 0.5, 0}}, unit, {0.9, -0.6, 0}, h,
             -0.5, 1e-6},
            {"sloped secant", {{0, -1, 0}, {1, 0, 0}}, unit, {1.2, 0.1, 0}, 1, 0, 1e-6},
        };
    for (const auto& c : cases) {
        TDPoint p{99, 99, 99};
        EXPECT_EQ(calc.PointLineArc(c.line, c.arc, c.pick, p), 0) << c.name;
        ExpectPoint(p, c.x, c.y, c.tol, c.name);
    }
    TDPoint miss;
    EXPECT_EQ(calc.PointLineArc({{-5, 3, 0}, {5, 3, 0}}, unit, {0, 3, 0}, miss), 0);
    EXPECT_NEAR(std::hypot(miss.x, miss.y), 1, 1e-9) << "a miss still lands on the circle";
}

TEST(CadCalcCodes, TextsOfResultCodes)
{
    const TCadCalc calc;
    // Codes 902 to 908 have texts; any other code, 0 and -1 included, reads Undefined.
    const struct { int code; const char* text; } rows[] = {
        {902, "PARALLEL LINES"},        {903, "UNDEFINED LINE"},
        {904, "ARC DOES NOT INTERSECT"}, {905, "RADIUS DOES NOT INTERSECT"},
        {906, "CONCENTRIC CIRCLES"},    {907, "CAN'T ALLOCATE MEMORY"},
        {908, "3 POINTS ON SAME LINE"}, {901, "Undefined"},
        {909, "Undefined"},             {0, "Undefined"},
        {-1, "Undefined"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(calc.CalcErr(r.code), r.text) << r.code;
    EXPECT_EQ(calc.GetVersion(), "3.0.0.0");
}

TEST(SingleGeometry, PolarPointAndDistances)
{
    float x = 0, y = 0;
    PolarPoint(90, 2, x, y);
    EXPECT_NEAR(x, 0, 1e-6);
    EXPECT_FLOAT_EQ(y, 2);
    // PolarPoint takes degrees, so 210° at length 4 gives (-2·sqrt3, -2).
    PolarPoint(210, 4, x, y);
    EXPECT_NEAR(x, -4 * std::sqrt(3.0f) / 2, 1e-5);
    EXPECT_NEAR(y, -2, 1e-5);
    EXPECT_FLOAT_EQ(SingleDistance2D(0, 0, 3, 4), 5);
    // The float distance has the same 100000 limit as Distance and returns 0 past it.
    EXPECT_FLOAT_EQ(SingleDistance2D(0, 0, 100001, 0), 0);
    EXPECT_FLOAT_EQ(SingleDistance3D(1, 1, 1, 2, 3, 3), 3);
    EXPECT_FLOAT_EQ(SingleDistance3D(1, 1, 1, 1, 1, 1), 0);
    // The squares of 3e30 and 4e30 exceed the float range, yet the distance comes out as 5e30.
    EXPECT_NEAR(SingleDistance3D(0, 0, 0, 3e30f, 4e30f, 0), 5e30f, 1e24f);
    // The point form of SingleDistance3D accepts this local struct with float x, y and z.
    struct P { float x, y, z; };
    EXPECT_FLOAT_EQ(SingleDistance3D(P{0, 0, 0}, P{0, 3, 4}), 5);
}

} // namespace
} // namespace frustik
