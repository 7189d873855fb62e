// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation driver of the third input tab (pipe work) and the elbow's result band.
#include "app/PipeDriver.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "app/Driver.h"
#include "model/Input.h"
#include "model/ResultPanels.h"
#include "model/Status.h"
#include "model/Units.h"
#include "app/Workspace.h"
#include "pattern/BranchPipe.h"
#include "pattern/SegmentedElbow.h"
#include "view3d/BranchModel.h"
#include "view3d/ElbowModel.h"
#include "view3d/Model3D.h"

namespace frustik {

namespace {

// Drops spaces (not tabs) and lowercases, so " He el" compares equal to "heel".
std::string Lower(std::string s)
{
    s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// The length is held in inches and shown in the workspace's units through FromInches.
std::string Length(const Workspace& ws, float inches)
{
    return FormatNumber(ws, FromInches(ws, inches));
}

// Pieces are counted whole; a fraction (from an expression such as 9/2) is refused rather
// than rounded, since every length of the part depends on it.
bool WholePieces(float v, int32_t& pieces)
{
    // The value must lie within 1e-4 of a whole number from 0 to 1e6: 4.00005 gives 4, while 4.5,
    // NaN and -1 are refused and leave pieces unchanged.
    const double r = std::nearbyint(v);
    if (!std::isfinite(v) || std::fabs(v - r) > 1e-4 || r < 0 || r > 1e6)
        return false;
    pieces = static_cast<int32_t>(r);
    return true;
}

// A wall as thick as the pipe's radius leaves no bore and no mean surface worth developing.
bool RefusePipeThickness(Workspace& ws, double typedDiameter)
{
    const PipePlate& p = ws.Pipe.Plate;
    // Refused unless PipeMeanDiameter of the typed diameter, less one thickness, is above 0. True
    // means the status line has been set and the caller must stop.
    if (PipeMeanDiameter(typedDiameter, p) - p.Thickness > 0)
        return false;
    SetStatus(ws, "PipeThickness: the thickness leaves no inside surface; it must be less than "
                  "half the pipe's diameter");
    return true;
}

int CalculateElbow(Workspace& ws)
{
    const ElbowDefinition& e = ws.Pipe.Elbow;
    // The !(x > 0) form also treats NaN as missing. A piece count of 0 counts as missing, while -1
    // is the mark ReadElbowInputs leaves for a count it refused.
    if (!(e.Diameter > 0) || !(e.Radius > 0) || !(e.Angle > 0) || e.Pieces == 0) {
        SetStatus(ws, "Not Enough Dimensions");
        return 1;
    }
    // Checks run in order (missing dimensions, then thickness, then piece count, then
    // CheckElbowInputs), so the status names the first field at fault.
    if (RefusePipeThickness(ws, e.Diameter))
        return kPipeInputsRefused;
    if (e.Pieces < 0) {
        SetStatus(ws, "ElbowPieces: the number of pieces must be a whole number from 2 to 99");
        return kPipeInputsRefused;
    }
    const ElbowCheck check = CheckElbowInputs(ElbowInputsOf(ws));
    if (!check.ok) {
        SetStatus(ws, check.field + ": " + check.message);
        return kPipeInputsRefused;
    }
    // The 3D model is built before the strip is developed and laid out; if either of those steps
    // fails, the part is refused with a general message.
    BuildElbowModel(ws);
    if (!DevelopSegmentedElbow(ws) || !LayOutElbowStrip(ws)) {
        SetStatus(ws, "This elbow cannot be developed");
        return kPipeInputsRefused;
    }
    ShowElbowPanel(ws);
    // A degenerate but accepted elbow still finishes with 0. Its message is set after
    // ShowElbowPanel so that it stays on the status line.
    if (check.degenerate)
        SetStatus(ws, check.field + ": " + check.message);
    return 0;
}

int CalculateBranch(Workspace& ws)
{
    const BranchPipeDefinition& b = ws.Pipe.Branch;
    // BranchOffset and MainLength are not part of this check.
    if (!(b.MainDiameter > 0) || !(b.BranchDiameter > 0) || !(b.BranchLength > 0)) {
        SetStatus(ws, "Not Enough Dimensions");
        return 1;
    }
    const BranchPipeProblem problem = CheckBranchPipe(b);
    if (problem) {
        SetStatus(ws, problem.field + ": " + problem.message);
        return kPipeInputsRefused;
    }
    BuildBranchModel(ws);
    if (!DevelopBranchPipe(ws)) {
        SetStatus(ws, "This branch pipe cannot be developed");
        return kPipeInputsRefused;
    }
    ShowBranchPanel(ws);
    return 0;
}

} // namespace

bool ReadPipePlate(Workspace& ws)
{
    FormState& f = ws.Form;
    PipePlate& p = ws.Pipe.Plate;
    // The plate is reset first, so a failed read leaves the defaults of PipePlate rather than the
    // previous values.
    p = PipePlate{};
    float t = 0;
    if (!ReadField(ws, f.PipeThickness, t))
        return false;
    // A thickness of 0 passes, while NaN, infinity and negatives are refused with the typed text
    // quoted in the message.
    if (!std::isfinite(t) || t < 0) {
        ws.ui.ShowMessageBox("Bad number in PipeThickness",
                             "A thickness is a length of 0 or more, not " + f.PipeThickness.text +
                                 ".",
                             MessageKind::WarningOk);
        return false;
    }
    p.Thickness = ToInches(ws, t);
    const int ref = f.PipeThicknessRef.index;
    // Index 0 is Inside, 2 is Outside, and every other index, 1 included, is Mean.
    p.Reference = ref == 0   ? ThicknessRef::Inside
                  : ref == 2 ? ThicknessRef::Outside
                             : ThicknessRef::Mean;
    return true;
}

// Lengths of the branch pipe in inches, its angles in degrees; an empty Branch Angle is a
// tee, the common case.
bool ReadBranchInputs(Workspace& ws)
{
    FormState& f = ws.Form;
    BranchPipeDefinition& b = ws.Pipe.Branch;
    if (!ReadLength(ws, f.MainDiameter, b.MainDiameter) ||
        !ReadLength(ws, f.BranchDiameter, b.BranchDiameter) ||
        !ReadLength(ws, f.BranchOffset, b.BranchOffset) ||
        !ReadLength(ws, f.BranchLength, b.BranchLength) ||
        !ReadLength(ws, f.MainLength, b.MainLength) || !ReadField(ws, f.BranchSeam, b.BranchSeam))
        return false;
    // A field of only spaces counts as empty.
    if (f.BranchAngle.text.find_first_not_of(' ') == std::string::npos)
        b.BranchAngle = 90;
    else if (!ReadField(ws, f.BranchAngle, b.BranchAngle))
        return false;
    b.BranchSeam = NormalizeAngle(b.BranchSeam);
    // Thickness and reference are copied from ws.Pipe.Plate, so ReadPipePlate must run first, as
    // CalculatePipePart does.
    b.Thickness = ws.Pipe.Plate.Thickness;
    b.DiameterRef = static_cast<int>(ws.Pipe.Plate.Reference);
    // Any index other than kBranchSetIn reads as kBranchSetOn.
    b.Fit = f.BranchFit.index == kBranchSetIn ? kBranchSetIn : kBranchSetOn;
    return true;
}

bool ReadElbowInputs(Workspace& ws)
{
    FormState& f = ws.Form;
    ElbowDefinition& e = ws.Pipe.Elbow;
    float pieces = 0;
    if (!ReadLength(ws, f.ElbowDiameter, e.Diameter) || !ReadLength(ws, f.ElbowRadius, e.Radius) ||
        !ReadField(ws, f.ElbowAngle, e.Angle) || !ReadField(ws, f.ElbowPieces, pieces) ||
        !ReadLength(ws, f.ElbowTangent, e.Tangent))
        return false;
    // A refused count does not stop the read: -1 lets CalculateElbow report the field after
    // checking for missing dimensions.
    if (!WholePieces(pieces, e.Pieces))
        e.Pieces = -1; // refused by the driver, which names the field
    const std::string seam = Lower(f.ElbowSeam.text);
    // The check uses the lowered text, so a blank field, "Throat" or " throat " all put the seam
    // at 0 and "Heel" puts it at 180. Anything else must read as an angle.
    if (seam.empty() || seam == "throat")
        e.SeamAngle = 0;
    else if (seam == "heel")
        e.SeamAngle = 180;
    else if (!ReadField(ws, f.ElbowSeam, e.SeamAngle))
        return false;
    e.SeamAngle = NormalizeAngle(e.SeamAngle);
    return true;
}

void ShowPipePartInputs(Workspace& ws)
{
    FormState& f = ws.Form;
    const bool branch = CurrentPipePart(ws) == PipePartKind::BranchPipe;
    f.ElbowInput.visible = f.ElbowHint.visible = !branch;
    f.BranchInput.visible = f.BranchHint.visible = branch;
}

int CalculatePipePart(Workspace& ws)
{
    // These steps run even while State.Updating is set, so the right inputs show and the status is
    // cleared; only reading and solving are skipped, returning 0.
    ShowPipePartInputs(ws);
    ClearStatus(ws);
    ws.State.PrintMode = 0;
    ws.CadDraw1.CadSettings.current_layer = 1;
    if (ws.State.Updating)
        return 0;
    // Result labels are emptied before any field is read, so a failed read leaves no stale
    // results.
    ClearResultLabels(ws);
    ClearElbowLabels(ws);
    ClearBranchLabels(ws);
    const bool branch = CurrentPipePart(ws) == PipePartKind::BranchPipe;
    // Short-circuit order matters here, because the plate must be read before ReadBranchInputs
    // copies it. Any unreadable field returns 3.
    if (!ReadInputs(ws) || !ReadPipePlate(ws) ||
        !(branch ? ReadBranchInputs(ws) : ReadElbowInputs(ws)))
        return 3;
    ws.State.CircleDivisions = 40;
    ClearViews(ws);
    // The previous solutions are reset so that a refused part cannot show the last part's values.
    ws.Pipe.ElbowResult = ElbowSolution{};
    ws.Pipe.BranchResult = BranchPipeSolution{};
    return branch ? CalculateBranch(ws) : CalculateElbow(ws);
}

namespace {

// The regular dimensions band as both pipe parts use it: titled, with only Width X and
// Height Y of the cone's values left showing.
void ShowPipeDimensions(Workspace& ws, const char* title)
{
    FormState& f = ws.Form;
    // Every result band is hidden first; then only the regular band is shown, with its cone-only
    // labels hidden again.
    HideResultPanels(ws);
    f.RegularDataDisplay.visible = true;
    f.DimensionsTitle.text = title;
    for (Label* l : {&f.LargeRadius, &f.LargeRadiusCaption, &f.SmallRadius, &f.SmallRadiusCaption,
                     &f.AngleA, &f.AngleACaption, &f.InnerCord, &f.InnerCordCaption, &f.OuterCord,
                     &f.OuterCordCaption, &f.NumSegmentsCaption, &f.OverlapCaption})
        l->visible = false;
    f.NumSegments.visible = false;
    f.Overlap.visible = false;
}

} // namespace

void ShowElbowPanel(Workspace& ws)
{
    FormState& f = ws.Form;
    const ElbowSolution& s = ws.Pipe.ElbowResult;
    ShowPipeDimensions(ws, "Segmented Elbow Dimensions");
    f.WidthX.text = Length(ws, s.WidthX);
    f.HeightY.text = Length(ws, s.StripLength);
    // The elbow's strip width and length also go into ws.Solution. ShowBranchPanel reads
    // ws.Solution instead, which must already hold the templates' extents when it is called.
    ws.Solution.WidthX = s.WidthX;
    ws.Solution.HeightY = s.StripLength;

    f.ElbowDataDisplay.visible = true;
    f.GoreAngle.text = FormatNumber(ws, s.GoreAngle);
    f.ThroatLength.text = Length(ws, s.ThroatLength);
    f.HeelLength.text = Length(ws, s.HeelLength);
    f.EndThroatLength.text = Length(ws, s.EndThroatLength);
    f.EndHeelLength.text = Length(ws, s.EndHeelLength);
    f.OrdinateTable.text = ElbowOrdinateTableText(ws);
    // Only the elbow shows the sheet band.
    f.SheetDataDisplay.visible = true;
}

void ShowBranchPanel(Workspace& ws)
{
    FormState& f = ws.Form;
    const BranchPipeSolution& s = ws.Pipe.BranchResult;
    ShowPipeDimensions(ws, "Branch Pipe Dimensions");
    // Width X and Height Y: the extents of both templates as drawn side by side.
    f.WidthX.text = Length(ws, ws.Solution.WidthX);
    f.HeightY.text = Length(ws, ws.Solution.HeightY);

    f.BranchDataDisplay.visible = true;
    f.CrotchLength.text = Length(ws, s.CrotchLength);
    f.HeelLength.text = Length(ws, s.HeelLength);
    f.HoleLength.text = Length(ws, s.HoleLength);
    f.HoleWidth.text = Length(ws, s.HoleWidth);
    f.OrdinateTable.text = BranchOrdinateTableText(ws);
}

void ClearBranchLabels(Workspace& ws)
{
    FormState& f = ws.Form;
    // HeelLength and OrdinateTable are shared with the elbow, so clearing either part's labels
    // empties them for both parts.
    for (Label* l : {&f.CrotchLength, &f.HeelLength, &f.HoleLength, &f.HoleWidth, &f.OrdinateTable})
        l->text.clear();
}

void ClearElbowLabels(Workspace& ws)
{
    FormState& f = ws.Form;
    for (Label* l : {&f.GoreAngle, &f.ThroatLength, &f.HeelLength, &f.EndThroatLength,
                     &f.EndHeelLength, &f.OrdinateTable})
        l->text.clear();
}

void ClearPipeFields(Workspace& ws)
{
    FormState& f = ws.Form;
    for (Edit* e : {&f.ElbowDiameter, &f.ElbowRadius, &f.ElbowAngle, &f.ElbowPieces,
                    &f.ElbowTangent, &f.ElbowSeam, &f.MainDiameter, &f.BranchDiameter,
                    &f.BranchAngle, &f.BranchOffset, &f.BranchLength, &f.MainLength,
                    &f.BranchSeam, &f.PipeThickness})
        e->text.clear();
    // The thickness reference goes back to index 1, which ReadPipePlate reads as Mean.
    f.PipeThicknessRef.index = 1;
    f.BranchFit.index = 0;
    // The whole pipe model is reset to its defaults, including the plate and both solutions.
    ws.Pipe = PipeParts{};
    ClearBranchLabels(ws);
    f.ElbowDataDisplay.visible = false;
    f.BranchDataDisplay.visible = false;
}

} // namespace frustik
