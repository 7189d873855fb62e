// Reading INI texts: a definition file, and the largest file the reader accepts.
#include <benchmark/benchmark.h>

#include <string>

#include "app/IniFile.h"

namespace frustik {
namespace {

std::string DefinitionText(std::size_t extraLines)
{
    std::string text = "[VELDRA]\r\n";
    for (int i = 0; i < 33; ++i)
        text += "Key" + std::to_string(i) + "=" + std::to_string(i * 1.5) + "\r\n";
    for (std::size_t i = 0; i < extraLines; ++i)
        text += "Other" + std::to_string(i) + "=some text\r\n";
    return text;
}

void BM_IniParseAndRead(benchmark::State& state)
{
    const std::string text = DefinitionText(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        IniFile ini;
        ini.Parse(text);
        int found = 0;
        for (int i = 0; i < 33; ++i)
            found += ini.Read("VELDRA", "Key" + std::to_string(i)).has_value();
        benchmark::DoNotOptimize(found);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
// 0 extra lines: a definition file; 180000 lines: about the 4 MiB the reader accepts.
BENCHMARK(BM_IniParseAndRead)->Arg(0)->Arg(1000)->Arg(180000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace frustik
