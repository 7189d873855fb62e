// SPDX-License-Identifier: GPL-3.0-or-later
// Whole frustik-cli runs as processes: start-up, calculation, outputs and exit, as a script
// waits for them. Real time per run; the children's CPU time is reported as a counter.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Returns the user plus system CPU time of every child this process has waited for, in seconds;
// the total only grows, so a difference taken around the loop is the cost of the runs in between.
double ChildrenCpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_CHILDREN, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-6;
}

bool RunCli(const std::vector<std::string>& args)
{
    std::vector<char*> argv;
    // Static, so the path outlives every call and lends the writable char* that execv's argument
    // array needs.
    static std::string cli = FRUSTIK_CLI_PATH;
    argv.push_back(cli.data());
    for (const auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    // execv reads the argument list up to this null pointer.
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        // Output goes to /dev/null so terminal writes are not timed and do not clutter the
        // benchmark report.
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        execv(argv[0], argv.data());
        // Reached only if execv fails; _exit skips the copied parent's atexit handlers and stdio
        // flushes, and 127 fails the status test below.
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // Exit codes 0 and 1 both count as a run; a signal or any higher code does not.
    return WIFEXITED(status) && WEXITSTATUS(status) <= 1;
}

void RunProcessBenchmark(benchmark::State& state, const std::vector<std::string>& extra)
{
    // The process id in the name keeps simultaneous benchmark processes out of each other's files.
    const fs::path dir = fs::temp_directory_path() / ("frustik-bench-cli-" + std::to_string(getpid()));
    fs::create_directories(dir);
    std::vector<std::string> args = {"--data-dir", (dir / "data").string()};
    // An argument starting with '@' becomes a path in that directory, e.g. "@flat.dxf" becomes
    // dir/flat.dxf; others pass unchanged.
    for (const auto& a : extra)
        args.push_back(a.rfind("@", 0) == 0 ? (dir / a.substr(1)).string() : a);
    const double cpuBefore = ChildrenCpuSeconds();
    for (auto _ : state)
        if (!RunCli(args))
            state.SkipWithError("frustik-cli failed");
    // Milliseconds per run, e.g. 0.6 s of child CPU time over 12 iterations gives 50.
    state.counters["child_cpu_ms"] = benchmark::Counter(
        (ChildrenCpuSeconds() - cpuBefore) * 1e3 / static_cast<double>(state.iterations()));
    fs::remove_all(dir);
}

// A modified (oblique, slanted ends) cone: the print pattern is developed with 360 divisions.
void BM_CliModifiedConeDxfPdfDim(benchmark::State& state)
{
    RunProcessBenchmark(state, {"--set", "ConeTopDiameter=10", "--set", "ConeBottomDiameter=20",
                                "--set", "ConeHeight=8", "--set", "ConeTopXShift=2", "--set",
                                "ConeTopAngle=10", "--set", "BottomAngle=5", "--flat", "@flat.dxf",
                                "--pdf", "@part.pdf", "--dim", "@dims.txt"});
}
// Real time, because the work happens in the child while the parent only waits.
BENCHMARK(BM_CliModifiedConeDxfPdfDim)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CliJsonOneCone(benchmark::State& state)
{
    RunProcessBenchmark(state, {"--set", "ConeTopDiameter=5", "--set", "ConeBottomDiameter=10",
                                "--set", "ConeHeight=8", "--json"});
}
BENCHMARK(BM_CliJsonOneCone)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
