// SPDX-License-Identifier: GPL-3.0-or-later
// Nesting copies of a regular cone pattern on a sheet, drawn in the sheet view.
#pragma once

namespace frustik {

class PartJob;

// At most this many copies are drawn per orientation; the count is still reported in full.
inline constexpr int kMaxDrawnSheetPieces = 20000;

// Nests and draws one orientation of the sheet; returns columns x rows (held to int32).
int NestOrientation(PartJob& ws, float sheetW, float sheetH, float r, float bigR, float angleA,
                    float widthX, float h, float offset);
// One pattern copy with its apex at (x, y) in the sheet view.
void DrawSheetPiece(PartJob& ws, float r, float bigR, float angleA, double x, double y);

} // namespace frustik
