// SPDX-License-Identifier: GPL-3.0-or-later
// Where the part's files go by default: the data folder and the part's name.
#pragma once

#include <string>

namespace frustik {

class PartJob;

// The part's name for default file names: PartName, or "untitled" when it is empty.
std::string OutputStem(const PartJob& ws);
// DataFolder + OutputStem, with "." + extension when one is given.
std::string DefaultOutputPath(const PartJob& ws, const std::string& extension);

} // namespace frustik
