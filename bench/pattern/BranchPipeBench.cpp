// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the branch pipe: geometry, both templates and the 3D model.
#include <benchmark/benchmark.h>

#include "util/Ui.h"
#include "app/Driver.h"
#include "model/Input.h"
#include "model/PipePart.h"
#include "app/Workspace.h"
#include "pattern/BranchPipe.h"
#include "view3d/BranchModel.h"

namespace frustik {
namespace {

// An offset 60-degree lateral with its main pipe's pattern, at 360 divisions: the curve,
// 360 ordinates on each template and a 360-point model.
void BM_BranchPipeTemplatesAndModel360(benchmark::State& state)
{
    ScriptedUi ui;
    Workspace ws(ui);
    BranchPipeDefinition d;
    d.MainDiameter = 10;
    d.BranchDiameter = 6;
    d.BranchAngle = 60;
    d.BranchOffset = 1;
    d.BranchLength = 15;
    d.MainLength = 30;
    d.BranchSeam = 0;
    for (auto _ : state) {
        ws.CadDraw1.Clear();
        const BranchPipeGeometry g = ComputeBranchPipe(d, 360, 360);
        DrawBranchPipe(ws, g);
        const BranchPipeModel3D m = BuildBranchPipeModel(g, 360);
        benchmark::DoNotOptimize(m.Branch.Vertices.data());
    }
    state.counters["elements"] = ws.CadDraw1.Count();
}
BENCHMARK(BM_BranchPipeTemplatesAndModel360)->Unit(benchmark::kMicrosecond);

// The Calculate command on the pipe tab: the typed fields read, checked, both templates
// drawn at the screen's outline, the 3D model, the result band and its ordinate table.
void BM_BranchPipeCalculate(benchmark::State& state)
{
    ScriptedUi ui;
    Workspace ws(ui);
    AssignFieldTags(ws);
    FormState& f = ws.Form;
    f.TabControl2.index = kPipeTabIndex;
    f.PipePart.index = static_cast<int>(PipePartKind::BranchPipe);
    f.MainDiameter.text = "10";
    f.BranchDiameter.text = "6";
    f.BranchAngle.text = "60";
    f.BranchOffset.text = "1";
    f.BranchLength.text = "15";
    f.MainLength.text = "30";
    for (auto _ : state)
        benchmark::DoNotOptimize(Calculate(ws));
    state.counters["elements"] = ws.CadDraw1.Count();
}
BENCHMARK(BM_BranchPipeCalculate)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace frustik
