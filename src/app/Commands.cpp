// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's commands and control events, start-up and close, with no GUI library.
#include "app/Commands.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include "app/DataFolder.h"
#include "app/DefinitionFile.h"
#include "app/Settings.h"
#include "app/Driver.h"
#include "model/Input.h"
#include "model/ResultPanels.h"
#include "model/Status.h"
#include "model/Units.h"
#include "app/Workspace.h"
#include "model/Plate.h"
#include "pattern/Developers.h"
#include "pattern/BranchPipe.h"
#include "pattern/TrueLengthTable.h"
#include "pattern/SegmentedElbow.h"
#include "pdf/PatternPrint.h"
#include "app/CadExport.h"
#include "view3d/Model3D.h"

namespace frustik {

namespace {

constexpr int kMinWindowSize = 400;
constexpr int kSnapWindowSize = 410;

} // namespace

void StartUp(Workspace& ws, const std::string& fileToOpen)
{
    StartUp(ws, SystemEnvironment(), fileToOpen);
}

void StartUp(Workspace& ws, const AppEnvironment& env, const std::string& fileToOpen)
{
    // The named mutex of the original only marked the program as running; nothing tests it,
    // so there is nothing to create here.
    ws.State.DecimalSeparator = env.DecimalSeparator == ',' ? ',' : '.';
    const auto data = PrepareDataFolder(env);
    ws.State.DataFolder = data.Folder;
    if (!data.Problem.empty())
        ws.ui.ShowMessageBox("Data Folder", data.Problem, MessageKind::WarningOk);

    FormState& f = ws.Form;
    f.TabControl1.index = 0; // "Solid"
    // The camera stands back far enough to show a part of a few feet before one is made.
    ws.Model3D.Camera = Camera3D{};
    ws.Model3D.Camera.z = -kStartCameraDistance;
    ClearData(ws);
    AssignFieldTags(ws);
    f.FocusedControl = "ConeTopDiameter";
    f.Caption = "Frustik by Ostrel Software";
    ws.State.ViewScale = 1.0f;
    ws.State.Updating = 0;

    ReadSettings(ws, fileToOpen.empty());
    if (fileToOpen.empty())
        return;
    // The loader passes over a missing file in silence (the last file may have been deleted);
    // a file the user named is worth a word.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(fileToOpen, ec)) {
        ws.ui.ShowMessageBox("Can't Load File", fileToOpen + " does not exist or is not a file.",
                             MessageKind::WarningOk);
        return;
    }
    LoadDefinition(ws, fileToOpen);
}

void CloseMainWindow(Workspace& ws)
{
    // The part is saved first so that the settings name the file it went into.
    if (ws.State.CurrentConeFile.empty())
        ws.State.CurrentConeFile = ws.State.DataFolder + "untitled.cone";
    SaveDefinitionOnClose(ws);
    WriteSettings(ws);
}

SaveResult MenuSaveDefinition(Workspace& ws) { return SaveDefinitionCommand(ws); }
SaveResult MenuSaveDefinitionAs(Workspace& ws) { return SaveDefinitionAsCommand(ws); }
void MenuLoadDefinition(Workspace& ws) { LoadDefinitionCommand(ws); }
SaveResult MenuSave3DCad(Workspace& ws) { return MenuSave3DCADClick(ws); }

SaveResult MenuSaveFlatPatternPdf(Workspace& ws)
{
    ClearStatus(ws);
    ws.State.PrintMode = 1;
    SaveResult result = MenuPrintToPDFClick(ws);
    ws.State.PrintMode = 0;
    return result;
}

SaveResult MenuSaveFlatPatternCad(Workspace& ws)
{
    ClearStatus(ws);
    SaveResult result = MenuSaveFlatCADClick(ws);
    // The export converts the drawing to the file's unit in place; recalculating brings it
    // back to inches. The report of the saved file survives the recalculation.
    const std::string report = ws.Form.StatusLabel.text;
    const bool info = ws.Form.StatusLabel.information;
    Calculate(ws);
    if (info && ws.Form.StatusLabel.text.empty())
        SetInfoStatus(ws, report);
    return result;
}

namespace {

// The square-to-round's table of true lengths, from a developed part only.
SaveResult SquareToRoundDimensionFile(Workspace& ws)
{
    if (ws.Model3D.TrueLengths.empty() || ws.CadDraw1.Count() == 0) {
        SetStatus(ws, "Dimension File only on Cones");
        return SaveResult::Refused(ws.Form.StatusLabel.text);
    }
    const auto name = ws.ui.AskSaveFileName("Save Dimension File", "Dim", "txt", false,
                                            DefaultOutputPath(ws, ""));
    if (name.empty())
        return SaveResult::Cancelled();
    ws.State.DimensionFileRequested = true;
    ws.State.DimensionFilePath = name;
    SaveResult result;
    {
        const MeanSurface mean(ws, false);
        result = WriteSquareToRoundTable(ws);
    }
    ws.State.DimensionFileRequested = false;
    ws.State.DimensionFilePath.clear();
    Calculate(ws);
    return result;
}

} // namespace

