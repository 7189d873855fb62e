// SPDX-License-Identifier: GPL-3.0-or-later
// The one-page data sheet: the part's dimensions, results and pictures on a printer page.
#pragma once

#include <string>

namespace frustik {

class PartJob;
class PrinterCanvas;

// The print job's title: "Square-" or "Cone-" and the current definition file.
std::string DataSheetTitle(const PartJob& ws);

// Prints the data sheet of the part on the current tab as one job on the printer (its
// dialog has already been answered). date is today's date as the user writes it;
// screenScale is the screen's scale factor (values below 1 count as 1). Both drawings are
// zoomed to their extents, as a print needs them whole.
void PrintDataSheet(PartJob& ws, PrinterCanvas& printer, const std::string& date,
                    float screenScale);

} // namespace frustik
