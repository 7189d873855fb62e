// SPDX-License-Identifier: GPL-3.0-or-later
// The CAD save commands: 3D wire model, flat pattern and sheet.
#pragma once

namespace frustik {

class Workspace;

void MenuSave3DCADClick(Workspace& ws);    // "Save 3D CAD"
void MenuSaveFlatCADClick(Workspace& ws);  // "Save Flat Pattern CAD"
void SaveCADSheetClick(Workspace& ws);     // "Save CAD" on the Sheet tab

} // namespace frustik
