// SPDX-License-Identifier: GPL-3.0-or-later
// The DXF for cutting: an AutoCAD 2000 file with a header, tables, handles and layers by role,
// holding only what is cut and marked. The classic DXF stays beside it unchanged.
#pragma once

#include <ostream>
#include <string>

#include "cadio/CutContour.h"

namespace frustik {

// Layer names a person at the cutting table understands.
inline constexpr const char* kCutLayer = "CUT";
inline constexpr const char* kBendLayer = "MARK-BEND";
inline constexpr const char* kSeamLayer = "MARK-SEAM";
inline constexpr const char* kOverlapLayer = "MARK-OVERLAP";
inline constexpr const char* kSheetLayer = "SHEET";

// $INSUNITS of a unit system (0 inches, 1 centimeters, 2 millimeters): 1, 5 or 4.
int DxfInsUnits(int unitSystem);

// Writes the drawing; each closed outline is one closed LWPOLYLINE on CUT, its arcs as bulges.
void WriteCuttingDxf(std::ostream& out, const CutDrawing& drawing, int unitSystem);

// Builds the outlines of a pattern (sheet false) or sheet drawing and writes them to the
// file, replacing it only when complete. False, with the reason in error, when the drawing
// has no closed piece or an outline does not close; nothing is written then.
bool SaveCuttingDxf(const TCadDraw& draw, bool sheet, int unitSystem, const std::string& path,
                    std::string* error);

} // namespace frustik
