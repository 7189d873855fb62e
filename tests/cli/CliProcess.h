// SPDX-License-Identifier: GPL-3.0-or-later
// Runs frustik-cli (or any program) as a child process without a shell, with a kill timeout.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace frustik::test {

struct ProcessResult {
    int exitCode = -1;   // exit status when the process exited
    int signal = 0;      // the signal that ended it, 0 when it exited
    bool timedOut = false;
    std::string out;
    std::string err;
};

// Runs argv[0] with the given arguments (bytes passed unchanged). stdout and stderr are
// collected through files in workDir. A process still running after `timeout` is killed
// (a guard against hangs, not a speed check).
ProcessResult RunProcess(const std::vector<std::string>& argv, const std::filesystem::path& workDir,
                         std::chrono::seconds timeout = std::chrono::seconds(60));

// Runs every command line, at most `parallel` at a time; the results are in input order.
std::vector<ProcessResult> RunProcesses(const std::vector<std::vector<std::string>>& commands,
                                        const std::filesystem::path& workDir, int parallel = 2,
                                        std::chrono::seconds timeout = std::chrono::seconds(60));

// frustik-cli with --data-dir <dataDir> followed by the arguments.
std::vector<std::string> CliCommand(const std::filesystem::path& dataDir,
                                    const std::vector<std::string>& args);

// Text of the result for a failure message: arguments (shortened) and stderr.
std::string Describe(const std::vector<std::string>& argv, const ProcessResult& r);

} // namespace frustik::test
