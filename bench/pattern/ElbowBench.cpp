// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the segmented elbow: calculation, both patterns, the cutting strip and the 3D pieces.
#include <benchmark/benchmark.h>

#include "util/Ui.h"
#include "app/Driver.h"
#include "model/Input.h"
#include "app/PipeDriver.h"
#include "app/Workspace.h"
#include "pattern/SegmentedElbow.h"
#include "view3d/ElbowModel.h"

namespace frustik {
namespace {

// 90 degrees in 7 pieces, every circumference at 360 divisions (the print and CAD outline).
void BM_Elbow90In7At360(benchmark::State& state)
{
    ScriptedUi ui;
    Workspace ws(ui);
    ElbowDefinition& e = ws.Pipe.Elbow;
    e.Diameter = 10;
    e.Radius = 15;
    e.Angle = 90;
    e.Pieces = 7;
    e.Tangent = 2;
    ws.Form.TabControl2.index = kPipeTabIndex;
    ws.State.PrintMode = 1;
    for (auto _ : state) {
        ws.State.CircleDivisions = 360;
        BuildElbowModel(ws);
        DevelopSegmentedElbow(ws);
        LayOutElbowStrip(ws);
        ShowElbowPanel(ws);
        benchmark::DoNotOptimize(ws.Model3D.Pieces.data());
    }
    state.counters["elements"] =
        static_cast<double>(ws.CadDraw1.Elements.size() + ws.CadDraw2.Elements.size());
}
BENCHMARK(BM_Elbow90In7At360)->Unit(benchmark::kMicrosecond);

// The Calculate command on the elbow tab from typed fields, as on screen.
void BM_CalculateElbow90In7(benchmark::State& state)
{
    ScriptedUi ui;
    Workspace ws(ui);
    AssignFieldTags(ws);
    ws.Form.TabControl2.index = kPipeTabIndex;
    ws.Form.ElbowDiameter.text = "10";
    ws.Form.ElbowRadius.text = "15";
    ws.Form.ElbowAngle.text = "90";
    ws.Form.ElbowPieces.text = "7";
    for (auto _ : state)
        benchmark::DoNotOptimize(Calculate(ws));
}
BENCHMARK(BM_CalculateElbow90In7)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace frustik
