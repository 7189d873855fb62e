// SPDX-License-Identifier: GPL-3.0-or-later
// The part model and the form as JSON, for frustik-cli --json.
#include "ModelJson.h"

#include <cmath>

#include "app/Controls.h"
#include "model/Plate.h"
#include "model/Units.h"
#include "app/Workspace.h"

namespace frustik {

namespace {

// JSON has no NaN or infinity; a non-finite value (which the core should never produce)
// is written as null rather than as invalid JSON.
nlohmann::ordered_json Num(double v)
{
    // For example, a NaN diameter appears as "TopDiameter": null instead of making the JSON
    // unparsable.
    if (!std::isfinite(v))
        return nullptr;
    return v;
}

// Each coordinate goes through Num separately, so one non-finite coordinate nulls only that
// member.
nlohmann::ordered_json Point(const TDPoint& p)
{
    return {{"x", Num(p.x)}, {"y", Num(p.y)}, {"z", Num(p.z)}};
}

// Spin box values are written as text through FormatNumber, matching the string values of the
// edits beside them.
std::string SpinText(double v)
{
    return FormatNumber(v);
}

} // namespace

// Builds eight fixed groups from the workspace's cone, plate and pipe state in a fixed key order.
// Doubles go through Num, while counts and the Given and IsCylinder flags are written as they are.
// Every group is written whatever the part kind, so values of parts not being shown appear too.
nlohmann::ordered_json ModelToJson(const Workspace& ws)
{
    const ConeDefinition& c = ws.Cone;
    const ConeSolution& s = ws.Solution;
    nlohmann::ordered_json def = {
        {"TopAngle", Num(c.TopAngle)},
        {"BottomAngle", Num(c.BottomAngle)},
        {"TopDiameter", Num(c.TopDiameter)},
        {"BottomDiameter", Num(c.BottomDiameter)},
        {"Height", Num(c.Height)},
        {"TopShift", Num(c.TopShift)},
        {"SeamAngle", Num(c.SeamAngle)},
        {"SideAngle", Num(c.SideAngle)},
        {"TopEllipseWidth", Num(c.TopEllipseWidth)},
        {"BottomEllipseWidth", Num(c.BottomEllipseWidth)},
        {"SideLength", Num(c.SideLength)},
        {"HalfOverlap", Num(c.HalfOverlap)},
        {"SheetWidth", Num(c.SheetWidth)},
        {"SheetHeight", Num(c.SheetHeight)},
        {"YClearance", Num(c.YClearance)},
        {"XClearance", Num(c.XClearance)},
        {"TopCutWidth", Num(c.TopCutWidth)},
        {"BottomCutWidth", Num(c.BottomCutWidth)},
        {"SegmentCount", c.SegmentCount},
        {"BendsPerCorner", c.BendsPerCorner},
        {"SquareWidth", Num(c.SquareWidth)},
        {"SquareLength", Num(c.SquareLength)},
        {"SquareTopXShift", Num(c.SquareTopXShift)},
        {"SquareTopYShift", Num(c.SquareTopYShift)},
        {"SquareTopAngle", Num(c.SquareTopAngle)},
        {"SquareHeight", Num(c.SquareHeight)},
        {"SquareTopDiameter", Num(c.SquareTopDiameter)},
    };
    nlohmann::ordered_json sol = {
        {"TopDiameterGiven", s.TopDiameterGiven},
        {"BottomDiameterGiven", s.BottomDiameterGiven},
        {"HeightGiven", s.HeightGiven},
        {"SideAngleGiven", s.SideAngleGiven},
        {"SideLengthGiven", s.SideLengthGiven},
        {"AngleA", Num(s.AngleA)},
        {"LargeRadius", Num(s.LargeRadius)},
        {"SmallRadius", Num(s.SmallRadius)},
        {"WidthXWithOverlap", Num(s.WidthXWithOverlap)},
        {"HeightYWithOverlap", Num(s.HeightYWithOverlap)},
        {"WidthX", Num(s.WidthX)},
        {"HeightY", Num(s.HeightY)},
        {"InnerChord", Num(s.InnerChord)},
        {"OuterChord", Num(s.OuterChord)},
        {"InnerChordWithOverlap", Num(s.InnerChordWithOverlap)},
        {"OuterChordWithOverlap", Num(s.OuterChordWithOverlap)},
        {"OverlapLineStart", Point(s.OverlapLineStart)},
        {"OverlapLineEnd", Point(s.OverlapLineEnd)},
        {"NestCount1", s.NestCount1},
        {"NestCount2", s.NestCount2},
        {"PatternX1", Num(s.PatternX1)},
        {"PatternX2", Num(s.PatternX2)},
        {"PatternY1", Num(s.PatternY1)},
        {"PatternY2", Num(s.PatternY2)},
        {"IsCylinder", s.IsCylinder},
        {"TopCutAngle", Num(s.TopCutAngle)},
        {"BottomCutAngle", Num(s.BottomCutAngle)},
    };
    // MeanRule maps Parallel to "parallel", Trade to "trade" and any other value to "none".
    const PlateState& p = ws.Plate;
    nlohmann::ordered_json thickness = {
        {"Thickness", Num(p.Thickness)},
        {"Reference", ThicknessRefName(p.Reference)},
        {"MeanRule", p.Rule == MeanRule::Parallel ? "parallel"
                     : p.Rule == MeanRule::Trade  ? "trade"
                                                  : "none"},
        {"MeanTopDiameter", Num(p.MeanTopDiameter)},
        {"MeanBottomDiameter", Num(p.MeanBottomDiameter)},
        {"MeanWidth", Num(p.MeanWidth)},
        {"MeanLength", Num(p.MeanLength)},
        {"Material", p.Material},
        {"Density", Num(p.Density)},
        {"BlankArea", Num(p.BlankArea)},
        {"BlankWeightKg", Num(p.BlankWeightKg)},
        {"SheetUse", Num(p.SheetUse)},
        // 0 divisions: the pattern was not developed from divided rims (or not at all).
        {"ChordError", Num(p.HasAccuracy ? p.ChordError : 0)},
        {"ClosureError", Num(p.HasAccuracy ? p.ClosureError : 0)},
        {"Divisions", p.HasAccuracy ? p.Divisions : 0},
    };
    // The elbow and branch groups read both definitions and both solutions from ws.Pipe, so the
    // results are whatever those solutions last held.
    const ElbowDefinition& e = ws.Pipe.Elbow;
    const ElbowSolution& es = ws.Pipe.ElbowResult;
    nlohmann::ordered_json elbow = {
        {"Diameter", Num(e.Diameter)},
        {"Radius", Num(e.Radius)},
        {"Angle", Num(e.Angle)},
        {"Pieces", e.Pieces},
        {"Tangent", Num(e.Tangent)},
        {"SeamAngle", Num(e.SeamAngle)},
    };
    // The plate of the pipe parts: the typed diameters are read on Reference.
    const PipePlate& pp = ws.Pipe.Plate;
    // ElbowMeanDiameter is not stored; it is computed here by PipeMeanDiameter from the elbow's
    // typed diameter and the pipe plate.
    nlohmann::ordered_json pipeThickness = {
        {"Thickness", Num(pp.Thickness)},
        {"Reference", ThicknessRefName(pp.Reference)},
        {"ElbowMeanDiameter", Num(PipeMeanDiameter(e.Diameter, pp))},
    };
    nlohmann::ordered_json elbowSol = {
        {"GoreAngle", Num(es.GoreAngle)},
        {"ThroatLength", Num(es.ThroatLength)},
        {"HeelLength", Num(es.HeelLength)},
        {"EndThroatLength", Num(es.EndThroatLength)},
        {"EndHeelLength", Num(es.EndHeelLength)},
        {"WidthX", Num(es.WidthX)},
        {"StripLength", Num(es.StripLength)},
        {"StripsPerSheet", es.StripsPerSheet},
    };
    const BranchPipeDefinition& b = ws.Pipe.Branch;
    const BranchPipeSolution& bs = ws.Pipe.BranchResult;
    // Fit is "set-in" only for kBranchSetIn and "set-on" for any other value.
    nlohmann::ordered_json branch = {
        {"MainDiameter", Num(b.MainDiameter)},
        {"BranchDiameter", Num(b.BranchDiameter)},
        {"BranchAngle", Num(b.BranchAngle)},
        {"BranchOffset", Num(b.BranchOffset)},
        {"BranchLength", Num(b.BranchLength)},
        {"MainLength", Num(b.MainLength)},
        {"BranchSeam", Num(b.BranchSeam)},
        {"Fit", b.Fit == kBranchSetIn ? "set-in" : "set-on"},
    };
    nlohmann::ordered_json branchSol = {
        {"CrotchLength", Num(bs.CrotchLength)},
        {"HeelLength", Num(bs.HeelLength)},
        {"HoleLength", Num(bs.HoleLength)},
        {"HoleWidth", Num(bs.HoleWidth)},
    };
    // The top-level key order is fixed, with the two plate groups last, under lowercase names.
    return {{"ConeDefinition", def},
            {"ConeSolution", sol},
            {"ElbowDefinition", elbow},
            {"ElbowSolution", elbowSol},
            {"BranchPipeDefinition", branch},
            {"BranchPipeSolution", branchSol},
            {"thickness", thickness},
            {"pipeThickness", pipeThickness}};
}

// Every value is a JSON string: an edit's raw text, a spin box's formatted number, or, for another
// control found in the control table, its whole-number value in decimal. A control that fits none
// of these, or whose WholeNumberValue is empty, is left out.
nlohmann::ordered_json FieldsToJson(Workspace& ws)
{
    nlohmann::ordered_json fields = nlohmann::ordered_json::object();
    for (auto& c : ws.Form.Controls()) {
        if (auto** e = std::get_if<Edit*>(&c.control))
            fields[std::string(c.name)] = (*e)->text;
        else if (auto** sp = std::get_if<SpinBox*>(&c.control))
            fields[std::string(c.name)] = SpinText((*sp)->value);
        else if (const ControlEntry* entry = FindControl(c.name))
            if (const auto v = WholeNumberValue(ws, *entry))
                fields[std::string(c.name)] = std::to_string(*v);
    }
    return fields;
}

// Only label texts are written, with no visibility, so a hidden label still appears with whatever
// text it holds. HeelLength appears once, since elbow and branch share that label.
nlohmann::ordered_json LabelsToJson(const Workspace& ws)
{
    const FormState& f = ws.Form;
    return {
        {"DimensionsTitle", f.DimensionsTitle.text},
        {"LargeRadius", f.LargeRadius.text},
        {"SmallRadius", f.SmallRadius.text},
        {"AngleA", f.AngleA.text},
        {"WidthX", f.WidthX.text},
        {"HeightY", f.HeightY.text},
        {"InnerCord", f.InnerCord.text},
        {"OuterCord", f.OuterCord.text},
        {"SheetLabel", f.SheetLabel.text},
        {"BendAngleLabel", f.BendAngleLabel.text},
        {"BoundingBoxLabel", f.BoundingBoxLabel.text},
        {"MeanTopDiameter", f.MeanTopDiameter.text},
        {"MeanBottomDiameter", f.MeanBottomDiameter.text},
        {"MeanWidth", f.MeanWidth.text},
        {"MeanLength", f.MeanLength.text},
        {"BlankArea", f.BlankArea.text},
        {"BlankWeight", f.BlankWeight.text},
        {"SheetUse", f.SheetUse.text},
        {"ChordError", f.ChordError.text},
        {"GoreAngle", f.GoreAngle.text},
        {"ThroatLength", f.ThroatLength.text},
        {"HeelLength", f.HeelLength.text},
        {"EndThroatLength", f.EndThroatLength.text},
        {"EndHeelLength", f.EndHeelLength.text},
        {"OrdinateTable", f.OrdinateTable.text},
        {"CrotchLength", f.CrotchLength.text},
        {"HoleLength", f.HoleLength.text},
        {"HoleWidth", f.HoleWidth.text},
    };
}

} // namespace frustik
