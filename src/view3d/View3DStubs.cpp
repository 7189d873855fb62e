// SPDX-License-Identifier: GPL-3.0-or-later
// Placeholder CAD export commands until that subsystem lands.
#include "view3d/CadExport.h"

namespace frustik {

void MenuSave3DCADClick(Workspace&) {}
void MenuSaveFlatCADClick(Workspace&) {}
void SaveCADSheetClick(Workspace&) {}

} // namespace frustik
