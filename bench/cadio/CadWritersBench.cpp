// SPDX-License-Identifier: GPL-3.0-or-later
// Throughput of the DXF, CDL and IGES writers on a million lines, beside ezdxf on the same lines.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <streambuf>
#include <string>

#include "cadio/CdlWriter.h"
#include "cadio/DxfWriter.h"
#include "cadio/IgesWriter.h"

namespace frustik {
namespace {

constexpr int kLines = 1000000;

// Coordinates as a pattern in millimetres holds them: a few hundred, four decimals.
double Coordinate(int64_t i, int64_t k)
{
    return static_cast<double>((i * 7919 + k * 104729) % 1000000) / 1000.0 - 400.0;
}

const TCadDraw& MillionLines()
{
    static TCadDraw draw;
    if (draw.Count() == 0) {
        draw.Elements.Reserve(kLines);
        draw.CadSettings.current_layer = 1;
        draw.CadSettings.CurrentColor = 0xFF00FF00u;
        for (int i = 0; i < kLines; ++i)
            draw.MakeLine(Coordinate(i, 1), Coordinate(i, 2), 0, Coordinate(i, 4), Coordinate(i, 5), 0);
    }
    return draw;
}

// Counts the bytes and throws them away, so the figure is the writer's alone.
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

template <class Write> void RunWriter(benchmark::State& state, Write write)
{
    const TCadDraw& draw = MillionLines();
    size_t bytes = 0;
    for (auto _ : state) {
        CountingBuf buf;
        std::ostream out(&buf);
        write(out, draw);
        bytes += buf.bytes;
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
    state.counters["lines"] = kLines;
}

void BM_WriteDxfMillionLines(benchmark::State& state)
{
    RunWriter(state, [](std::ostream& out, const TCadDraw& d) { WriteDXF(out, d); });
}
BENCHMARK(BM_WriteDxfMillionLines)->Unit(benchmark::kMillisecond);

void BM_WriteCdlMillionLines(benchmark::State& state)
{
    RunWriter(state, [](std::ostream& out, const TCadDraw& d) { WriteCDL(out, d); });
}
BENCHMARK(BM_WriteCdlMillionLines)->Unit(benchmark::kMillisecond);

void BM_WriteIgesMillionLines(benchmark::State& state)
{
    RunWriter(state,
              [](std::ostream& out, const TCadDraw& d) { WriteIGES(out, d, "bench.igs", 2); });
}
BENCHMARK(BM_WriteIgesMillionLines)->Unit(benchmark::kMillisecond);

// The same million lines written by ezdxf (Debian's python3-ezdxf), run once: the script
// builds the document, then times only its serialisation and prints the seconds.
void BM_EzdxfWriteMillionLines(benchmark::State& state)
{
    if (std::system("/usr/bin/python3 -c 'import ezdxf' >/dev/null 2>&1") != 0) {
        state.SkipWithError("/usr/bin/python3 with ezdxf is not installed");
        return;
    }
    const auto script = std::filesystem::temp_directory_path() / "frustik_bench_ezdxf.py";
    std::ofstream(script) << R"(import io, time, ezdxf
doc = ezdxf.new("R12")
msp = doc.modelspace()
n = 1000000
def c(i, k):
    return ((i * 7919 + k * 104729) % 1000000) / 1000.0 - 400.0
for i in range(n):
    msp.add_line((c(i, 1), c(i, 2), 0.0), (c(i, 4), c(i, 5), 0.0),
                 dxfattribs={"layer": "1", "color": 3})
s = io.StringIO()
t = time.perf_counter()
doc.write(s)
print(time.perf_counter() - t, len(s.getvalue()))
)";
    for (auto _ : state) {
        FILE* pipe = ::popen(("/usr/bin/python3 " + script.string()).c_str(), "r");
        double seconds = 0;
        long long bytes = 0;
        if (!pipe || std::fscanf(pipe, "%lf %lld", &seconds, &bytes) != 2) {
            if (pipe)
                ::pclose(pipe);
            state.SkipWithError("the ezdxf script failed");
            break;
        }
        ::pclose(pipe);
        state.SetIterationTime(seconds);
        state.SetBytesProcessed(bytes);
    }
    std::filesystem::remove(script);
}
BENCHMARK(BM_EzdxfWriteMillionLines)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace frustik
