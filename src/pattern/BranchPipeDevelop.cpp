// SPDX-License-Identifier: GPL-3.0-or-later
// The branch pipe of the pipe tab: developing it from the workspace, its tables and listing.
#include <fmt/format.h>

#include "model/Status.h"
#include "model/PartJob.h"
#include "pattern/BranchPipe.h"
#include "pattern/DimensionFile.h"
#include "pattern/PatternDraw.h"

namespace frustik {

namespace {

// Curve points for the screen and for fine output (print, or many circle divisions).
constexpr int kScreenOutlinePoints = 240;
constexpr int kFineOutlinePoints = 720;

} // namespace

int BranchOutlinePoints(const PartJob& ws)
{
    // For example CircleDivisions 360 exceeds 240, so the curve gets 720 points even on screen.
    return ws.State.PrintMode || ws.State.CircleDivisions > kScreenOutlinePoints
               ? kFineOutlinePoints
               : kScreenOutlinePoints;
}

BranchPipeGeometry BranchGeometryOf(const PartJob& ws)
{
    return ComputeBranchPipe(ws.Pipe.Branch, kBranchOrdinates, BranchOutlinePoints(ws));
}

bool DevelopBranchPipe(PartJob& ws)
{
    // The view is cleared before the check, so refused inputs leave it empty and keep the last
    // BranchResult.
    ws.CadDraw1.Clear();
    const BranchPipeGeometry g = BranchGeometryOf(ws);
    if (!g.ok)
        return false;
    ws.Pipe.BranchResult = g.solution;
    DrawBranchPipe(ws, g);
    // The templates' extents serve the print and the data sheet like any pattern's.
    ws.CadDraw1.SetExtents();
    const TSettings& st = ws.CadDraw1.CadSettings;
    ws.Solution.WidthX = static_cast<float>(st.max_x - st.min_x);
    ws.Solution.HeightY = static_cast<float>(st.max_y - st.min_y);
    ZoomPatternView(ws, 1);
    return true;
}

SaveResult WriteBranchDimensionFile(PartJob& ws, const std::string& path)
{
    const BranchPipeProblem problem = CheckBranchPipe(ws.Pipe.Branch);
    // Checked first so the status line names the refused field. The refusal carries the status
    // label's text as set here.
    if (problem) {
        SetStatus(ws, problem.field + ": " + problem.message);
        return SaveResult::Refused(ws.Form.StatusLabel.text, path);
    }
    const BranchPipeGeometry g = BranchGeometryOf(ws);
    // Inputs can pass the check and still give a curve that is not finite or a crotch length of 0
    // or less.
    if (!g.ok)
        return SaveResult::Refused("the branch pipe cannot be developed", path);
    // The request flag stays set, so each later DrawBranchPipe writes the file again to this path.
    ws.State.DimensionFileRequested = true;
    ws.State.DimensionFilePath = path;
    return WriteDimensionFile(ws, BranchPipeListing(ws, g));
}

std::string BranchOrdinateTableText(const PartJob& ws)
{
    // A curve count of 1 makes sub 1, so only the 24 ordinates and the extremes are computed. The
    // table needs nothing finer.
    const BranchPipeGeometry g = ComputeBranchPipe(ws.Pipe.Branch, kBranchOrdinates, 1);
    if (!g.ok)
        return {};
    const DimensionListing f(ws);
    // Branch ordinates run from -pi r to pi r; adding pi r measures X from the left seam edge.
    const double left = 3.14159265358979323846 * g.r;
    std::string text = "No.    Angle        X   Length     Hole X   Hole Y";
    // Both lists get one entry per ordinate sample, so they have the same size. That is 25 rows:
    // row 24 repeats row 0 at X = 2 pi r.
    for (size_t k = 0; k < g.branchOrdinates.size(); ++k) {
        const BranchOrdinate& b = g.branchOrdinates[k];
        const BranchOrdinate& h = g.holeOrdinates[k];
        text += fmt::format("\n{:>3} {:>8} {:>8} {:>8} {:>10} {:>8}", k,
                            f.Plain(static_cast<float>(b.angle)),
                            f.Length(static_cast<float>(b.curve.x + left)),
                            f.Length(static_cast<float>(b.length)),
                            f.Length(static_cast<float>(h.length)),
                            f.Length(static_cast<float>(h.curve.y - g.holeCentre.y)));
    }
    return text;
}

} // namespace frustik
