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
std::string ReplaceFileContents(const std::string& path, std::string_view bytes);

} // namespace frustik
