// SPDX-License-Identifier: GPL-3.0-or-later
// The IGES writer: fixed 80-column ASCII with points (116), lines (110) and arcs (100).
#pragma once

#include <ostream>
#include <string>

#include "drawing/CadDraw.h"

namespace frustik {

// The IGES colour number of an ARGB colour; unknown colours 3.
int IgesColorNumber(TAlphaColor color);

// Writes the drawing as IGES. fileName goes into the start section; numberUnit (0 inches,
// 1 centimetres, 2 millimetres) names the unit of the numbers. Throws CadWriteError on a
// number that is not finite or too long for the fixed columns, and on more records than the
// seven-digit sequence numbers can count.
void WriteIGES(std::ostream& out, const TCadDraw& draw, const std::string& fileName,
               int numberUnit);

} // namespace frustik
