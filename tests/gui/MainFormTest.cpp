// The main window as a user drives it: typing, Calculate and F2, tabs, spin boxes, settings.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTimer>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include <filesystem>
#include <fstream>

#include "MainForm.h"
#include "SettingsForm.h"
#include "TestSupport.h"
#include "util/Ui.h"
#include "app/Settings.h"
#include "drawing/CadDraw.h"
#include "app/Workspace.h"

namespace frustik {
namespace {

// Each test gets its own temporary folder, scripted UI, workspace and main window. Members are
// built in declaration order, so ui must stay above ws, which is constructed from it, and form
// comes last.
class MainFormTest : public ::testing::Test {
protected:
    // The variable has to be set before the form is built and StartUp runs, so the settings file
    // lands under the temporary folder; the units and print-aid tests later read
    // Ostrel/Frustik/Frustik.ini from there.
    void SetUp() override
    {
        // The data folder (settings, default definitions) lives in a fresh temporary folder.
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString(dir.Path().string()));
        form = std::make_unique<TMainForm>(ws);
        form->StartUp();
        form->show();
        // Lets the show and layout events run so each test starts from a painted, laid-out window.
        QApplication::processEvents();
    }
    // The form is closed and released here, while the workspace and scripted UI it was built on
    // still exist.
    void TearDown() override
    {
        form->close();
        form.reset();
    }

    QLineEdit* Field(const char* name) { return form->findChild<QLineEdit*>(name); }
    // LabelText does not check the pointer, so a misspelt label name stops the run instead of
    // failing one expectation.
    QString LabelText(const char* name) { return form->findChild<QLabel*>(name)->text(); }

    // Acts like a user: it focuses the field and selects everything so the typed text replaces the
    // old value. An empty text is typed as Delete, which clears the field. Return ends the entry,
    // which is when the live rules are applied. A missing field records a failure and returns, so
    // the test goes on.
    void Type(const char* name, const char* text)
    {
        QLineEdit* e = Field(name);
        EXPECT_NE(e, nullptr) << name;
        if (!e)
            return;
        e->setFocus();
        e->selectAll();
        if (*text)
            QTest::keyClicks(e, text);
        else
            QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClick(e, Qt::Key_Return);
    }

    // F2 goes to the window itself rather than to a field, the same as a user pressing Calculate.
    void PressF2() { QTest::keyClick(form.get(), Qt::Key_F2); }

