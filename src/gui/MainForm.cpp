// SPDX-License-Identifier: GPL-3.0-or-later
// TMainForm: start-up, close, events and dialogs of the main window.
#include "MainForm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QSplitter>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QResizeEvent>
#include <QTimer>

#include "AboutDialog.h"
#include "HelpDocument.h"
#include "PartSketch.h"
#include "app/DefinitionFile.h"
#include "CadView.h"
#include "SettingsForm.h"
#include "Viewport3D.h"
#include "app/Commands.h"
#include "app/Controls.h"
#include "app/Settings.h"
#include "model/Input.h"
#include "model/Status.h"
#include "model/Units.h"
#include "app/Workspace.h"

namespace frustik {

// Runs the main window's life. The constructor builds the widgets and the menu, makes the window
// and the settings dialog roots of the form binding, and wires the events. StartUp runs the core's
// start-up, fits the window to the screen, installs the help PDF and shows the form. ShowForm
// pushes the workspace's form into the widgets, the status and sheet labels, the sketches, the
// recent menu, the title and the drawings, and Run calls it after every core command. The close,
// show, resize and mouse-release events pass the window's geometry and events to the core's
// handlers.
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
    // Both the window and the settings dialog are roots, so controls that live in the dialog are
    // shown and wired as well; WireEvents comes last, once every widget below both roots exists.
    FBinding.AddRoot(this);
    FBinding.AddRoot(FSettingsForm);
    WireEvents();
}

