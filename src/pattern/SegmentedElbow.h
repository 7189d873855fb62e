// SPDX-License-Identifier: GPL-3.0-or-later
// Segmented elbow flat patterns: the full gore and the end piece, the cutting strip, the listing.
#pragma once

#include <string>
#include <vector>

#include "model/SaveResult.h"
#include "pattern/ElbowGeometry.h"

namespace frustik {

class PartJob;

// Ordinate lines round the circumference: the shop's usual twelve, or more for the Chord
// Tolerance setting. The outline between them is drawn finer.
int ElbowOrdinateCount(const PartJob& ws, const ElbowInputs& in);

ElbowInputs ElbowInputsOf(const PartJob& ws);
// Points along each developed cut: finer for the printout and the CAD files.
int ElbowOutlinePoints(const PartJob& ws);

// Draws the full gore and the end piece into the flat-pattern view, each with its outline,
// ordinate lines, seam and throat/heel marks, and fills the elbow results. False (and
// nothing drawn) when the inputs cannot be developed.
bool DevelopSegmentedElbow(PartJob& ws);
// Draws the cutting strip into the sheet view and writes the strip and sheet figures into
// the sheet label.
bool LayOutElbowStrip(PartJob& ws);
// The ordinate table of the full gore and the end piece as the dimension file lists it.
std::vector<std::string> ElbowDimensionLines(const PartJob& ws);
// The Dimension File command on the pipe tab, once a file is chosen: refuses an elbow that
// cannot be developed (status line), otherwise writes the listing.
SaveResult WriteElbowDimensionFile(PartJob& ws, const std::string& path);
// The same table as the result band shows it (one line a row, user units).
std::string ElbowOrdinateTableText(const PartJob& ws);

} // namespace frustik
