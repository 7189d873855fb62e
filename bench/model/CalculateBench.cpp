// Speed of one full calculation and of the field evaluator.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>

#include "app/Driver.h"
#include "model/Evaluator.h"
#include "model/Input.h"
#include "app/Workspace.h"

namespace frustik {
namespace {

void BM_CalculateRegularCone(benchmark::State& state)
{
    ScriptedUi ui;
    Workspace ws(ui);
    AssignFieldTags(ws);
    const std::pair<const char*, std::string> typed[] = {
        {"ConeTopDiameter", "5"}, {"ConeBottomDiameter", "10"}, {"ConeHeight", "8"},
        {"Overlap", "1"},         {"SheetWidth", "48"},         {"SheetHeight", "96"},
    };
    // Fields are found by name, which relies on the tags assigned just above.
    for (const auto& [name, text] : typed)
        ws.Form.FindEdit(name)->text = text;
    for (auto _ : state) {
        // Cleared on every pass so each calculation starts from the same typed fields, whatever a
        // previous pass left in these two.
        ws.Form.SideAngle.text.clear();
        ws.Form.SideLength.text.clear();
        benchmark::DoNotOptimize(Calculate(ws));
    }
}
BENCHMARK(BM_CalculateRegularCone);

void BM_EvaluateExpression(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(Evaluate("SQRT(2)*10+3*(4-1)/2^2"));
}
BENCHMARK(BM_EvaluateExpression);

} // namespace
} // namespace frustik
