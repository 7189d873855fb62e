// SPDX-License-Identifier: GPL-3.0-or-later
// The part definition file (".cone"): saving, loading and the rules around them.
#pragma once

#include <cstddef>
#include <string>

#include "model/OutputPath.h"
#include "model/SaveResult.h"

namespace frustik {

class Workspace;
class IniFile;

// Saves the definition; a name without a folder goes into DataFolder. On success the title,
// PartName and CurrentConeFile follow the file; on failure a message box says why, the old
// file stays as it was and nothing else changes.
SaveResult SaveDefinition(Workspace& ws, const std::string& path);
// Loads the definition and recalculates. A missing file changes nothing; a file that is no
// definition (no [VELDRA] section, too large, unreadable) changes nothing and says so.
bool LoadDefinition(Workspace& ws, const std::string& path);


// Decimal fix of a loaded text: '.' and ',' become the locale's decimal separator.
std::string FixDecimalSeparator(const std::string& text, char decimalSeparator);
// A spin-box value as a number text with the locale's separator: 45, 22.5 or 22,5.
std::string FloatToText(double value, char decimalSeparator);

// Title and PartName from a definition file's path.
void SetDefinitionTitle(Workspace& ws, const std::string& path);

// The definition's keys written into section [VELDRA] of an INI file, in their fixed order.
void WriteDefinitionKeys(Workspace& ws, IniFile& ini);

// Reads the keys of section [VELDRA] into the fields (with Updating set and the decimal fix)
// and returns the input tab the file names; the caller switches to it.
int ReadDefinitionKeys(Workspace& ws, const IniFile& ini);

// A part file saved or opened becomes the last file and heads the recent-files list.
void RememberFile(Workspace& ws, const std::string& path);

// "Save Definition" and "Load Definition" with their file dialogs.
// Save puts a part that came from a file back into it and asks for a name otherwise;
// Save As always asks. Both dialogs confirm replacing an existing file.
SaveResult SaveDefinitionCommand(Workspace& ws);
SaveResult SaveDefinitionAsCommand(Workspace& ws);
// Opens entry `index` of the recent-files list; a file that is gone leaves the list.
void LoadRecentFile(Workspace& ws, std::size_t index);
void LoadDefinitionCommand(Workspace& ws);

// Closing the program: saves to CurrentConeFile when a cone dimension holds text.
void SaveDefinitionOnClose(Workspace& ws);
// Start-up with "Load Last File on Startup": loads the ConeFile setting (looked up in
// DataFolder when it has no folder part).
void LoadLastDefinition(Workspace& ws, const std::string& coneFile);

// Writes bytes as the new contents of a settings or definition file, keeping the old file
// when that fails, and then shows the reason in a message box.
bool SaveIniFile(Workspace& ws, const std::string& path, const IniFile& ini);
// Reads an INI file for updating it in place: false (after a message box) when an existing
// file cannot be read, since writing it would lose its other keys.
bool ReadIniForUpdate(Workspace& ws, const std::string& path, IniFile& ini);

} // namespace frustik
