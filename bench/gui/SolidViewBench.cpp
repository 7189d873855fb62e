// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the painted 3D view, which machines with only software OpenGL get: one frame of a
// mouse drag (the scene collected and painted) at the view's start-up size.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include <string>

#include "Viewport3DScene.h"
#include "app/Driver.h"
#include "app/Workspace.h"
#include "util/Ui.h"

namespace frustik {
namespace {

// The view's inside in the 1200 x 800 start-up window; arg 0: cone 5/10/8, arg 1: a square
// to round 20 x 16 x 12 with a 10 top.
void BM_SolidViewPaintedFrame(benchmark::State& state)
{
    ScriptedUi ui;
    Workspace ws(ui);
    FormState& f = ws.Form;
    if (state.range(0) == 0) {
        f.ConeTopDiameter.text = std::string("5");
        f.ConeBottomDiameter.text = std::string("10");
        f.ConeHeight.text = std::string("8");
    } else {
        f.TabControl2.index = 1;
        f.SquareWidth.text = std::string("20");
        f.SquareLength.text = std::string("16");
        f.SquareHeight.text = std::string("12");
        f.SquareTopDiameter.text = std::string("10");
    }
    Calculate(ws);
    QImage image(821, 731, QImage::Format_RGB32);
    size_t triangles = 0, lines = 0;
    for (auto _ : state) {
        // A drag step turns the camera, so every frame collects the scene again.
        ws.Model3D.Camera.pivotYAngle += 3;
        const Scene3D scene = BuildScene(ws);
        triangles = scene.mesh.indices.size() / 3;
        lines = scene.lines.size();
        QPainter p(&image);
        PaintScene(p, scene, image.width(), image.height());
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["triangles"] = static_cast<double>(triangles);
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_SolidViewPaintedFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace frustik