TMainForm::~TMainForm()
{
    // Deleting the children moves the focus; the sketches are gone by then.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

void TMainForm::StartUp(const QString& fileToOpen)
{
    // The path is handed to the core in the file system's encoding, through QFile::encodeName, as
    // a std::string.
    frustik::StartUp(FWs, QFile::encodeName(fileToOpen).toStdString());
    // Falls back to the primary screen while the window has no screen of its own; with no screen
    // at all, the placement step is skipped.
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (screen)
        FitToScreen(screen->availableGeometry());
    // Reads DataFolder as the core's start-up left it; the result is ignored, so start-up goes on
    // even without the guide.
    InstallHelpDocument(QString::fromStdString(FWs.State.DataFolder),
                        QCoreApplication::applicationDirPath());
    ShowForm();
    // Puts the cursor into the line edit named by the form's FocusedControl, if such a widget
    // exists.
    if (auto* e = findChild<QLineEdit*>(QString::fromStdString(FWs.Form.FocusedControl)))
        e->setFocus();
}

void TMainForm::ShowForm()
{
    // The binding runs first, with signals blocked, so the widget values are in place before the
    // status, units and title are refreshed, and nothing is echoed back to the core.
    FBinding.Show();
    ShowStatusAndSheetCount();
    const QString unit = QString::fromStdString(FWs.Form.UnitLabel.text);
    // The sketches are null until the tabs are built; each existing sketch gets the text of the
    // unit label.
    for (PartSketch* sketch : {FConeSketch, FSquareSketch})
        if (sketch)
            sketch->SetUnit(unit);
    UpdateRecentMenu();
    setWindowTitle(QString::fromStdString(FWs.Form.Caption));
    // The drawings repaint from the workspace; views not yet created are skipped.
    if (FCadView1)
        FCadView1->update();
    if (FCadView2)
        FCadView2->update();
    if (FViewport3D)
        FViewport3D->Refresh();
}

void TMainForm::ShowStatusAndSheetCount()
{
    // Errors in red; information (a file written) in the normal text colour.
    if (auto* status = findChild<QLabel*>("StatusLabel"))
        status->setStyleSheet(FWs.Form.StatusLabel.information ? QString() : QString("color: red;"));

    // The overlap's unit goes with its field.
    if (auto* unit = findChild<QLabel*>("OverlapUnit"))
        unit->setHidden(!FWs.Form.Overlap.visible);

    auto* sheet = findChild<QLabel*>("SheetLabel");
    if (!sheet)
        return;
    // The sheet text is split on newlines. Only with exactly two lines is the line of the
    // orientation with the larger nest count made bold and given a check mark: NestCount1 = 6 and
    // NestCount2 = 4 marks the first line, equal counts mark neither, and one or three lines are
    // never marked.
    const QStringList lines = QString::fromStdString(FWs.Form.SheetLabel.text).split('\n');
    const int n1 = FWs.Solution.NestCount1, n2 = FWs.Solution.NestCount2;
    QStringList html;
    for (int i = 0; i < lines.size(); ++i) {
        // Escaped first, because SheetLabel shows rich text and the markup added below must be the
        // only HTML in it.
        QString line = lines[i].toHtmlEscaped();
        const bool better = lines.size() == 2 && (i == 0 ? n1 > n2 : n2 > n1);
        if (better)
            line = "<b>" + line + " &#10004;</b>";
        html << line;
    }
    sheet->setText(html.join("<br>"));
}

void TMainForm::UpdateRecentMenu()
{
    if (!FRecentMenu)
        return;
    FRecentMenu->clear();
    const auto& recent = FWs.State.RecentFiles;
    // Entries are numbered from 1 with an accelerator: index 0 holding /work/cone1 shows as "&1
    // cone1" and is named MenuRecent1, with the full path as its tool tip and status tip.
    for (std::size_t i = 0; i < recent.size(); ++i) {
        const QString path = QString::fromStdString(recent[i]);
        QAction* a = FRecentMenu->addAction(QString("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName()));
        a->setObjectName(QString("MenuRecent%1").arg(i + 1));
        a->setToolTip(path);
        a->setStatusTip(path);
        // The action captures the index, not the path, so LoadRecentFile gets the position in
        // RecentFiles at the time the action fires.
        connect(a, &QAction::triggered, this, [this, i] {
            // The menu is rebuilt by the load; leave it before that.
            QTimer::singleShot(0, this, [this, i] { Run([i](Workspace& w) { LoadRecentFile(w, i); }); });
        });
    }
    // An empty list leaves the submenu disabled.
    FRecentMenu->setEnabled(!recent.empty());
}

void TMainForm::FitToScreen(const QRect& available)
{
    // Room for the window manager's frame and title bar, which Qt only knows once shown.
    const QMargins frame = isVisible()
                               ? QMargins(geometry().left() - frameGeometry().left(),
                                          geometry().top() - frameGeometry().top(),
                                          frameGeometry().right() - geometry().right(),
                                          frameGeometry().bottom() - geometry().bottom())
                               : QMargins(4, 32, 4, 4);
    // room is the free area minus the frame, which is where the inside of the window may go.
    const QRect room = available.marginsRemoved(frame);
    const WindowPlacement& placed = FWs.State.Window;
    QRect wanted(0, 0, FWs.Form.Width, FWs.Form.Height);
    bool remembered = false;
    // A stored place is used only when its width and height are both positive, and it counts as
    // remembered only when it lies wholly inside room.
    if (placed.width > 0 && placed.height > 0) {
        wanted = QRect(placed.left, placed.top, placed.width, placed.height);
        remembered = room.contains(wanted);
    }
    // Otherwise the size is clipped to room and centred, and the two max calls keep the top-left
    // corner inside room. For example, a hidden window on a 1920x1080 screen at 0,0 gets room 4,32
    // 1912x1044; a 1200x800 inside is centred at 360,154, and the frame is moved to 356,122.
    if (!remembered) {
        wanted.setSize(wanted.size().boundedTo(room.size()));
        wanted.moveCenter(room.center());
        wanted.moveTop(std::max(wanted.top(), room.top()));
        wanted.moveLeft(std::max(wanted.left(), room.left()));
    }
    // move() places the frame, resize() the inside: the two together put the inside where
    // `wanted` says without the window manager counting the title bar twice.
    resize(wanted.size());
    move(wanted.topLeft() - QPoint(frame.left(), frame.top()));
    // The first pane gets its remembered width only when that width is positive and leaves at
    // least 100 pixels for the second pane; at a width of 1200, that means at most 1099.
    if (FSplitter && placed.splitter > 0 && placed.splitter < wanted.width() - 100)
        FSplitter->setSizes({placed.splitter, wanted.width() - placed.splitter});
}

void TMainForm::WireEvents()
{
    // The sketch of the input tab highlights the dimension of the field being typed in.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        // When the focus leaves the application (now is null), every sketch clears its highlight
        // with an empty name; otherwise only the sketch whose parent holds the newly focused
        // widget is told that widget's name.
        const QString name = now ? now->objectName() : QString();
        for (PartSketch* sketch : {FConeSketch, FSquareSketch})
            if (sketch && (!now || sketch->parentWidget()->isAncestorOf(now)))
                sketch->SetHighlighted(name);
    });
    // Finishing an edit runs OnFieldChange on that edit; any other value change looks the control
    // up by name and runs its changed handler. Both go through Run, so the form is shown again
    // after the core has acted.
    FBinding.Wire(
        [this](Edit& edit) { Run([&edit](Workspace& w) { OnFieldChange(w, edit); }); },
        [this](const std::string& name) {
            // An unknown name, or a control with no changed handler, does nothing, and the form is
            // not shown again in that case.
            const ControlEntry* control = FindControl(name);
            if (control && control->changed)
                Run([control](Workspace& w) { control->changed(w, control->name); });
        });
}

void TMainForm::ShowSettingsDialog()
{
    // The core keeps in before what a cancel must restore, and ShowForm fills the dialog's
    // widgets, since the dialog is a binding root, before the dialog opens.
    const SettingsBefore before = MenuSettingsBegin(FWs);
    ShowForm();
    if (FSettingsForm->exec() == QDialog::Accepted) {
        Run([&before](Workspace& w) { MenuSettingsApplied(w, before); });
    } else {
        // On cancel the core restores its state from before, and the form is shown again so the
        // widgets drop the edits made in the dialog.
        MenuSettingsCancelled(FWs, before);
        ShowForm();
    }
}

void TMainForm::ShowAbout()
{
    FAboutBox->exec();
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    // FClosed makes the placement saving and CloseMainWindow run only once, even if close events
    // repeat; the event is accepted every time.
    if (!FClosed) {
        FClosed = true;
        // A maximized or full-screen window stores its normal geometry; the fifth field is the
        // splitter's first pane width, or 0 without a splitter.
        const QRect g = isMaximized() || isFullScreen() ? normalGeometry() : geometry();
        FWs.State.Window = {g.left(), g.top(), g.width(), g.height(),
                            FSplitter ? FSplitter->sizes().value(0) : 0};
        CloseMainWindow(FWs);
    }
    event->accept();
}

void TMainForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (FShownOnce)
        return;
    FShownOnce = true;
    // The window manager places the window and adds its frame only now: pull the frame onto
    // the screen when it spilled over an edge.
    QTimer::singleShot(100, this, [this] {
        const QScreen* s = screen();
        if (!s || isMaximized() || isFullScreen())
            return;
        const QRect room = s->availableGeometry();
        const QRect frame = frameGeometry();
        if (room.contains(frame))
            return;
        // extra is what the frame adds to the width and height. The inside is shrunk so that
        // inside plus frame fits room, and then the frame is pushed back in, bottom and right
        // first, so the top and left edges win if it is still too large.
        const QSize extra = frame.size() - size();
        resize(size().boundedTo(room.size() - extra));
        QRect f = frameGeometry();
        f.moveBottom(std::min(f.bottom(), room.bottom()));
        f.moveRight(std::min(f.right(), room.right()));
        f.moveTop(std::max(f.top(), room.top()));
        f.moveLeft(std::max(f.left(), room.left()));
        move(f.topLeft());
    });
}

void TMainForm::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    int w = event->size().width();
    int h = event->size().height();
    const int ow = w, oh = h;
    // OnResize may change w and h; a changed size is applied on a zero timer, after this event has
    // returned, instead of resizing from inside the resize event.
    OnResize(FWs, w, h);
    if (w != ow || h != oh)
        QTimer::singleShot(0, this, [this, w, h] { resize(w, h); });
}

void TMainForm::mouseReleaseEvent(QMouseEvent* event)
{
    // The core is told first, and then Qt's default handling runs.
    OnMouseUp(FWs);
    QMainWindow::mouseReleaseEvent(event);
}

} // namespace frustik