SaveResult MenuDimensionFile(Workspace& ws)
{
    ClearStatus(ws);
    if (IsSquareTab(ws))
        return SquareToRoundDimensionFile(ws);
    const auto name =
        ws.ui.AskSaveFileName("Save Dimension File", "Dim", "txt", true, DefaultOutputPath(ws, ""));
    if (name.empty())
        return SaveResult::Cancelled();
    if (IsPipeTab(ws)) {
        if (CurrentPipePart(ws) == PipePartKind::BranchPipe)
            return WriteBranchDimensionFile(ws, name);
        return WriteElbowDimensionFile(ws, name);
    }
    // A plain cylinder has no listing; a developer that gives up leaves this refusal.
    ws.State.DimensionFileResult =
        SaveResult::Refused("the part has no listing of coordinates", name);
    const bool cylinder = ws.Solution.IsCylinder != 0;
    if (!cylinder || IsModified(ws)) {
        ws.State.CircleDivisions = 40;
        ws.State.DimensionFileRequested = true;
        ws.State.DimensionFilePath = name;
        const MeanSurface mean(ws, false); // list the blank the calculation developed
        if (!cylinder)
            DevelopModifiedCone(ws);
        else
            DevelopModifiedCylinder(ws);
        // The typed part comes back here, before the recalculation below.
    }
    ws.State.DimensionFileRequested = false;
    ws.State.DimensionFilePath.clear();
    const std::string report = ws.Form.StatusLabel.text;
    const bool info = ws.Form.StatusLabel.information;
    Calculate(ws);
    if (info && ws.Form.StatusLabel.text.empty())
        SetInfoStatus(ws, report);
    return ws.State.DimensionFileResult;
}

SettingsBefore MenuSettingsBegin(Workspace& ws)
{
    ClearStatus(ws);
    return {ws.Form.UnitsComboBox.index, ShowSeam(ws), ShowBends(ws), TakeSettings(ws)};
}

void MenuSettingsCancelled(Workspace& ws, const SettingsBefore& before)
{
    RestoreSettings(ws, before.dialog);
}

void MenuSettingsApplied(Workspace& ws, const SettingsBefore& before)
{
    if (ws.Form.UnitsComboBox.index == before.units && ShowSeam(ws) == before.showSeam &&
        ShowBends(ws) == before.showBends)
        return;
    if (IsPipeTab(ws))
        Calculate(ws);
    else if (IsSquareTab(ws))
        CalculateSquare(ws);
    else
        CalculateCone(ws);
}

void MenuCalculate(Workspace& ws)
{
    ClearStatus(ws);
    ClearViews(ws);
    ws.State.Updating = 0;
    Calculate(ws);
}

void MenuResetView(Workspace& ws)
{
    SetView(ws, 3);
    ws.CadDraw1.ZoomAll();
}

void MenuTopView(Workspace& ws) { SetView(ws, 1); }
void MenuFrontView(Workspace& ws) { SetView(ws, 2); }
void MenuClearData(Workspace& ws) { ClearData(ws); }

void MenuHelpIndex(Workspace& ws)
{
    const std::string path = ws.State.DataFolder + "FrustikHelp.pdf";
    std::error_code ec;
    if (std::filesystem::is_regular_file(path, ec))
        ws.ui.OpenWithSystem(path);
    else
        ws.ui.ShowMessageBox("Can't Find Help File ", path, MessageKind::WarningOk);
}

void OnInputTabChange(Workspace& ws)
{
    ClearStatus(ws);
    Calculate(ws);
}

void OnSeamSpinChange(Workspace& ws)
{
    if (ws.State.Updating)
        return;
    CalculateCone(ws);
    // The model was rebuilt without its grids; the camera stays where the user turned it.
    if (!ws.Model3D.TopRim.empty())
        SizeGridPlanes(ws);
}

void OnBendSpinChange(Workspace& ws)
{
    if (ws.State.Updating)
        return;
    Calculate(ws);
    ShowBendAngle(ws);
}

void OnBendsButton(Workspace& ws, int tag)
{
    int n = ReadBendsPerCorner(ws);
    if (tag == 1)
        --n;
    else if (tag == 2)
        ++n;
    n = std::clamp(n, 4, 10);
    ws.Form.BendsEdit.text = std::to_string(n);
    CalculateSquare(ws);
}

void OnZoomAllFlat(Workspace& ws)
{
    ws.CadDraw1.SetExtents();
    ws.CadDraw1.ZoomAll();
}

void OnZoomAllSheet(Workspace& ws) { ws.CadDraw2.ZoomAll(); }

SaveResult OnSheetSaveCad(Workspace& ws)
{
    ClearStatus(ws);
    return SaveCADSheetClick(ws);
}

void OnMouseUp(Workspace& ws) { ws.State.Updating = 0; }

void OnResize(Workspace&, int& width, int& height)
{
    if (width < kMinWindowSize)
        width = kSnapWindowSize;
    if (height < kMinWindowSize)
        height = kSnapWindowSize;
}

} // namespace frustik
