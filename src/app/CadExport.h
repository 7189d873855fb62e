// SPDX-License-Identifier: GPL-3.0-or-later
// The CAD save commands: 3D wire model, flat pattern and sheet.
#pragma once

#include <string>

#include "cadio/WireModel.h"

namespace frustik {

class Workspace;

void MenuSave3DCADClick(Workspace& ws);    // "Save 3D CAD"
void MenuSaveFlatCADClick(Workspace& ws);  // "Save Flat Pattern CAD"
void SaveCADSheetClick(Workspace& ws);     // "Save CAD" on the Sheet tab

// What the commands do once a file is chosen; for frustik-cli and the tests. The format
// follows the extension and lengths are written in the current unit system. A failure is
// shown in a message box and returns false; the drawings are back in inches either way.
bool Save3DCad(Workspace& ws, const std::string& path);
bool SaveFlatCad(Workspace& ws, const std::string& path);
bool SaveSheetCad(Workspace& ws, const std::string& path);

} // namespace frustik
