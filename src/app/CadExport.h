// SPDX-License-Identifier: GPL-3.0-or-later
// The CAD save commands: 3D wire model, flat pattern and sheet.
#pragma once

#include <string>

#include "cadio/WireModel.h"
#include "model/SaveResult.h"

namespace frustik {

class Workspace;

SaveResult MenuSave3DCADClick(Workspace& ws);    // "Save 3D CAD"
SaveResult MenuSaveFlatCADClick(Workspace& ws);  // "Save Flat Pattern CAD"
SaveResult SaveCADSheetClick(Workspace& ws);     // "Save CAD" on the Sheet tab

// What the commands do once a file is chosen; for frustik-cli and the tests. The format
// follows the extension and lengths are written in the current unit system. A refusal or a
// failure is also shown in a message box; the drawings are back in inches either way.
SaveResult Save3DCad(Workspace& ws, const std::string& path);
SaveResult SaveFlatCad(Workspace& ws, const std::string& path);
SaveResult SaveSheetCad(Workspace& ws, const std::string& path);

} // namespace frustik
