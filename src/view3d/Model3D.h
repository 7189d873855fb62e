// SPDX-License-Identifier: GPL-3.0-or-later
// Building the 3D model of the part and placing its camera.
#pragma once

namespace frustik {

class Workspace;

// The flag is 0 when the driver calls them.
void BuildConeModel(Workspace& ws, int flag);
void BuildModifiedCylinderModel(Workspace& ws, int flag);
void BuildSquareModel(Workspace& ws, int flag);
// 1 top, 2 front, 3 reset (default view).
void SetView(Workspace& ws, int viewKind);
// Sizes the top and bottom grid planes from the part's diameters.
void SizeGridPlanes(Workspace& ws);
// Empties the mesh, hides both grid planes and clears the two rim point paths.
void ClearModel3D(Workspace& ws);
// Moves the top-rim marker back to X = 0, Z = 0 (Clear Data).
void ResetTopRimMarker(Workspace& ws);

} // namespace frustik
