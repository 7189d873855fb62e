// SPDX-License-Identifier: GPL-3.0-or-later
// The data sheet's page: which texts stand where for each kind of part, and the pictures.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>

#include "TestSupport.h"
#include "app/Driver.h"
#include "app/Workspace.h"
#include "pattern/ModifiedDevelopers.h"
#include "pattern/TrueLengthTable.h"
#include "support/RecordingCanvas.h"
#include "pdf/DataSheet.h"

namespace frustik {
namespace {

// The recorded first page read back as texts by (column, row), and the ruled lines' heights;
// every text of every page in order with its page and row.
struct Page {
    // One printed text with the page it fell on (counting from 1) and its row on that page.
    struct Line {
        int page;
        int row;
        std::string text;
    };
    // Only page 1 fills this map; two texts at the same column and row keep the later one.
    std::map<std::pair<int, int>, std::string> texts;
    std::vector<Line> lines;
    int pages = 1;
    // Heights, in rows, of the horizontal rules that span the text area; every other line counts
    // as a picture line.
    std::vector<float> rules;
    std::string title;
    // The number of begindoc calls; the title is taken only while it is still 0.
    int docs = 0;
    int pictureLines = 0;
    bool thinStroke = false;

    explicit Page(const RecordingCanvas& rec)
    {
        const float W = rec.PageWidth();
        // Row height in page units: for W = 5760, W / 8 / 72 * 10 = 100 and lh = 150.
        const float lh = 1.5f * (W / 8 / 72 * 10);
        for (const std::string& call : rec.Calls) {
            std::istringstream in(call);
            std::string word;
            in >> word;
            if (word == "text") {
                float l, t, r, b;
                in >> l >> t >> r >> b;
                std::string text;
                std::getline(in >> std::ws, text);
                // Columns start at the margin W / 20 and are W / 3 wide, 1-based: for W = 600 a
                // text at l = 230 gives (230 − 30) / 200 + 1 = 2.
                const float col = (l - W / 20) / (W / 3) + 1;
                const float row = t / lh;
                // Texts must sit exactly on the column and row grid; a fractional position fails
                // here rather than being rounded away.
                EXPECT_NEAR(col, std::round(col), 1e-3) << text;
                EXPECT_NEAR(row, std::round(row), 1e-3) << text;
                EXPECT_GT(r - l, 0) << text;
                EXPECT_LE(b, rec.PageHeight()) << text;
                lines.push_back({pages, static_cast<int>(std::lround(row)), text});
                if (pages == 1)
                    texts[{static_cast<int>(std::lround(col)), static_cast<int>(std::lround(row))}] = text;
            } else if (word == "line") {
                float x1, y1, x2, y2;
                in >> x1 >> y1 >> x2 >> y2;
                // A rule runs horizontally from the left margin W / 20 to W − W / 5; a line with
                // any other ends goes to pictureLines.
                if (y1 == y2 && std::fabs(x1 - W / 20) < 0.01f && std::fabs(x2 - (W - W / 5)) < 0.01f)
                    rules.push_back(y1 / lh);
                else
                    ++pictureLines;
            } else if (word == "title" && docs == 0) {
                std::getline(in >> std::ws, title);
            } else if (word == "begindoc") {
                ++docs;
            } else if (word == "newpage") {
                ++pages;
            } else if (word == "stroke") {
                std::string colour;
                float width;
                in >> colour >> width;
                // Set once any stroke has the width W / 8 × 0.01, and stays set.
                thinStroke = thinStroke || std::fabs(width - W / 8 * 0.01f) < 1e-3f;
            }
        }
    }

    std::string At(int column, int row) const
    {
        const auto it = texts.find({column, row});
        return it == texts.end() ? "<none>" : it->second;
    }
    // The row of the first text that starts with the prefix, or -1.
    int RowOf(const std::string& prefix) const
    {
        // The map is ordered by column first, then row, so the first match is in the lowest
        // column; with equal columns, the lowest row.
        for (const auto& [pos, text] : texts)
            if (text.rfind(prefix, 0) == 0)
                return pos.second;
        return -1;
    }
};

// ws is built from ui, so ui must stay declared before it.
struct Part {
    ScriptedUi ui;
    Workspace ws{ui};
    RecordingCanvas rec;

