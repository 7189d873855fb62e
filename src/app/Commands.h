// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's commands and control events, start-up and close, with no GUI library.
// The GUI binds menu items, buttons and widget events to these; the CLI calls them too.
#pragma once

#include <string>

#include "app/Settings.h"
#include "model/SaveResult.h"

namespace frustik {

class Workspace;
struct AppEnvironment;

// Main window creation: decimal separator, data folder and version texts, Clear Data, field
// tags, title; then the settings are read and the last definition may be loaded. A file named
// on the command line (a double-click on a .cone file) is loaded in the last one's place.
void StartUp(Workspace& ws, const std::string& fileToOpen = {});
// The same with a given environment (data folder, decimal separator), for tests and tools.
void StartUp(Workspace& ws, const AppEnvironment& env, const std::string& fileToOpen = {});
// Closing the main window: settings saved, then the current definition by the close rule.
void CloseMainWindow(Workspace& ws);

// File menu. The commands that write a file say what became of it.
SaveResult MenuSaveDefinition(Workspace& ws);   // Ctrl+S: back into the part's own file
SaveResult MenuSaveDefinitionAs(Workspace& ws); // Ctrl+Shift+S: always asks for the name
void MenuLoadDefinition(Workspace& ws);         // Ctrl+O
SaveResult MenuSave3DCad(Workspace& ws);
SaveResult MenuSaveFlatPatternPdf(Workspace& ws);
SaveResult MenuSaveFlatPatternCad(Workspace& ws);
SaveResult MenuDimensionFile(Workspace& ws);
// What the Settings command remembers before showing the dialog: the values that decide on a
// recalculation after OK, and the whole dialog for Cancel.
struct SettingsBefore {
    int units = 0;
    bool showSeam = false;
    bool showBends = false;
    SettingsSnapshot dialog;
};
// The Settings command up to showing the dialog: clears the status line, remembers the values.
SettingsBefore MenuSettingsBegin(Workspace& ws);
// Runs after the settings dialog was closed with OK: recalculates when Units, ShowSeam or
// ShowBends changed compared with the values remembered before it was shown.
void MenuSettingsApplied(Workspace& ws, const SettingsBefore& before);
// Runs after the settings dialog was cancelled: every setting as it was before.
void MenuSettingsCancelled(Workspace& ws, const SettingsBefore& before);
// The settings dialog's "OK" button (settings written, seam band, unit labels).
void SettingsOkClick(Workspace& ws);

// View menu
void MenuCalculate(Workspace& ws);        // F2, the Calculate buttons, NumSegments change
void MenuResetView(Workspace& ws);        // F3
void MenuTopView(Workspace& ws);
void MenuFrontView(Workspace& ws);
void MenuClearData(Workspace& ws);

// Help menu: opens DataFolder/FrustikHelp.pdf, or says it cannot be found.
void MenuHelpIndex(Workspace& ws);

// Control events
void OnInputTabChange(Workspace& ws);     // TabControl2 switched
void OnSeamSpinChange(Workspace& ws);
void OnBendSpinChange(Workspace& ws);
void OnBendsButton(Workspace& ws, int tag); // 1 down, 2 up
void OnZoomAllFlat(Workspace& ws);
void OnZoomAllSheet(Workspace& ws);
SaveResult OnSheetSaveCad(Workspace& ws);
void OnMouseUp(Workspace& ws);            // Updating := 0
// The window is never smaller than 400 pixels either way: a smaller size snaps to 410.
void OnResize(Workspace& ws, int& width, int& height);

} // namespace frustik
