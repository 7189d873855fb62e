// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the regular cone and cylinder developers and of sheet nesting.
#include <benchmark/benchmark.h>

#include <cmath>

#include "util/Ui.h"
#include "app/Workspace.h"
#include "pattern/Developers.h"

namespace frustik {
namespace {

// Cone 5 / 10 / 8 as the solver leaves it, with an overlap tab.
void SetCone(Workspace& ws)
{
    // Half-apex angle from the 2.5 radius difference over height 8, then the slant radius of the
    // 10 diameter rim: sin θ ≈ 0.298, so bigR ≈ 16.76.
    const double theta = std::atan(2.5 / 8), bigR = 10 / (2 * std::sin(theta));
    // The small slant radius subtracts the slant height 8 / cos θ ≈ 8.38 from bigR, giving r ≈
    // 8.38, and the sector angle in degrees is 360 sin θ ≈ 107.4.
    const double r = bigR - 8 / std::cos(theta), a = 360 * std::sin(theta);
    // e is the angle of one straight edge of a sector centred on the y axis, converted from
    // degrees to radians.
    const double e = (90 - a / 2) / 57.2957795131, ov = 0.25;
    ConeSolution& s = ws.Solution;
    s.LargeRadius = float(bigR);
    s.SmallRadius = float(r);
    s.AngleA = float(a);
    // WidthX is the chord across the sector at the large radius: 2 · 16.76 · sin 53.7° ≈ 27.0.
    s.WidthX = float(2 * bigR * std::sin(a / 2 / 57.2957795131));
    ws.Cone.HalfOverlap = float(ov);
    // Each overlap end lies on the edge ray at angle e, shifted by ov along (sin e, −cos e), the
    // normal that points away from the sector, so the overlap line runs parallel to that edge.
    s.OverlapLineStart = {bigR * std::cos(e) + ov * std::sin(e), bigR * std::sin(e) - ov * std::cos(e), 0};
    s.OverlapLineEnd = {r * std::cos(e) + ov * std::sin(e), r * std::sin(e) - ov * std::cos(e), 0};
    ws.Form.SheetWidth.text = "48";
    ws.Form.SheetHeight.text = "96";
    ws.Cone.XClearance = ws.Cone.YClearance = 0.5f;
}

void BM_RegularConeWithNesting(benchmark::State& state)
{
    ScriptedUi ui;
    Workspace ws(ui);
    SetCone(ws);
    // The numeric sheet size is set directly, alongside the form texts that SetCone fills.
    ws.Cone.SheetWidth = 48;
    ws.Cone.SheetHeight = 96;
    for (auto _ : state) {
        // Each pass starts from an emptied sheet drawing, so every pass times the same work.
        ws.CadDraw2.Clear();
        DevelopRegularCone(ws);
        benchmark::DoNotOptimize(NestOnSheet(ws));
    }
}
BENCHMARK(BM_RegularConeWithNesting)->Unit(benchmark::kMicrosecond);

void BM_Cylinder(benchmark::State& state)
{
    ScriptedUi ui;
    Workspace ws(ui);
    ws.Cone.TopDiameter = 10;
    ws.Cone.Height = 20;
    ws.Cone.HalfOverlap = 0.25f;
    for (auto _ : state) {
        DevelopCylinder(ws);
        benchmark::DoNotOptimize(ws.Solution.WidthX);
    }
}
BENCHMARK(BM_Cylinder)->Unit(benchmark::kMicrosecond);

// A square sheet sized to hold about range(0) copies of the cone.
void BM_NestManyPieces(benchmark::State& state)
{
    ScriptedUi ui;
    Workspace ws(ui);
    SetCone(ws);
    // The cone is developed once, outside the loop, so only the nesting is timed.
    DevelopRegularCone(ws);
    // The square side fits about N copies at 27.5 by 11.0 each: N = 1000 gives √302500 = 550.
    const double side = std::sqrt(double(state.range(0)) * 27.5 * 11.0);
    ws.Cone.SheetWidth = ws.Cone.SheetHeight = float(side);
    int placed = 0;
    for (auto _ : state) {
        ws.CadDraw2.Clear();
        placed = NestOnSheet(ws);
    }
    // The count placed in the last pass is reported and used as N for the linear fit, rather than
    // the requested range.
    state.counters["pieces"] = placed;
    state.SetComplexityN(placed);
}
BENCHMARK(BM_NestManyPieces)->Arg(1000)->Arg(3000)->Arg(10000)->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace
} // namespace frustik
