// SPDX-License-Identifier: GPL-3.0-or-later
// The fixed parts of the file dialogs: file-type filters and the default extension.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace frustik {

struct FileFilter {
    std::string Filter;           // "Cone Files (*.cone)|*.cone|All Files (*.*)|*.*"
    std::string DefaultExtension; // without its dot; empty when there is none
};

// The filter of the open dialog from a description and one or comma-separated extensions.
FileFilter OpenDialogFilter(const std::string& description, const std::string& extensions);
// The filter of the save dialog; note that a list of extensions is described without " Files".
FileFilter SaveDialogFilter(const std::string& description, const std::string& extensions);

// The chosen save name with "." + the default extension appended when its file name has none.
std::string WithDefaultExtension(const std::string& chosen, const std::string& defaultExtension);

// The default path of a save dialog split into its folder (with its trailing '/') and name.
std::pair<std::string, std::string> SplitDefaultPath(const std::string& defaultPath);

// A filter as its (caption, pattern) pairs, for dialogs that take them one by one.
std::vector<std::pair<std::string, std::string>> FilterEntries(const std::string& filter);

} // namespace frustik
