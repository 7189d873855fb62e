// SPDX-License-Identifier: GPL-3.0-or-later
// The parts of the third input tab (pipe work): which part is chosen, its inputs and results.
#pragma once

#include <cstdint>

#include "model/PlateModel.h"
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

// Plate of the pipe parts (inches): the typed diameters are read on `Reference`, each
// pipe is developed on its mean diameter.
struct PipePlate {
    float Thickness = 0;
    ThicknessRef Reference = ThicknessRef::Mean;
};

// The mean diameter of a pipe whose diameter `typed` is measured on `ref`.
inline double PipeMeanDiameter(double typed, const PipePlate& plate)
{
    const double t = plate.Thickness;
    return plate.Reference == ThicknessRef::Inside    ? typed + t
           : plate.Reference == ThicknessRef::Outside ? typed - t
                                                      : typed;
}

struct PipeParts {
    PipePlate Plate;
    ElbowDefinition Elbow;
    ElbowSolution ElbowResult;
    BranchPipeDefinition Branch;
    BranchPipeSolution BranchResult;
};

bool IsPipeTab(const Workspace& ws);
PipePartKind CurrentPipePart(const Workspace& ws);

} // namespace frustik
