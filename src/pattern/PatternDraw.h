// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing helpers shared by the flat-pattern developers, and the flat-pattern view's layers and colours.
#pragma once

#include <cstdint>
#include <string>

#include "drawing/CadDrawSettings.h"

namespace frustik {

class PartJob;
class TCadDraw;

// Colours of the pattern views (ARGB).
inline constexpr TAlphaColor kColorWhite = 0xFFFFFFFFu;
inline constexpr TAlphaColor kColorRed = 0xFFFF0000u;
inline constexpr TAlphaColor kColorAqua = 0xFF00FFFFu;
inline constexpr TAlphaColor kColorLightGreen = 0xFF90EE90u;
inline constexpr TAlphaColor kColorGrey = 0xFF808080u;
inline constexpr TAlphaColor kColorGreen = 0xFF00FF00u;
inline constexpr TAlphaColor kColorYellow = 0xFFFFFF00u;
inline constexpr TAlphaColor kColorBlue = 0xFF0000FFu;

// Layers of the flat-pattern view. Exports hide 5 to 7; the sheet view uses 1 and 2 for pieces.
inline constexpr int32_t kLayerOutline = 1;
inline constexpr int32_t kLayerOverlap = 2;
inline constexpr int32_t kLayerSeamCuts = 3;
inline constexpr int32_t kLayerBends = 4;
inline constexpr int32_t kLayerDimensions = 5;
inline constexpr int32_t kLayerArrows = 7;
inline constexpr int32_t kLayerExtents = 8;

// View number 2 is the sheet view CadDraw2; any other number is the flat-pattern view CadDraw1.
TCadDraw& PatternView(PartJob& ws, int view);

// A line in the view's current layer and line type, in the given colour (z = 0).
void DrawPatternLine(PartJob& ws, TAlphaColor colour, int view, double x1, double y1, double x2,
                     double y2);
// A counter-clockwise arc; sets the view's current layer and colour first.
void DrawPatternArc(PartJob& ws, int32_t layer, TAlphaColor colour, int view, double cx,
                    double cy, double startAngle, double endAngle, double radius);
// The arc about the origin as chords about 0.2 long, for cutting from a print.
// Returns the number of chords drawn.
int DrawChordArc(PartJob& ws, TAlphaColor colour, int view, double startAngle, double endAngle,
                 double radius);
// An aqua arrowhead with its tip at (x, y) in the flat-pattern view: kind 1 up, 2 down,
// 3 right, 4 left. Switches the view's current layer to 7 and leaves it there.
void DrawArrowHead(PartJob& ws, int kind, double x, double y);
// The letters "X", "Y" and "A" as aqua strokes centred on (x, y) in the flat-pattern view.
void DrawLabelGlyph(PartJob& ws, const std::string& letter, double x, double y);
// The true length of the line from (x1, y1) to (x2, y2), written at its middle on layer 7 in
// aqua, in the display unit with two decimals: read off the screen when laying a part out by
// hand, and hidden with the other annotations from every export. A line or length that is not
// finite gets no text. Keeps the view's current layer and colour.
void LabelTrueLength(PartJob& ws, double x1, double y1, double x2, double y2, float inches);
// Grey box on layer 8 round the flat-pattern view's current extents; sets WidthX and HeightY.
void DrawExtentsBox(PartJob& ws);
// View 1: recompute the flat-pattern extents and zoom to them; view 2: zoom the sheet view.
void ZoomPatternView(PartJob& ws, int view);

// Longest chord-arc drawn in full chords of 0.2; longer arcs get fewer, longer chords.
inline constexpr int kMaxChordSegments = 20000;

} // namespace frustik
