// SPDX-License-Identifier: GPL-3.0-or-later
// The CAD save commands: choose the file, convert to the user's unit, write, recalculate.
#include "app/CadExport.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "app/DefinitionFile.h"
#include "cadio/CadFile.h"
#include "cadio/DxfCutWriter.h"
#include "app/Driver.h"
#include "model/Status.h"
#include "model/Units.h"
#include "app/Workspace.h"
#include "model/Plate.h"
#include "pattern/Developers.h"
#include "pattern/PatternMarks.h"
#include "pattern/SegmentedElbow.h"
#include "pattern/BranchPipe.h"
#include "view3d/BranchModel.h"
#include "view3d/ElbowModel.h"
#include "view3d/Model3D.h"

namespace frustik {

namespace {

constexpr TAlphaColor kLime = 0xFF00FF00u;

std::string DefaultCadPath(const Workspace& ws)
{
    return DefaultOutputPath(ws, "");
}

std::string AskCadFile(Workspace& ws, const char* title, const char* description)
{
    return ws.ui.AskSaveFileName(title, description, "dxf,cdl,igs", true, DefaultCadPath(ws));
}

// The pattern and sheet saves also offer the DXF for cutting; the choice is remembered.
std::string AskPatternCadFile(Workspace& ws, const char* title, const char* description)
{
    int style = ws.State.DxfStyle;
    const std::string path =
        ws.ui.AskSaveCadFileName(title, description, "dxf,cdl,igs", DefaultCadPath(ws), style);
    if (!path.empty())
        ws.State.DxfStyle = style == 1 ? 1 : 0;
    return path;
}

// Sets the format from the extension and, for IGES, the unit its header names.
void ChooseCadType(Workspace& ws, TCadDraw& draw, const std::string& path)
{
    draw.CadSettings.cad_type = CadTypeForFileName(path);
    if (draw.CadSettings.cad_type == kCadTypeIges)
        draw.CadSettings.number_unit = static_cast<int>(CurrentUnitSystem(ws));
}

// view: 1 flat pattern, 2 sheet, 0 the 3D wire model (always a classic file).
SaveResult WriteOrReport(Workspace& ws, TCadDraw& draw, const std::string& path, int view = 0)
{
    std::string error;
    const bool cutting = view != 0 && ws.State.DxfStyle == 1 && draw.CadSettings.cad_type == kCadTypeDxf;
    if (cutting) {
        draw.CadSettings.cdl_filename = path;
        if (SaveCuttingDxf(draw, view == 2, static_cast<int>(CurrentUnitSystem(ws)), path, &error))
            return SaveResult::Written(path);
    } else if (SaveToFile(draw, path, &error)) {
        return SaveResult::Written(path);
    }
    ws.ui.ShowMessageBox("CAD File Not Saved", error, MessageKind::WarningOk);
    return SaveResult::Failed(path, error);
}

// Flat pattern (view 1) or sheet (view 2): in file units only while the file is written.
SaveResult SavePlainFlatCad(Workspace& ws, int view, const std::string& path)
{
    TCadDraw& draw = view == 2 ? ws.CadDraw2 : ws.CadDraw1;
    ConvertExportUnits(ws, view);
    ChooseCadType(ws, draw, path);
    HideAnnotationLayers(ws, view);
    SaveResult result = WriteOrReport(ws, draw, path, view);
    ShowAnnotationLayers(ws, view);
    return result;
}

// A modified part is developed again with finer divisions for the file.
SaveResult SaveModifiedFlatCad(Workspace& ws, const std::string& path)
{
    std::string problem;
    ws.State.CircleDivisions = 150;
    try {
        const MeanSurface mean(ws, false); // the file holds the blank of the calculation
        if (ws.Solution.IsCylinder) {
            const ConeModifierSet mods = ConeModifiers(ws);
            if (mods & (cmTopShift | cmTopAngle | cmBottomAngle)) {
                DevelopModifiedCylinder(ws); // with its seam, bend and side-cut marks
            } else if (!(mods & (cmTopEllipse | cmBottomEllipse))) {
                ws.CadDraw1.Clear();
                DevelopCylinder(ws);
            }
            // Elliptic ends alone: the drawing of the last calculation is written.
        } else {
            DevelopModifiedCone(ws);
        }
    } catch (const std::exception& e) {
        problem = e.what();
        ws.ui.ShowMessageBox("CAD File Not Saved", problem, MessageKind::WarningOk);
    }
    ws.State.CircleDivisions = 40;
    if (!problem.empty())
        return SaveResult::Failed(path, problem);

    TCadDraw& draw = ws.CadDraw1;
    draw.CadSettings.CurrentColor = kLime;
    ConvertExportUnits(ws, 1);
    ChooseCadType(ws, draw, path);
    HideAnnotationLayers(ws, 1);
    SaveResult result = WriteOrReport(ws, draw, path, 1);
    ShowAnnotationLayers(ws, 1);
    return result;
}

// The pattern goes back to inches by calculating again, whether or not the file was written.
void RestoreDrawings(Workspace& ws, bool modified)
{
    if (modified) {
        ws.CadDraw1.Clear();
        ws.Form.RegularDataDisplay.visible = false;
    }
    Calculate(ws);
}


constexpr const char* kNotSavedTitle = "CAD File Not Saved";

// The flat pattern or the sheet holds a part to write.
// Reports a written file on the status line; passes the result on.
SaveResult Reported(Workspace& ws, SaveResult result)
{
    if (result)
        ReportSaved(ws, result.path);
    return result;
}

// A pipe part whose pattern could not be drawn again for the file.
SaveResult Developed(bool developed, const std::string& path)
{
    return developed ? SaveResult::Written(path)
                     : SaveResult::Refused("the part could not be developed for the file", path);
}

bool PatternReady(Workspace& ws, int view)
{
    return view == 2 ? HasDrawnPart(ws, 2, 1, 2) : HasDrawnPart(ws, 1, 1, 4);
}

} // namespace

SaveResult Save3DCad(Workspace& ws, const std::string& path)
{
    TCadDraw draw; // never shown
    draw.CadSettings.CurrentColor = kLime;
    Build3DWireModel(ws, draw);
    // A part that was not calculated has no pattern, and rims of no size or only one rim.
    if (!PatternReady(ws, 1) || !WireModelHasLines(draw))
        return RefuseUncalculatedPart(ws, kNotSavedTitle);
    ChooseCadType(ws, draw, path);
    return Reported(ws, WriteOrReport(ws, draw, path));
}

// The elbow's patterns and strip are drawn again with their finer outline for the file.
SaveResult SaveElbowCad(Workspace& ws, int view, const std::string& path)
{
    if (CurrentPipePart(ws) == PipePartKind::BranchPipe) {
        // Both templates lie in the flat-pattern view; a branch pipe has no sheet layout.
        if (view == 2) {
            const char* reason = "A branch pipe has no sheet layout";
            ws.ui.ShowMessageBox("CAD File Not Saved", reason, MessageKind::WarningOk);
            return SaveResult::Refused(reason, path);
        }
        ws.State.CircleDivisions = 360;
        SaveResult result = Developed(DevelopBranchPipe(ws), path);
        ws.State.CircleDivisions = 40;
        if (result)
            result = SavePlainFlatCad(ws, 1, path);
        RestoreDrawings(ws, false);
        return result;
    }
    ws.State.CircleDivisions = 360;
    SaveResult result = Developed(view == 2 ? LayOutElbowStrip(ws) : DevelopSegmentedElbow(ws), path);
    ws.State.CircleDivisions = 40;
    if (result)
        result = SavePlainFlatCad(ws, view, path);
    RestoreDrawings(ws, false);
    return result;
}

SaveResult SaveFlatCad(Workspace& ws, const std::string& path)
{
    if (!PatternReady(ws, 1))
        return RefuseUncalculatedPart(ws, kNotSavedTitle);
    if (IsPipeTab(ws))
        return Reported(ws, SaveElbowCad(ws, 1, path));
    const bool modified = !IsSquareTab(ws) && IsModified(ws);
    SaveResult result = modified ? SaveModifiedFlatCad(ws, path) : SavePlainFlatCad(ws, 1, path);
    RestoreDrawings(ws, modified);
    return Reported(ws, std::move(result));
}

SaveResult SaveSheetCad(Workspace& ws, const std::string& path)
{
    if (!PatternReady(ws, 2))
        return RefuseUncalculatedPart(ws, kNotSavedTitle);
    if (IsPipeTab(ws))
        return Reported(ws, SaveElbowCad(ws, 2, path));
    SaveResult result = SavePlainFlatCad(ws, 2, path);
    RestoreDrawings(ws, false);
    return Reported(ws, std::move(result));
}

SaveResult MenuSave3DCADClick(Workspace& ws)
{
    {
        TCadDraw probe;
        Build3DWireModel(ws, probe);
        if (!PatternReady(ws, 1) || !WireModelHasLines(probe))
            return RefuseUncalculatedPart(ws, kNotSavedTitle);
    }
    const std::string path = AskCadFile(ws, "Save 3D CAD", "3D CAD");
    return path.empty() ? SaveResult::Cancelled() : Save3DCad(ws, path);
}

SaveResult MenuSaveFlatCADClick(Workspace& ws)
{
    if (!PatternReady(ws, 1))
        return RefuseUncalculatedPart(ws, kNotSavedTitle);
    const bool modified = !IsSquareTab(ws) && !IsPipeTab(ws) && IsModified(ws);
    const std::string path = modified ? AskPatternCadFile(ws, "Save Flat CAD", "2D Cad")
                                      : AskPatternCadFile(ws, "Save 2D CAD", "CAD");
    return path.empty() ? SaveResult::Cancelled() : SaveFlatCad(ws, path);
}

SaveResult SaveCADSheetClick(Workspace& ws)
{
    if (!PatternReady(ws, 2))
        return RefuseUncalculatedPart(ws, kNotSavedTitle);
    const std::string path = AskPatternCadFile(ws, "Save 2D CAD", "CAD");
    return path.empty() ? SaveResult::Cancelled() : SaveSheetCad(ws, path);
}

} // namespace frustik
