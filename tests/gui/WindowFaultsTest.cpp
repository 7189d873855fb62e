// The main window's faults a user met: Settings cancelled, a window larger than the screen,
// unreadable sheet counts, clipped message titles, silent overwrites, the last-file rule.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>

#include "MainForm.h"
#include "MessageDialog.h"
#include "PartSketch.h"
#include "QtUi.h"
#include "SettingsForm.h"
#include "TestSupport.h"
#include "util/Ui.h"
#include "model/Status.h"
#include "app/Workspace.h"

namespace frustik {
namespace {

// Reads the whole file as raw bytes. A file that cannot be opened gives an empty string, so the
// later find calls report npos instead of failing.
std::string ReadAll(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Runs `step` on the next modal widget as soon as one is shown.
void OnNextModal(std::function<void(QWidget*)> step)
{
    // The timer's parent is the application, so it outlives this call. Polling is needed because
    // the caller next triggers an action that blocks in the modal dialog's own event loop; the
    // step has to be queued before that call is made.
    auto* timer = new QTimer(qApp);
    // The lambda's call operator is const, so the tick count lives in shared storage that every
    // tick can increment.
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, step, tries] {
        // 500 ticks at 10 ms is the five-second limit. After that the timer just stops and never
        // calls the step.
        if (++*tries > 500) { // five seconds: the test fails on its own checks
            timer->stop();
            timer->deleteLater();
            return;
        }
        // Only a modal widget that is already visible counts. A dialog that is still being built
        // is left for a later tick.
        if (QWidget* w = QApplication::activeModalWidget(); w && w->isVisible()) {
            timer->stop();
            timer->deleteLater();
            // The timer is stopped before the step runs. This lets the step arm another
            // OnNextModal or open a new modal without this timer firing into it again.
            step(w);
        }
    });
    timer->start(10);
}

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Points the settings storage at the temporary folder before the form exists. Ini()
        // expects the settings file under this folder, so no test touches the real user settings.
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString(dir.Path().string()));
        form = std::make_unique<TMainForm>(ws);
        form->StartUp();
        form->show();
        // Lets the show take effect before a test reads sizes or focus.
        QApplication::processEvents();
    }
    void TearDown() override
    {
        // The form is closed before it is destroyed. Tests that read the ini after close show that
        // closing is what writes the settings.
        form->close();
        form.reset();
    }

    QLineEdit* Field(const char* name) { return form->findChild<QLineEdit*>(name); }
    QString LabelText(const char* name) { return form->findChild<QLabel*>(name)->text(); }
    std::filesystem::path Ini() const { return dir / "Ostrel" / "Frustik" / "Frustik.ini"; }

    // Selecting all first makes the typed text replace what the field held. Return commits the
    // value. A failed ASSERT leaves only this helper, not the calling test.
    void Type(const char* name, const char* text)
    {
        QLineEdit* e = Field(name);
        ASSERT_NE(e, nullptr) << name;
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, text);
        QTest::keyClick(e, Qt::Key_Return);
    }

    // Types a top of 5, a bottom of 10 and a height of 8. F2 then produces the outputs the tests
    // read, such as the WidthX label.
    void Cone()
    {
        Type("ConeTopDiameter", "5");
        Type("ConeBottomDiameter", "10");
        Type("ConeHeight", "8");
        QTest::keyClick(form.get(), Qt::Key_F2);
    }

    // Members are built in this order: the workspace takes the scripted UI, and the form takes the
    // workspace. The form is reset in TearDown, before the others are destroyed.
    test::TempDir dir;
    ScriptedUi ui;
    Workspace ws{ui};
    std::unique_ptr<TMainForm> form;
};

TEST_F(WindowTest, SettingsLeftWithoutOkChangeNothing)
{
    Cone();
    const QString width = LabelText("WidthX");
    ASSERT_TRUE(width.endsWith(" in"));
    // Each entry is a different way out of the Settings dialog without OK. The map runs them in
    // key order.
    const std::map<std::string, std::function<void(QDialog*)>> ways = {
        {"Esc", [](QDialog* d) { QTest::keyClick(d, Qt::Key_Escape); }},
        {"Cancel", [](QDialog* d) { d->findChild<QPushButton*>("SettingsCancelButton")->click(); }},
        {"close button", [](QDialog* d) { d->close(); }},
    };
    for (const auto& [way, leave] : ways) {
        SCOPED_TRACE(way);
        // Armed before the trigger, because triggering Settings blocks until the dialog is left.
        // On the units combo, index 2 is the millimetre entry, as the sheet test below pairs it
        // with the "mm" label.
        OnNextModal([&leave](QWidget* w) {
            auto* d = qobject_cast<QDialog*>(w);
            ASSERT_NE(d, nullptr);
            d->findChild<QComboBox*>("UnitsComboBox")->setCurrentIndex(2);
            d->findChild<QCheckBox*>("SeamLineCheckBox")->setChecked(true);
            d->findChild<QComboBox*>("PDFCombo")->setCurrentIndex(4);
            leave(d);
        });
        form->findChild<QAction*>("MenuSettings")->trigger();
        EXPECT_EQ(ws.Form.UnitsComboBox.index, 0);
        EXPECT_FALSE(ws.Form.SeamLineCheckBox.checked);
        EXPECT_EQ(ws.Form.PDFCombo.index, 0);
        EXPECT_EQ(ws.Form.UnitLabel.text, "in");
        // The next output is read in the old unit: the same width as before.
        QTest::keyClick(form.get(), Qt::Key_F2);
        EXPECT_EQ(LabelText("WidthX"), width);
        // The dialog's own controls must also be back at their old values, not only the workspace.
        EXPECT_EQ(form->SettingsForm()->findChild<QComboBox*>("UnitsComboBox")->currentIndex(), 0);
        EXPECT_FALSE(std::filesystem::exists(Ini())); // nothing saved
    }
}

