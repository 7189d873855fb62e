// Saving and loading part definitions, and the rules around them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "AppTestSupport.h"
#include "app/DefinitionFile.h"
#include "app/IniFile.h"
#include "app/Commands.h"

namespace frustik {
namespace {

using test::AppFixture;
using test::ReadFileBytes;
using test::WriteText;

// Every stored text field with a text of its own; the comma one shows the decimal fix.
const std::pair<const char*, const char*> kFieldTexts[] = {
    {"ConeHeight", "8"}, {"ConeTopDiameter", "3*4"}, {"ConeTopAngle", "10"},
    {"ConeBottomDiameter", "20"}, {"BottomAngle", "5"}, {"ConeTopXShift", "0.5"},
    {"TopEllipseWidth", "11"}, {"BottomEllipseWidth", "19"}, {"SideLength", "sqrt(2)"},
    {"SideAngle", "60"}, {"SheetWidth", "48"}, {"SheetHeight", "96"}, {"XClearenceEdit", "0.25"},
    {"YClearenceEdit", "0.75"}, {"Overlap", "1"}, {"TopCutWidthEdit", "2"},
    {"BottomCutWidthEdit", "3"}, {"TopArcLengthEdit", "4"}, {"BottomArcLengthEdit", "5"},
    {"SquareHeight", "12"}, {"SquareTopDiameter", "6"}, {"SquareTopAngle", "7"},
    {"SquareWidth", "2,5"}, {"SquareLength", "14"}, {"SquareTopXShift", "-1"},
    {"SquareTopYShift", "1.5"},
};

void FillEverything(Workspace& ws)
{
    // Every stored field gets a text, and the combo, spins, check box and tab get non-default
    // values, so a round trip that drops any of them fails.
    for (const auto& [name, text] : kFieldTexts)
        ws.Form.FindEdit(name)->text = text;
    ws.Form.UnitsComboBox.index = 2;
    ws.Form.SeamSpinBox.value = 45;
    ws.Form.BendSpinBox.value = 8;
    ws.Form.HalfPatternCheckBox.checked = true;
    ws.Form.TabControl2.index = 1;
}

std::size_t EntryCount(const std::string& folder)
{
    std::size_t n = 0;
    // Counts the data folder's entries, so a test can prove that loading created no file.
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder))
        ++n;
    return n;
}

TEST(DefinitionFile, RoundTripRestoresEveryStoredValue)
{
    AppFixture a;
    FillEverything(a.ws);
    a.ws.Form.BendsEdit.text = "7";
    IniFile written;
    // The keys go through IniFile text rather than a file on disk, testing only writing and
    // parsing.
    WriteDefinitionKeys(a.ws, written);
    IniFile read;
    read.Parse(written.Text());

    AppFixture b;
    EXPECT_EQ(ReadDefinitionKeys(b.ws, read), 1);
    for (const auto& [name, text] : kFieldTexts) {
        // SquareWidth was typed "2,5" and reads back as "2.5": reading puts the workspace's
        // decimal separator into the text, while the writer keeps texts as typed.
        const std::string expected = std::string(name) == "SquareWidth" ? "2.5" : text;
        EXPECT_EQ(b.ws.Form.FindEdit(name)->text, expected) << name;
    }
    EXPECT_EQ(b.ws.Form.UnitsComboBox.index, 2);
    EXPECT_EQ(b.ws.Form.UnitLabel.text, "mm");
    EXPECT_EQ(b.ws.Form.SeamSpinBox.value, 45);
    EXPECT_EQ(b.ws.Form.BendSpinBox.value, 8);
    EXPECT_TRUE(b.ws.Form.HalfPatternCheckBox.checked);
    EXPECT_EQ(b.ws.Form.BendsEdit.text, "7");
    EXPECT_TRUE(b.ui.messages.empty());
}

