// SPDX-License-Identifier: GPL-3.0-or-later
// The status line of the main window: problems in red, information in the text colour.
#pragma once

#include <string>

namespace frustik {

class PartJob;

// Shows text on the status line, unless SuppressNextStatus is set: then the flag is cleared
// and the text dropped. An empty text clears the line.
void SetStatus(PartJob& ws, const std::string& text);
// Shows information the user asked for (what was saved where) in the ordinary text colour.
// A pending suppression is dropped: the text answers the user's own command.
void SetInfoStatus(PartJob& ws, const std::string& text);
// After a file was written: "Saved " + its name, as information. A problem already on the
// line stays there, in red, with the report added to it.
void ReportSaved(PartJob& ws, const std::string& path);
// Clears Updating and the status line.
void ClearStatus(PartJob& ws);

} // namespace frustik