TEST_F(WindowTest, TheWindowFitsTheScreenItOpensOnAndRemembersItsPlace)
{
    // A 1280 x 800 screen with a panel of 30 pixels: the status line stays on it.
    const QRect screen(0, 0, 1280, 770);
    // The rectangle is the usable area: 800 rows less the 30-pixel panel gives 770.
    form->FitToScreen(screen);
    QApplication::processEvents();
    EXPECT_TRUE(screen.contains(form->geometry())) << form->geometry().height();
    const QRect status = form->statusBar()->geometry();
    EXPECT_TRUE(form->rect().contains(status));
    EXPECT_TRUE(form->statusBar()->isVisible());

    // A remembered place on a larger screen does not spill off a smaller one.
    ws.State.Window = {100, 80, 1900, 1100, 420};
    form->FitToScreen(screen);
    EXPECT_TRUE(screen.contains(form->geometry()));
    // One that fits is taken as it was, splitter included.
    ws.State.Window = {50, 60, 1000, 650, 420};
    form->FitToScreen(screen);
    EXPECT_EQ(form->geometry(), QRect(50, 60, 1000, 650));

    // Closing writes the last geometry to the ini, which is read back as text.
    form->close();
    const std::string ini = ReadAll(Ini());
    for (const char* key : {"WindowLeft=50", "WindowTop=60", "WindowWidth=1000", "WindowHeight=650",
                            "Splitter="})
        EXPECT_NE(ini.find(key), std::string::npos) << key << "\n" << ini;
}

TEST_F(WindowTest, SheetCountsAndInputsStayReadableAtTheSmallestWindow)
{
    // Millimetre inputs, with a 1250 x 2500 sheet that is also counted turned 2500 x 1250.
    ws.Form.UnitsComboBox.index = 2;
    ws.Form.UnitLabel.text = "mm";
    Type("ConeTopDiameter", "300");
    Type("ConeBottomDiameter", "500");
    Type("ConeHeight", "400");
    Type("SheetWidth", "1250");
    Type("SheetHeight", "2500");
    QTest::keyClick(form.get(), Qt::Key_F2);
    // Tab index 2 is the one holding the sheet label checked below.
    form->findChild<QTabWidget*>("TabControl1")->setCurrentIndex(2);
    form->resize(300, 300); // snaps to the smallest size
    // Several passes let the resize and the layouts that follow it settle.
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    ASSERT_EQ(form->width(), 410);

    const QString counts = LabelText("SheetLabel");
    const QStringList lines = counts.split("<br>");
    ASSERT_EQ(lines.size(), 2) << counts.toStdString();
    EXPECT_TRUE(lines[0].contains("Sheet: 1250 X 2500 = ")) << counts.toStdString();
    EXPECT_TRUE(lines[1].contains("Sheet: 2500 X 1250 = ")) << counts.toStdString();
    // When both counts are equal, firstBetter is false, so the second line is the one expected in
    // bold.
    const bool firstBetter = ws.Solution.NestCount1 > ws.Solution.NestCount2;
    EXPECT_EQ(lines[firstBetter ? 0 : 1].startsWith("<b>"), true);
    EXPECT_EQ(lines[firstBetter ? 1 : 0].startsWith("<b>"), false);
    auto* label = form->findChild<QLabel*>("SheetLabel");
    EXPECT_GE(label->width(), label->sizeHint().width());

    for (const char* name : {"SheetWidth", "SheetHeight", "XClearenceEdit", "YClearenceEdit",
                             "TopCutWidthEdit", "BottomArcLengthEdit", "Overlap"}) {
        QLineEdit* e = Field(name);
        ASSERT_NE(e, nullptr) << name;
        // Each field must show "2500.25" plus 8 pixels of frame.
        EXPECT_GE(e->width(), e->fontMetrics().horizontalAdvance("2500.25") + 8) << name;
    }
}

TEST_F(WindowTest, InformationIsNotRedAndTheSketchFollowsTheFocus)
{
    SetInfoStatus(ws, "Saved part.cone");
    form->ShowForm();
    EXPECT_FALSE(form->findChild<QLabel*>("StatusLabel")->styleSheet().contains("red"));
    SetStatus(ws, "Max 60 pages");
    form->ShowForm();
    EXPECT_TRUE(form->findChild<QLabel*>("StatusLabel")->styleSheet().contains("red"));

    // The window has to be active for the focus change to reach the sketch.
    form->activateWindow();
    for (const char* name : {"ConeHeight", "SideAngle", "TopEllipseWidth"}) {
        Field(name)->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(form->ConeSketch()->Highlighted(), name);
    }
}

