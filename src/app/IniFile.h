// SPDX-License-Identifier: GPL-3.0-or-later
// A small INI reader/writer that keeps every line it does not change, and safe file replacement.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace frustik {

// Definition and settings files are a few hundred bytes; anything far larger is not one of
// ours and is refused rather than read into the fields.
inline constexpr std::size_t kMaxIniFileBytes = 4u * 1024u * 1024u;
// Values longer than this are cut, as the profile readers of the original platform did.
inline constexpr std::size_t kMaxIniValueChars = 2047;

class IniFile {
public:
    // Takes the text of a file as it is; never fails. Lines it cannot make sense of are kept
    // as they are and ignored.
    void Parse(std::string_view text);

    bool HasSection(std::string_view section) const;
    // The first value of the key in the first section of that name (names compare without
    // regard to case); nullopt when there is none.
    std::optional<std::string> Read(std::string_view section, std::string_view key) const;
    // Replaces the first value of the key in place, or adds the key at the end of its section,
    // or adds the section at the end of the file. CR, LF and NUL are dropped from the value so
    // that a value can never start a line of its own.
    void Write(std::string_view section, std::string_view key, std::string_view value);

    // The whole file; lines end as they did in the parsed text (CR LF for a new file).
    std::string Text() const;

private:
    enum class Kind { Other, Section, Entry };
    struct Line {
        Kind kind = Kind::Other;
        std::string raw;  // the line as written, without its end
        std::string name; // section name or key, trimmed
        std::string value;
    };
    // Index range [begin, end) of the lines of the first section of that name, or nullopt.
    std::optional<std::pair<std::size_t, std::size_t>> FindSection(std::string_view section) const;

    std::vector<Line> FLines;
    std::string FLineEnd = "\r\n";
};

// Whole-number value as the profile readers take it: optional sign and decimal digits with
// spaces around; anything else, or a value outside the int range, is nullopt.
std::optional<int> ParseIniInteger(std::string_view text);
int ReadIniInteger(const IniFile& ini, std::string_view section, std::string_view key, int fallback);
bool ReadIniBool(const IniFile& ini, std::string_view section, std::string_view key, bool fallback);

enum class FileReadStatus { Ok, Missing, NotAFile, TooLarge, Unreadable };
struct FileReadResult {
    FileReadStatus status = FileReadStatus::Missing;
    std::string text;
    std::string problem; // a sentence for the user when status is not Ok or Missing
};
// Reads a whole file of at most maxBytes.
FileReadResult ReadSmallFile(const std::string& path, std::size_t maxBytes = kMaxIniFileBytes);

} // namespace frustik