TEST(DefinitionFile, LoadingSwitchesTabFillsDefaultsAndRecalculates)
{
    AppFixture f;
    f.ws.Form.BendsEdit.text = "9";
    f.ws.Form.ConeHeight.text = "99";
    // A CRLF file with square keys only; InputTab=1 should switch to the Square tab.
    WriteText(f.InData("sq.cone"), "[VELDRA]\r\nSquareWidth=10\r\nSquareTopDiameter=5\r\n"
                                   "SquareHeight=2*4\r\nInputTab=1\r\n");
    ASSERT_TRUE(LoadDefinition(f.ws, f.InData("sq.cone")));
    EXPECT_EQ(f.ws.Form.TabControl2.index, 1);
    // No BendsPerCorner key in the file, so the load fills the default of 4 rather than keeping
    // the typed 9.
    EXPECT_EQ(f.ws.Form.BendsEdit.text, "4"); // no BendsPerCorner key
    EXPECT_NE(f.ws.Form.ConeHeight.text, "99"); // cleared before reading
    EXPECT_EQ(f.ws.Form.Caption, "Frustik [sq.cone]");
    // Updating must be back at 0 after the load, or later field handlers would stay held off.
    EXPECT_EQ(f.ws.State.Updating, 0);

    WriteText(f.InData("cone.cone"), "[VELDRA]\r\nTopDiameter=3*4\r\nBottomDiameter=20\r\n"
                                     "ConeHeight=8\r\nInputTab=0\r\n");
    ASSERT_TRUE(LoadDefinition(f.ws, f.InData("cone.cone")));
    EXPECT_EQ(f.ws.Form.TabControl2.index, 0);
    // The file's "3*4" shows as "12" because the load ends with a calculation, which also fills
    // LargeRadius.
    EXPECT_EQ(f.ws.Form.ConeTopDiameter.text, "12"); // the load ends with a calculation
    EXPECT_NE(f.ws.Form.LargeRadius.text, "");
    EXPECT_TRUE(f.ui.messages.empty());
}

TEST(DefinitionFile, LayoutMatchesGolden)
{
    AppFixture a;
    FillEverything(a.ws);
    a.ws.State.CurrentConeFile = "/parts/previous.cone";
    // A layout change shows up as a golden mismatch; rerunning with FRUSTIK_ACCEPT=1 rewrites the
    // expected file.
    ASSERT_TRUE(SaveDefinition(a.ws, a.InData("golden.cone")));
    EXPECT_TRUE(test::MatchesGolden("app/full-definition.cone", ReadFileBytes(a.InData("golden.cone"))));
}

TEST(DefinitionFile, TitleAndPartNameFollowTheFileName)
{
    // The part name is the file name up to its first dot: "a.b.cone" gives "a", and dots in folder
    // names like "dir.v2" are ignored.
    const struct { const char* name; const char* title; const char* partName; } rows[] = {
        {"a.b.cone", "Frustik [a.b.cone]", "a"},
        {"plain", "Frustik [plain]", "plain"},
        {"dir.v2/part.cone", "Frustik [part.cone]", "part"},
        // No name before the dot: default names must not become hidden files like ".pdf".
        {".cone", "Frustik [.cone]", ""},
    };
    for (const auto& r : rows) {
        AppFixture f;
        // Needed only by the "dir.v2/part.cone" row; the others ignore it.
        std::filesystem::create_directory(f.InData("dir.v2"));
        ASSERT_TRUE(SaveDefinition(f.ws, f.InData(r.name))) << r.name;
        EXPECT_EQ(f.ws.Form.Caption, r.title);
        EXPECT_EQ(f.ws.State.PartName, r.partName);
        EXPECT_EQ(f.ws.State.CurrentConeFile, f.InData(r.name));
        // An empty part name falls back to "untitled" for default output paths, and an empty
        // extension adds no dot.
        const std::string stem = *r.partName ? r.partName : "untitled";
        EXPECT_EQ(DefaultOutputPath(f.ws, "pdf"), f.InData(stem + ".pdf"));
        EXPECT_EQ(DefaultOutputPath(f.ws, ""), f.InData(stem));
    }
    AppFixture fresh; // no definition saved or loaded yet
    EXPECT_EQ(DefaultOutputPath(fresh.ws, "cone"), fresh.InData("untitled.cone"));
}

