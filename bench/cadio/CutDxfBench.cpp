// SPDX-License-Identifier: GPL-3.0-or-later
// Throughput of the DXF for cutting on a million lines: the outlines are traced from the
// drawing and written, as a save does (the bytes are counted, not stored).
#include <benchmark/benchmark.h>

#include <cmath>
#include <ostream>
#include <streambuf>

#include "cadio/CutContour.h"
#include "cadio/DxfCutWriter.h"

namespace frustik {
namespace {

constexpr int kLines = 1000000;

class CountingBuf : public std::streambuf {
public:
    size_t bytes = 0;

protected:
    std::streamsize xsputn(const char*, std::streamsize n) override
    {
        bytes += static_cast<size_t>(n);
        return n;
    }
    int overflow(int c) override
    {
        ++bytes;
        return c;
    }
};

// One closed outline of a million lines: a finely divided ellipse of 600 x 400 mm.
const TCadDraw& MillionLineOutline()
{
    static TCadDraw draw;
    if (draw.Count() == 0) {
        draw.Elements.Reserve(kLines);
        draw.CadSettings.current_layer = 1;
        draw.CadSettings.CurrentColor = 0xFFFFFFFFu;
        const double step = 2 * std::acos(-1.0) / kLines;
        for (int i = 0; i < kLines; ++i) {
            const double a = i * step, b = (i + 1 == kLines ? 0 : i + 1) * step;
            draw.MakeLine(300 * std::cos(a), 200 * std::sin(a), 0, 300 * std::cos(b), 200 * std::sin(b), 0);
        }
    }
    return draw;
}

// A million lines as 250,000 square pieces of 8 mm on a 10 mm grid.
const TCadDraw& QuarterMillionSquares()
{
    static TCadDraw draw;
    if (draw.Count() == 0) {
        draw.Elements.Reserve(kLines);
        draw.CadSettings.current_layer = 1;
        draw.CadSettings.CurrentColor = 0xFFFFFFFFu;
        for (int i = 0; i < kLines / 4; ++i) {
            const double x = (i % 500) * 10.0, y = (i / 500) * 10.0;
            draw.MakeLine(x, y, 0, x + 8, y, 0);
            draw.MakeLine(x + 8, y, 0, x + 8, y + 8, 0);
            draw.MakeLine(x + 8, y + 8, 0, x, y + 8, 0);
            draw.MakeLine(x, y + 8, 0, x, y, 0);
        }
    }
    return draw;
}

void Run(benchmark::State& state, const TCadDraw& draw)
{
    size_t bytes = 0;
    for (auto _ : state) {
        const CutDrawing cut = BuildCutDrawing(draw, false);
        if (!cut.problem.empty()) {
            state.SkipWithError(cut.problem.c_str());
            return;
        }
        CountingBuf buf;
        std::ostream out(&buf);
        WriteCuttingDxf(out, cut, 2);
        bytes += buf.bytes;
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
    state.counters["lines"] = kLines;
}

void BM_CutDxfMillionLineOutline(benchmark::State& state) { Run(state, MillionLineOutline()); }
BENCHMARK(BM_CutDxfMillionLineOutline)->Unit(benchmark::kMillisecond);

// The writer alone, on the outline traced once.
void BM_CutDxfWriteMillionLineOutline(benchmark::State& state)
{
    static const CutDrawing cut = BuildCutDrawing(MillionLineOutline(), false);
    size_t bytes = 0;
    for (auto _ : state) {
        CountingBuf buf;
        std::ostream out(&buf);
        WriteCuttingDxf(out, cut, 2);
        bytes += buf.bytes;
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
    state.counters["lines"] = kLines;
}
BENCHMARK(BM_CutDxfWriteMillionLineOutline)->Unit(benchmark::kMillisecond);

void BM_CutDxfMillionLinesInSquares(benchmark::State& state) { Run(state, QuarterMillionSquares()); }
BENCHMARK(BM_CutDxfMillionLinesInSquares)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace frustik
