// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the CAD view: a full repaint of a large sheet at 1920 x 1080, the quick picture of
// a drag or wheel step, and the view widget's own paint.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "CadView.h"
#include "QPainterCanvas.h"
#include "drawing/CadDraw.h"

namespace frustik {
namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

// A nested sheet: rows of flat patterns, each two concentric arcs joined by two lines, as
// the program lays them out. Four elements a pattern.
void FillSheet(TCadDraw& d, int64_t elements)
{
    const int64_t patterns = elements / 4;
    const int64_t perRow = 250;
    for (int64_t i = 0; i < patterns; ++i) {
        const double cx = static_cast<double>(i % perRow) * 12.0;
        const double cy = static_cast<double>(i / perRow) * 8.0;
        d.MakeArc(1, cx, cy, 0, 3.0, 30.0, 150.0);
        d.MakeArc(1, cx, cy, 0, 6.0, 30.0, 150.0);
        d.MakeLine(cx + 2.598, cy + 1.5, 0, cx + 5.196, cy + 3.0, 0);
        d.MakeLine(cx - 2.598, cy + 1.5, 0, cx - 5.196, cy + 3.0, 0);
    }
    d.SetExtents();
}

// Full redraw onto the screen image, antialiased (arg 1 = 1) or not, as the view does it.
void BM_CadViewFullRedraw(benchmark::State& state)
{
    TCadDraw d;
    QPainterCanvas canvas;
    const bool smooth = state.range(1) != 0;
    canvas.SetAntialiasing([smooth] { return smooth; });
    d.SetCanvas(&canvas);
    FillSheet(d, state.range(0));
    d.SetControlSize(kWidth, kHeight);
    for (auto _ : state) {
        d.Redraw();
        benchmark::DoNotOptimize(canvas.Image().constBits());
    }
    state.SetItemsProcessed(state.iterations() * d.Count());
    d.SetCanvas(nullptr);
}
BENCHMARK(BM_CadViewFullRedraw)
    ->Args({1000, 1})->Args({10000, 1})->Args({100000, 1})->Args({100000, 0})
    ->Unit(benchmark::kMillisecond);

// One wheel step on a 100,000-element sheet: the quick picture the user sees while zooming.
void BM_CadViewWheelStep(benchmark::State& state)
{
    TCadDraw d;
    QPainterCanvas canvas;
    canvas.SetAntialiasing([] { return false; });
    d.SetCanvas(&canvas);
    FillSheet(d, 100000);
    d.SetControlSize(kWidth, kHeight);
    d.CadSettings.Mouse_x = kWidth / 3.0f;
    d.CadSettings.Mouse_y = kHeight / 3.0f;
    int step = 0;
    for (auto _ : state) {
        d.MouseWheel(0, (step++ % 2) ? -120 : 120);
        benchmark::DoNotOptimize(canvas.Image().constBits());
    }
    d.SetCanvas(nullptr);
}
BENCHMARK(BM_CadViewWheelStep)->Unit(benchmark::kMillisecond);

// The widget: a full redraw of the 100,000-element sheet plus the paint that puts the picture
// on the screen, as after a calculation.
void BM_CadViewRepaintWidget(benchmark::State& state)
{
    TCadDraw d;
    FillSheet(d, 100000);
    CadView view(d);
    view.resize(kWidth, kHeight);
    view.show();
    QApplication::processEvents();
    for (auto _ : state) {
        d.Redraw();
        view.repaint();
    }
}
BENCHMARK(BM_CadViewRepaintWidget)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace frustik
