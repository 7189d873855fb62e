// The main window's commands and events, the dialog filters and the version texts.
#include <gtest/gtest.h>

#include <filesystem>

#include "AppTestSupport.h"
#include "app/Commands.h"
#include "app/FileDialogs.h"
#include "app/VersionInfo.h"

namespace frustik {
namespace {

using test::AppFixture;
using test::WriteText;

// Rows show how the filter text is built. A leading dot is stripped (".txt" gives "*.txt"), and
// the first extension becomes the default. "All Files (*.*)|*.*" always ends the filter. " Files"
// is added to the description in every row except save with several extensions. An empty
// description gives only All Files with no default. Empty extensions do the same when saving. When
// opening, empty extensions give a "*.*" entry and the default "*".
TEST(FileDialogs, FiltersAreBuiltFromDescriptionAndExtensions)
{
    const struct {
        bool save;
        const char* description;
        const char* extensions;
        const char* filter;
        const char* defaultExtension;
    } rows[] = {
        {true, "Cone", "cone", "Cone Files (*.cone)|*.cone|All Files (*.*)|*.*", "cone"},
        {true, "CAD", "dxf,cdl,igs", "CAD (*.dxf)|*.dxf|CAD (*.cdl)|*.cdl|CAD (*.igs)|*.igs|All Files (*.*)|*.*", "dxf"},
        {true, "Dim", ".txt", "Dim Files (*.txt)|*.txt|All Files (*.*)|*.*", "txt"},
        {true, "", "txt", "All Files (*.*)|*.*", ""},
        {true, "PDF", "", "All Files (*.*)|*.*", ""},
        {false, "CAD", "dxf,cdl", "CAD Files (*.dxf)|*.dxf|CAD Files (*.cdl)|*.cdl|All Files (*.*)|*.*", "dxf"},
        {false, "Cone", ".cone", "Cone Files (*.cone)|*.cone|All Files (*.*)|*.*", "cone"},
        {false, "", "cone", "All Files (*.*)|*.*", ""},
        {false, "Any", "", "Any Files (*.*)|*.*|All Files (*.*)|*.*", "*"},
    };
    for (const auto& r : rows) {
        const auto f = r.save ? SaveDialogFilter(r.description, r.extensions)
                              : OpenDialogFilter(r.description, r.extensions);
        EXPECT_EQ(f.Filter, r.filter) << r.description << " " << r.extensions;
        EXPECT_EQ(f.DefaultExtension, r.defaultExtension) << r.description << " " << r.extensions;
    }
    // FilterEntries splits the text at each '|' into label and pattern pairs.
    EXPECT_EQ(FilterEntries("Cone Files (*.cone)|*.cone|All Files (*.*)|*.*"),
              (std::vector<std::pair<std::string, std::string>>{{"Cone Files (*.cone)", "*.cone"},
                                                                 {"All Files (*.*)", "*.*"}}));
}

// An extension is added only when the last path part has no dot, so the dot in "/a.b/" does not
// count. An empty extension or empty name changes nothing. A last part that is only ".cone"
// becomes "untitled.cone". SplitDefaultPath cuts after the last slash and keeps the slash on the
// folder.
TEST(FileDialogs, DefaultExtensionOnlyForNamesWithoutOne)
{
    EXPECT_EQ(WithDefaultExtension("part", "cone"), "part.cone");
    EXPECT_EQ(WithDefaultExtension("/a.b/part", "cone"), "/a.b/part.cone");
    EXPECT_EQ(WithDefaultExtension("part.dxf", "cone"), "part.dxf");
    EXPECT_EQ(WithDefaultExtension("part", ""), "part");
    EXPECT_EQ(WithDefaultExtension("", "cone"), "");
    EXPECT_EQ(WithDefaultExtension("/data/.cone", "cone"), "/data/untitled.cone");
    EXPECT_EQ(SplitDefaultPath("/data/Ostrel/part.cone"),
              (std::pair<std::string, std::string>{"/data/Ostrel/", "part.cone"}));
}

// Execute fills FileVersion and sets ProductName and LangId, while OriginalFilename and
// ProductVersion stay empty. VersionTextsFrom on an empty TEPInfoExe fills in the product and
// company names but leaves FileVersion empty.
TEST(Version, TextsAreCompiledInWithDefaultsForEmptyNames)
{
    TEPInfoExe info;
    info.Execute();
    EXPECT_FALSE(info.FileVersion.empty());
    EXPECT_EQ(info.ProductName, "Frustik");
    EXPECT_EQ(info.OriginalFilename, "");
    EXPECT_EQ(info.ProductVersion, "");
    EXPECT_EQ(info.LangId, "0409");

    const auto empty = VersionTextsFrom(TEPInfoExe{});
    EXPECT_EQ(empty.ProductName, "Frustik");
    EXPECT_EQ(empty.CompanyName, "Ostrel Software");
    EXPECT_EQ(empty.FileVersion, "");
}

// OnResize changes width and height through its reference arguments. A side below 400, including
// zero and negative values, becomes 410. A side of 400 or more is kept, as 399 becoming 410 and
// 400 staying 400 show.
TEST(MainWindow, ResizeBelowTheMinimumSnaps)
{
    const struct { int w, h, ew, eh; } rows[] = {
        {300, 300, 410, 410}, {399, 800, 410, 800}, {800, 10, 800, 410}, {400, 400, 400, 400},
        {-5, 0, 410, 410},
    };
    AppFixture f;
    for (const auto& r : rows) {
        int w = r.w, h = r.h;
        OnResize(f.ws, w, h);
        EXPECT_EQ(w, r.ew) << r.w;
        EXPECT_EQ(h, r.eh) << r.h;
    }
}

// MenuHelpIndex looks for FrustikHelp.pdf in the data folder. If it is missing, one message names
// its path and nothing is opened. Once the file exists, it is handed to the UI to open and no
// further message appears.
TEST(MainWindow, HelpOpensTheDocumentOrSaysWhereItIsMissing)
{
    AppFixture f;
    MenuHelpIndex(f.ws);
    ASSERT_EQ(f.ui.messages.size(), 1u);
    EXPECT_EQ(f.ui.messages[0].title, "Can't Find Help File ");
    EXPECT_EQ(f.ui.messages[0].body, f.InData("FrustikHelp.pdf"));
    EXPECT_TRUE(f.ui.opened.empty());

    WriteText(f.InData("FrustikHelp.pdf"), "%PDF");
    MenuHelpIndex(f.ws);
    EXPECT_EQ(f.ui.opened, std::vector<std::string>{f.InData("FrustikHelp.pdf")});
    EXPECT_EQ(f.ui.messages.size(), 1u);
}

// On tab index 1 the command only sets the status text and asks for no file name.
TEST(MainWindow, DimensionFileOnTheSquareTabOnlySaysSo)
{
    AppFixture f;
    f.ws.Form.TabControl2.index = 1;
    f.ui.fileNames = {f.InData("dims.txt")};
    MenuDimensionFile(f.ws);
    EXPECT_EQ(f.ws.Form.StatusLabel.text, "Dimension File only on Cones");
    EXPECT_TRUE(f.ui.dialogTitles.empty());
}

// The first scripted name is empty, so the first dialog is cancelled. After both the cancelled and
// the completed run, the request flag and path are cleared and CircleDivisions is 40.
TEST(MainWindow, DimensionFileRequestIsClearedAfterwards)
{
    AppFixture f;
    f.ws.State.PartName = "p";
    f.ui.fileNames = {"", f.InData("dims.txt")};
    MenuDimensionFile(f.ws); // cancelled
    MenuDimensionFile(f.ws);
    EXPECT_EQ(f.ui.dialogTitles, (std::vector<std::string>{"Save Dimension File", "Save Dimension File"}));
    EXPECT_FALSE(f.ws.State.DimensionFileRequested);
    EXPECT_EQ(f.ws.State.DimensionFilePath, "");
    EXPECT_EQ(f.ws.State.CircleDivisions, 40);
}

// OnMouseUp resets Updating to 0, and the flat PDF command leaves PrintMode at 0.
TEST(MainWindow, MouseUpAndFlatPdfResetTheirFlags)
{
    AppFixture f;
    f.ws.State.Updating = 1;
    OnMouseUp(f.ws);
    EXPECT_EQ(f.ws.State.Updating, 0);
    f.ws.Form.StatusLabel.text = "old";
    MenuSaveFlatPatternPdf(f.ws);
    EXPECT_EQ(f.ws.State.PrintMode, 0);
    // The old text is cleared; with no part there is nothing to print, and a PDF of no pages
    // is refused with the reason instead of written.
    EXPECT_EQ(f.ws.Form.StatusLabel.text, "");
    ASSERT_EQ(f.ui.messages.size(), 1u);
    EXPECT_EQ(f.ui.messages[0].title, "PDF Not Saved");
    EXPECT_TRUE(f.ui.dialogTitles.empty()); // no file was asked for
}

} // namespace
} // namespace frustik

