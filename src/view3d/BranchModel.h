// SPDX-License-Identifier: GPL-3.0-or-later
// The 3D model of a branch pipe: the main and branch pipes as two meshes, the intersection
// curve and both axes, for the 3D view and the 3D wire model.
#pragma once

#include <cstdint>
#include <vector>

#include "model/PartModel3D.h"

namespace frustik {

struct BranchPipeGeometry;
class PartJob;

// Scene coordinates as everywhere in the 3D view (x right, y down, z across), so the part's
// frame (x main axis, y up towards the branch, z = x cross y) appears as (x, -y, -z).
struct BranchPipeModel3D {
    PieceMesh3D Main;   // closed band between the main pipe's two ends
    PieceMesh3D Branch; // closed band between the intersection curve and the branch's free end
    TPathArray MainEndLeft, MainEndRight, BranchEnd;
    TPathArray Curve; // the intersection curve, open (its first point is not repeated)
    TPoint3D MainAxisA, MainAxisB;     // the main axis, a little beyond both ends
    TPoint3D BranchAxisA, BranchAxisB; // from the crossing point a little beyond the free end
    float MainHalfLength = 0;          // of the main pipe as shown
};

// Length of the main pipe shown when none is given: the hole and a main radius either side.
double ShownMainHalfLength(const BranchPipeGeometry& g);

// Builds the model of an ok geometry with n points round each pipe (at least 3), every
// coordinate multiplied by scale.
BranchPipeModel3D BuildBranchPipeModel(const BranchPipeGeometry& g, int n, float scale = 1);

// The lines of the 3D wire model (scene coordinates): both main ends, the branch's free end,
// the intersection curve, the generator lines of both pipes at every step-th point, and
// the two axes. Lines of no length are left out.
std::vector<ColouredLine3D> BranchPipeWireLines(const BranchPipeModel3D& m, int step);

// Builds the workspace's branch pipe into the 3D view: both pipes as pieces, the curve, the
// ends and the axes as piece lines, in display scale.
void BuildBranchModel(PartJob& ws);
// The camera placement of `SetView` for a branch pipe (1 top, 2 front, 3 reset).
void SetBranchView(PartJob& ws, int viewKind);

} // namespace frustik
