// SPDX-License-Identifier: GPL-3.0-or-later
// The parts of the third input tab (pipe work): which part is chosen, its inputs and results.
#pragma once

#include <cstdint>

#include "pattern/BranchPipe.h"

namespace frustik {

class Workspace;

// Index of the `PipePart` chooser on the third input tab.
enum class PipePartKind : int { SegmentedElbow = 0, BranchPipe = 1 };

inline constexpr int kPipeTabIndex = 2; // `TabControl2` index of the third input tab

// Inputs of a segmented elbow: lengths in inches, angles in degrees, as in the cone model.
struct ElbowDefinition {
    float Diameter = 0;
    float Radius = 0;
    float Angle = 0;
    int32_t Pieces = 0;
    float Tangent = 0;
    float SeamAngle = 0; // plan angle of the seam from the throat (0 throat, 180 heel)
};

struct ElbowSolution {
    float GoreAngle = 0;
    float ThroatLength = 0;
    float HeelLength = 0;
    float EndThroatLength = 0;
    float EndHeelLength = 0;
    float WidthX = 0;      // developed width, pi d
    float StripLength = 0; // the cutting strip holding every piece
    int32_t StripsPerSheet = 0;
};

struct PipeParts {
    ElbowDefinition Elbow;
    ElbowSolution ElbowResult;
    BranchPipeDefinition Branch;
    BranchPipeSolution BranchResult;
};

bool IsPipeTab(const Workspace& ws);
PipePartKind CurrentPipePart(const Workspace& ws);

} // namespace frustik
