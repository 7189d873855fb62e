// SPDX-License-Identifier: GPL-3.0-or-later
// The DXF writer: an ENTITIES-only ASCII DXF of the points, lines, arcs and circles.
#pragma once

#include <cstdint>
#include <ostream>

#include "drawing/CadDraw.h"

namespace frustik {

// The DXF colour number (group 62) of an ARGB colour; unknown colours, black included, 3.
int DxfColorNumber(TAlphaColor color);

// Writes the drawing as DXF. Throws CadWriteError when an element holds a number that is not
// finite; the stream then holds a partial file.
void WriteDXF(std::ostream& out, const TCadDraw& draw);

} // namespace frustik