TEST_F(WindowTest, RecentFilesAndTheLastFileAreTheOnesReallySavedOrOpened)
{
    // Ticking Load Last File in a session that opened nothing names no file.
    OnNextModal([](QWidget* w) {
        w->findChild<QCheckBox*>("LoadLastFileCheckBox")->setChecked(true);
        w->findChild<QPushButton*>("SettingsOkButton")->click();
    });
    form->findChild<QAction*>("MenuSettings")->trigger();
    EXPECT_EQ(ReadAll(Ini()).find("ConeFile="), std::string::npos);

    Cone();
    const auto part = dir / "part.cone";
    // The scripted UI answers the Save As name request with this path.
    ui.fileNames = {part.string()};
    form->findChild<QAction*>("MenuSaveDefinitionAs")->trigger();
    ASSERT_TRUE(std::filesystem::exists(part));
    form->UpdateRecentMenu();
    auto* recent = form->findChild<QAction*>("MenuRecent1");
    ASSERT_NE(recent, nullptr);
    EXPECT_TRUE(recent->text().contains("part.cone"));
    // Save goes back into the file without asking for a name.
    Type("ConeHeight", "9");
    form->findChild<QAction*>("MenuSaveDefinition")->trigger();
    // Only the Save As asked for a name. A plain Save reuses the path without a second request.
    EXPECT_EQ(ui.dialogTitles.size(), 1u);
    EXPECT_NE(ReadAll(part).find("Height=9"), std::string::npos);

    form->close();
    // After a real save, closing stores that file as the last file.
    EXPECT_NE(ReadAll(Ini()).find("ConeFile=" + part.string()), std::string::npos);
}

TEST(MessageBoxSize, TheTitleAndBodyAreShownWhole)
{
    // A long title, a middle one and a single character are checked. The body wraps over a long
    // path and a second line.
    for (const char* title : {"Bad Number in Bot Ellipse Short Axis", "Can't Save File", "x"}) {
        TMy box;
        box.Prepare(title, "Can't write /home/user/parts/a very long folder name/part.cone: "
                           "permission denied.\nThe file was not changed.",
                    MessageKind::WarningOk);
        box.show();
        QApplication::processEvents();
        EXPECT_GE(box.TitleLabel->width(), box.TitleLabel->sizeHint().width()) << title;
        EXPECT_TRUE(box.rect().contains(box.TitleLabel->geometry())) << title;
        // The body label must be tall enough for its wrapped text at its actual width.
        EXPECT_GE(box.BodyLabel->height(), box.BodyLabel->heightForWidth(box.BodyLabel->width()))
            << title;
        EXPECT_GE(box.width(), 393);
    }
}

TEST(SaveDialog, ReplacingAnExistingFileIsConfirmed)
{
    test::TempDir dir;
    const auto existing = dir / "part.cone";
    std::ofstream(existing) << "old";
    QWidget parent;
    QtUi ui;
    ui.SetParent(&parent);
    // Answering Yes returns the existing path at once. Answering No reopens the dialog, which is
    // then cancelled, so the result is an empty string.
    const struct { Answer answer; bool askedAgain; } rows[] = {{Answer::Yes, false}, {Answer::No, true}};
    for (const auto& r : rows) {
        int boxes = 0, dialogs = 0;
        // The dialog is accepted with a name without extension; the box answers.
        std::function<void(QWidget*)> step = [&](QWidget* w) {
            if (auto* d = qobject_cast<QFileDialog*>(w)) {
                ++dialogs;
                if (dialogs > 1) {
                    d->reject(); // the second time round the user gives up
                    return;
                }
                // The name is typed without an extension. The expected result is part.cone, so the
                // extension is added before the existence check that raises the box.
                d->selectFile((dir / "part").string().c_str());
                // Armed before accept, because accepting opens the confirmation box inside this
                // call.
                OnNextModal(step);
                QMetaObject::invokeMethod(d, "accept");
            } else if (auto* box = qobject_cast<TMy*>(w)) {
                ++boxes;
                EXPECT_EQ(box->TitleLabel->text(), "Replace File?");
                if (r.answer == Answer::No)
                    OnNextModal(step); // the dialog comes back
                (r.answer == Answer::Yes ? box->Button2 : box->Button3)->click();
            }
        };
        OnNextModal(step);
        const std::string chosen =
            ui.AskSaveFileName("Save Cone File", "Cone", "cone", true, existing.string());
        // Exactly one confirmation box appears in either case.
        EXPECT_EQ(boxes, 1);
        EXPECT_EQ(dialogs, r.askedAgain ? 2 : 1);
        EXPECT_EQ(chosen, r.answer == Answer::Yes ? existing.string() : std::string());
    }
}

} // namespace
} // namespace frustik
