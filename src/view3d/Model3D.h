// SPDX-License-Identifier: GPL-3.0-or-later
// Building the 3D model of the part and placing its camera.
#pragma once

#include <vector>

#include "model/PartModel3D.h"

namespace frustik {

class PartJob;

// The flag is 0 when the driver calls them.
void BuildConeModel(PartJob& ws, int flag);
void BuildModifiedCylinderModel(PartJob& ws, int flag);
void BuildSquareModel(PartJob& ws, int flag);
// 1 top, 2 front, 3 reset (default view).
void SetView(PartJob& ws, int viewKind);
// Sizes the top and bottom grid planes from the part's diameters.
void SizeGridPlanes(PartJob& ws);
// Empties the mesh, hides both grid planes and clears the two rim point paths.
void ClearModel3D(PartJob& ws);
// Moves the top-rim marker back to X = 0, Z = 0 (Clear Data).
void ResetTopRimMarker(PartJob& ws);

// What the scene draws each frame besides the mesh: wire frame (square-to-round), axes,
// rims, seam and side-cut lines.
std::vector<ColouredLine3D> FrameLines(const PartJob& ws);
// Left-button drag by (dx, dy) pixels turns the camera pivots.
void DragCamera(PartJob& ws, float dx, float dy);
// Mouse wheel step of s units moves the camera between its zoom limits.
void WheelCamera(PartJob& ws, float s);

} // namespace frustik
