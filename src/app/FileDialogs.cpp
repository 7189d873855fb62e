// SPDX-License-Identifier: GPL-3.0-or-later
// The fixed parts of the file dialogs: file-type filters and the default extension.
#include "app/FileDialogs.h"

#include <filesystem>

namespace frustik {

namespace {

constexpr const char* kAllFiles = "All Files (*.*)|*.*";

// Splits at every comma and keeps empty pieces and any spaces as they are: "a,,b" gives {"a", "",
// "b"}, and an empty string gives one empty piece.
std::vector<std::string> SplitAtCommas(const std::string& s)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const auto comma = s.find(',', start);
        parts.push_back(s.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos)
            return parts;
        start = comma + 1;
    }
}

// Removes only the first dot, wherever it stands: ".cone" gives "cone".
std::string WithoutFirstDot(std::string s)
{
    const auto dot = s.find('.');
    if (dot != std::string::npos)
        s.erase(dot, 1);
    return s;
}

// The text after the first dot, or the whole string when there is no dot: "x.cone" gives "cone".
std::string AfterFirstDot(const std::string& s)
{
    const auto dot = s.find('.');
    return dot == std::string::npos ? s : s.substr(dot + 1);
}

} // namespace

FileFilter OpenDialogFilter(const std::string& description, const std::string& extensions)
{
    // Empty extensions become "*", so a description alone yields an entry for *.* ahead of All
    // Files.
    const std::string exts = extensions.empty() ? "*" : extensions;
    // Without a description only the All Files entry is offered, whatever the extensions, and
    // there is no default extension.
    if (description.empty())
        return {kAllFiles, ""};
    FileFilter f;
    // Each extension gets its own entry, and the first becomes the default: ("Cone", ".cone,.txt")
    // gives "Cone Files (*.cone)|*.cone|Cone Files (*.txt)|*.txt|All Files (*.*)|*.*" with default
    // "cone".
    for (const auto& part : SplitAtCommas(exts)) {
        const auto ext = WithoutFirstDot(part);
        if (f.DefaultExtension.empty())
            f.DefaultExtension = ext;
        f.Filter += description + " Files (*." + ext + ")|*." + ext + "|";
    }
    f.Filter += kAllFiles;
    return f;
}

FileFilter SaveDialogFilter(const std::string& description, const std::string& extensions)
{
    FileFilter f;
    if (extensions.find(',') != std::string::npos) {
        // Extensions of a list are taken as written, and the first one is the default.
        for (const auto& ext : SplitAtCommas(extensions)) {
            if (f.DefaultExtension.empty())
                f.DefaultExtension = ext;
            f.Filter += description + " (*." + ext + ")|*." + ext + "|";
        }
        f.Filter += kAllFiles;
        return f;
    }
    if (!description.empty() && !extensions.empty()) {
        // A single extension and the description each lose everything up to their first dot:
        // extension ".cone" gives pattern "*.cone" and default "cone".
        const auto desc = AfterFirstDot(description);
        const auto ext = AfterFirstDot(extensions);
        return {desc + " Files (*." + ext + ")|*." + ext + "|" + kAllFiles, ext};
    }
    return {kAllFiles, ""};
}

std::string WithDefaultExtension(const std::string& chosen, const std::string& defaultExtension)
{
    if (chosen.empty() || defaultExtension.empty())
        return chosen;
    // A name that is only the extension (".cone") is a hidden file with no name, which then
    // became ".cone.cone": it is named "untitled" instead.
    const std::filesystem::path path(chosen);
    if (path.filename() == "." + defaultExtension)
        return (path.parent_path() / ("untitled." + defaultExtension)).string();
    // Any extension already typed is kept, so "part.txt" stays as it is when the default is
    // "cone".
    if (path.has_extension())
        return chosen;
    return chosen + "." + defaultExtension;
}

std::pair<std::string, std::string> SplitDefaultPath(const std::string& defaultPath)
{
    // Only '/' separates folders: "dir/sub/a.cone" gives {"dir/sub/", "a.cone"}, and "a.cone"
    // gives {"", "a.cone"}.
    const auto slash = defaultPath.rfind('/');
    if (slash == std::string::npos)
        return {"", defaultPath};
    return {defaultPath.substr(0, slash + 1), defaultPath.substr(slash + 1)};
}

std::vector<std::pair<std::string, std::string>> FilterEntries(const std::string& filter)
{
    std::vector<std::pair<std::string, std::string>> entries;
    std::size_t start = 0;
    std::vector<std::string> fields;
    // The <= lets a trailing bar add an empty last field. Fields are then paired in order and an
    // unpaired last one is dropped, so "A|*.a|" gives one pair and an empty filter gives none.
    while (start <= filter.size()) {
        const auto bar = filter.find('|', start);
        fields.push_back(filter.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos)
            break;
        start = bar + 1;
    }
    for (std::size_t i = 0; i + 1 < fields.size(); i += 2)
        entries.emplace_back(fields[i], fields[i + 1]);
    return entries;
}

} // namespace frustik