TEST(DefinitionFile, NameWithoutFolderGoesIntoDataFolder)
{
    AppFixture f;
    // A bare name with no folder is resolved against the data folder, not the working directory.
    ASSERT_TRUE(SaveDefinition(f.ws, "loose.cone"));
    EXPECT_TRUE(std::filesystem::is_regular_file(f.InData("loose.cone")));
    EXPECT_EQ(f.ws.State.CurrentConeFile, f.InData("loose.cone"));
}

TEST(DefinitionFile, CommaLocaleWritesCommasAndReadsSpinValuesAsWholeNumbers)
{
    AppFixture f;
    f.ws.State.DecimalSeparator = ',';
    // 22.5 is written with the comma separator, while typed texts keep their own dot.
    f.ws.Form.SeamSpinBox.value = 22.5;
    f.ws.Form.BendSpinBox.value = 45;
    f.ws.Form.ConeTopDiameter.text = "2.5";
    ASSERT_TRUE(SaveDefinition(f.ws, f.InData("comma.cone")));
    const auto bytes = ReadFileBytes(f.InData("comma.cone"));
    EXPECT_NE(bytes.find("\r\nSeamAngle=22,5\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("\r\nTopDiameter=2.5\r\n"), std::string::npos); // texts stay as typed

    ASSERT_TRUE(LoadDefinition(f.ws, f.InData("comma.cone")));
    // A spin value must be a whole number on reading, so "22,5" becomes 0 while "45" survives.
    EXPECT_EQ(f.ws.Form.SeamSpinBox.value, 0); // "22,5" is no whole number
    EXPECT_EQ(f.ws.Form.BendSpinBox.value, 45);
    EXPECT_EQ(f.ws.Form.ConeTopDiameter.text, "2,5");
}

TEST(DefinitionFile, SavingKeepsOtherKeysAndSections)
{
    AppFixture f;
    WriteText(f.InData("mine.cone"),
              "[Mine]\r\nX=1\r\n[VELDRA]\r\nTopDiameter=old\r\nCustom=keep\r\n[After]\r\nY=2\r\n");
    f.ws.Form.ConeTopDiameter.text = "7";
    ASSERT_TRUE(SaveDefinition(f.ws, f.InData("mine.cone")));
    const auto bytes = ReadFileBytes(f.InData("mine.cone"));
    // The existing key is replaced in place, the unknown Custom key stays, and new keys follow it
    // inside the same section, starting with Units.
    EXPECT_EQ(bytes.rfind("[Mine]\r\nX=1\r\n[VELDRA]\r\nTopDiameter=7\r\nCustom=keep\r\nUnits=0\r\n", 0), 0u)
        << bytes;
    // The last key written, InputTab, still sits directly before the following section.
    EXPECT_NE(bytes.find("InputTab=0\r\n[After]\r\nY=2\r\n"), std::string::npos) << bytes;
}

TEST(DefinitionFile, LoadingAMissingFileChangesNothing)
{
    AppFixture f;
    f.ws.Form.ConeHeight.text = "9";
    EXPECT_FALSE(LoadDefinition(f.ws, f.InData("none.cone")));
    // Passing the data folder itself also fails quietly, with no message and no change.
    EXPECT_FALSE(LoadDefinition(f.ws, f.ws.State.DataFolder));
    EXPECT_EQ(f.ws.Form.ConeHeight.text, "9");
    EXPECT_TRUE(f.ui.messages.empty());
}

TEST(DefinitionFile, BrokenFilesLoadWhatTheyCanAndNeverWrite)
{
    // The first three rows are not loaded at all and keep the typed "9" with one message; the last
    // three load what they can.
    const struct {
        const char* name;
        std::string text;
        bool loads;
        const char* topDiameter;
    } rows[] = {
        {"binary", std::string("\x7f" "ELF\x00\x01\xff\xfe\n\x00=\x00", 12), false, "9"},
        {"not INI", "hello world\nthis is no definition\n", false, "9"},
        {"missing section", "[OTHER]\nTopDiameter=5\n", false, "9"},
        {"truncated", "[VELDRA]\r\nUnits=0\r\nTopDiameter=12\r\nConeHei", true, "12"},
        {"duplicate keys", "[VELDRA]\nTopDiameter=1\nTopDiameter=2\n", true, "1"},
        {"garbage values", "[VELDRA]\nUnits=zz\nSeamAngle=1e999\nInputTab=-5\nTopDiameter=3\n", true, "3"},
    };
    // Typed before each load, so rows that fail to load can show it untouched.
    const std::string typed = "9";
    for (const auto& r : rows) {
        AppFixture f;
        f.ws.Form.ConeTopDiameter.text = typed;
        WriteText(f.InData("broken.cone"), r.text);
        const auto before = EntryCount(f.ws.State.DataFolder);
        EXPECT_EQ(LoadDefinition(f.ws, f.InData("broken.cone")), r.loads) << r.name;
        EXPECT_EQ(f.ws.Form.ConeTopDiameter.text, r.topDiameter) << r.name;
        // A refused file gives exactly one message; a partly read file gives none.
        EXPECT_EQ(f.ui.messages.size(), r.loads ? 0u : 1u) << r.name;
        EXPECT_EQ(EntryCount(f.ws.State.DataFolder), before) << r.name;
        EXPECT_EQ(ReadFileBytes(f.InData("broken.cone")), r.text) << r.name;
        if (r.loads) {
            // Values that cannot be read ("zz", "1e999", "-5") fall back to their defaults instead
            // of refusing the file.
            EXPECT_EQ(f.ws.Form.UnitsComboBox.index, 0);
            EXPECT_EQ(f.ws.Form.SeamSpinBox.value, 0);
            EXPECT_EQ(f.ws.Form.TabControl2.index, 0);
        }
    }
}

TEST(DefinitionFile, HugeFileIsRefusedWithAMessage)
{
    AppFixture f;
    {
        std::ofstream out(f.InData("huge.cone"), std::ios::binary);
        out << "[VELDRA]\nTopDiameter=5\n";
        // Seeking past the end and writing one byte makes the file just over 50 MiB without
        // filling it.
        out.seekp(50 * 1024 * 1024);
        out.put('x');
    }
    EXPECT_FALSE(LoadDefinition(f.ws, f.InData("huge.cone")));
    // The size refusal happens before reading, so even the TopDiameter key at the start is not
    // applied.
    EXPECT_EQ(f.ws.Form.ConeTopDiameter.text, "");
    ASSERT_EQ(f.ui.messages.size(), 1u);
    EXPECT_EQ(f.ui.messages[0].title, "Can't Load File");
}

TEST(DefinitionFile, FailedSaveShowsWhyAndKeepsTheOldState)
{
    AppFixture f;
    std::filesystem::create_directory(f.InData("folder.cone"));
    WriteText(f.InData("file"), "old");
    f.ws.State.CurrentConeFile = f.InData("current.cone");
    // Two targets that cannot be written: a folder with a definition file's name, and a path below
    // a regular file.
    const std::string targets[] = {f.InData("folder.cone"), f.InData("file/below.cone")};
    for (const auto& target : targets) {
        f.ui.messages.clear();
        EXPECT_FALSE(SaveDefinition(f.ws, target)) << target;
        ASSERT_EQ(f.ui.messages.size(), 1u) << target;
        EXPECT_EQ(f.ui.messages[0].title, "Can't Save File");
        EXPECT_NE(f.ui.messages[0].body.find(target), std::string::npos);
        // The caption and current file stay as they were, so a failed save never names a file that
        // was not written.
        EXPECT_EQ(f.ws.Form.Caption, "Frustik by Ostrel Software");
        EXPECT_EQ(f.ws.State.CurrentConeFile, f.InData("current.cone"));
    }
    EXPECT_TRUE(std::filesystem::is_directory(f.InData("folder.cone")));
    EXPECT_EQ(ReadFileBytes(f.InData("file")), "old");
}

TEST(DefinitionFile, CloseSavesOnlyWhenAConeDimensionHoldsText)
{
    // Only the cone's top diameter, bottom diameter and height count as something worth saving on
    // close.
    const struct { const char* field; const char* text; bool saved; } rows[] = {
        {"ConeTopDiameter", "5", true},
        {"ConeBottomDiameter", "5", true},
        {"ConeHeight", "5", true},
        {"SideLength", "5", false},
        {"SquareWidth", "5", false},
    };
    for (const auto& r : rows) {
        AppFixture f;
        f.ws.Form.FindEdit(r.field)->text = r.text;
        CloseMainWindow(f.ws);
        EXPECT_EQ(std::filesystem::exists(f.InData("untitled.cone")), r.saved) << r.field;
        // The current file becomes untitled.cone even when nothing is written.
        EXPECT_EQ(f.ws.State.CurrentConeFile, f.InData("untitled.cone"));
        // The settings name the file only when it was really written.
        EXPECT_EQ(ReadFileBytes(f.InData("Frustik.ini")).find("ConeFile=" + f.InData("untitled.cone") + "\r\n") !=
                      std::string::npos,
                  r.saved);
    }
}

TEST(DefinitionFile, CommandsAskWithTheirTitlesAndHonourCancel)
{
    AppFixture f;
    f.ws.Form.ConeHeight.text = "4";
    // Each prompt takes the next name; the empty name stands for Cancel.
    f.ui.fileNames = {"", "cmd.cone"};
    MenuSaveDefinition(f.ws); // cancelled
    EXPECT_EQ(f.ws.Form.Caption, "Frustik by Ostrel Software");
    MenuSaveDefinition(f.ws);
    EXPECT_TRUE(std::filesystem::is_regular_file(f.InData("cmd.cone")));

    f.ws.Form.ConeHeight.text.clear();
    f.ui.fileNames = {f.InData("cmd.cone")};
    MenuLoadDefinition(f.ws);
    EXPECT_EQ(f.ws.Form.ConeHeight.text, "4");
    // Every prompt is recorded with its title, the cancelled one included.
    EXPECT_EQ(f.ui.dialogTitles,
              (std::vector<std::string>{"Save Cone File", "Save Cone File", "Load Cone File"}));
}

} // namespace
} // namespace frustik