namespace frustik {
namespace {

using test::AppFixture;

// Types a cone (top 10, bottom 20, height 8) that MenuCalculate can turn into a part.
void TypeCone(Workspace& ws)
{
    ws.Form.ConeTopDiameter.text = "10";
    ws.Form.ConeBottomDiameter.text = "20";
    ws.Form.ConeHeight.text = "8";
}

// Each save command is taken through the same outcomes. With needsPart and nothing calculated, the
// command is Refused with a reason. With no name it is Cancelled. A folder that does not exist
// gives Failed with a reason. A good name gives Written, with the path and a regular file on disk.
TEST(MainWindow, SaveCommandsReportWhatBecameOfTheFile)
{
    using Command = SaveResult (*)(Workspace&);
    const struct {
        const char* name;
        Command command;
        const char* file;
        bool needsPart; // refused, before any dialog, when nothing is calculated
    } commands[] = {
        {"flat CAD", MenuSaveFlatPatternCad, "flat.dxf", true},
        {"sheet CAD", OnSheetSaveCad, "sheet.dxf", true},
        {"wire model", MenuSave3DCad, "wire.igs", true},
        {"1:1 PDF", MenuSaveFlatPatternPdf, "flat.pdf", true},
        {"dimension file", MenuDimensionFile, "dims.txt", false},
        {"part file", MenuSaveDefinitionAs, "part.cone", false},
    };
    for (const auto& c : commands) {
        SCOPED_TRACE(c.name);
        AppFixture f;
        if (c.needsPart) {
            const SaveResult refused = c.command(f.ws);
            EXPECT_EQ(refused.outcome, SaveOutcome::Refused);
            EXPECT_FALSE(refused.reason.empty());
        }
        TypeCone(f.ws);
        // A sheet size is typed in every row, so one setup serves all the commands.
        f.ws.Form.SheetWidth.text = "48";
        f.ws.Form.SheetHeight.text = "96";
        MenuCalculate(f.ws);
        EXPECT_EQ(c.command(f.ws).outcome, SaveOutcome::Cancelled); // no name given
        // The "no such folder" subfolder is never created, so the write cannot succeed.
        f.ui.fileNames = {f.InData("no such folder/") + c.file};
        const SaveResult failed = c.command(f.ws);
        EXPECT_EQ(failed.outcome, SaveOutcome::Failed);
        EXPECT_FALSE(failed.reason.empty());
        f.ui.fileNames = {f.InData(c.file)};
        const SaveResult written = c.command(f.ws);
        EXPECT_EQ(written.outcome, SaveOutcome::Written) << written.reason;
        EXPECT_EQ(written.path, f.InData(c.file));
        EXPECT_TRUE(std::filesystem::is_regular_file(written.path));
    }
}

// MenuSettingsBegin takes a snapshot and clears the status text. After OK, MenuSettingsApplied
// recalculates only when units, seam or bends differ from the snapshot. A side-cut change only
// shows or hides its band. The unit label reads "cm" for index 1 and "in" for 0.
TEST(MainWindow, SettingsRecalculateOnlyForUnitsSeamOrBends)
{
    const struct {
        const char* name;
        int units;
        bool seam, bends, sideCut;
        bool recalculated;
    } rows[] = {
        {"nothing", 0, false, false, false, false},
        {"side cuts only", 0, false, false, true, false},
        {"units", 1, false, false, false, true},
        {"seam", 0, true, false, false, true},
        {"bends", 0, false, true, false, true},
    };
    for (const auto& r : rows) {
        AppFixture f;
        TypeCone(f.ws);
        MenuCalculate(f.ws);
        ASSERT_NE(f.ws.Form.LargeRadius.text, "") << r.name;
        f.ws.Form.StatusLabel.text = "old";
        const auto before = MenuSettingsBegin(f.ws);
        EXPECT_EQ(f.ws.Form.StatusLabel.text, "");
        f.ws.Form.LargeRadius.text.clear(); // marks whether a calculation ran
        f.ws.Form.UnitsComboBox.index = r.units;
        f.ws.Form.SeamLineCheckBox.checked = r.seam;
        f.ws.Form.BendLinesCheckBox.checked = r.bends;
        f.ws.Form.SideCutsCheckBox.checked = r.sideCut;
        SettingsOkClick(f.ws);
        MenuSettingsApplied(f.ws, before);
        EXPECT_EQ(!f.ws.Form.LargeRadius.text.empty(), r.recalculated) << r.name;
        EXPECT_EQ(f.ws.Form.SideCutDisplay.visible, r.sideCut) << r.name;
        EXPECT_EQ(f.ws.Form.UnitLabel.text, r.units == 1 ? "cm" : "in") << r.name;
    }
}

// MenuSettingsCancelled puts units, seam and chord tolerance back from the snapshot. LargeRadius
// stays empty, so no calculation ran.
TEST(MainWindow, SettingsCancelPutsTheDialogBackWithoutCalculating)
{
    AppFixture f;
    TypeCone(f.ws);
    MenuCalculate(f.ws);
    const auto before = MenuSettingsBegin(f.ws);
    f.ws.Form.LargeRadius.text.clear(); // marks whether a calculation ran
    f.ws.Form.UnitsComboBox.index = 2;
    f.ws.Form.SeamLineCheckBox.checked = !before.showSeam;
    f.ws.Form.ChordTolerance.text = "0.5";
    MenuSettingsCancelled(f.ws, before);
    EXPECT_EQ(f.ws.Form.UnitsComboBox.index, before.units);
    EXPECT_EQ(f.ws.Form.SeamLineCheckBox.checked, before.showSeam);
    EXPECT_EQ(f.ws.Form.ChordTolerance.text, before.dialog.chordTolerance);
    EXPECT_EQ(f.ws.Form.LargeRadius.text, "");
}

// SettingsOkClick shows the seam band only on tab 0; on tab 1 it is hidden even with the seam
// checked.
TEST(MainWindow, SettingsOkHidesTheSeamBandOnTheSquareTab)
{
    AppFixture f;
    f.ws.Form.SeamLineCheckBox.checked = true;
    SettingsOkClick(f.ws);
    EXPECT_TRUE(f.ws.Form.SeamDisplay.visible);
    f.ws.Form.TabControl2.index = 1;
    SettingsOkClick(f.ws);
    EXPECT_FALSE(f.ws.Form.SeamDisplay.visible);
}

// Tag 1 steps the bend count down and tag 2 up, stopping at 4 and 10. "6.6" is taken as 7 before
// stepping, giving 8.
TEST(MainWindow, BendsButtonsStepWithinFourToTen)
{
    const struct { const char* before; int tag; const char* after; } rows[] = {
        {"4", 1, "4"}, {"4", 2, "5"}, {"10", 2, "10"}, {"7", 1, "6"}, {"6.6", 2, "8"},
    };
    for (const auto& r : rows) {
        AppFixture f;
        f.ws.Form.TabControl2.index = 1;
        f.ws.Form.BendsEdit.text = r.before;
        OnBendsButton(f.ws, r.tag);
        EXPECT_EQ(f.ws.Form.BendsEdit.text, r.after) << r.before << " tag " << r.tag;
    }
}

// With every field empty, Calculate clears the old status and shows no message.
TEST(MainWindow, CalculateWithEmptyFieldsLeavesTheStatusLineEmpty)
{
    AppFixture f;
    f.ws.Form.StatusLabel.text = "old";
    MenuCalculate(f.ws);
    EXPECT_EQ(f.ws.Form.StatusLabel.text, "");
    EXPECT_TRUE(f.ui.messages.empty());
}

// While Updating is nonzero, the spin handlers do not calculate, so LargeRadius stays "---". With
// Updating at 0, the same call fills it in.
TEST(MainWindow, SpinChangesWaitWhileUpdating)
{
    AppFixture f;
    TypeCone(f.ws);
    f.ws.State.Updating = 1;
    OnSeamSpinChange(f.ws);
    OnBendSpinChange(f.ws);
    EXPECT_EQ(f.ws.Form.LargeRadius.text, "---");
    f.ws.State.Updating = 0;
    OnSeamSpinChange(f.ws);
    EXPECT_NE(f.ws.Form.LargeRadius.text, "---");
}

} // namespace
} // namespace frustik
