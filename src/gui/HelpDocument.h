// SPDX-License-Identifier: GPL-3.0-or-later
// Puts the user guide into the data folder, where Help, "Index" looks for it.
#pragma once

#include <QString>

namespace frustik {

// Copies FrustikHelp.pdf from beside the program (a build) or from its installed share
// folder into dataFolder when it is not there yet; true when the data folder has it after.
bool InstallHelpDocument(const QString& dataFolder, const QString& programFolder);

} // namespace frustik
