// SPDX-License-Identifier: GPL-3.0-or-later
// TMainForm: start-up, close, events and dialogs of the main window.
#include "MainForm.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QResizeEvent>
#include <QTimer>

#include "AboutUnit.h"
#include "HelpDocument.h"
#include "CadView.h"
#include "SettingsForm.h"
#include "Viewport3D.h"
#include "app/MainUnit.h"
#include "app/SettingsUnit.h"
#include "model/Input.h"
#include "model/Status.h"
#include "model/Units.h"
#include "model/Workspace.h"

namespace frustik {

TMainForm::TMainForm(Workspace& ws, QWidget* parent)
    : QMainWindow(parent), FWs(ws), FBinding(ws)
{
    setObjectName("MainForm");
    resize(1200, 800);
    // An explicit minimum below the program's own 400-pixel rule lets OnResize apply that
    // rule instead of the layouts' natural minimum.
    setMinimumSize(200, 200);
    BuildLayout();
    BuildMenu();
    FAboutBox = new TAboutBox(this);
    FSettingsForm = new TSettingsForm(this);
    FBinding.AddRoot(this);
    FBinding.AddRoot(FSettingsForm);
    WireEvents();
}

TMainForm::~TMainForm() = default;

void TMainForm::StartUp(const QString& fileToOpen)
{
    frustik::StartUp(FWs, QFile::encodeName(fileToOpen).toStdString());
    InstallHelpDocument(QString::fromStdString(FWs.State.DataFolder),
                        QCoreApplication::applicationDirPath());
    ShowForm();
    if (auto* e = findChild<QLineEdit*>(QString::fromStdString(FWs.Form.FocusedControl)))
        e->setFocus();
}

void TMainForm::ShowForm()
{
    FBinding.Show();
    setWindowTitle(QString::fromStdString(FWs.Form.Caption));
    if (FCadView1)
        FCadView1->update();
    if (FCadView2)
        FCadView2->update();
    if (FViewport3D)
        FViewport3D->Refresh();
}

void TMainForm::WireEvents()
{
    FBinding.Wire(
        [this](Edit& edit) { Run([&edit](Workspace& w) { OnFieldChange(w, edit); }); },
        [this](const std::string& name) {
            if (name == "SeamSpinBox")
                Run([](Workspace& w) { OnSeamSpinChange(w); });
            else if (name == "BendSpinBox")
                Run([](Workspace& w) { OnBendSpinChange(w); });
            else if (name == "NumSegments")
                Run([](Workspace& w) { MenuCalculate(w); });
            else if (name == "TabControl2")
                Run([](Workspace& w) { OnInputTabChange(w); });
            else if (name == "ConeThicknessRef" || name == "SquareThicknessRef" ||
                     name == "PipeThicknessRef" || name == "BranchFit" || name == "Material" ||
                     name == "PipePart")
                Run([](Workspace& w) { MenuCalculate(w); });
        });
}

void TMainForm::ShowSettingsDialog()
{
    ClearStatus(FWs);
    const int oldUnits = static_cast<int>(CurrentUnitSystem(FWs));
    const bool oldSeam = ShowSeam(FWs);
    const bool oldBends = ShowBends(FWs);
    ShowForm();
    if (FSettingsForm->exec() == QDialog::Accepted)
        Run([&](Workspace& w) { MenuSettingsApplied(w, oldUnits, oldSeam, oldBends); });
    else
        ShowForm();
}

void TMainForm::ShowAbout()
{
    FAboutBox->exec();
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    if (!FClosed) {
        FClosed = true;
        CloseMainWindow(FWs);
    }
    event->accept();
}

void TMainForm::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    int w = event->size().width();
    int h = event->size().height();
    const int ow = w, oh = h;
    OnResize(FWs, w, h);
    if (w != ow || h != oh)
        QTimer::singleShot(0, this, [this, w, h] { resize(w, h); });
}

void TMainForm::mouseReleaseEvent(QMouseEvent* event)
{
    OnMouseUp(FWs);
    QMainWindow::mouseReleaseEvent(event);
}

} // namespace frustik