    Page Print()
    {
        // This path becomes the title's suffix and the "File Name:" text.
        ws.State.CurrentConeFile = "/parts/hood.cone";
        // Clearing the canvas makes the returned Page read only this print's calls.
        rec.Reset();
        PrintDataSheet(ws, rec, "2024-03-05", 1);
        return Page(rec);
    }
};

// A cone of top 5, bottom 10 and height 8 on a 48 x 96 sheet; Calculate's result is not checked,
// so callers check the page instead.
void RegularCone(Workspace& ws, int segments)
{
    ws.Form.ConeTopDiameter.text = "5";
    ws.Form.ConeBottomDiameter.text = "10";
    ws.Form.ConeHeight.text = "8";
    ws.Form.NumSegments.value = segments;
    ws.Form.SheetWidth.text = "48";
    ws.Form.SheetHeight.text = "96";
    Calculate(ws);
}

// A 90-degree elbow in 4 pieces gives 6 half gores of 15 degrees; the throat 2 × (15 − 5) × tan
// 15° = 5.359 and Width X π × 10 = 31.4159 follow from the inputs.
TEST(DataSheet, SegmentedElbowPrintsItsInputsResultsAndPatterns)
{
    Part p;
    FormState& f = p.ws.Form;
    f.TabControl2.index = kPipeTabIndex;
    f.ElbowDiameter.text = "10";
    f.ElbowRadius.text = "15";
    f.ElbowAngle.text = "90";
    f.ElbowPieces.text = "4";
    f.SheetWidth.text = "48";
    f.SheetHeight.text = "96";
    ASSERT_EQ(Calculate(p.ws), 0);
    const Page page = p.Print();
    EXPECT_EQ(page.title, "Elbow-/parts/hood.cone");
    EXPECT_EQ(page.At(2, 1), "Segmented Elbow Dimensions:");
    EXPECT_EQ(page.At(1, 2), "Pipe Diameter: 10 in");
    EXPECT_EQ(page.At(1, 3), "Pieces: 4");
    EXPECT_EQ(page.At(1, 6), "Gore Angle: 15 deg");
    EXPECT_EQ(page.At(2, 6), "Throat Length: 5.359 in");
    EXPECT_EQ(page.At(1, 7), "Seam: Throat");
    EXPECT_EQ(page.At(1, 8), "Width X: 31.4159");
    // The two patterns are drawn; the cone's sheet line is not printed for an elbow.
    EXPECT_GT(page.pictureLines, 100);
    EXPECT_EQ(page.RowOf("Sheet:"), -1);
    EXPECT_EQ(p.rec.Calls.back(), "enddoc");
}

TEST(DataSheet, RegularConePrintsItsFlatPatternResultsAndTheSheet)
{
    struct Row {
        const char* name;
        int segments;
        std::string shape;
    };
    // One segment prints "Full Cone"; three segments print "1/3 Cone" in the same cell.
    for (const Row& r : {Row{"one piece", 1, "Full Cone"}, Row{"three pieces", 3, "1/3 Cone"}}) {
        SCOPED_TRACE(r.name);
        Part p;
        RegularCone(p.ws, r.segments);
        const Page page = p.Print();
        const FormState& f = p.ws.Form;
        EXPECT_EQ(page.title, "Cone-/parts/hood.cone");
        EXPECT_EQ(page.docs, 1);
        EXPECT_EQ(p.rec.Calls.back(), "enddoc");
        EXPECT_EQ(page.At(1, 1), "Date: 2024-03-05");
        EXPECT_EQ(page.At(2, 1), "Cone Dimensions:");
        EXPECT_EQ(page.At(1, 2), "Bottom Diameter: 10 in");
        EXPECT_EQ(page.At(2, 2), "Top Diameter: 5 in");
        EXPECT_EQ(page.At(3, 2), "Cone Height: 8 in");
        // The expected texts are built from the form's result fields, so the test follows the
        // calculation's own rounding.
        EXPECT_EQ(page.At(1, 3), "Side Angle: " + f.SideAngle.text + " deg");
        EXPECT_EQ(page.At(2, 3), "Side Length: " + f.SideLength.text + " in");
        EXPECT_EQ(page.At(3, 3), r.shape);
        EXPECT_EQ(page.At(2, 5), "Flat Pattern:");
        EXPECT_EQ(page.At(1, 6), "File Name: /parts/hood.cone");
        // Guards against an unsolved cone, whose AngleA field would read "---" and still match its
        // own text.
        EXPECT_NE(f.AngleA.text, "---");
        EXPECT_EQ(page.At(1, 7), "Angle A: " + f.AngleA.text + " deg");
        EXPECT_EQ(page.At(2, 7), "Large Radius: " + f.LargeRadius.text + " in");
        EXPECT_EQ(page.At(3, 7), "Small Radius: " + f.SmallRadius.text + " in");
        EXPECT_EQ(page.At(1, 8), "Inner Cord: " + f.InnerCord.text + " in");
        EXPECT_EQ(page.At(2, 8), "Width X: " + f.WidthX.text + " in");
        EXPECT_EQ(page.At(3, 8), "Height Y: " + f.HeightY.text + " in");
        // A regular cone has one rule, under row 1's headings.
        EXPECT_EQ(page.rules, std::vector<float>{2});
        // Nothing typed for overlap or clearance: those lines are left out.
        EXPECT_EQ(page.At(3, 9), "<none>");
        EXPECT_EQ(page.At(3, 10), "<none>");
        // The sheet line sits 14 rows below the top of the flat-pattern picture (row 9).
        EXPECT_EQ(page.At(1, 23), "Sheet:48 X 96 in = " + std::to_string(p.ws.Solution.NestCount1) +
                                      " pcs.   96 X 48 in = " +
                                      std::to_string(p.ws.Solution.NestCount2) + " pcs.");
        EXPECT_GT(page.pictureLines, 0);
        EXPECT_TRUE(page.thinStroke);
    }
}

// A top shift and a top angle make the cone a modified one: the shape cell shows the units, a
// second rule appears at row 4, and the file name moves up to row 5.
TEST(DataSheet, ModifiedConeShowsItsModifiersAndNeverTheSheet)
{
    Part p;
    p.ws.Form.ConeTopXShift.text = "1.5";
    p.ws.Form.ConeTopAngle.text = "10";
    RegularCone(p.ws, 1);
    const Page page = p.Print();
    EXPECT_EQ(page.At(3, 3), "Units: Inches");
    EXPECT_EQ(page.rules, (std::vector<float>{2, 4}));
    EXPECT_EQ(page.At(1, 5), "File Name: /parts/hood.cone");
    EXPECT_EQ(page.At(1, 6), "Top Shift: 1.5 in");
    EXPECT_EQ(page.At(2, 7), "Top Angle: 10 deg");
    EXPECT_EQ(page.At(3, 7), "Bottom Angle: "); // nothing typed, no unit
    EXPECT_EQ(page.At(2, 8), "Seam Angle: 0 deg");
    // No "Flat Pattern:" heading is printed for a modified cone.
    EXPECT_EQ(page.At(2, 5), "<none>");
    EXPECT_EQ(page.RowOf("Sheet:"), -1);
    EXPECT_GT(page.pictureLines, 0);
}

TEST(DataSheet, SquareToRoundPrintsItsOwnTopAngle)
{
    Part p;
    p.ws.Form.ConeTopAngle.text = "5"; // the cone tab's value must not leak onto the sheet
    p.ws.Form.TabControl2.index = 1;
    p.ws.Form.SquareWidth.text = "20";
    p.ws.Form.SquareLength.text = "16";
    p.ws.Form.SquareHeight.text = "12";
    p.ws.Form.SquareTopDiameter.text = "10";
    p.ws.Form.SquareTopAngle.text = "15";
    Calculate(p.ws);
    const Page page = p.Print();
    EXPECT_EQ(page.title, "Square-/parts/hood.cone");
    EXPECT_EQ(page.At(2, 1), "Square to Round Dimensions:");
    EXPECT_EQ(page.At(1, 2), "Square Width: 20 in");
    EXPECT_EQ(page.At(2, 2), "Top Diameter: 10 in");
    EXPECT_EQ(page.At(3, 2), "Height: 12 in");
    EXPECT_EQ(page.At(1, 3), "Square Length: 16 in");
    EXPECT_EQ(page.At(3, 3), "Units: Inches");
    EXPECT_EQ(page.At(2, 7), "Top Angle: 15 deg");
    EXPECT_EQ(page.At(1, 8), "Number of Corner Bends: 4");
    EXPECT_GT(page.pictureLines, 0);
}

// Each case types one optional value and checks where its text lands and how far the sheet line
// moves down.
TEST(DataSheet, OptionalRowsAndWhereThePicturesMove)
{
    struct Row {
        const char* name;
        const char* overlap;
        const char* xClear;
        const char* yClear;
        const char* topCut;
        const char* topArc;
        std::string overlapText;
        std::string clearanceText;
        int sheetRow; // follows the picture down past the side-cut rows
    };
    // Side-cut widths push the sheet line down one row and side-cut arcs push it down two, from 23
    // to 24 and 25.
    const Row rows[] = {
        {"overlap only", "0.5", "", "", "", "", "Edge Overlap: 0.5 in", "<none>", 23},
        {"x clearance only", "", "1", "", "", "", "<none>", "X,Y Clearence: 1 in, ", 23},
        {"y clearance only", "", "", "2", "", "", "<none>", "X,Y Clearence: , 2 in", 23},
        {"side-cut widths", "", "", "", "1", "", "<none>", "<none>", 24},
        {"side-cut arcs", "", "", "", "", "1", "<none>", "<none>", 25},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Part p;
        FormState& f = p.ws.Form;
        f.Overlap.text = r.overlap;
        f.XClearenceEdit.text = r.xClear;
        f.YClearenceEdit.text = r.yClear;
        // Side cuts are switched on when either a width or an arc length is typed; top and bottom
        // get the same value.
        const bool cuts = *r.topCut || *r.topArc;
        f.SideCutsCheckBox.checked = cuts;
        f.TopCutWidthEdit.text = r.topCut;
        f.BottomCutWidthEdit.text = r.topCut;
        f.TopArcLengthEdit.text = r.topArc;
        f.BottomArcLengthEdit.text = r.topArc;
        RegularCone(p.ws, 1);
        const Page page = p.Print();
        EXPECT_EQ(page.At(3, 9), r.overlapText);
        EXPECT_EQ(page.At(3, 10), r.clearanceText);
        EXPECT_EQ(page.RowOf("Sheet:"), r.sheetRow);
        // The side-cut texts take rows 9 and 10 only when side cuts are on, which is why the
        // pictures move below them.
        EXPECT_EQ(page.RowOf("Top Cut Width: "), cuts ? 9 : -1);
        EXPECT_EQ(page.RowOf("Top Arc Length: "), *r.topArc ? 10 : -1);
    }
}

// The texts after the table's heading, page by page, with the headings left out.
std::vector<Page::Line> TableRows(const Page& page, const std::string& heading)
{
    std::vector<Page::Line> rows;
    bool inTable = false;
    for (const Page::Line& l : page.lines) {
        if (l.text.rfind(heading, 0) == 0)
            inTable = true;
        else if (inTable)
            rows.push_back(l);
    }
    return rows;
}

TEST(DataSheet, SquareToRoundTrueLengthsGoOnOverFurtherPages)
{
    struct Row {
        const char* bends;
        int pages;
    };
    // Four bends per corner fit on one page; ten need a second page.
    for (const Row& r : {Row{"4", 1}, Row{"10", 2}}) {
        SCOPED_TRACE(r.bends);
        Part p;
        test::TypeSquareToRound(p.ws, r.bends);
        ASSERT_EQ(Calculate(p.ws), 0);
        // The element count before printing lets the test show that printing leaves the drawing
        // untouched.
        const int32_t drawn = p.ws.CadDraw1.Elements.Count();
        const Page page = p.Print();
        EXPECT_EQ(p.ws.CadDraw1.Elements.Count(), drawn); // the picture is the calculated one
        EXPECT_EQ(page.pages, r.pages);
        EXPECT_EQ(p.rec.Count("newpage"), r.pages - 1);
        EXPECT_EQ(p.rec.Calls.back(), "enddoc");

        // The expected table is rebuilt here from a fresh development of the same workspace.
        SquarePatternTrace trace;
        ASSERT_EQ(DevelopSquareToRound(p.ws, &trace), 0);
        const auto want = SquareToRoundTrueLengths(p.ws, trace);
        ASSERT_GE(want.size(), 16u);
        const auto rows = TableRows(page, "Square to round true lengths, in drawing order (Inches)");
        ASSERT_EQ(rows.size(), want.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            // Each printed row must start with the line number, corner, top point and "true
            // length=" in the table's order.
            const std::string prefix = "(" + std::to_string(want[i].line) + ") corner " +
                                       std::to_string(want[i].corner) + ", top point " +
                                       std::to_string(want[i].topPoint) + ", true length=";
            EXPECT_EQ(rows[i].text.rfind(prefix, 0), 0u) << rows[i].text;
            EXPECT_NE(rows[i].text.find(", top chord="), std::string::npos) << rows[i].text;
            // A further page starts again at the top, below its repeated heading.
            if (i > 0 && rows[i].page != rows[i - 1].page) {
                EXPECT_EQ(rows[i].page, rows[i - 1].page + 1);
                // Row 2 is the first row below the heading on each further page.
                EXPECT_EQ(rows[i].row, 2);
            } else if (i > 0) {
                // On the same page rows follow one another with no gaps.
                EXPECT_EQ(rows[i].row, rows[i - 1].row + 1);
            }
        }
        // The first page's texts and pictures are those of a sheet without the table.
        EXPECT_EQ(page.At(2, 1), "Square to Round Dimensions:");
        EXPECT_EQ(page.At(1, 8), "Number of Corner Bends: " + std::string(r.bends));
    }
}

TEST(DataSheet, TableOnAPageWithoutRoomStillEnds)
{
    // Page sizes with zero area, NaN, a single point and a one-unit height; each print must still
    // end with enddoc.
    for (const TPointF size : {TPointF{0, 0}, TPointF{NAN, NAN}, TPointF{1, 1}, TPointF{2480, 1}}) {
        SCOPED_TRACE(size.x);
        Part p;
        test::TypeSquareToRound(p.ws, "10");
        ASSERT_EQ(Calculate(p.ws), 0);
        p.rec.PageSize = size;
        PrintDataSheet(p.ws, p.rec, "2024-03-05", 1);
        EXPECT_EQ(p.rec.Calls.back(), "enddoc");
        EXPECT_LE(p.rec.Count("newpage"), 40); // one row a page at the very least
    }
}

// Top 5 under bottom 10 gives a modified cone; top 10 gives a cylinder whose top is shifted, and
// each kind starts its rows differently.
TEST(DataSheet, ModifiedPartsListEachGeneratorsTrueLengthBesideItsOrdinates)
{
    struct Row {
        const char* name;
        const char* top;
        const char* prefix; // of generator 0's row
    };
    const Row rows[] = {
        {"modified cone", "5", "(0) angle=0.00 deg, top dist="},
        {"oblique cylinder", "10", "(0) X="},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Part p;
        p.ws.Form.ConeTopDiameter.text = r.top;
        p.ws.Form.ConeBottomDiameter.text = "10";
        p.ws.Form.ConeHeight.text = "8";
        p.ws.Form.ConeTopXShift.text = "1.5";
        ASSERT_EQ(Calculate(p.ws), 0);
        const Page page = p.Print();
        const auto lines = TableRows(page, "Generators: ordinates and true lengths (Inches)");
        // The generator table has one row per circle division, numbered from 0.
        const int n = p.ws.State.CircleDivisions;
        ASSERT_EQ(static_cast<int>(lines.size()), n);
        EXPECT_EQ(lines[0].text.rfind(r.prefix, 0), 0u) << lines[0].text;
        for (int k = 0; k < n; ++k)
            EXPECT_EQ(lines[static_cast<size_t>(k)].text.rfind("(" + std::to_string(k) + ") ", 0), 0u);
        EXPECT_NE(lines.back().text.find(", true length="), std::string::npos);
        EXPECT_EQ(page.At(1, 6), "Top Shift: 1.5 in");
    }
}

// A regular cone and an elbow must print no further page and no "true length" text.
TEST(DataSheet, PartsWithoutATableKeepOnePage)
{
    Part cone;
    RegularCone(cone.ws, 1);
    cone.Print();
    Part elbow;
    elbow.ws.Form.TabControl2.index = kPipeTabIndex;
    elbow.ws.Form.ElbowDiameter.text = "10";
    elbow.ws.Form.ElbowRadius.text = "15";
    elbow.ws.Form.ElbowAngle.text = "90";
    elbow.ws.Form.ElbowPieces.text = "4";
    ASSERT_EQ(Calculate(elbow.ws), 0);
    elbow.Print();
    for (const RecordingCanvas* rec : {&cone.rec, &elbow.rec}) {
        EXPECT_EQ(rec->Count("newpage"), 0);
        EXPECT_EQ(rec->Text().find("true length"), std::string::npos);
    }
}

// Printing with no input must still give one finished document, shown as a full cone with no sheet
// line.
TEST(DataSheet, EmptyFormStillPrintsOneWholePage)
{
    Part p;
    const Page page = p.Print();
    EXPECT_EQ(page.docs, 1);
    EXPECT_EQ(p.rec.Calls.back(), "enddoc");
    EXPECT_EQ(page.At(3, 3), "Full Cone");
    EXPECT_EQ(page.RowOf("Sheet:"), -1);
}

} // namespace
} // namespace frustik
