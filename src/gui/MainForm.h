// SPDX-License-Identifier: GPL-3.0-or-later
// TMainForm: the main window. It shows the workspace's form and turns widget events into
// calls of the core's commands; no rule of the program lives here.
#pragma once

#include <QMainWindow>
#include <QRect>

#include "FormBinding.h"

class QTabWidget;
class QLabel;
class QMenu;
class QSplitter;

namespace frustik {

class Workspace;
class CadView;
class Viewport3D;
class TSettingsForm;
class TAboutBox;
class PartSketch;

class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainForm(Workspace& ws, QWidget* parent = nullptr);
    ~TMainForm() override;

    // Runs the start-up steps of the core (settings, last file or the file given) and shows
    // the result.
    void StartUp(const QString& fileToOpen = {});
    // Shows the workspace's form in the widgets (no events are echoed back).
    void ShowForm();

    Workspace& ws() { return FWs; }
    CadView* CadDraw1View() const { return FCadView1; }
    CadView* CadDraw2View() const { return FCadView2; }
    TSettingsForm* SettingsForm() const { return FSettingsForm; }
    Viewport3D* Viewport3DView() const { return FViewport3D; }
    PartSketch* ConeSketch() const { return FConeSketch; }
    PartSketch* SquareSketch() const { return FSquareSketch; }

    // Places the window on a screen whose free area is `available`: the remembered place
    // when it fits there, else the usual size shrunk to fit, centred.
    void FitToScreen(const QRect& available);
    // Rebuilds the File menu's recent-files list from the workspace.
    void UpdateRecentMenu();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Runs a core command, then shows the form and repaints the drawings.
    template <typename F>
    void Run(F&& command);

    void BuildLayout();
    void BuildMenu();
    QWidget* BuildConeTab();
    QWidget* BuildSquareTab();
    QWidget* BuildPipeTab();                   // PipeTab.cpp
    QWidget* BuildElbowBand(QWidget* parent);  // PipeTab.cpp
    QWidget* BuildBranchInputs();              // BranchTab.cpp
    QWidget* BuildBranchBand(QWidget* parent); // BranchTab.cpp
    QWidget* BuildFlatShapeTab();
    QWidget* BuildSheetTab();
    void WireEvents();
    void ShowSettingsDialog();
    void ShowAbout();
    void PrintDataSheetDialog();
    void ShowStatusAndSheetCount();

    Workspace& FWs;
    FormBinding FBinding;
    CadView* FCadView1 = nullptr;
    CadView* FCadView2 = nullptr;
    Viewport3D* FViewport3D = nullptr;
    TSettingsForm* FSettingsForm = nullptr;
    TAboutBox* FAboutBox = nullptr;
    PartSketch* FConeSketch = nullptr;
    PartSketch* FSquareSketch = nullptr;
    QSplitter* FSplitter = nullptr;
    QMenu* FRecentMenu = nullptr;
    bool FClosed = false;
    bool FShownOnce = false;
};

template <typename F>
void TMainForm::Run(F&& command)
{
    command(FWs);
    ShowForm();
}

} // namespace frustik
