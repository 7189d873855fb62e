// SPDX-License-Identifier: GPL-3.0-or-later
// The parts of the third input tab (pipe work): which part is chosen, its inputs and results.
#pragma once

#include <cstdint>

#include "model/PlateModel.h"

namespace frustik {

class PartJob;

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

// Inputs of a branch pipe; lengths in inches, angles in degrees, like the rest of the model.
struct BranchPipeDefinition {
    float MainDiameter = 0;
    float BranchDiameter = 0;
    float BranchAngle = 90;  // between the two axes, 15 to 90
    float BranchOffset = 0;  // of the branch axis from the main axis; 0 is centred
    float BranchLength = 0;  // from where the axes cross, along the branch axis, to the free end
    float MainLength = 0;    // the main pipe's length for its own pattern; 0 when not given
    float BranchSeam = 0;    // plan angle of the branch's seam, degrees from the crotch side
    // Plate: the wall thickness, the surface both typed diameters are measured on (0 inside,
    // 1 mean, 2 outside) and the fit (0 set-on: the branch stands on the main's outside;
    // 1 set-in: the branch passes through the hole to the main's inside). Each template is
    // unrolled on its pipe's mean diameter; the curves are computed between the surfaces
    // that touch.
    float Thickness = 0;
    int DiameterRef = 1;
    int Fit = 0;
};

inline constexpr int kBranchSetOn = 0;
inline constexpr int kBranchSetIn = 1;

// The measures shown for a branch pipe (inches).
struct BranchPipeSolution {
    float CrotchLength = 0; // shortest length of the branch, joint to free end
    float HeelLength = 0;   // longest length of the branch
    float HoleLength = 0;   // the hole's extent along the main pipe
    float HoleWidth = 0;    // the hole's extent round the main pipe (arc length)
};

struct PipeParts {
    PipePlate Plate;
    ElbowDefinition Elbow;
    ElbowSolution ElbowResult;
    BranchPipeDefinition Branch;
    BranchPipeSolution BranchResult;
};

bool IsPipeTab(const PartJob& ws);
PipePartKind CurrentPipePart(const PartJob& ws);

} // namespace frustik
