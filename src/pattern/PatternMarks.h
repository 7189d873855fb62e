// SPDX-License-Identifier: GPL-3.0-or-later
// Seam, bend and side-cut marks on a developed pattern, and the layer utilities of CAD export.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "drawing/CadDrawSettings.h"
#include "geometry/CadDrawTypes.h"
#include "model/SaveResult.h"

namespace frustik {

class PartJob;

// The developed top and bottom edges of a modified cone; point j of each lies at the plan
// angle j x 360 / size (one point per plan degree when the developer chose 360 divisions).
struct PatternOutlines {
    std::vector<TDPoint> Top;
    std::vector<TDPoint> Bottom;
};

// Bend lines, seam and side cuts for the part just developed into the flat-pattern view.
// A modified cone passes its outlines; without them its outline-based marks are skipped.
void MarkSeamBendsSideCuts(PartJob& ws, const PatternOutlines* outlines = nullptr);
// Reads and checks the side-cut widths (arc lengths first); false when no cuts are to be drawn.
bool SideCutCheck(PartJob& ws);
// Plan angles of the top and bottom cut lines (TopCutAngle, BottomCutAngle).
void SideCutAngles(PartJob& ws);
// A line across a regular cone pattern from the small to the large arc at a pattern angle.
void RadialLine(PartJob& ws, TAlphaColor colour, float angle);
// A line between the two outlines at a plan angle: kind 1 bend, 2 seam, 3 side cut.
void OutlineLine(PartJob& ws, const PatternOutlines& outlines, int kind, float planAngle);

// Marks every element of the flat-pattern view on the layer as deleted.
void DeleteLayer(PartJob& ws, int32_t layer);
// In place, inches to the display unit: view 1 layers 1-4 and 8, view 2 layers 1 and 2.
void ConvertExportUnits(PartJob& ws, int view);
void HideAnnotationLayers(PartJob& ws, int view);
void ShowAnnotationLayers(PartJob& ws, int view);

// Whether a view holds a drawn part: a line, arc or circle with finite coordinates on one of
// the layers firstLayer..lastLayer. A part that could not be calculated leaves none.
bool HasDrawnPart(const PartJob& ws, int view, int32_t firstLayer, int32_t lastLayer);
// The save commands' refusal when there is no part to write: a message box with the title
// (the output not written) says why; nothing is written and no file is touched.
SaveResult RefuseUncalculatedPart(PartJob& ws, const std::string& title);

} // namespace frustik
