// SPDX-License-Identifier: GPL-3.0-or-later
// Placeholder settings store until it lands.
#include "app/SettingsUnit.h"

namespace frustik {

void ReadSettings(Workspace&) {}
bool WriteSettings(Workspace&) { return true; }
std::string SettingsFilePath(const Workspace& ws) { return ws.State.DataFolder + "Frustik.ini"; }

} // namespace frustik
