// The settings file and start-up with it.
#include <gtest/gtest.h>

#include <filesystem>
#include <tuple>

#include "AppTestSupport.h"
#include "app/DataFolder.h"
#include "app/DefinitionFile.h"
#include "app/Commands.h"
#include "app/Settings.h"

namespace frustik {
namespace {

using test::AppFixture;
using test::ReadFileBytes;
using test::TempDir;
using test::WriteText;

// On a first start with an empty data home, StartUp creates <XdgDataHome>/Ostrel/Frustik/ and
// fills the form with defaults. It shows no message. CloseMainWindow then writes Frustik.ini with
// \r\n line ends, as a newly made IniFile does, and with the keys in a fixed order.
TEST(Settings, FirstStartUsesDefaultsAndCloseWritesTheFile)
{
    TempDir home;
    ScriptedUi ui;
    Workspace ws(ui);
    AppEnvironment env;
    env.XdgDataHome = home.Path().string();
    StartUp(ws, env);

    // The folder string ends in a slash, so file names are appended to it directly.
    const std::string folder = home.Path().string() + "/Ostrel/Frustik/";
    EXPECT_EQ(ws.State.DataFolder, folder);
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_EQ(ws.Form.UnitsComboBox.index, 0);
    EXPECT_EQ(PdfSizeName(ws), "Letter");
    EXPECT_EQ(PdfLineThickness(ws), 1);
    EXPECT_FALSE(ShowBends(ws) || ShowSeam(ws) || ShowSideCut(ws) || LoadLastFile(ws));
    EXPECT_EQ(ws.Form.Caption, "Frustik by Ostrel Software");
    EXPECT_EQ(ws.State.CurrentConeFile, "");
    EXPECT_TRUE(ui.messages.empty());
    // The camera stands where a part of a few feet is in sight, not inside the origin.
    EXPECT_FLOAT_EQ(ws.Model3D.Camera.z, -30);
    EXPECT_FLOAT_EQ(ws.Model3D.Camera.pivotXAngle, -15);

    CloseMainWindow(ws);
    EXPECT_EQ(ReadFileBytes(folder + "Frustik.ini"),
              "[Frustik]\r\nUnits=0\r\nPDFSize=0\r\nLoadLastFile=0\r\nShowBends=0\r\nShowSeam=0\r\n"
              "ShowSideCut=0\r\nPDFLineThickness=1\r\nPDFPrintAids=15\r\nDxfStyle=0\r\n"); // nothing saved or opened: no ConeFile
    EXPECT_FALSE(std::filesystem::exists(folder + "untitled.cone")); // no cone dimension typed
}

// Each row writes one Frustik.ini and checks every setting ReadSettings derives from it. Units 9
// or -1 falls back to 0. PDFSize 15 or -1 falls back to 0, while 14 is kept. PDFLineThickness
// keeps 0 and 2, but 7 or "thin" give 1. A show flag is on for a nonzero number such as 5 and off
// for text like "yes". PDFPrintAids keeps 0 to 15 and otherwise stays 15. DxfStyle keeps 0 and 1.
TEST(Settings, ValuesAreReadWithTheirRules)
{
    const struct {
        const char* file;
        int units, pdf, thickness;
        bool bends, seam, sideCut;
        // Default member values let rows that omit print aids and DXF style expect 15 and 0.
        int aids = 15;
        int dxfStyle = 0;
    } rows[] = {
        {"Units=2\nPDFSize=5\nPDFLineThickness=0\nShowBends=1\n", 2, 5, 0, true, false, false},
        {"PDFLineThickness=2\nShowSeam=1\nShowSideCut=5\n", 0, 0, 2, false, true, true},
        {"PDFLineThickness=7\n", 0, 0, 1, false, false, false},
        {"PDFLineThickness=thin\nShowSeam=yes\n", 0, 0, 1, false, false, false},
        {"Units=9\nPDFSize=15\n", 0, 0, 1, false, false, false},
        {"Units=-1\nPDFSize=-1\n", 0, 0, 1, false, false, false},
        // "Fit pattern", added after the fixed sizes; the print aids one bit each.
        {"PDFSize=14\nPDFPrintAids=5\n", 0, 14, 1, false, false, false, 5},
        {"PDFPrintAids=0\n", 0, 0, 1, false, false, false, 0},
        {"PDFPrintAids=16\n", 0, 0, 1, false, false, false, 15},
        {"PDFPrintAids=-1\n", 0, 0, 1, false, false, false, 15},
        {"DxfStyle=1\n", 0, 0, 1, false, false, false, 15, 1},
        {"DxfStyle=2\n", 0, 0, 1, false, false, false, 15, 0}, // no such style: classic
    };
    for (const auto& r : rows) {
        AppFixture f;
        WriteText(f.InData("Frustik.ini"), std::string("[Frustik]\n") + r.file);
        ReadSettings(f.ws);
        EXPECT_EQ(f.ws.Form.UnitsComboBox.index, r.units) << r.file;
        EXPECT_EQ(f.ws.Form.PDFCombo.index, r.pdf) << r.file;
        EXPECT_EQ(PdfLineThickness(f.ws), r.thickness) << r.file;
        // Exactly one of the three thickness radio buttons ends up checked, whatever the file
        // says.
        EXPECT_EQ(f.ws.Form.LineThin.checked + f.ws.Form.LineMedium.checked + f.ws.Form.LineThick.checked, 1);
        EXPECT_EQ(ShowBends(f.ws), r.bends) << r.file;
        // ReadSettings sets each display band's visibility as well as its checkbox.
        EXPECT_EQ(f.ws.Form.BendDisplay.visible, r.bends) << r.file;
        EXPECT_EQ(ShowSeam(f.ws), r.seam) << r.file;
        EXPECT_EQ(f.ws.Form.SeamDisplay.visible, r.seam) << r.file;
        EXPECT_EQ(ShowSideCut(f.ws), r.sideCut) << r.file;
        EXPECT_EQ(f.ws.Form.SideCutDisplay.visible, r.sideCut) << r.file;
        EXPECT_EQ(PdfPrintAids(f.ws), r.aids) << r.file;
        EXPECT_EQ(f.ws.State.DxfStyle, r.dxfStyle) << r.file;
    }
}

// A ConeFile given as a bare name is looked up in the data folder. The file is loaded only when
// LoadLastFile is 1. Loading puts the name in the caption and the full path in CurrentConeFile.
// Updating is back at 0 afterwards, so later edits are not held back.
TEST(Settings, LastFileWithoutFolderIsLookedUpInDataFolder)
{
    const struct { const char* loadLast; bool loaded; } rows[] = {{"1", true}, {"0", false}};
    for (const auto& r : rows) {
        AppFixture f;
        WriteText(f.InData("part.cone"), "[VELDRA]\r\nTopDiameter=5\r\n");
        WriteText(f.InData("Frustik.ini"),
                  std::string("[Frustik]\nConeFile=part.cone\nLoadLastFile=") + r.loadLast + "\n");
        ReadSettings(f.ws);
        EXPECT_EQ(f.ws.Form.ConeTopDiameter.text, r.loaded ? "5" : "") << r.loadLast;
        EXPECT_EQ(f.ws.Form.Caption, r.loaded ? "Frustik [part.cone]" : "Frustik by Ostrel Software");
        EXPECT_EQ(f.ws.State.CurrentConeFile, r.loaded ? f.InData("part.cone") : "");
        EXPECT_EQ(f.ws.State.Updating, 0);
    }
}

// An empty ConeFile with LoadLastFile=1 is not an error. Nothing is loaded and no message is
// shown.
TEST(Settings, MissingLastFileLoadsNothing)
{
    AppFixture f;
    WriteText(f.InData("Frustik.ini"), "[Frustik]\nConeFile=\nLoadLastFile=1\n");
    ReadSettings(f.ws);
    EXPECT_EQ(f.ws.State.CurrentConeFile, "");
    EXPECT_TRUE(f.ui.messages.empty());
}

// "frustik FILE.cone": the named file is loaded instead of the last one, and a name that
// leads nowhere is reported rather than passed over.
TEST(Settings, FileNamedAtStartUpTakesTheLastFilesPlace)
{
    // An empty name falls back to last.cone (top diameter 4), and given.cone replaces it (7). A
    // missing file, notes.txt and the folder "." each give one "Can't Load File" message. In those
    // cases nothing is loaded, not even last.cone, and CurrentConeFile stays empty. notes.txt is
    // refused even though it holds a TopDiameter line.
    const struct {
        const char* given;   // file name in the data folder, "" for none
        const char* topDiameter;
        const char* messageTitle;
    } rows[] = {
        {"", "4", nullptr},
        {"given.cone", "7", nullptr},
        {"missing.cone", "", "Can't Load File"},
        {"notes.txt", "", "Can't Load File"},
        {".", "", "Can't Load File"},
    };
    for (const auto& r : rows) {
        TempDir home;
        AppEnvironment env;
        env.XdgDataHome = home.Path().string();
        const std::string folder = env.XdgDataHome + "/Ostrel/Frustik/";
        std::filesystem::create_directories(folder);
        WriteText(folder + "last.cone", "[VELDRA]\r\nTopDiameter=4\r\n");
        WriteText(folder + "given.cone", "[VELDRA]\r\nTopDiameter=7\r\n");
        WriteText(folder + "notes.txt", "TopDiameter=9\n");
        WriteText(folder + "Frustik.ini", "[Frustik]\nConeFile=last.cone\nLoadLastFile=1\n");

        ScriptedUi ui;
        Workspace ws(ui);
        // An empty string means no file was named on the command line.
        StartUp(ws, env, *r.given ? folder + r.given : std::string());
        EXPECT_EQ(ws.Form.ConeTopDiameter.text, r.topDiameter) << r.given;
        if (r.messageTitle) {
            ASSERT_EQ(ui.messages.size(), 1u) << r.given;
            EXPECT_EQ(ui.messages[0].title, r.messageTitle);
            // The message body names the full path that failed.
            EXPECT_NE(ui.messages[0].body.find(folder + r.given), std::string::npos);
            EXPECT_EQ(ws.State.CurrentConeFile, "") << r.given;
        } else {
            EXPECT_TRUE(ui.messages.empty()) << r.given;
        }
    }
}

// WriteSettings updates the keys through IniFile, so the unknown WindowX key and the [Recent]
// section stay where they were. The file's \n line ends are used for added keys. Units changes in
// place, and the keys from PDFSize on are inserted after it, before [Recent]. Writing also applies
// the form, making SideCutDisplay visible. When Frustik.ini is a folder, WriteSettings returns
// false and shows one "Can't Save File" message.
TEST(Settings, WritingKeepsOtherKeysAndReportsFailures)
{
    AppFixture f;
    WriteText(f.InData("Frustik.ini"), "[Frustik]\nWindowX=40\nUnits=1\n[Recent]\nA=b\n");
    ReadSettings(f.ws);
    f.ws.Form.UnitsComboBox.index = 2;
    f.ws.Form.SideCutsCheckBox.checked = true;
    ASSERT_TRUE(WriteSettings(f.ws));
    const auto text = ReadFileBytes(f.InData("Frustik.ini"));
    // rfind starting at position 0 can only match at the start, so this checks how the file
    // begins.
    EXPECT_EQ(text.rfind("[Frustik]\nWindowX=40\nUnits=2\nPDFSize=0\n", 0), 0u) << text;
    EXPECT_NE(text.find("ShowSideCut=1\nPDFLineThickness=1\nPDFPrintAids=15\nDxfStyle=0\n[Recent]\nA=b\n"), std::string::npos) << text;
    EXPECT_TRUE(f.ws.Form.SideCutDisplay.visible);

    AppFixture broken;
    std::filesystem::create_directory(broken.InData("Frustik.ini"));
    EXPECT_FALSE(WriteSettings(broken.ws));
    ASSERT_EQ(broken.ui.messages.size(), 1u);
    EXPECT_EQ(broken.ui.messages[0].title, "Can't Save File");
}

// With LoadLastFile=0, part.cone is not loaded, yet ConeFile still survives the close. The
// untitled name is never written into the settings.
TEST(Settings, TheLastFileIsTheOneSavedOrOpenedNotTheUntitledName)
{
    AppFixture f;
    WriteText(f.InData("part.cone"), "[VELDRA]\r\nTopDiameter=5\r\n");
    WriteText(f.InData("Frustik.ini"), "[Frustik]\nConeFile=" + f.InData("part.cone") +
                                           "\nLoadLastFile=0\n");
    // A session that opens nothing and is closed with Load Last File ticked keeps the file.
    ReadSettings(f.ws);
    f.ws.Form.LoadLastFileCheckBox.checked = true;
    CloseMainWindow(f.ws);
    const auto text = ReadFileBytes(f.InData("Frustik.ini"));
    EXPECT_NE(text.find("ConeFile=" + f.InData("part.cone")), std::string::npos) << text;
    EXPECT_EQ(text.find("untitled"), std::string::npos) << text;

    // The next start loads it.
    AppFixture g;
    // Sharing the data folder lets a second workspace read what the first one wrote, as a second
    // start would.
    g.ws.State.DataFolder = f.ws.State.DataFolder;
    ReadSettings(g.ws);
    EXPECT_EQ(g.ws.Form.ConeTopDiameter.text, "5");
    // Loading the last file puts its path at the front of RecentFiles.
    EXPECT_EQ(g.ws.State.RecentFiles.front(), f.InData("part.cone"));
}

// Each save moves its path to the front and drops an earlier copy, and the list keeps eight. After
// p0 to p9 the list is p9 down to p2, with p0 and p1 gone. Saving p5 again gives p5, p9, p8, p7,
// p6, p4, p3, p2.
TEST(Settings, RecentFilesNewestFirstWithoutRepeatsAndAtMostEight)
{
    AppFixture f;
    f.ws.Form.ConeTopDiameter.text = "5";
    for (int i = 0; i < 10; ++i)
        ASSERT_TRUE(SaveDefinition(f.ws, f.InData("p" + std::to_string(i) + ".cone")));
    ASSERT_TRUE(SaveDefinition(f.ws, f.InData("p5.cone")));
    const auto& r = f.ws.State.RecentFiles;
    ASSERT_EQ(r.size(), 8u);
    EXPECT_EQ(r[0], f.InData("p5.cone"));
    EXPECT_EQ(r[1], f.InData("p9.cone"));
    EXPECT_EQ(r[5], f.InData("p4.cone"));
    EXPECT_EQ(r[7], f.InData("p2.cone"));
    ASSERT_TRUE(WriteSettings(f.ws));

    AppFixture g;
    g.ws.State.DataFolder = f.ws.State.DataFolder;
    ReadSettings(g.ws);
    // The list survives the write and read in the same order.
    EXPECT_EQ(g.ws.State.RecentFiles, r);
    // A file that is gone leaves the list when chosen, with a message.
    std::filesystem::remove(f.InData("p9.cone"));
    // Index 1 is p9, already deleted. Choosing it shows one message and shortens the list to
    // seven.
    LoadRecentFile(g.ws, 1);
    ASSERT_EQ(g.ui.messages.size(), 1u);
    EXPECT_EQ(g.ws.State.RecentFiles.size(), 7u);
    LoadRecentFile(g.ws, 1); // now p8
    EXPECT_EQ(g.ws.State.CurrentConeFile, f.InData("p8.cone"));
    EXPECT_EQ(g.ws.State.RecentFiles.front(), f.InData("p8.cone"));
}

// TakeSettings copies the settings before the changes. RestoreSettings puts back units, PDF size,
// line thickness, the flags, print aids and chord tolerance. The second half checks that the
// window's position, size and splitter survive WriteSettings and ReadSettings.
TEST(Settings, CancelPutsEverySettingBackAndWindowPlacementIsKept)
{
    AppFixture f;
    const SettingsSnapshot before = TakeSettings(f.ws);
    FormState& s = f.ws.Form;
    s.UnitsComboBox.index = 2;
    s.PDFCombo.index = 3;
    s.LineThick.checked = true;
    s.LineMedium.checked = false;
    s.LoadLastFileCheckBox.checked = s.BendLinesCheckBox.checked = true;
    s.SeamLineCheckBox.checked = s.SideCutsCheckBox.checked = true;
    // Zero clears every print aid; restoring brings back kAllPrintAids.
    SetPdfPrintAids(f.ws, 0);
    s.ChordTolerance.text = "0.5";
    RestoreSettings(f.ws, before);
    EXPECT_EQ(s.UnitsComboBox.index, 0);
    EXPECT_EQ(s.PDFCombo.index, 0);
    EXPECT_EQ(PdfLineThickness(f.ws), 1);
    EXPECT_FALSE(LoadLastFile(f.ws) || ShowBends(f.ws) || ShowSeam(f.ws) || ShowSideCut(f.ws));
    EXPECT_EQ(PdfPrintAids(f.ws), kAllPrintAids);
    EXPECT_EQ(s.ChordTolerance.text, "");

    f.ws.State.Window = {30, 40, 1000, 700, 380};
    ASSERT_TRUE(WriteSettings(f.ws));
    AppFixture g;
    g.ws.State.DataFolder = f.ws.State.DataFolder;
    ReadSettings(g.ws);
    const WindowPlacement& w = g.ws.State.Window;
    EXPECT_EQ(std::tie(w.left, w.top, w.width, w.height, w.splitter),
              std::make_tuple(30, 40, 1000, 700, 380));
}

// XdgDataHome is used only when it is an absolute path, and its trailing slash is not doubled.
// Otherwise Home plus "/.local/share" is used, again without doubling a slash. With neither set,
// the result is an empty string.
TEST(DataFolder, ComesFromTheEnvironment)
{
    const struct { const char* xdg; const char* home; const char* folder; } rows[] = {
        {"/data", "/home/u", "/data/Ostrel/Frustik/"},
        {"/data/", "/home/u", "/data/Ostrel/Frustik/"},
        {"", "/home/u", "/home/u/.local/share/Ostrel/Frustik/"},
        {"relative/path", "/home/u/", "/home/u/.local/share/Ostrel/Frustik/"},
        {"", "", ""},
    };
    for (const auto& r : rows) {
        AppEnvironment env;
        env.XdgDataHome = r.xdg;
        env.Home = r.home;
        EXPECT_EQ(DetermineDataFolder(env), r.folder) << r.xdg << " " << r.home;
    }
}

// A file where the data folder should be makes PrepareDataFolder use TempFolder +
// "/Ostrel-Frustik/" instead. It creates that folder and puts the failed path into Problem.
// StartUp shows Problem as one "Data Folder" message and takes the decimal separator from the
// environment.
TEST(DataFolder, UnusableFolderFallsBackToTempAndSaysSo)
{
    TempDir dir;
    WriteText((dir / "file").string(), "x");
    AppEnvironment env;
    env.XdgDataHome = (dir / "file").string(); // a file where a folder should be
    env.TempFolder = dir.Path().string();
    env.DecimalSeparator = ',';

    const auto choice = PrepareDataFolder(env);
    EXPECT_EQ(choice.Folder, dir.Path().string() + "/Ostrel-Frustik/");
    EXPECT_TRUE(std::filesystem::is_directory(choice.Folder));
    EXPECT_NE(choice.Problem.find(env.XdgDataHome), std::string::npos);

    ScriptedUi ui;
    Workspace ws(ui);
    StartUp(ws, env);
    EXPECT_EQ(ws.State.DataFolder, choice.Folder);
    EXPECT_EQ(ws.State.DecimalSeparator, ',');
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Data Folder");
}

} // namespace
} // namespace frustik

namespace frustik {
namespace {

// The chord tolerance is kept once set, and a cleared one is written back empty.
TEST(Settings, ChordToleranceIsKeptOnceSet)
{
    test::AppFixture a;
    a.ws.Form.ChordTolerance.text = "0.05";
    ASSERT_TRUE(WriteSettings(a.ws));
    // SettingsFilePath gives the file WriteSettings just wrote. That file was new, so its lines
    // end in \r\n.
    const std::string path = SettingsFilePath(a.ws);
    EXPECT_NE(test::ReadFileBytes(path).find("\r\nChordTolerance=0.05\r\n"), std::string::npos);

    ScriptedUi ui;
    Workspace b(ui);
    b.State.DataFolder = a.ws.State.DataFolder;
    ReadSettings(b, false);
    EXPECT_EQ(b.Form.ChordTolerance.text, "0.05");
    // A cleared tolerance is still written, as an empty value rather than a dropped key.
    b.Form.ChordTolerance.text.clear();
    ASSERT_TRUE(WriteSettings(b));
    EXPECT_NE(test::ReadFileBytes(path).find("\r\nChordTolerance=\r\n"), std::string::npos);
}

} // namespace
} // namespace frustik
