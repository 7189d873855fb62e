// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the calculator routines the pattern developers and snapping call most.
#include <benchmark/benchmark.h>

#include <vector>

#include "drawing/CadDraw.h"
#include "drawing/CadCalc.h"

namespace frustik {
namespace {

void BM_GetAngle(benchmark::State& state)
{
    const TCadCalc calc;
    double x = 0.5;
    for (auto _ : state) {
        benchmark::DoNotOptimize(calc.GetAngle(0, 0, x, 1 - x));
        // x climbs by 0.001 from 0.5 to just past 1, then restarts at -1, so each call gets a
        // different point (x, 1 - x).
        x = x < 1 ? x + 1e-3 : -1;
    }
}
BENCHMARK(BM_GetAngle);

void BM_Points2Arcs(benchmark::State& state)
{
    const TCadCalc calc;
    TDPoint p1, p2;
    for (auto _ : state) {
        benchmark::DoNotOptimize(calc.Points2Arcs({{0, 0, 0}, 5}, {{8, 1, 0}, 5}, p1, p2));
        // Keeping p1 observed stops the output writes from being optimised away.
        benchmark::DoNotOptimize(p1);
    }
}
BENCHMARK(BM_Points2Arcs);

void BM_PointLineArc(benchmark::State& state)
{
    const TCadCalc calc;
    TDPoint p;
    for (auto _ : state) {
        calc.PointLineArc({{-5, 0.5, 0}, {5, 0.7, 0}}, {{0, 0, 0}, 1}, {1, 1, 0}, p);
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(BM_PointLineArc);

void BM_ArcTan3Lines(benchmark::State& state)
{
    const TCadCalc calc;
    TDArc a;
    for (auto _ : state) {
        calc.ArcTan3Lines({{0, 0, 0}, {10, 0, 0}}, {{0, -5, 0}, {0, 10, 0}},
                          {{0, 6, 0}, {6, 0, 0}}, {1, 1, 0}, 0, 0, a);
        benchmark::DoNotOptimize(a);
    }
}
BENCHMARK(BM_ArcTan3Lines);

// Point-in-chain on a closed polygon of N lines.
void BM_PointInsideChain(benchmark::State& state)
{
    const TCadCalc calc;
    const int n = static_cast<int>(state.range(0));
    std::vector<TElement> chain(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        TDPoint a, b;
        // Consecutive corners at angles 360*i/n and 360*(i+1)/n on a radius-10 arc; for i = n-1
        // the end angle is 360, so the chain closes on the first corner. With n = 16 each step is
        // 22.5 degrees.
        calc.PointArcAngle({{0, 0, 0}, 10}, 360.0 * i / n, a);
        calc.PointArcAngle({{0, 0, 0}, 10}, 360.0 * (i + 1) / n, b);
        TElement& e = chain[static_cast<size_t>(i)];
        e.Etype = kLine;
        // Only the x and y of the start (1, 2) and end (4, 5) are set; the z entries keep their
        // defaults.
        e.Coord[1] = a.x, e.Coord[2] = a.y, e.Coord[4] = b.x, e.Coord[5] = b.y;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(calc.PointInsideChain({1, 2, 0}, chain));
    state.SetComplexityN(n);
}
// Runs n = 16, 64, 512 and 4096, and fits the times against the n given by SetComplexityN as
// linear.
BENCHMARK(BM_PointInsideChain)->Range(16, 4096)->Complexity(benchmark::oN);

} // namespace
} // namespace frustik
