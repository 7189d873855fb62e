// SPDX-License-Identifier: GPL-3.0-or-later
// The 3D model of a segmented elbow: each gore its own mesh, with cuts, seams and centreline.
#pragma once

#include <vector>

#include "pattern/ElbowGeometry.h"
#include "model/PartModel3D.h"

namespace frustik {

class PartJob;

// The two cut rims of one piece in scene coordinates (unscaled; y down). The first piece
// stands on the plane y = 0 with its axis up; the bend turns towards +x about the line
// x = R, height = tangent, parallel to z. Rim point i lies at the plan angle i / n x 360
// from the throat.
struct ElbowPieceRims {
    TPathArray bottom;
    TPathArray top;
    TPoint3D axisBottom; // where the axis meets each end
    TPoint3D axisTop;
    int seamIndex = 0;   // rim point of the seam (turned pieces carry it half a turn round)
};

std::vector<ElbowPieceRims> ElbowPieces3D(const ElbowInputs& in, int n);

// Builds the model for the driver: the gores as meshes, the end rims as the model's rims.
void BuildElbowModel(PartJob& ws);
// The camera placement of `SetView` for an elbow (1 top, 2 front, 3 reset).
void SetElbowView(PartJob& ws, int viewKind);

} // namespace frustik
