// SPDX-License-Identifier: GPL-3.0-or-later
// Replacing a file only when its new contents are complete.
#include "app/ReplaceFile.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

namespace frustik {

namespace fs = std::filesystem;

// Returns an empty string on success, otherwise a short reason. The new contents go to a temporary
// file in the same folder, which is renamed over the target only after everything has been written
// and synced.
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
    // A missing target is accepted, while a folder or any other non-regular file is refused.
    if (fs::exists(st) && !fs::is_regular_file(st))
        return fs::is_directory(st) ? "a folder of that name exists" : "it is not a plain file";

    mode_t mode = 0;
    struct stat old {};
    // An existing file keeps its permission bits. A new one gets 0666 less the umask, which can
    // only be read by setting it and then putting it back.
    if (::stat(path.c_str(), &old) == 0) {
        mode = old.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }

    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    // The temporary name is hidden, ".name.XXXXXX", and mkstemp replaces the X's with a unique
    // suffix.
    std::string tempName(1, '.');
    tempName += path.filename().string();
    tempName += ".XXXXXX";
    std::string temp = (folder / tempName).string();
    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return std::strerror(errno);

    std::string problem;
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0 && problem.empty()) {
        const ssize_t n = ::write(fd, p, left);
        // A write interrupted by a signal is retried, and a short write continues from where it
        // stopped.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            problem = n < 0 ? std::strerror(errno) : "nothing could be written";
        else {
            p += n;
            left -= static_cast<std::size_t>(n);
        }
    }
    // fchmod and fsync come before rename, so the target never appears with partial contents or
    // with the temporary file's own mode.
    if (problem.empty() && ::fchmod(fd, mode) != 0)
        problem = std::strerror(errno);
    if (problem.empty() && ::fsync(fd) != 0)
        problem = std::strerror(errno);
    if (::close(fd) != 0 && problem.empty())
        problem = std::strerror(errno);
    if (problem.empty() && ::rename(temp.c_str(), path.c_str()) != 0)
        problem = std::strerror(errno);
    // On any failure the temporary file is removed and the original is left as it was.
    if (!problem.empty())
        ::unlink(temp.c_str());
    return problem;
}

} // namespace frustik
