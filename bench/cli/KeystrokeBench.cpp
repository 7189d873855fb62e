// SPDX-License-Identifier: GPL-3.0-or-later
// What a keystroke in a dimension costs the user: the field's change handler, the
// calculation it starts, and a repaint of the flat pattern and the sheet views.
#include <benchmark/benchmark.h>

#include <string_view>

#include "util/Ui.h"
#include "app/Driver.h"
#include "model/Input.h"
#include "app/Workspace.h"

namespace {

using namespace frustik;

// Through a swap: GCC 12 warns falsely (-Wrestrict) on copying a literal into the field here.
void Type(Edit& e, std::string_view text)
{
    std::string typed(text);
    e.text.swap(typed);
}

void TypeAndRepaint(benchmark::State& state, bool modified, std::string_view tolerance = {})
{
    ScriptedUi ui;
    Workspace ws(ui);
    AssignFieldTags(ws);
    ClearData(ws);
    Type(ws.Form.ChordTolerance, tolerance);
    Type(ws.Form.ConeTopDiameter, "10");
    Type(ws.Form.ConeBottomDiameter, "20");
    Type(ws.Form.ConeHeight, "8");
    Type(ws.Form.SheetWidth, "48");
    Type(ws.Form.SheetHeight, "96");
    if (modified) {
        Type(ws.Form.ConeTopXShift, "2");
        Type(ws.Form.ConeTopAngle, "10");
    }
    Calculate(ws);
    ws.CadDraw1.SetControlSize(1200, 900);
    ws.CadDraw2.SetControlSize(1200, 900);
    // Two heights in turn, so every keystroke changes the part.
    const std::string heights[] = {std::string(1, '8'), std::string(1, '9')};
    int i = 0;
    for (auto _ : state) {
        ws.Form.ConeHeight.text.assign(heights[i++ & 1]);
        OnFieldChange(ws, ws.Form.ConeHeight);
        ws.State.Updating = 0;
        Calculate(ws);
        ws.CadDraw1.Redraw();
        ws.CadDraw2.Redraw();
    }
    state.counters["flat_elements"] = ws.CadDraw1.Count();
    state.counters["divisions"] = ws.Plate.Divisions;
    state.counters["sheet_elements"] = ws.CadDraw2.Count();
}

void BM_KeystrokeRegularCone(benchmark::State& state) { TypeAndRepaint(state, false); }
BENCHMARK(BM_KeystrokeRegularCone)->Unit(benchmark::kMillisecond);

void BM_KeystrokeModifiedCone(benchmark::State& state) { TypeAndRepaint(state, true); }
BENCHMARK(BM_KeystrokeModifiedCone)->Unit(benchmark::kMillisecond);

// A chord tolerance no division count meets: the search ends at the finest count and the
// pattern is developed, drawn and measured with it.
void BM_KeystrokeFinestTolerance(benchmark::State& state) { TypeAndRepaint(state, true, "0.000000001"); }
BENCHMARK(BM_KeystrokeFinestTolerance)->Unit(benchmark::kMillisecond);

} // namespace