    test::TempDir dir;
    ScriptedUi ui;
    Workspace ws{ui};
    std::unique_ptr<TMainForm> form;
};

// With nothing typed, Calculate clears both drawings and shows neither a status line nor a message
// box.
TEST_F(MainFormTest, F2WithEmptyFieldsClearsTheViewsQuietly)
{
    PressF2();
    EXPECT_TRUE(LabelText("StatusLabel").isEmpty());
    EXPECT_EQ(ws.CadDraw1.Count(), 0);
    EXPECT_EQ(ws.CadDraw2.Count(), 0);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(MainFormTest, WorkedConeShowsSolvedFieldsInBlue)
{
    Type("ConeTopDiameter", "5");
    Type("ConeBottomDiameter", "10");
    Type("ConeHeight", "8");
    PressF2();
    // Top 5, bottom 10 and height 8 give a radius step of 2.5. The side angle is atan(8 / 2.5) =
    // 72.646 degrees and the side length is sqrt(2.5² + 8²) = sqrt(70.25) = 8.3815.
    EXPECT_EQ(Field("SideAngle")->text(), "72.646");
    EXPECT_EQ(Field("SideLength")->text(), "8.3815");
    // Solved fields are drawn in pure blue and typed fields in black.
    EXPECT_EQ(Field("SideAngle")->palette().color(QPalette::Text), QColor(0, 0, 255));
    EXPECT_EQ(Field("SideLength")->palette().color(QPalette::Text), QColor(0, 0, 255));
    EXPECT_EQ(Field("ConeTopDiameter")->palette().color(QPalette::Text), QColor(0, 0, 0));
    // Every result value carries its unit.
    EXPECT_EQ(LabelText("LargeRadius"), "16.7631 in");
    // Builds the expected text from the workspace's own value, so only the unit suffix is checked
    // here.
    EXPECT_EQ(LabelText("AngleA"), ws.Form.AngleA.text.c_str() + QString(" deg"));
    EXPECT_EQ(LabelText("DimensionsTitle"), "Regular Cone Dimensions");
    EXPECT_GT(ws.CadDraw1.Count(), 0);
}

// Return applies the corrections the field rules make on leaving: a top angle of 45 becomes 30, a
// bottom angle of 45 stays, and a shift of -2 becomes 0.01. The drawing stays empty because
// nothing is calculated.
TEST_F(MainFormTest, LeavingAFieldAppliesTheLiveRulesWithoutCalculating)
{
    Type("ConeTopAngle", "45");
    EXPECT_EQ(Field("ConeTopAngle")->text(), "30");
    Type("BottomAngle", "45");
    EXPECT_EQ(Field("BottomAngle")->text(), "45");
    Type("ConeTopXShift", "-2");
    EXPECT_EQ(Field("ConeTopXShift")->text(), "0.01");
    EXPECT_EQ(ws.CadDraw1.Count(), 0);
}

// A typo stays in its field, selected and focused for correction; F2 refuses it again.
TEST_F(MainFormTest, UnreadableEntryStaysSelectedForCorrection)
{
    // The value uses letter O's, not zeros. Leaving the field gives exactly one message and keeps
    // the text as typed.
    Type("ConeTopDiameter", "3OO");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(Field("ConeTopDiameter")->text(), "3OO");
    EXPECT_TRUE(Field("ConeTopDiameter")->hasFocus());
    EXPECT_EQ(Field("ConeTopDiameter")->selectedText(), "3OO");
    Type("ConeBottomDiameter", "10");
    Type("ConeHeight", "8");
    PressF2();
    // F2 refuses the same field again, names it in the message title and draws nothing.
    EXPECT_EQ(ui.messages.back().title, "Bad number in Top Diameter");
    EXPECT_EQ(Field("ConeTopDiameter")->text(), "3OO");
    EXPECT_EQ(ws.CadDraw1.Count(), 0);
}

// Typing into a blue (solved) field makes it one of the user's dimensions, even when F2
// comes before the field is left.
TEST_F(MainFormTest, TypingOverASolvedFieldMakesItGiven)
{
    Type("ConeTopDiameter", "5");
    Type("ConeBottomDiameter", "10");
    Type("ConeHeight", "8");
    PressF2();
    ASSERT_EQ(Field("SideAngle")->palette().color(QPalette::Text), QColor(0, 0, 255));
    // Clearing the height leaves the cone short one given value, so the typed angle must count as
    // given for F2 to solve.
    Type("ConeHeight", "");
    QLineEdit* angle = Field("SideAngle");
    // No Return follows the typing, so the field is never left; F2 has to pick up the typed text
    // by itself.
    angle->setFocus();
    angle->selectAll();
    QTest::keyClicks(angle, "60");
    PressF2();
    EXPECT_EQ(angle->text(), "60");
    EXPECT_EQ(angle->palette().color(QPalette::Text), QColor(0, 0, 0));
    EXPECT_EQ(Field("ConeHeight")->palette().color(QPalette::Text), QColor(0, 0, 255));
}

TEST_F(MainFormTest, TheWindowNeverGetsSmallerThan400Pixels)
{
    form->resize(300, 300);
    QApplication::processEvents();
    QApplication::processEvents();
    // A 300 by 300 request ends at 410 in both directions.
    EXPECT_EQ(form->width(), 410);
    EXPECT_EQ(form->height(), 410);
}

TEST_F(MainFormTest, DimensionFileOnTheSquareTabOnlySaysSo)
{
    // Index 1 is the square-to-round tab, the one a square definition switches to below.
    form->findChild<QTabWidget*>("TabControl2")->setCurrentIndex(1);
    QApplication::processEvents();
    form->findChild<QAction*>("MenuDimensionFile")->trigger();
    EXPECT_EQ(LabelText("StatusLabel"), "Dimension File only on Cones");
    EXPECT_TRUE(form->findChild<QLabel*>("StatusLabel")->styleSheet().contains("red"));
    // The refusal appears only as red status text; no dialog is opened.
    EXPECT_TRUE(ui.dialogTitles.empty());
}

TEST_F(MainFormTest, ASavedFileIsReportedInTheNormalColourAProblemInRed)
{
    Type("ConeTopDiameter", "5");
    Type("ConeBottomDiameter", "10");
    Type("ConeHeight", "8");
    PressF2();
    // The scripted UI answers the next file-name question with this path, so no real save dialog
    // appears.
    ui.fileNames = {(dir / "cone.dxf").string()};
    form->findChild<QAction*>("MenuSaveFlatCAD")->trigger();
    QApplication::processEvents();
    const QLabel* status = form->findChild<QLabel*>("StatusLabel");
    EXPECT_EQ(status->text(), "Saved cone.dxf");
    EXPECT_FALSE(status->styleSheet().contains("red")) << status->styleSheet().toStdString();

    form->findChild<QTabWidget*>("TabControl2")->setCurrentIndex(1);
    QApplication::processEvents();
    form->findChild<QAction*>("MenuDimensionFile")->trigger();
    EXPECT_EQ(status->text(), "Dimension File only on Cones");
    EXPECT_TRUE(status->styleSheet().contains("red"));
}

// The print aids and the "Fit pattern" size are chosen in the settings dialog and kept in the
// settings file; what the printout saved is told in the ordinary colour, not as a problem.
TEST_F(MainFormTest, PrintSettingsAndTheSavedMessage)
{
    Type("ConeTopDiameter", "2");
    Type("ConeBottomDiameter", "10");
    Type("ConeHeight", "40");
    PressF2();
    // Triggering MenuSettings only returns once the dialog is closed, so a zero-delay timer drives
    // the dialog from inside its own event loop.
    QTimer::singleShot(0, form.get(), [this] {
        auto* dialog = form->SettingsForm();
        auto* sizes = dialog->findChild<QComboBox*>("PDFCombo");
        ASSERT_EQ(sizes->count(), 15);
        EXPECT_EQ(sizes->itemText(14), "Fit pattern");
        EXPECT_EQ(sizes->itemText(13), "11x17");
        // All four print aids start checked; clicking the map box clears just that one.
        for (const char* name : {"PrintAidScaleCheckBox", "PrintAidMarksCheckBox",
                                 "PrintAidMapCheckBox", "PrintAidLineStylesCheckBox"})
            EXPECT_TRUE(dialog->findChild<QCheckBox*>(name)->isChecked()) << name;
        dialog->findChild<QCheckBox*>("PrintAidMapCheckBox")->click();
        dialog->findChild<QPushButton*>("SettingsOkButton")->click();
    });
    form->findChild<QAction*>("MenuSettings")->trigger();
    EXPECT_EQ(PdfPrintAids(ws), kAllPrintAids & ~kPrintAidAssemblyMap);
    const std::string ini = test::ReadFileBytes(dir / "Ostrel" / "Frustik" / "Frustik.ini");
    // The cleared aid is stored in the settings file as PDFPrintAids=11.
    EXPECT_NE(ini.find("PDFPrintAids=11"), std::string::npos) << ini;

    ui.fileNames = {(dir / "hood.pdf").string()};
    form->findChild<QAction*>("MenuPrintToPDF")->trigger();
    QApplication::processEvents();
    // A 40-high cone prints across 14 Letter pages. The message joins the name and page count with
    // an em dash and shows in the normal colour.
    EXPECT_EQ(LabelText("StatusLabel"), QString::fromUtf8("Saved hood.pdf \u2014 14 Letter Pages"));
    EXPECT_FALSE(form->findChild<QLabel*>("StatusLabel")->styleSheet().contains("red"));
}

TEST_F(MainFormTest, LoadingASquarePartSwitchesToTheSquareTab)
{
    const auto path = dir / "square.cone";
    // The definition is INI text with CRLF line ends. InputTab=1 is what selects the square tab on
    // loading.
    std::ofstream(path) << "[VELDRA]\r\nSquareWidth=10\r\nSquareHeight=6\r\nSquareTopDiameter=5\r\n"
                           "InputTab=1\r\n";
    ui.fileNames = {path.string()};
    form->findChild<QAction*>("MenuLoadDefinition")->trigger();
    EXPECT_EQ(form->findChild<QTabWidget*>("TabControl2")->currentIndex(), 1);
    EXPECT_EQ(Field("SquareWidth")->text(), "10");
    EXPECT_EQ(form->windowTitle(), "Frustik [square.cone]");
}

TEST_F(MainFormTest, ChangingUnitsInTheSettingsRecalculatesInTheNewUnit)
{
    // The values are typed without F2; the change of units in the settings alone makes the part
    // calculate.
    Type("ConeTopDiameter", "127");
    Type("ConeBottomDiameter", "254");
    Type("ConeHeight", "203.2");
    QTimer::singleShot(0, form.get(), [this] {
        auto* dialog = form->SettingsForm();
        // Index 2 is the unit whose labels read "mm", as the checks below show.
        dialog->findChild<QComboBox*>("UnitsComboBox")->setCurrentIndex(2);
        dialog->findChild<QPushButton*>("SettingsOkButton")->click();
    });
    form->findChild<QAction*>("MenuSettings")->trigger();
    EXPECT_EQ(ws.Form.UnitsComboBox.index, 2);
    EXPECT_EQ(LabelText("WidthX"), "686.2064 mm");
    bool anyMm = false;
    // Unit labels carry a unitLabel property, which picks them out from the other labels.
    for (auto* l : form->findChildren<QLabel*>())
        anyMm = anyMm || (l->property("unitLabel").toBool() && l->text() == "mm");
    EXPECT_TRUE(anyMm);
    EXPECT_TRUE(std::filesystem::exists(dir / "Ostrel" / "Frustik" / "Frustik.ini"));
}

// Index 2 is the pipe tab, which opens on the segmented elbow.
TEST_F(MainFormTest, ThePipeTabDevelopsAnElbowAndItsSeamButtonsRecalculate)
{
    auto* tabs = form->findChild<QTabWidget*>("TabControl2");
    tabs->setCurrentIndex(2);
    QApplication::processEvents();
    EXPECT_EQ(ws.Form.TabControl2.index, 2);
    EXPECT_EQ(form->findChild<QComboBox*>("PipePart")->currentText(), "Segmented Elbow");
    Type("ElbowDiameter", "10");
    Type("ElbowRadius", "15");
    Type("ElbowAngle", "90");
    Type("ElbowPieces", "4");
    form->findChild<QPushButton*>("PipeCalculateButton")->click();
    EXPECT_TRUE(LabelText("StatusLabel").isEmpty());
    EXPECT_EQ(LabelText("DimensionsTitle"), "Segmented Elbow Dimensions");
    // For 4 pieces, the two end pieces are half gores, which makes 6 half gores over 90 degrees,
    // so 15 degrees each. The throat is 2·(15 − 5)·tan 15° = 5.359.
    EXPECT_EQ(LabelText("GoreAngle"), "15");
    EXPECT_EQ(LabelText("ThroatLength"), "5.359");
    EXPECT_FALSE(form->findChild<QWidget*>("ElbowDataDisplay")->isHidden());
    EXPECT_GT(ws.CadDraw1.Count(), 0);
    EXPECT_GT(ws.CadDraw2.Count(), 0);
    EXPECT_EQ(ws.Model3D.Pieces.size(), 4u);

    form->findChild<QWidget*>("ElbowSeamHeelButton")->setFocus();
    QTest::mouseClick(form->findChild<QWidget*>("ElbowSeamHeelButton"), Qt::LeftButton);
    // The Heel button writes its name into the seam field and sets a seam angle of 180, and the
    // part is recalculated.
    EXPECT_EQ(Field("ElbowSeam")->text(), "Heel");
    EXPECT_EQ(ws.Pipe.Elbow.SeamAngle, 180);

    // A bend radius of 4 with a diameter of 10 is refused. The status line starts with the field's
    // name, and the elbow band is hidden again.
    Type("ElbowRadius", "4");
    PressF2();
    EXPECT_TRUE(LabelText("StatusLabel").startsWith("ElbowRadius: "));
    EXPECT_TRUE(form->findChild<QWidget*>("ElbowDataDisplay")->isHidden());
}

// The fresh data folder has no guide, so Help gives a single message that names the file it looked
// for, and opens nothing. The title really does end in a space.
TEST_F(MainFormTest, HelpWithoutTheDocumentSaysWhereItLooked)
{
    form->findChild<QAction*>("MenuHelpIndex")->trigger();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Can't Find Help File ");
    EXPECT_NE(ui.messages[0].body.find("FrustikHelp.pdf"), std::string::npos);
    EXPECT_TRUE(ui.opened.empty());
}

} // namespace
} // namespace frustik

