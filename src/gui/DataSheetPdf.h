// SPDX-License-Identifier: GPL-3.0-or-later
// The data sheet written straight to a PDF file through Qt's PDF writer.
#pragma once

#include <string>

class QPageLayout;

namespace frustik {

class Workspace;

// Writes the data sheet of the calculated part into a PDF file (A4); false when the
// file could not be written. Needs a QGuiApplication.
bool WriteDataSheetPdf(Workspace& ws, const std::string& path);
// The same on a given page layout and resolution (those of a print dialog's file printer).
// The file is replaced only by a complete new one; a failure leaves it as it was and says
// why in error. On success the status line reports the saved file.
bool WriteDataSheetPdf(Workspace& ws, const std::string& path, const QPageLayout& layout,
                       int resolution, float screenScale, std::string* error);
// The file a data sheet printed to a file is proposed under: data folder and part name.
std::string DataSheetFilePath(const Workspace& ws);

// Today's date in the user's short date format.
std::string ShortDateToday();

} // namespace frustik
