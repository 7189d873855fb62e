// SPDX-License-Identifier: GPL-3.0-or-later
// A small INI reader/writer that keeps every line it does not change.
#include "app/IniFile.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace frustik {

namespace fs = std::filesystem;

namespace {

// '\n' is not trimmed because Parse splits lines at it before trimming.
std::string_view Trim(std::string_view s)
{
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; };
    while (!s.empty() && isSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back()))
        s.remove_suffix(1);
    return s;
}

// Case is folded for ASCII letters only; other bytes must match exactly.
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
    // One line end is chosen for the whole file from its first LF: CR LF when that LF follows a CR
    // or when there is no LF at all, and plain LF otherwise. Text writes every line with it.
    const auto firstLf = text.find('\n');
    FLineEnd = (firstLf == std::string_view::npos || (firstLf > 0 && text[firstLf - 1] == '\r'))
                   ? "\r\n"
                   : "\n";
    std::size_t pos = 0;
    // Stopping at pos == size means a final LF adds no empty line. Text ends every line, so a last
    // line without an LF gains one when written.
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
        // A "[" with no "]" is kept as an Other line, and any text after the first "]" is ignored.
        if (!t.empty() && t.front() == '[') {
            const auto close = t.find(']');
            if (close != std::string_view::npos) {
                line.kind = Kind::Section;
                line.name = std::string(Trim(t.substr(1, close - 1)));
            }
        } else if (!t.empty() && t.front() != ';' && t.front() != '#') {
            const auto eq = t.find('=');
            // A line that starts with "=" has no key and stays an Other line.
            if (eq != std::string_view::npos && eq > 0) {
                line.kind = Kind::Entry;
                line.name = std::string(Trim(t.substr(0, eq)));
                // Only value is cut to kMaxIniValueChars; raw keeps the full text, so Text writes
                // an unchanged line back uncut.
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
        // The range ends at the next header of any name, so a later section of the same name is
        // never read or written.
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
    // Starting at the header means a section with no entries gets the key directly under its
    // header. Comments and blank lines after the last entry stay below the new one.
    std::size_t lastEntry = range->first; // insert after the section's last entry, before blank lines
    for (std::size_t i = range->first; i < range->second; ++i) {
        if (FLines[i].kind != Kind::Entry)
            continue;
        if (SameName(FLines[i].name, key)) {
            // The line is rebuilt as name=value, so its spacing around "=" is dropped and the key
            // keeps the case it had in the file.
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
    // from_chars takes a leading '-' but not '+', so one '+' is removed first. " +42 " gives 42,
    // "4x" fails because not all the text was used, and "99999999999" fails as out of range.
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
    // Any nonzero whole number is true, so "2" and "-1" both read as true, while text such as
    // "yes" gives the fallback.
    return ReadIniInteger(ini, section, key, fallback ? 1 : 0) != 0;
}

FileReadResult ReadSmallFile(const std::string& path, std::size_t maxBytes)
{
    FileReadResult result;
    std::error_code ec;
    const auto st = fs::status(path, ec);
    // An error while taking the status counts as Missing, with no problem sentence.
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
    // A size that cannot be taken is reported as TooLarge.
    if (ec || size > maxBytes) {
        result.status = FileReadStatus::TooLarge;
        result.problem = path + " is too large to be a settings or definition file.";
        return result;
    }
    // Binary mode keeps CR bytes, which Parse uses to choose the line end.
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
    // Only bad() fails the read: a file that shrank sets eof and fail, and returns Ok with the
    // bytes that were read.
    if (in.bad()) {
        result.status = FileReadStatus::Unreadable;
        result.problem = path + " cannot be read.";
        result.text.clear();
        return result;
    }
    result.status = FileReadStatus::Ok;
    return result;
}

} // namespace frustik
