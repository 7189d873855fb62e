// Speed of the 3D part model and of the modified and square-to-round developers.
#include <benchmark/benchmark.h>

#include <string>

#include "app/Driver.h"
#include "app/Workspace.h"
#include "pattern/Developers.h"
#include "view3d/Model3D.h"

namespace frustik {
namespace {

// A full calculation of an oblique cone with both ends tilted and every mark shown, which
// develops 360 rim points per edge.
void BM_ModifiedConeCalculate(benchmark::State& state)
{
    ScriptedUi ui;
    Workspace ws(ui);
    FormState& f = ws.Form;
    f.ConeTopDiameter.text = std::string("6");
    f.ConeBottomDiameter.text = std::string("12");
    f.ConeHeight.text = std::string("10");
    f.ConeTopXShift.text = std::string("2");
    f.ConeTopAngle.text = std::string("20");
    f.BottomAngle.text = std::string("-10");
    // All three marks are on, with seam at 90 and bend at 8.
    f.SeamLineCheckBox.checked = f.BendLinesCheckBox.checked = f.SideCutsCheckBox.checked = true;
    f.SeamSpinBox.value = 90;
    f.BendSpinBox.value = 8;
    f.TopCutWidthEdit.text = std::string("2");
    f.BottomCutWidthEdit.text = std::string("2");
    for (auto _ : state) {
        // The typed texts are set once, so each pass recalculates from the same fields.
        Calculate(ws);
        // Keeps the first element of the drawing observable, so the work is not optimised away.
        benchmark::DoNotOptimize(&ws.CadDraw1.Elements[0]);
    }
    // Divisions as Calculate left them, read after the last pass.
    state.counters["divisions"] = ws.State.CircleDivisions;
    state.counters["elements"] = ws.CadDraw1.Count();
}
BENCHMARK(BM_ModifiedConeCalculate)->Unit(benchmark::kMillisecond);

void BM_SquareToRound10Bends(benchmark::State& state)
{
    ScriptedUi ui;
    Workspace ws(ui);
    // Tab index 1 and the numeric Cone fields are set directly, so no form text is involved.
    ws.Form.TabControl2.index = 1;
    ws.Cone.BendsPerCorner = 10;
    ws.Cone.SquareWidth = 20;
    ws.Cone.SquareLength = 16;
    ws.Cone.SquareTopDiameter = 10;
    ws.Cone.SquareHeight = 12;
    ws.Cone.SquareTopXShift = 1;
    ws.Cone.SquareTopAngle = 10;
    for (auto _ : state) {
        // The model is rebuilt before each development, so both are timed together.
        BuildSquareModel(ws, 0);
        benchmark::DoNotOptimize(DevelopSquareToRound(ws));
    }
    state.counters["elements"] = ws.CadDraw1.Count();
}
BENCHMARK(BM_SquareToRound10Bends)->Unit(benchmark::kMicrosecond);

void BM_BuildConeModel(benchmark::State& state)
{
    ScriptedUi ui;
    Workspace ws(ui);
    ws.Cone.TopDiameter = 6;
    ws.Cone.BottomDiameter = 12;
    ws.Cone.Height = 10;
    ws.Cone.TopShift = 2;
    ws.Cone.TopAngle = 20;
    ws.Cone.BottomAngle = -10;
    // Divisions are set directly; Arg 40 and Arg 360 show how model building grows with the number
    // of rim points.
    ws.State.CircleDivisions = static_cast<int32_t>(state.range(0));
    for (auto _ : state) {
        BuildConeModel(ws, 0);
        benchmark::DoNotOptimize(ws.Model3D.Vertices.data());
    }
}
BENCHMARK(BM_BuildConeModel)->Arg(40)->Arg(360)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace frustik
