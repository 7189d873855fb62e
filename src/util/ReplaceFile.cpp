// SPDX-License-Identifier: GPL-3.0-or-later
// Replacing a file only when its new contents are complete.
#include "util/ReplaceFile.h"

#include <cerrno>
#include <cstdlib>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace frustik {

namespace fs = std::filesystem;

namespace {

// Creates a new file of a name not yet taken from a template ending in "XXXXXX", with mode
// 0666 less the umask, as any new file of the process would get (mkstemp would give 0600).
int CreateTempFile(std::string& name)
{
    static const char kChars[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static thread_local unsigned long long state =
        static_cast<unsigned long long>(::getpid()) * 6364136223846793005ULL ^
        static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(&name));
    const size_t tail = name.size() - 6;
    for (int attempt = 0; attempt < 100; ++attempt) {
        struct timespec now {};
        ::clock_gettime(CLOCK_MONOTONIC, &now);
        state = state * 6364136223846793005ULL + 1442695040888963407ULL +
                static_cast<unsigned long long>(now.tv_nsec);
        unsigned long long bits = state >> 16;
        for (size_t i = 0; i < 6; ++i, bits /= 62)
            name[tail + i] = kChars[bits % 62];
        const int fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

} // namespace

std::string ReplaceFileContents(const std::string& pathText, std::string_view bytes)
{
    std::error_code ec;
    fs::path path(pathText);
    if (path.empty() || !path.has_filename())
        return "no file name was given";
    // Write through a link to the file it names, so the link stays a link.
    if (fs::is_symlink(fs::symlink_status(path, ec))) {
        const auto target = fs::canonical(path, ec);
        if (ec)
            return "the link points nowhere";
        path = target;
    }
    const auto st = fs::status(path, ec);
    if (fs::exists(st) && !fs::is_regular_file(st))
        return fs::is_directory(st) ? "a folder of that name exists" : "it is not a plain file";

    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    std::string tempName(1, '.');
    tempName += path.filename().string();
    tempName += ".XXXXXX";
    std::string temp = (folder / tempName).string();
    const int fd = CreateTempFile(temp);
    if (fd < 0)
        return std::strerror(errno);

    // An existing file keeps its permissions. A new one gets what the process's umask makes
    // of 0666: the temporary file was created with exactly that, so its own mode says it,
    // without changing the umask (which would race with other threads creating files).
    mode_t mode = 0;
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0) {
        mode = old.st_mode & 07777;
    } else if (::fstat(fd, &old) == 0) {
        mode = old.st_mode & 07777;
    } else {
        mode = 0644;
    }

    std::string problem;
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0 && problem.empty()) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            problem = n < 0 ? std::strerror(errno) : "nothing could be written";
        else {
            p += n;
            left -= static_cast<std::size_t>(n);
        }
    }
    if (problem.empty() && ::fchmod(fd, mode) != 0)
        problem = std::strerror(errno);
    if (problem.empty() && ::fsync(fd) != 0)
        problem = std::strerror(errno);
    if (::close(fd) != 0 && problem.empty())
        problem = std::strerror(errno);
    if (problem.empty() && ::rename(temp.c_str(), path.c_str()) != 0)
        problem = std::strerror(errno);
    if (!problem.empty()) {
        ::unlink(temp.c_str());
        return problem;
    }
    // The new name must survive a power cut too: that is the folder's entry.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return problem;
}

} // namespace frustik
