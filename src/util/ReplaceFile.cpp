// SPDX-License-Identifier: GPL-3.0-or-later
// Replacing a file only when its new contents are complete.
#include "util/ReplaceFile.h"

#include "util/Platform.h"

#include <cerrno>
#include <cstdlib>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

#if FRUSTIK_POSIX
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>
#endif

namespace frustik {

namespace fs = std::filesystem;

namespace {

// The file that a path names for writing: a link's target, so the link stays a link. Sets
// problem when the path cannot be written as a plain file.
fs::path FileToWrite(fs::path path, std::string& problem)
{
    std::error_code ec;
    if (path.empty() || !path.has_filename()) {
        problem = "no file name was given";
        return path;
    }
    if (fs::is_symlink(fs::symlink_status(path, ec))) {
        const auto target = fs::canonical(path, ec);
        if (ec) {
            problem = "the link points nowhere";
            return path;
        }
        path = target;
    }
    const auto st = fs::status(path, ec);
    if (fs::exists(st) && !fs::is_regular_file(st))
        problem = fs::is_directory(st) ? "a folder of that name exists" : "it is not a plain file";
    return path;
}

fs::path FolderOf(const fs::path& path)
{
    return path.has_parent_path() ? path.parent_path() : fs::path(".");
}

// The name of the temporary file beside the file: hidden, and telling whose it is.
fs::path TempPattern(const fs::path& path)
{
    fs::path name(".");
    name += path.filename();
    name += ".XXXXXX";
    return FolderOf(path) / name;
}

#if FRUSTIK_POSIX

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

#endif

} // namespace

#if FRUSTIK_POSIX

std::string ReplaceFileContents(const std::string& pathText, std::string_view bytes)
{
    std::string problem;
    const fs::path path = FileToWrite(fs::path(pathText), problem);
    if (!problem.empty())
        return problem;

    const fs::path folder = FolderOf(path);
    std::string temp = TempPattern(path).string();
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

#else

std::string ReplaceFileContents(const std::string& path, std::string_view bytes)
{
    return ReplaceFileContentsPlain(path, bytes);
}

#endif

std::string ReplaceFileContentsPlain(const std::string& pathText, std::string_view bytes)
{
    // Paths are UTF-8 on every system; Windows would read a narrow string in its code page.
    std::string problem;
    const fs::path path =
        FileToWrite(fs::path(std::u8string(pathText.begin(), pathText.end())), problem);
    if (!problem.empty())
        return problem;

    std::error_code ec;
    static thread_local std::mt19937_64 random{std::random_device{}()};
    static const char kChars[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    const fs::path::string_type pattern = TempPattern(path).native();
    fs::path temp;
    for (int attempt = 0; attempt < 100 && temp.empty(); ++attempt) {
        fs::path::string_type name = pattern;
        for (size_t i = name.size() - 6; i < name.size(); ++i)
            name[i] = static_cast<fs::path::value_type>(kChars[random() % 62]);
        // Without an exclusive create a name taken meanwhile is not seen; the random tail
        // makes that as unlikely as it is with mkstemp's.
        if (!fs::exists(name, ec) && !ec)
            temp = name;
    }
    if (temp.empty())
        return "no temporary file could be named";

    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out)
            return "the file cannot be created";
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out)
            problem = "the file could not be written whole";
    }
    if (problem.empty()) {
        const auto st = fs::status(path, ec);
        if (fs::exists(st)) {
            fs::permissions(temp, st.permissions(), ec);
            if (ec)
                problem = ec.message();
        }
    }
    if (problem.empty()) {
        fs::rename(temp, path, ec);
        if (ec)
            problem = ec.message();
    }
    if (!problem.empty())
        fs::remove(temp, ec);
    return problem;
}

} // namespace frustik
