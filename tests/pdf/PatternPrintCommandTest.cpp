// SPDX-License-Identifier: GPL-3.0-or-later
// "Save Flat Pattern PDF" end to end: re-development, page count, file dialog, overwrite, open.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "TestSupport.h"
#include "app/Workspace.h"
#include "pdf/PatternPrint.h"
#include "pdf/PdfTestSupport.h"

namespace frustik {
namespace {

// A solved regular cone whose print pattern is a 90-degree sector of radii radius / 2 and
// radius; the extents are set to the sector's, as the drawing computes them.
struct SolvedCone {
    ScriptedUi ui;
    Workspace ws{ui};
    explicit SolvedCone(float radius = 10)
    {
        ws.Clock = test::FixedPdfTime;
        ws.Solution.LargeRadius = radius;
        ws.Solution.SmallRadius = radius / 2;
        ws.Solution.AngleA = 90;
        ws.State.CircleDivisions = 40;
        ws.State.PartName = "hood";
        auto& s = ws.CadDraw1.CadSettings;
        s.min_x = -radius * std::sqrt(0.5);
        s.max_x = radius * std::sqrt(0.5);
        s.min_y = radius / 2 * std::sqrt(0.5);
        s.max_y = radius;
        // The calculation that solved it drew its pattern too; the command prints only a
        // part that was drawn (the printout itself is developed again from the solution).
        s.current_layer = 1;
        ws.CadDraw1.MakeLine(s.min_x, s.min_y, 0, s.max_x, s.max_y, 0);
    }
};

TEST(PatternPrintCommand, WritesChecksAndOpensTheFile)
{
    test::TempDir dir;
    const std::string path = (dir / "hood.pdf").string();
    const struct {
        const char* name;
        bool exists;
        std::vector<Answer> answers;
        bool chooseFile;
        bool written;
    } rows[] = {
        {"new file", false, {}, true, true},
        {"overwrite: yes", true, {Answer::Yes}, true, true},
        {"overwrite: no", true, {Answer::No}, true, false},
        {"dialog cancelled", false, {}, false, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        std::filesystem::remove(path);
        if (r.exists)
            std::ofstream(path) << "old";
        SolvedCone c;
        c.ws.State.DataFolder = dir.Path().string() + "/";
        c.ui.answers = r.answers;
        if (r.chooseFile)
            c.ui.fileNames = {path};

        MenuPrintToPDFClick(c.ws);

        // The map page counts: two pattern pages and the map. What was saved is information.
        EXPECT_EQ(c.ws.Form.StatusLabel.text,
                  r.written ? "Saved hood.pdf \u2014 3 Letter Pages" : "3 Letter Pages");
        EXPECT_TRUE(c.ws.Form.StatusLabel.information);
        EXPECT_EQ(c.ui.dialogTitles, std::vector<std::string>{"Save Pattern PDF"});
        EXPECT_EQ(c.ws.State.PrintMode, 0);
        EXPECT_EQ(c.ws.State.CircleDivisions, 40);
        const bool asked = r.exists && r.chooseFile;
        ASSERT_EQ(c.ui.messages.size(), asked ? 1u : 0u);
        if (asked) {
            EXPECT_EQ(c.ui.messages[0].title, "Overwrite existing file?");
            EXPECT_EQ(c.ui.messages[0].type, MessageKind::QuestionYesNo);
        }
        const std::string bytes = test::ReadFileBytes(path);
        if (r.written) {
            EXPECT_TRUE(bytes.starts_with("%PDF-1.4\r\n"));
            EXPECT_EQ(test::PageContents(bytes).size(), 3u);
            EXPECT_EQ(c.ui.opened, std::vector<std::string>{path});
        } else {
            EXPECT_EQ(bytes, r.exists ? "old" : "");
            EXPECT_TRUE(c.ui.opened.empty());
        }
    }
}

TEST(PatternPrintCommand, TooManyPagesIsRefusedBeforeAnyDialog)
{
    SolvedCone c(200);
    c.ui.fileNames = {"/tmp/never.pdf"};
    MenuPrintToPDFClick(c.ws);
    EXPECT_EQ(c.ws.Form.StatusLabel.text, "Max 60 pages. - Printed Pattern Has Too Many Pages");
    EXPECT_FALSE(c.ws.Form.StatusLabel.information);
    EXPECT_TRUE(c.ui.dialogTitles.empty());
    EXPECT_EQ(c.ws.State.CircleDivisions, 40);
    EXPECT_EQ(c.ws.State.PrintMode, 0);

    SolvedCone again(200);
    EXPECT_FALSE(SaveFlatPatternPdf(again.ws, "/tmp/never.pdf"));
    EXPECT_FALSE(std::filesystem::exists("/tmp/never.pdf"));
}

// A cylinder is printed from the modified-cylinder developer, which draws its own bend and
// side-cut lines; each must reach the pages once, not stroked twice.
TEST(PatternPrintCommand, CylinderMarksArePrintedOnce)
{
    ScriptedUi ui;
    Workspace ws(ui);
    ws.Clock = test::FixedPdfTime;
    ws.Cone.TopDiameter = ws.Cone.BottomDiameter = 5;
    ws.Cone.Height = 6;
    ws.Solution.IsCylinder = 1;
    ws.State.CircleDivisions = 40;
    ws.Form.BendSpinBox.value = 6;
    ws.Form.SideCutsCheckBox.checked = true;
    ws.Form.TopCutWidthEdit.text = std::string("2");
    ws.Form.BottomCutWidthEdit.text = std::string("2");
    PageTileTable table;
    ASSERT_GT(PreparePatternPrint(ws, table), 0);
    int bends = 0, cuts = 0;
    for (const TElement& e : ws.CadDraw1.Elements) {
        bends += e.Etype == kLine && e.Layer == 4;
        cuts += e.Etype == kLine && e.Layer == 3;
    }
    EXPECT_EQ(bends, 6);
    EXPECT_EQ(cuts, 2);
}

TEST(PatternPrintCommand, SaveWithoutDialogForTheCommandLine)
{
    test::TempDir dir;
    const std::string path = (dir / "cli.pdf").string();
    std::ofstream(path) << "old";
    SolvedCone c;
    c.ws.Form.PDFCombo.index = 5; // A4
    ASSERT_TRUE(SaveFlatPatternPdf(c.ws, path));
    EXPECT_TRUE(c.ui.messages.empty());
    EXPECT_TRUE(c.ui.dialogTitles.empty());
    EXPECT_TRUE(c.ui.opened.empty());
    EXPECT_EQ(c.ws.Form.StatusLabel.text, "Saved cli.pdf \u2014 3 A4 Pages");

    const auto check = test::RunPdfCheck(path);
    FRUSTIK_REQUIRE_READER(check.available, "qpdf and poppler-utils");
    EXPECT_EQ(check.exitCode, 0) << check.json;
    EXPECT_EQ(test::JsonField(check.json, "pages"), "3");
    EXPECT_EQ(test::JsonField(check.json, "page_size_pt"), "[595.28,841.89]");
}

} // namespace
} // namespace frustik
