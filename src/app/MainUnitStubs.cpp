// SPDX-License-Identifier: GPL-3.0-or-later
// Placeholder commands until the application shell lands.
#include "app/MainUnit.h"

namespace frustik {

// Each command in this list returns at once and changes nothing in the workspace.
void StartUp(Workspace&) {}
void CloseMainWindow(Workspace&) {}
void MenuSaveDefinition(Workspace&) {}
void MenuLoadDefinition(Workspace&) {}
void MenuSave3DCad(Workspace&) {}
void MenuSaveFlatPatternPdf(Workspace&) {}
void MenuSaveFlatPatternCad(Workspace&) {}
void MenuDimensionFile(Workspace&) {}
// The int and both flags are not read.
void MenuSettingsApplied(Workspace&, int, bool, bool) {}
void SettingsOkClick(Workspace&) {}
void MenuCalculate(Workspace&) {}
void MenuResetView(Workspace&) {}
void MenuTopView(Workspace&) {}
void MenuFrontView(Workspace&) {}
void MenuClearData(Workspace&) {}
void MenuHelpIndex(Workspace&) {}
void OnInputTabChange(Workspace&) {}
void OnSeamSpinChange(Workspace&) {}
void OnBendSpinChange(Workspace&) {}
// The int is not read.
void OnBendsButton(Workspace&, int) {}
void OnZoomAllFlat(Workspace&) {}
void OnZoomAllSheet(Workspace&) {}
void OnSheetSaveCad(Workspace&) {}
void OnMouseUp(Workspace&) {}
// Both int references come back exactly as the caller passed them.
void OnResize(Workspace&, int&, int&) {}

} // namespace frustik
