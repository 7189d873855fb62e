// SPDX-License-Identifier: GPL-3.0-or-later
// The branch pipe: a branch joining a main pipe, its intersection curve, the branch
// ("fish-mouth") template and the hole template in the main pipe.
#pragma once

#include <string>
#include <vector>

#include "geometry/CadDrawTypes.h"
#include "model/PipePart.h"
#include "model/SaveResult.h"

namespace frustik {

class PartJob;

// The radii the templates are computed with (inches): the mean radii the templates are
// unrolled on, and the main's and branch's surfaces that meet for each template.
struct BranchSurfaces {
    double mainMean = 0, branchMean = 0;
    double branchCutMain = 0, branchCutBranch = 0; // the branch template's curve
    double holeMain = 0, holeBranch = 0;           // the hole template's curve
};
BranchSurfaces BranchSurfacesOf(const BranchPipeDefinition& d);

// A refused input: the control it concerns and the message for the status line.
struct BranchPipeProblem {
    std::string field; // empty when the inputs are sound
    std::string message;
    explicit operator bool() const { return !field.empty(); }
};

// Checks the inputs before anything is drawn.
BranchPipeProblem CheckBranchPipe(const BranchPipeDefinition& d);

// One ordinate of a template: where it stands across the template, where it meets the
// intersection curve, and the length measured along it.
struct BranchOrdinate {
    double angle = 0;  // plan angle round the branch, degrees from the crotch side
    TDPoint curve;     // the point on the template's curve
    double length = 0; // branch template: joint to free end; hole template: along the main
};

// Frame of the part (inches): the main axis is x, y points from the main axis towards the
// branch, z = x cross y. The branch axis runs through (0, 0, offset) in direction
// (cos a, sin a, 0); the crossing point is (0, 0, offset). Round the branch, angle phi goes
// from the crotch side (the side the branch leans towards, in the plane of the axes) in the
// right-handed sense about the branch axis, so that the unrolled branch seen from outside
// with its free end up runs left to right with growing phi.
struct BranchPipeGeometry {
    bool ok = false;
    double R = 0, r = 0, alpha = 0, offset = 0, L = 0, mainLength = 0, seam = 0;
    int ordinates = 0;
    // The intersection curve in space, closed (first point repeated at the end), starting
    // at the seam.
    std::vector<TDPoint> curve3D;
    // Branch template: x = arc length round the branch from -pi r (seam) to pi r, y = height
    // above the template's lowest point; the free end is the straight edge y = freeEndY.
    std::vector<TDPoint> branchCurve;
    double freeEndY = 0;
    std::vector<BranchOrdinate> branchOrdinates;
    // Hole template: x = position along the main from the crossing point, y = arc length
    // round the main from its top line (the line nearest the branch), drawn as seen from
    // outside, so a positive offset lies below the top line.
    std::vector<TDPoint> holeCurve;
    std::vector<BranchOrdinate> holeOrdinates;
    TDPoint holeCentre; // where the branch axis pierces the main, on the hole template
    double holeMinX = 0, holeMaxX = 0, holeMinY = 0, holeMaxY = 0;
    BranchPipeSolution solution;
};

// Ordinates at least, and curve points at least, for the drawing and the table.
inline constexpr int kBranchMinOrdinates = 12;
inline constexpr int kBranchCurvePoints = 240;

// The whole geometry for the given counts (ordinates >= 12; the curve gets at least
// curvePoints points, each ordinate on one of them). ok is false for refused inputs.
BranchPipeGeometry ComputeBranchPipe(const BranchPipeDefinition& d, int ordinates,
                                     int curvePoints = kBranchCurvePoints);

// The point of the branch surface at plan angle phi (radians) and distance t along the axis
// from the crossing point, in the frame above.
TDPoint BranchSurfacePoint(const BranchPipeGeometry& g, double phi, double t);

// Distance along the branch axis from the crossing point to the intersection curve at plan
// angle phi (radians).
double BranchJointT(const BranchPipeGeometry& g, double phi);

// Where the hole template is drawn relative to the branch template in the flat-pattern view.
TDPoint HoleTemplateShift(const BranchPipeGeometry& g);

// Draws both templates into CadDraw1 (the branch template left, the hole template right) and,
// when a dimension file is requested, writes both ordinate tables. The geometry must be ok.
void DrawBranchPipe(PartJob& ws, const BranchPipeGeometry& g);
// The lines of the dimension file of a branch pipe.
std::vector<std::string> BranchPipeListing(const PartJob& ws, const BranchPipeGeometry& g);

// --- the branch pipe of the pipe tab (ws.Pipe.Branch) ---

// Ordinates of both templates: twice the shop's usual twelve, so that the quarter points
// of the branch are ordinates whatever the seam's multiple of 15 degrees.
inline constexpr int kBranchOrdinates = 24;
// Points along the curve: finer for the printout and the CAD files.
int BranchOutlinePoints(const PartJob& ws);
// The geometry of the workspace's branch pipe at the current outline.
BranchPipeGeometry BranchGeometryOf(const PartJob& ws);
// Clears the flat-pattern view, draws both templates and fills the branch results; false
// (nothing drawn) when the inputs are refused.
bool DevelopBranchPipe(PartJob& ws);
// The Dimension File command on the pipe tab for a branch pipe, once a file is chosen.
SaveResult WriteBranchDimensionFile(PartJob& ws, const std::string& path);
// Both ordinate tables as the result band shows them (one line a row, user units).
std::string BranchOrdinateTableText(const PartJob& ws);

} // namespace frustik
