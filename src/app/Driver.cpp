// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation driver: from the typed fields to a solved part, pattern and panels.
#include "app/Driver.h"

#include "drawing/CadDraw.h"
#include "model/EndTilts.h"
#include "model/Input.h"
#include "model/Plate.h"
#include "app/PipeDriver.h"
#include "model/ResultPanels.h"
#include "model/Solver.h"
#include "model/Status.h"
#include "model/Units.h"
#include "app/Workspace.h"
#include "pattern/BlankArea.h"
#include "pattern/Developers.h"
#include "pattern/ModifiedDevelopers.h"
#include "pattern/PatternAccuracy.h"
#include "view3d/Model3D.h"

namespace frustik {

namespace {

bool Present(float v) { return v > 0; }

// Steps shared by both drivers up to the reading of the inputs; false ends the run with
// the code in `code`.
bool StartCalculation(Workspace& ws, int& code)
{
    ClearStatus(ws);
    ws.State.PrintMode = 0;
    ws.CadDraw1.CadSettings.current_layer = 1;
    if (ws.State.Updating) {
        code = 0;
        return false;
    }
    ClearResultLabels(ws);
    if (!ReadInputs(ws) || !ReadPlateInputs(ws)) {
        ShowResultPanels(ws);
        code = 3;
        return false;
    }
    return true;
}

void ReadOverlap(Workspace& ws)
{
    ws.Cone.HalfOverlap = ToInches(ws, ReadFieldLive(ws, ws.Form.Overlap)) / 2;
}

bool EnoughConeDimensions(const ConeDefinition& c)
{
    if (!Present(c.TopDiameter) && !Present(c.BottomDiameter))
        return false;
    int count = 0;
    for (float v : {c.TopDiameter, c.BottomDiameter, c.Height, c.SideAngle, c.SideLength})
        count += Present(v) ? 1 : 0;
    return count >= 3;
}

void KeepAccuracy(Workspace& ws, const PatternAccuracy& a, int divisions)
{
    ws.Plate.HasAccuracy = true;
    ws.Plate.ChordError = a.chord;
    ws.Plate.ClosureError = a.closure;
    ws.Plate.Divisions = divisions;
}

// A refused part has no pattern: its panel must not show the sizes of one.
bool RefuseEndTilts(Workspace& ws)
{
    if (EndTiltsFitPart(ws))
        return false;
    ConeSolution& s = ws.Solution;
    s.AngleA = s.LargeRadius = s.SmallRadius = 0;
    s.WidthX = s.HeightY = s.WidthXWithOverlap = s.HeightYWithOverlap = 0;
    return true;
}

void DevelopCone(Workspace& ws, bool modified)
{
    if (!SolveConeDimensions(ws))
        return;
    ws.State.ConeDimensionsSolved = true;
    // From here to the end of the development the part is its mean surface.
    MeanSurface mean(ws, true);
    if (!mean.Ok())
        return;
    PlateState& plate = ws.Plate;
    if (ws.Solution.IsCylinder) {
        if (!SolveCylinder(ws))
            return;
        if (!modified) {
            BuildConeModel(ws, 0);
            DevelopCylinder(ws);
            plate.BlankArea = CylinderBlankArea(ws);
            return;
        }
        if (RefuseEndTilts(ws))
            return;
        // A top shift alone makes an oblique cylinder, developed like a tilted one.
        const ConeModifierSet mods = ConeModifiers(ws);
        ws.Cone.SeamAngle = static_cast<float>(ws.Form.SeamSpinBox.value);
        BuildModifiedCylinderModel(ws, 0);
        if (mods & (cmTopShift | cmTopAngle | cmBottomAngle)) {
            DevelopModifiedCylinder(ws);
            plate.BlankArea = ModifiedCylinderBlankArea(ws);
            KeepAccuracy(ws, ModifiedCylinderAccuracy(ws, ws.State.CircleDivisions),
                         ws.State.CircleDivisions);
        }
        return;
    }
    if (!SolveRegularCone(ws))
        return;
    if (modified && RefuseEndTilts(ws))
        return;
    BuildConeModel(ws, 0);
    if (modified) {
        DevelopModifiedCone(ws);
        plate.BlankArea = ModifiedConeBlankArea(ws);
        const int n = ModifiedConePointCount(ws);
        KeepAccuracy(ws, ModifiedConeAccuracy(ws, n), n);
    } else {
        DevelopRegularCone(ws);
        plate.BlankArea = RegularConeBlankArea(ws);
        const int pieces = NestOnSheet(ws);
        const double sheet = static_cast<double>(ws.Cone.SheetWidth) * ws.Cone.SheetHeight;
        if (pieces > 0 && sheet > 0)
            plate.SheetUse = 100.0 * pieces * plate.BlankArea / sheet;
    }
}

} // namespace

int CalculateConeOnce(Workspace& ws);
int CalculateSquareOnce(Workspace& ws);

int Calculate(Workspace& ws)
{
    int code = 0;
    if (IsPipeTab(ws)) {
        HideResultPanels(ws);
        code = CalculatePipePart(ws);
    } else if (IsSquareTab(ws)) {
        HideResultPanels(ws);
        code = CalculateSquare(ws);
    } else {
        code = CalculateCone(ws);
    }
    SetView(ws, 3);
    SizeGridPlanes(ws);
    ws.CadDraw1.SetExtents();
    ws.CadDraw1.ZoomAll();
    ws.CadDraw2.ZoomAll();
    return code;
}

int CalculateConeOnce(Workspace& ws)
{
    int code = 0;
    ws.State.ConeDimensionsSolved = false;
    if (!StartCalculation(ws, code))
        return code;
    ws.State.CircleDivisions = 40;
    ClearViews(ws);
    ReadOverlap(ws);
    // Too few dimensions is the normal state while a part is being typed: no message, the
    // input panel's hint says what is needed.
    if (!EnoughConeDimensions(ws.Cone))
        return 1;
    DevelopCone(ws, IsModified(ws));
    FinishPlateResults(ws);
    ShowResultPanels(ws);
    FillInSolvedFields(ws);
    // The labels were emptied above; the bend angle belongs to every part that has bends.
    ShowBendAngle(ws);
    return 0;
}

int CalculateSquareOnce(Workspace& ws)
{
    int code = 0;
    ws.State.ConeDimensionsSolved = false;
    if (!StartCalculation(ws, code))
        return code;
    ws.State.CircleDivisions = 4 * ws.Cone.BendsPerCorner;
    ClearViews(ws);
    ReadOverlap(ws);
    const ConeDefinition& c = ws.Cone;
    if (!Present(c.SquareTopDiameter) || !Present(c.SquareWidth) || !Present(c.SquareHeight)) {
        // A tab nothing was typed into yet is not an error; its hint says what is needed.
        const bool anyTyped = Present(c.SquareTopDiameter) || Present(c.SquareWidth) ||
                              Present(c.SquareHeight) || Present(c.SquareLength);
        if (anyTyped)
            SetStatus(ws, "Not Enough Dimensions");
        return 1;
    }
    {
        MeanSurface mean(ws, true);
        if (!mean.Ok()) {
            ShowPlateResults(ws);
            return 3;
        }
        BuildSquareModel(ws, 0);
        SquarePatternTrace trace;
        code = DevelopSquareToRound(ws, &trace);
        if (code == 0) {
            ws.Plate.BlankArea = SquareToRoundBlankArea(trace);
            KeepAccuracy(ws, SquareToRoundAccuracy(ws, trace), 4 * ws.Cone.BendsPerCorner);
        }
        FinishPlateResults(ws);
        ShowPlateResults(ws);
    }
    FillInSolvedFields(ws);
    ShowBendAngle(ws);
    return code;
}

void ClearViews(Workspace& ws)
{
    ClearModel3D(ws);
    ws.CadDraw2.Clear();
    ws.Form.SheetDataDisplay.visible = false;
    ws.CadDraw1.Clear();
    ws.Form.RegularDataDisplay.visible = false;
    ws.CadDraw1.SetExtents();
    ws.CadDraw1.ZoomAll();
}

void FillInSolvedFields(Workspace& ws)
{
    // Nothing solved (a Square-tab part, an error before solving): every field stays as the
    // user left it, an empty one empty.
    if (!ws.State.ConeDimensionsSolved)
        return;
    const ConeDefinition& c = ws.Cone;
    const ConeSolution& s = ws.Solution;
    FormState& f = ws.Form;
    ws.State.Updating = 1;
    // Only a field the user left empty (or that shows an earlier solution) receives the
    // solved value, marked as solved so that no later calculation reads it back as typed.
    auto show = [&ws](Edit& field, bool given, double value) {
        if (given || field.HoldsTypedText())
            return;
        field.text = FormatNumber(ws, value);
        field.solvedText = field.text;
    };
    show(f.ConeTopDiameter, s.TopDiameterGiven, FromInches(ws, c.TopDiameter));
    show(f.ConeBottomDiameter, s.BottomDiameterGiven, FromInches(ws, c.BottomDiameter));
    show(f.ConeHeight, s.HeightGiven, FromInches(ws, c.Height));
    show(f.SideAngle, s.SideAngleGiven, c.SideAngle);
    show(f.SideLength, s.SideLengthGiven, FromInches(ws, c.SideLength));
    ws.State.Updating = 0;
}

namespace {

// A result panel puts the segment spin box back to 1 for cylinders and square-to-round
// parts. Its change event recalculates as the Calculate command does; without that the
// pattern just drawn would stay split into segments the (hidden) spin box no longer shows.
int RecalculateIfSegmentsReset(Workspace& ws, double segmentsBefore, int code)
{
    if (segmentsBefore == 1 || ws.Form.NumSegments.value != 1)
        return code;
    ClearStatus(ws);
    ClearViews(ws);
    ws.State.Updating = 0;
    return Calculate(ws);
}

} // namespace

int CalculateCone(Workspace& ws)
{
    const double segments = ws.Form.NumSegments.value;
    return RecalculateIfSegmentsReset(ws, segments, CalculateConeOnce(ws));
}

int CalculateSquare(Workspace& ws)
{
    const double segments = ws.Form.NumSegments.value;
    return RecalculateIfSegmentsReset(ws, segments, CalculateSquareOnce(ws));
}

void ClearData(Workspace& ws)
{
    FormState& f = ws.Form;
    ClearResultLabels(ws);
    ws.State.Updating = 1;
    for (Edit* e : {&f.ConeHeight, &f.ConeTopDiameter, &f.ConeTopAngle, &f.ConeBottomDiameter,
                    &f.BottomAngle, &f.ConeTopXShift, &f.SideAngle, &f.SideLength,
                    &f.TopEllipseWidth, &f.BottomEllipseWidth, &f.Overlap})
        e->text.clear();
    f.SeamSpinBox.value = 0;
    f.BendSpinBox.value = 0;
    for (Edit* e : {&f.TopCutWidthEdit, &f.BottomCutWidthEdit, &f.TopArcLengthEdit,
                    &f.BottomArcLengthEdit, &f.SquareWidth, &f.SquareLength, &f.SquareTopAngle,
                    &f.SquareTopDiameter, &f.SquareTopXShift, &f.SquareTopYShift, &f.SquareHeight})
        e->text.clear();
    ClearPipeFields(ws);
    for (auto& named : f.Controls())
        if (auto** e = std::get_if<Edit*>(&named.control)) {
            (*e)->solvedText.reset();
            (*e)->selectAll = false;
        }
    ws.Cone = ConeDefinition{};
    ws.Solution = ConeSolution{};
    ClearPlateInputs(ws);
    ResetTopRimMarker(ws);
    ws.State.ViewScale = 1.0f;
    for (Edit* e : {&f.ConeHeight, &f.ConeTopDiameter, &f.ConeTopAngle, &f.ConeBottomDiameter,
                    &f.BottomAngle, &f.SideAngle, &f.SideLength})
        ColourField(*e, true);
    ws.State.Updating = 0;
    ws.CadDraw1.Clear();
    f.RegularDataDisplay.visible = false;
    // The 3D view shows nothing of the cleared part: with the rim paths its mesh goes too.
    ClearModel3D(ws);
    f.FocusedControl = "ConeTopDiameter";
}

} // namespace frustik
