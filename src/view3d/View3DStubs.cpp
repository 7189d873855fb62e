// SPDX-License-Identifier: GPL-3.0-or-later
// Placeholder 3D model and CAD export until those subsystems land.
#include "view3d/CadExport.h"
#include "view3d/Model3D.h"

namespace frustik {

void BuildConeModel(Workspace&, int) {}
void BuildModifiedCylinderModel(Workspace&, int) {}
void BuildSquareModel(Workspace&, int) {}
void SetView(Workspace&, int) {}
void SizeGridPlanes(Workspace&) {}
void ClearModel3D(Workspace&) {}
void ResetTopRimMarker(Workspace&) {}
void MenuSave3DCADClick(Workspace&) {}
void MenuSaveFlatCADClick(Workspace&) {}
void SaveCADSheetClick(Workspace&) {}

} // namespace frustik
