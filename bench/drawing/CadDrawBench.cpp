// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the CAD component: filling the store, a full redraw, a pick.
#include <benchmark/benchmark.h>

#include <cmath>

#include "drawing/CadDraw.h"

namespace frustik {
namespace {

// Lines and arcs spread over a 1000 x 1000 square, as a large nested sheet would be.
void FillMixed(TCadDraw& d, int64_t n)
{
    for (int64_t i = 0; i < n; ++i) {
        const double x = static_cast<double>((i * 7919) % 1000);
        const double y = static_cast<double>((i * 104729) % 1000);
        if (i % 2 == 0) {
            d.MakeLine(x, y, 0, x + 3, y + 2, 0);
        } else {
            d.MakeArc(1, x, y, 0, 2, 10, 200);
        }
    }
    d.SetExtents();
}

void MakeLines(TCadDraw& d, int64_t n)
{
    for (int64_t i = 0; i < n; ++i) {
        const double x = static_cast<double>(i % 1000);
        d.MakeLine(x, 0.5 * x, 0, x + 1, x, 0);
    }
    d.SetExtents();
    benchmark::DoNotOptimize(d.CadSettings.max_x);
}

// The program's own pattern: each calculation clears the drawing and refills it, so the
// store's memory is already there.
void BM_MakeLineRefill(benchmark::State& state)
{
    const int64_t n = state.range(0);
    TCadDraw d;
    MakeLines(d, n);
    for (auto _ : state) {
        d.Clear();
        MakeLines(d, n);
    }
    state.SetItemsProcessed(state.iterations() * n);
    state.counters["bytes_per_element"] = static_cast<double>(sizeof(TElement));
}
BENCHMARK(BM_MakeLineRefill)->Arg(1000)->Arg(10000)->Arg(100000)->Arg(1000000)
    ->Unit(benchmark::kMillisecond);

// A new drawing each time: includes obtaining (and on this machine faulting in) the memory.
void BM_MakeLineFresh(benchmark::State& state)
{
    const int64_t n = state.range(0);
    for (auto _ : state) {
        TCadDraw d;
        MakeLines(d, n);
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_MakeLineFresh)->Arg(1000)->Arg(10000)->Arg(100000)->Arg(1000000)
    ->Unit(benchmark::kMillisecond);

// Zoomed to the whole drawing: everything is on the surface.
void BM_RedrawAll(benchmark::State& state)
{
    TCadDraw d;
    FillMixed(d, state.range(0));
    d.SetControlSize(1200, 900);
    for (auto _ : state) {
        d.Redraw();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RedrawAll)->Arg(1000)->Arg(10000)->Arg(100000)->Arg(1000000)
    ->Unit(benchmark::kMillisecond);

// Zoomed in on a tenth of the drawing: most elements lie off the surface.
void BM_RedrawZoomedIn(benchmark::State& state)
{
    TCadDraw d;
    FillMixed(d, state.range(0));
    d.SetControlSize(1200, 900);
    d.SetViewSize(200);
    d.ViewCenter(500, 500);
    for (auto _ : state) {
        d.Redraw();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RedrawZoomedIn)->Arg(1000)->Arg(10000)->Arg(100000)->Arg(1000000)
    ->Unit(benchmark::kMillisecond);

void BM_Pick(benchmark::State& state)
{
    TCadDraw d;
    FillMixed(d, state.range(0));
    d.SetControlSize(1200, 900);
    TDPoint n, f, m, c;
    int32_t px = 0;
    for (auto _ : state) {
        px = (px + 37) % 1200;
        benchmark::DoNotOptimize(d.PickAt(px, 450, 0, n, f, m, c));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Pick)->Arg(1000)->Arg(10000)->Arg(100000)->Arg(1000000)
    ->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace frustik
