// SPDX-License-Identifier: GPL-3.0-or-later
// Every calculator routine keeps its outputs finite on finite input, degenerate ones included.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "drawing/CadCalc.h"

namespace frustik {
namespace {

// Each Finite overload checks every double of its shape; an arc also needs a finite radius and
// finite angles.
bool Finite(const TDPoint& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}
bool Finite(const TDLine& l) { return Finite(l.Point1) && Finite(l.Point2); }
bool Finite(const TDArc& a)
{
    return Finite(a.Center) && std::isfinite(a.r) && std::isfinite(a.sa) && std::isfinite(a.ea);
}

TEST(CadCalcRobustness, FiniteInputGivesFiniteOutput)
{
    const TCadCalc calc;
    // A fixed seed, so any failing iteration repeats with the same inputs.
    std::mt19937 gen(20240607);
    // Small integer grids make coincident points, shared axes and tangencies common.
    std::uniform_int_distribution<int> small(-3, 3);
    std::uniform_real_distribution<double> wide(-1e6, 1e6);
    // The loop index, not a fresh draw, picks the range. Every third iteration is built entirely
    // from wide values and the rest entirely from the -3..3 grid.
    const auto value = [&](int i) { return i % 3 == 0 ? wide(gen) : double(small(gen)); };
    for (int i = 0; i < 4000; ++i) {
        const auto pt = [&] { return TDPoint{value(i), value(i), value(i)}; };
        const TDPoint p1 = pt(), p2 = pt(), p3 = pt(), pick = pt(), pick2 = pt();
        const TDLine l1{pt(), pt()}, l2{pt(), pt()}, l3{pt(), pt()};
        // fabs makes radii non-negative, while angles may take any value.
        const TDArc a1{pt(), std::fabs(value(i)), value(i), value(i)};
        const TDArc a2{pt(), std::fabs(value(i)), value(i), value(i)};
        const double r = value(i);
        TDPoint q, q2;
        TDLine l;
        TDArc a, b;
        // Failures report the iteration number.
        SCOPED_TRACE(i);
        EXPECT_TRUE(std::isfinite(calc.GetAngle(p1.x, p1.y, p2.x, p2.y)));
        EXPECT_TRUE(std::isfinite(calc.GetVertexAngle(p1.x, p1.y, p1.z, p2.x, p2.y, p2.z, p3.x,
                                                      p3.y, p3.z)));
        // Intersection outputs are checked only on success, since a failing call may leave q as it
        // was.
        if (calc.Point2Lines(l1, l2, q) == 0) {
            EXPECT_TRUE(Finite(q));
        }
        if (calc.Points2Arcs(a1, a2, q, q2) == 0) {
            EXPECT_TRUE(Finite(q) && Finite(q2));
        }
        calc.Point2Arcs(a1, a2, pick, q);
        EXPECT_TRUE(Finite(q));
        // Each output is reset before the next call, so a routine that leaves it untouched is
        // judged on a finite value and not on what the previous routine wrote.
        q = {};
        calc.PointLineArc(l1, a1, pick, q);
        EXPECT_TRUE(Finite(q));
        l = {};
        calc.LineOffset(l1, r, pick, l);
        EXPECT_TRUE(Finite(l));
        l = {};
        calc.LineTan2Arcs(a1, a2, pick, pick2, l);
        EXPECT_TRUE(Finite(l));
        l = {};
        calc.LineTangentPoint(pick, p1, a1, l);
        EXPECT_TRUE(Finite(l));
        a = {};
        calc.Arc3Points(p1, p2, p3, 0, 0, a);
        EXPECT_TRUE(Finite(a));
        a = {};
        calc.ArcTan2Lines(l1, l2, r, 0, 0, pick, pick2, a);
        EXPECT_TRUE(Finite(a));
        a = {};
        // Radius arguments pass through fabs here, while LineOffset and ArcTan2Lines get the
        // signed r.
        calc.ArcTanLinePoint(l1, pick, p1, std::fabs(r), 0, 0, a);
        EXPECT_TRUE(Finite(a));
        a = {};
        calc.ArcTanArcPoint(a1, pick, p1, std::fabs(r), 0, 0, a);
        EXPECT_TRUE(Finite(a));
        a = {};
        calc.ArcTanLineArc(l1, a1, std::fabs(r), 0, 0, pick, pick2, a);
        EXPECT_TRUE(Finite(a));
        a = {};
        calc.ArcTan3Lines(l1, l2, l3, pick, 0, 0, a);
        EXPECT_TRUE(Finite(a));
        a = {}, b = {};
        calc.ArcThrough2Points(p1, p2, std::fabs(r), 0, 0, a, b);
        EXPECT_TRUE(Finite(a) && Finite(b));
        EXPECT_TRUE(Finite(calc.MidArc(a1)));
        EXPECT_TRUE(std::isfinite(calc.AngleOfLine(l1)));
    }
}

} // namespace
} // namespace frustik
