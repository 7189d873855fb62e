// SPDX-License-Identifier: GPL-3.0-or-later
// A keystroke in a dimension as the desktop program pays for it: the field's change handler,
// the calculation and the repaint of the views, with a sheet of about 100,000 elements drawn
// through the QPainter canvas at 1920 x 1080.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <QApplication>
#include <QStackedWidget>

#include <string>
#include <string_view>

#include "CadView.h"
#include "util/Ui.h"
#include "app/Driver.h"
#include "model/Input.h"
#include "app/Workspace.h"

namespace frustik {
namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

// Through a swap: GCC 12 warns falsely (-Wrestrict) on copying a literal into the field here.
void Type(Edit& e, std::string_view text)
{
    std::string typed(text);
    e.text.swap(typed);
}

double PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The two drawing tabs of the main window: arg 0 shows the sheet, arg 1 the flat shape (the
// sheet's tab is then hidden and must cost nothing).
void BM_KeystrokeLargeSheet(benchmark::State& state)
{
    ScriptedUi ui;
    Workspace ws(ui);
    AssignFieldTags(ws);
    ClearData(ws);
    // Small cones nested on a large sheet: about 25,000 patterns of four elements.
    Type(ws.Form.ConeTopDiameter, "0.5");
    Type(ws.Form.ConeBottomDiameter, "1");
    Type(ws.Form.ConeHeight, "0.5");
    Type(ws.Form.SheetWidth, "96");
    Type(ws.Form.SheetHeight, "256");
    QStackedWidget tabs;
    auto* flat = new CadView(ws.CadDraw1);
    auto* sheet = new CadView(ws.CadDraw2);
    tabs.addWidget(flat);
    tabs.addWidget(sheet);
    tabs.setCurrentWidget(state.range(0) == 0 ? static_cast<QWidget*>(sheet) : flat);
    tabs.resize(kWidth, kHeight);
    tabs.show();
    Calculate(ws);
    QApplication::processEvents();
    // Two heights in turn, so every keystroke changes the part.
    const std::string heights[] = {"0.5", "0.55"};
    int i = 0;
    const int64_t sheetBefore = ws.CadDraw2.RedrawCount();
    const int64_t flatBefore = ws.CadDraw1.RedrawCount();
    for (auto _ : state) {
        ws.Form.ConeHeight.text.assign(heights[i++ & 1]);
        OnFieldChange(ws, ws.Form.ConeHeight);
        ws.State.Updating = 0;
        Calculate(ws);
        // As the main window does after every handler: both views are told to update.
        flat->update();
        sheet->update();
        QApplication::processEvents();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["sheet_elements"] = ws.CadDraw2.Count();
    state.counters["sheet_repaints"] = static_cast<double>(ws.CadDraw2.RedrawCount() - sheetBefore) / n;
    state.counters["flat_repaints"] = static_cast<double>(ws.CadDraw1.RedrawCount() - flatBefore) / n;
    state.counters["peak_MB"] = PeakMegabytes();
    QApplication::processEvents();
}
BENCHMARK(BM_KeystrokeLargeSheet)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace frustik
