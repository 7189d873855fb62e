// SPDX-License-Identifier: GPL-3.0-or-later
// The CDL writer: the drawing component's own text format (view planes, then elements).
#pragma once

#include <array>
#include <ostream>

#include "drawing/CadDraw.h"

namespace frustik {

// The CDL colour number 0..15 of an ARGB colour; unknown colours, lime included, 10.
int CdlColorNumber(TAlphaColor color);

// One arc plane: a 3 x 3 matrix stored row by row and whether the plane is defined.
struct CdlViewPlane {
    bool defined = true;
    std::array<double, 9> m{};
};
using CdlViewPlanes = std::array<CdlViewPlane, 4>;

// The planes of a new drawing: top, front, side and the undefined fourth.
CdlViewPlanes DefaultCdlViewPlanes();

// Writes the drawing as CDL. Throws CadWriteError on a number that is not finite.
void WriteCDL(std::ostream& out, const TCadDraw& draw);
void WriteCDL(std::ostream& out, const TCadDraw& draw, const CdlViewPlanes& views);

} // namespace frustik
