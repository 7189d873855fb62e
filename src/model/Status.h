// SPDX-License-Identifier: GPL-3.0-or-later
// The status line of the main window: problems in red, reports in the normal colour.
#pragma once

#include <string>

namespace frustik {

class Workspace;

// Shows text on the status line, unless SuppressNextStatus is set: then the flag is cleared
// and the text dropped. An empty text clears the line.
void SetStatus(Workspace& ws, const std::string& text);
// Shows a report that is no problem (such as "Saved cone.dxf") on the status line; it is not
// shown in red. SuppressNextStatus does not apply: it is for the calculation's own messages.
void SetStatusInfo(Workspace& ws, const std::string& text);
// After a file was written: "Saved " + its name. A problem already on the line stays there,
// with the report added to it.
void ReportSaved(Workspace& ws, const std::string& path);
// Clears Updating and the status line.
void ClearStatus(Workspace& ws);

} // namespace frustik
