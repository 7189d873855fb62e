// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the point-in-chain and chain-in-chain tests of the calculator.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "drawing/CadDraw.h"
#include "drawing/CadCalc.h"

namespace frustik {
namespace {

// Start in coordinates 1 and 2, end in 4 and 5; both z values are left at their defaults.
TElement Line(double x1, double y1, double x2, double y2)
{
    TElement e;
    e.Etype = kLine;
    e.Coord[1] = x1, e.Coord[2] = y1, e.Coord[4] = x2, e.Coord[5] = y2;
    return e;
}

// Centre in coordinates 1 and 2, radius in 4, start and end angles in 5 and 6. The angles are
// degrees running counterclockwise: 270 to 90 is the right half.
TElement Arc(double cx, double cy, double r, double sa, double ea)
{
    TElement e;
    e.Etype = kArc;
    e.Coord[1] = cx, e.Coord[2] = cy, e.Coord[4] = r, e.Coord[5] = sa, e.Coord[6] = ea;
    return e;
}

// Counterclockwise, and each side ends where the next one starts.
std::vector<TElement> Square(double lo, double hi)
{
    return {Line(lo, lo, hi, lo), Line(hi, lo, hi, hi), Line(hi, hi, lo, hi), Line(lo, hi, lo, lo)};
}

// (3.9, 3) lies inside the circle, since 3.9^2 + 3^2 = 24.21 < 25, yet it is expected outside: the
// test counts the arc by its chords, not by the curve. An arc with equal start and end angles
// counts as a full circle.
TEST(CadCalcChains, PointInsideByCrossingsWithArcsAsChords)
{
    const TCadCalc calc;
    const std::vector<TElement> square = Square(0, 10);
    // Right half of a circle of radius 5 closed by the vertical diameter.
    const std::vector<TElement> half = {Line(0, 5, 0, -5), Arc(0, 0, 5, 270, 90)};
    const std::vector<TElement> circle = {Arc(0, 0, 2, 0, 0)};
    const std::vector<TElement> none;
    const struct { const char* name; const std::vector<TElement>& chain; TDPoint p; bool in; }
        cases[] = {
            {"square centre", square, {5, 5, 0}, true},
            {"on the bottom edge's extension", square, {-5, 0, 0}, false},
            {"beyond the right edge", square, {15, 5, 0}, false},
            {"above", square, {5, 15, 0}, false},
            {"inside the half circle", half, {3, 0, 0}, true},
            {"inside the chord of the arc", half, {2, 2, 0}, true},
            // Between the arc and its chords counts as outside.
            {"between arc and chord", half, {3.9, 3, 0}, false},
            {"single arc as a full circle", circle, {1, 1, 0}, true},
            {"on the full circle", circle, {2, 0, 0}, false},
            {"outside the full circle", circle, {3, 0, 0}, false},
            {"empty chain", none, {0, 0, 0}, false},
        };
    for (const auto& c : cases)
        EXPECT_EQ(calc.PointInsideChain(c.p, c.chain), c.in) << c.name;
}

TEST(CadCalcChains, ChainInsideChainWalksEveryVertex)
{
    const TCadCalc calc;
    const std::vector<TElement> outer = Square(0, 10);
    // k and far place the ends of the radius 4 and radius 6 arcs at 135 and 225 degrees about (5,
    // 5). The wide arc's ends sit at x = 5 - 6 / sqrt(2), about 0.76, inside the square, but its
    // middle at 180 degrees is (-1, 5), outside.
    const double k = 4 / std::sqrt(2.0), far = 6 / std::sqrt(2.0);
    // A left wall closed by an arc bulging left; only the wide arc's mid point leaves the
    // square, its ends stay inside.
    const std::vector<TElement> bulge = {Line(5 - k, 5 - k, 5 - k, 5 + k), Arc(5, 5, 4, 135, 225)};
    const std::vector<TElement> wide = {Line(5 - far, 5 - far, 5 - far, 5 + far),
                                        Arc(5, 5, 6, 135, 225)};
    const std::vector<TElement> small = Square(2, 4);
    const std::vector<TElement> straddling = Square(5, 15);
    const std::vector<TElement> none;
    const struct { const char* name; const std::vector<TElement>& inner; TDPoint start;
                   const std::vector<TElement>& outer; bool in; } cases[] = {
        {"small square", small, {2, 2, 0}, outer, true},
        {"straddling square", straddling, {5, 5, 0}, outer, false},
        {"arc inside", bulge, {5 - k, 5 + k, 0}, outer, true},
        {"arc mid point outside", wide, {5 - far, 5 + far, 0}, outer, false},
        {"empty inner chain", none, {0, 0, 0}, outer, false},
        {"empty outer chain", small, {2, 2, 0}, none, false},
    };
    // The start point is passed explicitly to this overload.
    for (const auto& c : cases)
        EXPECT_EQ(calc.ChainInsideChain(c.start, c.inner, c.outer), c.in) << c.name;
}

TEST(CadCalcChains, ElementChainsOfTheDrawingStartAtTheirStartPoint)
{
    const TCadCalc calc;
    // This overload takes its start point from the inner chain's ChainStartPoint; with an empty
    // inner chain the answer is expected to be false.
    TElementChain inner, outer;
    for (const TElement& e : Square(0, 10))
        outer.Add() = e;
    EXPECT_FALSE(calc.ChainInsideChain(inner, outer));
    for (const TElement& e : Square(2, 4))
        inner.Add() = e;
    inner.ChainStartPoint = {2, 2, 0};
    EXPECT_TRUE(calc.PointInsideChain({5, 5, 0}, outer));
    EXPECT_TRUE(calc.ChainInsideChain(inner, outer));
    // Swapping the roles must fail, because the large square's vertices lie outside the small one.
    EXPECT_FALSE(calc.ChainInsideChain(outer, inner));
}

} // namespace
} // namespace frustik
