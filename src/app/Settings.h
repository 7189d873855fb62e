// SPDX-License-Identifier: GPL-3.0-or-later
// The user's settings: the settings dialog's controls are their live store.
#pragma once

#include <string>

#include "app/Workspace.h"
#include "model/SettingsData.h"

namespace frustik {

// Reads the settings file of the data folder into the dialog's controls (start-up), then
// loads the last definition when the settings ask for it and startupLoad allows it.
void ReadSettings(Workspace& ws, bool startupLoad = true);
// Writes the dialog's controls into the settings file ("OK" and closing the program).
bool WriteSettings(Workspace& ws);
// The settings dialog's values, taken before it is shown so that Cancel can put them back.
struct SettingsSnapshot {
    int units = 0;
    int pdfSize = 0;
    bool lineThin = false, lineMedium = true, lineThick = false;
    bool loadLastFile = false, showBends = false, showSeam = false, showSideCut = false;
    bool aidScale = true, aidMarks = true, aidMap = true, aidLineStyles = true;
    std::string chordTolerance;
};
SettingsSnapshot TakeSettings(const Workspace& ws);
// Cancel: every setting as it was; nothing is relabelled, saved or recalculated.
void RestoreSettings(Workspace& ws, const SettingsSnapshot& s);

// The settings file: DataFolder + "Frustik.ini".
std::string SettingsFilePath(const Workspace& ws);

} // namespace frustik
