// SPDX-License-Identifier: GPL-3.0-or-later
// Runs frustik-cli as a child process without a shell, with a kill timeout.
#include "CliProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "TestSupport.h"

namespace frustik::test {

namespace {

// A started child that has not yet been reaped. index is its place in the command list, which
// picks both its capture file names and its result slot, and start is when it was forked, used to
// measure the timeout.
struct Running {
    pid_t pid = -1;
    size_t index = 0;
    std::chrono::steady_clock::time_point start;
};

// Each command index gets its own pair of capture files, e.g. index 3 gives dir/proc-3.out and
// dir/proc-3.err, so children running at the same time never share a file.
std::filesystem::path OutPath(const std::filesystem::path& dir, size_t i, const char* what)
{
    return dir / ("proc-" + std::to_string(i) + "." + what);
}

pid_t Spawn(const std::vector<std::string>& argv, const std::filesystem::path& dir, size_t i)
{
    const std::string out = OutPath(dir, i, "out").string();
    const std::string err = OutPath(dir, i, "err").string();
    // The pointer array is built before fork, so the child only opens, duplicates and execs; the
    // pointers stay valid because argv outlives the call.
    std::vector<char*> args;
    for (const auto& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    // fork returns a negative value on failure, and that value reaches the caller unchanged.
    const pid_t pid = fork();
    if (pid == 0) {
        const int o = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int e = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // stdin comes from /dev/null, so a child that tries to read input sees end of file at once
        // instead of waiting until the timeout.
        const int in = open("/dev/null", O_RDONLY);
        if (o < 0 || e < 0 || in < 0)
            _exit(127);
        dup2(in, 0);
        dup2(o, 1);
        dup2(e, 2);
        // execv treats argv[0] as a path: there is no shell and no PATH search, so arguments reach
        // the program byte for byte.
        execv(args[0], args.data());
        _exit(127);
    }
    return pid;
}

// Only one of exitCode and signal is set: a killed child keeps exitCode at -1, and an exited one
// keeps signal at 0. Both capture files are read and then removed, with removal errors ignored
// through ec.
void Finish(int status, bool timedOut, const std::filesystem::path& dir, size_t i, ProcessResult& r)
{
    r.timedOut = timedOut;
    if (WIFEXITED(status))
        r.exitCode = WEXITSTATUS(status);
    else if (WIFSIGNALED(status))
        r.signal = WTERMSIG(status);
    r.out = ReadFileBytes(OutPath(dir, i, "out"));
    r.err = ReadFileBytes(OutPath(dir, i, "err"));
    std::error_code ec;
    std::filesystem::remove(OutPath(dir, i, "out"), ec);
    std::filesystem::remove(OutPath(dir, i, "err"), ec);
}

} // namespace

std::vector<ProcessResult> RunProcesses(const std::vector<std::vector<std::string>>& commands,
                                        const std::filesystem::path& workDir, int parallel,
                                        std::chrono::seconds timeout)
{
    // Results are placed by command index, so they come back in input order whatever order the
    // children finish in.
    std::vector<ProcessResult> results(commands.size());
    std::vector<Running> running;
    size_t next = 0;
    while (next < commands.size() || !running.empty()) {
        // max(1, parallel) makes a zero or negative count run one process at a time rather than
        // none.
        while (next < commands.size() && static_cast<int>(running.size()) < std::max(1, parallel)) {
            const pid_t pid = Spawn(commands[next], workDir, next);
            if (pid < 0) {
                // A failed fork leaves the default result, exitCode -1 with empty output, and the
                // loop moves on to the next command.
                results[next].exitCode = -1;
                ++next;
                continue;
            }
            running.push_back({pid, next, std::chrono::steady_clock::now()});
            ++next;
        }
        bool reaped = false;
        for (auto it = running.begin(); it != running.end();) {
            int status = 0;
            bool timedOut = false;
            // WNOHANG polls without blocking; 0 means the child is still running.
            pid_t done = waitpid(it->pid, &status, WNOHANG);
            if (done == 0 && std::chrono::steady_clock::now() - it->start > timeout) {
                // A child past its timeout gets SIGKILL, which cannot be caught, and is then
                // waited for with blocking, so the kill is always followed by a reap.
                kill(it->pid, SIGKILL);
                done = waitpid(it->pid, &status, 0);
                timedOut = true;
            }
            if (done == it->pid) {
                Finish(status, timedOut, workDir, it->index, results[it->index]);
                it = running.erase(it);
                reaped = true;
            } else {
                ++it;
            }
        }
        // The loop sleeps 2 ms only when this pass reaped nothing. After a reap it goes straight
        // back to start the next command.
        if (!reaped && !running.empty())
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return results;
}

ProcessResult RunProcess(const std::vector<std::string>& argv, const std::filesystem::path& workDir,
                         std::chrono::seconds timeout)
{
    // One command with parallel 1; front() is the only result.
    return RunProcesses({argv}, workDir, 1, timeout).front();
}

std::vector<std::string> CliCommand(const std::filesystem::path& dataDir,
                                    const std::vector<std::string>& args)
{
    // The program path and the --data-dir pair always take the first three entries, and Describe
    // relies on that layout.
    std::vector<std::string> argv = {FRUSTIK_CLI_PATH, "--data-dir", dataDir.string()};
    argv.insert(argv.end(), args.begin(), args.end());
    return argv;
}

std::string Describe(const std::vector<std::string>& argv, const ProcessResult& r)
{
    std::string s = "command:";
    // Starting at 3 skips the entries CliCommand puts first. An argument longer than 60 bytes
    // shows only its first 40, e.g. 10000 nines print as 40 nines followed by "...(10000 bytes)".
    for (size_t i = 3; i < argv.size(); ++i) {
        std::string a = argv[i];
        if (a.size() > 60)
            a = a.substr(0, 40) + "...(" + std::to_string(a.size()) + " bytes)";
        s += " '" + a + "'";
    }
    // stderr is capped at 2000 bytes so that one failure message stays readable.
    s += "\nexit " + std::to_string(r.exitCode) + ", signal " + std::to_string(r.signal) +
         (r.timedOut ? ", killed after the timeout" : "") + "\nstderr: " + r.err.substr(0, 2000);
    return s;
}

} // namespace frustik::test
