// SPDX-License-Identifier: GPL-3.0-or-later
// The true-length table of a square-to-round for layout by triangulation.
#pragma once

#include <string>
#include <vector>

#include "model/SaveResult.h"

namespace frustik {

class PartJob;
struct SquarePatternTrace;

// One line of the pattern from a bottom corner to a top point, in drawing order.
struct TrueLengthRow {
    int line = 0;     // 1, 2, ... as drawn
    int corner = 0;   // bottom corners numbered 1.. in the order the pattern reaches them
    int topPoint = 0; // 1-based number of the top rim point
    float length = 0; // true length, inches
};

std::vector<TrueLengthRow> SquareToRoundTrueLengths(const PartJob& ws,
                                                    const SquarePatternTrace& trace);
// The chord between neighbouring top points that the triangles are laid out with, inches.
float SquareToRoundTopChord(const PartJob& ws);

// Develops the square-to-round again and writes its table to ws.State.DimensionFilePath as
// the dimension file; refused when the part has no pattern (nothing is written then).
SaveResult WriteSquareToRoundTable(PartJob& ws);

} // namespace frustik