namespace frustik {
namespace {

// The plate keys come after the 33 of the classic layout; a part without plate values
// writes none of them, and a cleared thickness is written back rather than left behind.
TEST(DefinitionFile, PlateKeysFollowTheClassicLayout)
{
    test::AppFixture a;
    FillEverything(a.ws);
    a.ws.Form.ConeThickness.text = "2*3";
    a.ws.Form.ConeThicknessRef.index = 0;
    a.ws.Form.SquareThickness.text = "4";
    a.ws.Form.SquareThicknessRef.index = 2;
    a.ws.Form.Material.index = 6;
    a.ws.Form.Density.text = "7,9";
    ASSERT_TRUE(SaveDefinition(a.ws, a.InData("thick.cone")));
    const std::string text = test::ReadFileBytes(a.InData("thick.cone"));
    // The plate test compares against the classic golden file so the older key order is held to as
    // well.
    const std::string classic = test::ReadFileBytes(test::DataPath("app/full-definition.cone"));
    // The classic keys in their order first (only PartName differs: it names this file).
    const auto tail = text.find("ConeThickness=");
    ASSERT_NE(tail, std::string::npos);
    // Everything before PartName must match the classic layout byte for byte.
    EXPECT_EQ(text.substr(0, text.find("PartName=")), classic.substr(0, classic.find("PartName=")));
    // From SheetWidth to the first plate key the text must equal the rest of the classic file, so
    // the plate keys are appended after the last classic key.
    EXPECT_EQ(text.substr(text.find("SheetWidth="), tail - text.find("SheetWidth=")),
              classic.substr(classic.find("SheetWidth=")));
    EXPECT_EQ(text.substr(tail), "ConeThickness=2*3\r\nConeThicknessRef=0\r\nSquareThickness=4\r\n"
                                 "SquareThicknessRef=2\r\nMaterial=6\r\nDensity=7,9\r\n");

    test::AppFixture b;
    ASSERT_TRUE(LoadDefinition(b.ws, a.InData("thick.cone")));
    EXPECT_EQ(b.ws.Form.ConeThickness.text, "2*3");
    EXPECT_EQ(b.ws.Form.ConeThicknessRef.index, 0);
    EXPECT_EQ(b.ws.Form.SquareThickness.text, "4");
    EXPECT_EQ(b.ws.Form.SquareThicknessRef.index, 2);
    EXPECT_EQ(b.ws.Form.Material.index, 6);
    // Density was saved as typed, "7,9", and reads back with the workspace's dot.
    EXPECT_EQ(b.ws.Form.Density.text, "7.9");

    // Cleared again: the keys stay, emptied, so the old thickness does not come back.
    b.ws.Form.ConeThickness.text.clear();
    // Emptied texts are still written, as empty keys, so a later load clears the field instead of
    // keeping an old value.
    b.ws.Form.SquareThickness.text.clear();
    b.ws.Form.ConeThicknessRef.index = 1;
    b.ws.Form.SquareThicknessRef.index = 1;
    b.ws.Form.Material.index = 0;
    b.ws.Form.Density.text.clear();
    ASSERT_TRUE(SaveDefinition(b.ws, a.InData("thick.cone")));
    test::AppFixture c;
    // Typed before the load to show that the file's empty key replaces it.
    c.ws.Form.ConeThickness.text = "9"; // whatever was typed before the load goes
    ASSERT_TRUE(LoadDefinition(c.ws, a.InData("thick.cone")));
    EXPECT_EQ(c.ws.Form.ConeThickness.text, "");
    EXPECT_EQ(c.ws.Form.ConeThicknessRef.index, 1);
    EXPECT_EQ(c.ws.Form.Material.index, 0);

    // An old file (its one plate key out of range) loads with no thickness; a part without
    // plate values saves none of the keys.
    test::WriteText(a.InData("old.cone"), "[VELDRA]\r\nTopDiameter=5\r\nBottomDiameter=10\r\n"
                                          "ConeHeight=8\r\nConeThicknessRef=7\r\n");
    // The old file's only plate key is ConeThicknessRef=7, outside the allowed choices.
    test::AppFixture d;
    d.ws.Form.ConeThickness.text = "3";
    ASSERT_TRUE(LoadDefinition(d.ws, a.InData("old.cone")));
    EXPECT_EQ(d.ws.Form.ConeThickness.text, "");
    EXPECT_EQ(d.ws.Form.ConeThicknessRef.index, 1); // out of range: the default
    // With no thickness loaded the mean top diameter stays hidden.
    EXPECT_FALSE(d.ws.Form.MeanTopDiameter.visible);
    test::AppFixture e;
    // A workspace with no plate values writes no key containing "Thickness" at all.
    ASSERT_TRUE(SaveDefinition(e.ws, e.InData("thin.cone")));
    EXPECT_EQ(test::ReadFileBytes(e.InData("thin.cone")).find("Thickness"), std::string::npos);
}

} // namespace
} // namespace frustik
