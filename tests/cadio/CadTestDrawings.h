// SPDX-License-Identifier: GPL-3.0-or-later
// Drawings shared by the CAD file tests: single elements and a cone-like flat pattern.
#pragma once

#include <string>

#include "drawing/CadDraw.h"

namespace frustik::test {

inline constexpr TAlphaColor kRed = 0xFFFF0000u;
inline constexpr TAlphaColor kLime = 0xFF00FF00u;
inline constexpr TAlphaColor kBlack = 0xFF000000u;
inline constexpr TAlphaColor kAqua = 0xFF00FFFFu;
inline constexpr TAlphaColor kGray = 0xFF808080u;

// Appends an element with the given kind, layer, colour and Coord[1..6].
TElement& AddElement(TCadDraw& draw, TElementKind etype, int layer, TAlphaColor color,
                     double c1 = 0, double c2 = 0, double c3 = 0, double c4 = 0,
                     double c5 = 0, double c6 = 0);

// What the cone-like pattern holds once its annotation layers (5 to 7) are hidden.
struct PatternCounts {
    int lines, arcs, points, circles;
};

// An annular sector of a cone (radii 4 and 10 about the origin, 30 to 150 degrees) with its
// seam lines, a centre point, a hole circle, bend lines (layer 5), a seam mark (layer 6),
// a label (layer 7), a rotated copy that was deleted and the extents box (layer 8), every
// length multiplied by scale. The box is the drawing's extents.
void DrawConeLikePattern(TCadDraw& draw, double scale);
PatternCounts ConeLikePatternCounts();
struct Extents {
    double minX, minY, maxX, maxY;
};
Extents ConeLikePatternExtents(double scale);

// Hides layers 5 to 7, as the save commands do for the flat pattern.
void HideAnnotation(TCadDraw& draw);

} // namespace frustik::test
