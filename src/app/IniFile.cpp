// SPDX-License-Identifier: GPL-3.0-or-later
// A small INI reader/writer that keeps every line it does not change, and safe file replacement.
#include "app/IniFile.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace frustik {

namespace fs = std::filesystem;

namespace {

std::string_view Trim(std::string_view s)
{
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; };
    while (!s.empty() && isSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back()))
        s.remove_suffix(1);
    return s;
}

bool SameName(std::string_view a, std::string_view b)
{
    const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i]))
            return false;
    return true;
}

std::string WithoutLineBreaks(std::string_view s)
{
    std::string out;
    out.reserve(s.size());
    for (char c : s)
        if (c != '\r' && c != '\n' && c != '\0')
            out.push_back(c);
    return out;
}

} // namespace

void IniFile::Parse(std::string_view text)
{
    FLines.clear();
    const auto firstLf = text.find('\n');
    FLineEnd = (firstLf == std::string_view::npos || (firstLf > 0 && text[firstLf - 1] == '\r'))
                   ? "\r\n"
                   : "\n";
    std::size_t pos = 0;
    while (pos < text.size()) {
        auto end = text.find('\n', pos);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view raw = text.substr(pos, end - pos);
        pos = end + 1;
        if (!raw.empty() && raw.back() == '\r')
            raw.remove_suffix(1);

        Line line;
        line.raw = std::string(raw);
        const auto t = Trim(raw);
        if (!t.empty() && t.front() == '[') {
            const auto close = t.find(']');
            if (close != std::string_view::npos) {
                line.kind = Kind::Section;
                line.name = std::string(Trim(t.substr(1, close - 1)));
            }
        } else if (!t.empty() && t.front() != ';' && t.front() != '#') {
            const auto eq = t.find('=');
            if (eq != std::string_view::npos && eq > 0) {
                line.kind = Kind::Entry;
                line.name = std::string(Trim(t.substr(0, eq)));
                auto value = WithoutLineBreaks(Trim(t.substr(eq + 1)));
                if (value.size() > kMaxIniValueChars)
                    value.resize(kMaxIniValueChars);
                line.value = std::move(value);
            }
        }
        FLines.push_back(std::move(line));
    }
}

std::optional<std::pair<std::size_t, std::size_t>> IniFile::FindSection(std::string_view section) const
{
    for (std::size_t i = 0; i < FLines.size(); ++i) {
        if (FLines[i].kind != Kind::Section || !SameName(FLines[i].name, section))
            continue;
        std::size_t end = i + 1;
        while (end < FLines.size() && FLines[end].kind != Kind::Section)
            ++end;
        return std::pair{i + 1, end};
    }
    return std::nullopt;
}

bool IniFile::HasSection(std::string_view section) const
{
    return FindSection(section).has_value();
}

std::optional<std::string> IniFile::Read(std::string_view section, std::string_view key) const
{
    const auto range = FindSection(section);
    if (!range)
        return std::nullopt;
    for (std::size_t i = range->first; i < range->second; ++i)
        if (FLines[i].kind == Kind::Entry && SameName(FLines[i].name, key))
            return FLines[i].value;
    return std::nullopt;
}

void IniFile::Write(std::string_view section, std::string_view key, std::string_view value)
{
    Line entry;
    entry.kind = Kind::Entry;
    entry.name = WithoutLineBreaks(key);
    entry.value = WithoutLineBreaks(value);
    entry.raw = entry.name + "=" + entry.value;

    const auto range = FindSection(section);
    if (!range) {
        Line head;
        head.kind = Kind::Section;
        head.name = WithoutLineBreaks(section);
        head.raw = "[" + head.name + "]";
        FLines.push_back(std::move(head));
        FLines.push_back(std::move(entry));
        return;
    }
    std::size_t lastEntry = range->first; // insert after the section's last entry, before blank lines
    for (std::size_t i = range->first; i < range->second; ++i) {
        if (FLines[i].kind != Kind::Entry)
            continue;
        if (SameName(FLines[i].name, key)) {
            FLines[i].value = entry.value;
            FLines[i].raw = FLines[i].name + "=" + entry.value;
            return;
        }
        lastEntry = i + 1;
    }
    FLines.insert(FLines.begin() + static_cast<std::ptrdiff_t>(lastEntry), std::move(entry));
}

std::string IniFile::Text() const
{
    std::string out;
    for (const auto& line : FLines) {
        out += line.raw;
        out += FLineEnd;
    }
    return out;
}

std::optional<int> ParseIniInteger(std::string_view text)
{
    auto t = Trim(text);
    if (!t.empty() && t.front() == '+')
        t.remove_prefix(1);
    int value = 0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    if (t.empty() || ec != std::errc() || end != t.data() + t.size())
        return std::nullopt;
    return value;
}

int ReadIniInteger(const IniFile& ini, std::string_view section, std::string_view key, int fallback)
{
    const auto text = ini.Read(section, key);
    if (!text)
        return fallback;
    return ParseIniInteger(*text).value_or(fallback);
}

bool ReadIniBool(const IniFile& ini, std::string_view section, std::string_view key, bool fallback)
{
    return ReadIniInteger(ini, section, key, fallback ? 1 : 0) != 0;
}

FileReadResult ReadSmallFile(const std::string& path, std::size_t maxBytes)
{
    FileReadResult result;
    std::error_code ec;
    const auto st = fs::status(path, ec);
    if (ec || !fs::exists(st)) {
        result.status = FileReadStatus::Missing;
        return result;
    }
    if (!fs::is_regular_file(st)) {
        result.status = FileReadStatus::NotAFile;
        result.problem = path + " is not a file.";
        return result;
    }
    const auto size = fs::file_size(path, ec);
    if (ec || size > maxBytes) {
        result.status = FileReadStatus::TooLarge;
        result.problem = path + " is too large to be a settings or definition file.";
        return result;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        result.status = FileReadStatus::Unreadable;
        result.problem = path + " cannot be read: " + std::strerror(errno) + ".";
        return result;
    }
    // Read at most maxBytes even if the file grew since its size was taken.
    result.text.resize(static_cast<std::size_t>(size));
    in.read(result.text.data(), static_cast<std::streamsize>(size));
    result.text.resize(static_cast<std::size_t>(in.gcount()));
    if (in.bad()) {
        result.status = FileReadStatus::Unreadable;
        result.problem = path + " cannot be read.";
        result.text.clear();
        return result;
    }
    result.status = FileReadStatus::Ok;
    return result;
}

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

    mode_t mode = 0;
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0) {
        mode = old.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }

    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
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
    if (!problem.empty())
        ::unlink(temp.c_str());
    return problem;
}

} // namespace frustik
