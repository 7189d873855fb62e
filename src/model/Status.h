// SPDX-License-Identifier: GPL-3.0-or-later
// The status line of the main window: errors in red, information in the normal text colour.
#pragma once

#include <string>

namespace frustik {

class Workspace;

// Shows text on the status line, unless SuppressNextStatus is set: then the flag is cleared
// and the text dropped. An empty text clears the line.
void SetStatus(Workspace& ws, const std::string& text);
// Shows information (a file written, a plain cylinder made) that is not an error: the line
// keeps the normal text colour. SuppressNextStatus drops it as it drops an error.
void SetStatusInfo(Workspace& ws, const std::string& text);
// Clears Updating and the status line.
void ClearStatus(Workspace& ws);

} // namespace frustik