namespace frustik {
namespace {

// The pipe tab's chooser swaps the elbow's inputs for the branch pipe's; the heel length of
// the branch shows in the branch's own band through the label it shares with the elbow.
TEST_F(MainFormTest, BranchPipeOnThePipeTabShowsItsOwnInputsAndBand)
{
    auto* tabs = form->findChild<QTabWidget*>("TabControl2");
    ASSERT_NE(tabs, nullptr);
    tabs->setCurrentIndex(2);
    QApplication::processEvents();
    auto* chooser = form->findChild<QComboBox*>("PipePart");
    ASSERT_NE(chooser, nullptr);
    // The chooser offers exactly two parts; index 1 is the branch pipe.
    ASSERT_EQ(chooser->count(), 2);
    chooser->setCurrentIndex(1);
    QApplication::processEvents();
    EXPECT_TRUE(form->findChild<QWidget*>("BranchInput")->isVisible());
    EXPECT_FALSE(form->findChild<QWidget*>("ElbowInput")->isVisible());

    Type("MainDiameter", "10");
    Type("BranchDiameter", "6");
    Type("BranchLength", "12");
    // The numbers match a main radius of 5 and a branch radius of 3: crotch 12 − 5 = 7, heel 12 −
    // sqrt(25 − 9) = 8, and hole width 10·asin(3/5) = 6.435.
    PressF2();
    EXPECT_TRUE(LabelText("StatusLabel").isEmpty()) << LabelText("StatusLabel").toStdString();
    auto* band = form->findChild<QWidget*>("BranchDataDisplay");
    ASSERT_NE(band, nullptr);
    EXPECT_FALSE(band->isHidden());
    EXPECT_TRUE(form->findChild<QWidget*>("ElbowDataDisplay")->isHidden());
    // The labels are looked up inside the branch band so that the branch's copy is read and not
    // the elbow's.
    EXPECT_EQ(band->findChild<QLabel*>("CrotchLength")->text(), "7");
    EXPECT_EQ(band->findChild<QLabel*>("HeelLength")->text(), "8");
    EXPECT_EQ(band->findChild<QLabel*>("HoleWidth")->text(), "6.435");
    EXPECT_GT(ws.CadDraw1.Count(), 0);
}

} // namespace
} // namespace frustik
