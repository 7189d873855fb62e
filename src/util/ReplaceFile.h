// SPDX-License-Identifier: GPL-3.0-or-later
// Replacing a file only when its new contents are complete.
#pragma once

#include <string>
#include <string_view>

namespace frustik {

// Replaces the file's contents as a whole: the bytes go to a temporary file in the same folder,
// which then takes the file's name, so a failure at any step leaves the old file as it was.
// A link keeps pointing at the file it names; an existing file keeps its permissions.
// Returns "" on success, otherwise the reason.
// On POSIX systems the new contents also reach the disk, with the folder's entry, before this
// returns; elsewhere it is ReplaceFileContentsPlain.
std::string ReplaceFileContents(const std::string& path, std::string_view bytes);

// The same with the standard library alone, for systems without the POSIX calls: the file
// still changes whole or not at all and keeps its permissions, but nothing is forced to the
// disk, and a new file gets the library's default mode. Built everywhere so that it is tested.
std::string ReplaceFileContentsPlain(const std::string& path, std::string_view bytes);

} // namespace frustik
