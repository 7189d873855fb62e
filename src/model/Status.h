// SPDX-License-Identifier: GPL-3.0-or-later
// The red status line of the main window.
#pragma once

#include <string>

namespace frustik {

class Workspace;

// Shows text on the status line, unless SuppressNextStatus is set: then the flag is cleared
// and the text dropped. An empty text clears the line.
void SetStatus(Workspace& ws, const std::string& text);
// Clears Updating and the status line.
void ClearStatus(Workspace& ws);

} // namespace frustik
