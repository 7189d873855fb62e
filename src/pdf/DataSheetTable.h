// SPDX-License-Identifier: GPL-3.0-or-later
// The true-length table the data sheet prints after its pictures, for layout by hand.
#pragma once

#include <string>
#include <vector>

namespace frustik {

class PartJob;

// One text line per row, in the order a layout by hand takes them; no rows when the part has
// no such table (regular cones and cylinders, pipe parts, a part that was not developed).
struct DataSheetTable {
    std::string heading;
    std::vector<std::string> rows;
};

// A square-to-round: each triangle's corner-to-top line as the pattern draws it (corner, top
// point, true length, top chord). A modified cone or cylinder: each generator's ordinates on
// the developed edges beside its true length. Figures read as in the dimension file.
DataSheetTable TrueLengthTableOf(PartJob& ws);

} // namespace frustik
