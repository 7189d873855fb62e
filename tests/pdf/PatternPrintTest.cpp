// SPDX-License-Identifier: GPL-3.0-or-later
// The full-size printout: page sizes, tiles, which tiles become pages, page drawing, 1:1 scale.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <regex>
#include <sstream>

#include <fmt/format.h>

#include "TestSupport.h"
#include "app/Settings.h"
#include "app/Workspace.h"
#include "pdf/PatternPrint.h"
#include "pdf/PdfTestSupport.h"
#include "pdf/PdfWriter.h"

namespace frustik {
namespace {

constexpr TAlphaColor kWhite = 0xFFFFFFFFu;
constexpr TAlphaColor kGray = 0xFF808080u;

// Sets the current layer before MakeLine and the element's layer after, then applies the colour to
// the element at the returned index.
void AddLine(TCadDraw& d, double x1, double y1, double x2, double y2, int layer = 1,
             TAlphaColor colour = kWhite)
{
    d.CadSettings.current_layer = layer;
    const int i = d.MakeLine(x1, y1, 0, x2, y2, 0);
    d.Elements[i].LineColor = colour;
    d.Elements[i].Layer = layer;
}

// Extents of the lines only, as the drawing's own extents ignore the tile rectangles.
void SetLineExtents(TCadDraw& d)
{
    // Starts at ±1e300 so the first end point replaces each bound; with no lines, min stays above
    // max.
    auto& s = d.CadSettings;
    s.min_x = s.min_y = 1e300;
    s.max_x = s.max_y = -1e300;
    for (const auto& e : d.Elements) {
        if (e.Etype != kLine)
            continue;
        // Coord 1 and 2 and Coord 4 and 5 hold the x and y of the two end points, so both ends are
        // taken into the extents.
        for (int p : {1, 4}) {
            s.min_x = std::min(s.min_x, e.Coord[p]);
            s.max_x = std::max(s.max_x, e.Coord[p]);
            s.min_y = std::min(s.min_y, e.Coord[p + 1]);
            s.max_y = std::max(s.max_y, e.Coord[p + 1]);
        }
    }
}

// A closed outline w x h made of short chords, as the print developers leave a pattern.
void AddOutline(TCadDraw& d, double x0, double y0, double w, double h, int steps = 20)
{
    // The fifth point repeats the first so that side 3 closes the loop; with 20 steps an outline
    // has 80 lines.
    const double pts[5][2] = {{x0, y0}, {x0 + w, y0}, {x0 + w, y0 + h}, {x0, y0 + h}, {x0, y0}};
    for (int side = 0; side < 4; ++side)
        for (int k = 0; k < steps; ++k) {
            const double a = double(k) / steps, b = double(k + 1) / steps;
            AddLine(d, pts[side][0] + a * (pts[side + 1][0] - pts[side][0]),
                    pts[side][1] + a * (pts[side + 1][1] - pts[side][1]),
                    pts[side][0] + b * (pts[side + 1][0] - pts[side][0]),
                    pts[side][1] + b * (pts[side + 1][1] - pts[side][1]));
        }
}

struct Fixture {
    ScriptedUi ui;
    Workspace ws{ui};
    // A fixed clock keeps the written PDF bytes the same from run to run, which the golden
    // comparison needs.
    Fixture(int sizeIndex = 0) { ws.Form.PDFCombo.index = sizeIndex; ws.Clock = test::FixedPdfTime; }
};

TEST(PatternPrint, PageSizesAndBorders)
{
    // bx2 and by1 are the right and top border: the page size less 22 points, rounded, for example
    // 595.28 − 22 = 573.28 gives 573; indices −1 and 14 fall back to Letter.
    const struct { int index; const char* name; float pw, ph; int bx2, by1; } rows[] = {
        {0, "Letter", 612, 792, 590, 770},
        {5, "A4", 595.28f, 841.89f, 573, 820},
        {6, "A5", 419.53f, 595.28f, 397, 573},
        {13, "11x17", 792, 1224, 770, 1202},
        {-1, "Letter", 612, 792, 590, 770},
        {14, "Letter", 612, 792, 590, 770},
    };
    for (const auto& r : rows) {
        const PdfPageSize& s = PdfPageSizeOf(r.index);
        EXPECT_STREQ(s.Name, r.name) << r.index;
        EXPECT_FLOAT_EQ(s.PointsW, r.pw) << r.index;
        EXPECT_FLOAT_EQ(s.PointsH, r.ph) << r.index;
        // Page points agree with the inch size at 72 points per inch.
        EXPECT_NEAR(s.W * 72, s.PointsW, 0.01) << r.index;
        EXPECT_NEAR(s.H * 72, s.PointsH, 0.01) << r.index;

        // The fixture gets only valid indices; the out-of-range rows check the lookup alone.
        Fixture f(r.index < 0 || r.index > 13 ? 0 : r.index);
        TPrintPDF pdf;
        pdf.BeginDoc();
        DrawTilePage(f.ws, pdf, PageTile{1, 1, 0, 0, 1, 1, true}, 0);
        pdf.FinishDoc();
        // The left border is stroked as a path from (21, by1) down to (21, 21).
        const std::string border = fmt::format("21 {} m\r\n21 21 l\r\n", r.by1);
        EXPECT_NE(test::PageContents(pdf.Bytes())[0].find(border), std::string::npos) << r.name;
        EXPECT_NE(pdf.Bytes().find(fmt::format("{} 21 m\r\n{} {} l", r.bx2, r.bx2, r.by1)),
                  std::string::npos) << r.name;
    }
}

TEST(PatternPrint, SegmentCrossing)
{
    // Touching at an end counts as crossing; collinear overlap, a zero-length segment and a NaN
    // coordinate do not.
    const struct { const char* name; float a[4], b[4]; bool cross; } rows[] = {
        {"X", {0, 0, 2, 2}, {0, 2, 2, 0}, true},
        {"touching at an end", {0, 0, 1, 1}, {1, 1, 2, 0}, true},
        {"apart", {0, 0, 1, 1}, {2, 0, 3, 1}, false},
        {"parallel", {0, 0, 2, 0}, {0, 1, 2, 1}, false},
        {"collinear overlap", {0, 0, 2, 0}, {1, 0, 3, 0}, false},
        {"would cross if longer", {0, 0, 1, 1}, {0, 3, 3, 0}, false},
        {"degenerate point", {1, 1, 1, 1}, {0, 0, 2, 2}, false},
        {"non-finite", {0, 0, NAN, 2}, {0, 2, 2, 0}, false},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(SegmentsCross(r.a[0], r.a[1], r.a[2], r.a[3], r.b[0], r.b[1], r.b[2], r.b[3]), r.cross)
            << r.name;
        // Each pair is also checked with its segments swapped, so the result must not depend on
        // argument order.
        EXPECT_EQ(SegmentsCross(r.b[0], r.b[1], r.b[2], r.b[3], r.a[0], r.a[1], r.a[2], r.a[3]), r.cross)
            << r.name;
    }
}

TEST(PatternPrint, GridOfTiles)
{
    // On Letter a tile is 7.9 x 10.4 inches, so 16 wide needs ⌈16 / 7.9⌉ = 3 columns; 75 x 60
    // makes 10 x 6 = 60 tiles, which is refused.
    const struct {
        const char* name;
        int size;
        double w, h;
        int tiles, columns, rows;
        std::vector<bool> printed;
    } rows[] = {
        {"7 x 9 on Letter", 0, 7, 9, 1, 1, 1, {true}},
        {"16 x 9 on Letter", 0, 16, 9, 3, 3, 1, {true, true, true}},
        {"exactly one tile", 0, 7.9, 10.4, 1, 1, 1, {true}},
        {"6 x 10 grid refused", 0, 75, 60, 60, 10, 6, {}},
        {"59 tiles", 0, 59 * 7.9 - 1, 5, 59, 59, 1, {}},
        {"A4 two rows", 5, 7, 12, 2, 1, 2, {true, true}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        Fixture f(r.size);
        AddOutline(f.ws.CadDraw1, 3, -2, r.w, r.h);
        SetLineExtents(f.ws.CadDraw1);
        // Lines are counted before the layout because the layout adds its rectangles to the same
        // drawing.
        const int lines = f.ws.CadDraw1.Count();
        PageTileTable table;
        EXPECT_EQ(LayPageTiles(f.ws, table, true), r.tiles);
        EXPECT_EQ(table.Columns, r.columns);
        EXPECT_EQ(table.Rows, r.rows);
        // The table holds at most 60 tiles even when the grid has more.
        EXPECT_EQ(static_cast<int>(table.Tiles.size()), std::min(r.tiles, 60));
        if (!r.printed.empty()) {
            ASSERT_EQ(table.Tiles.size(), r.printed.size());
            for (size_t k = 0; k < r.printed.size(); ++k)
                EXPECT_EQ(table.Tiles[k].Printed, r.printed[k]) << "tile " << k + 1;
        }
        // One green solid rectangle per grid cell, on layer 6, beside the pattern's lines.
        const auto& items = f.ws.CadDraw1.Elements;
        // Rectangles are added for every grid cell, 60 of them in the refused case too.
        ASSERT_EQ(f.ws.CadDraw1.Count(), lines + r.columns * r.rows);
        const TElement& last = items[f.ws.CadDraw1.Count() - 1];
        EXPECT_EQ(last.Etype, kRectangle);
        EXPECT_EQ(last.LineColor, 0xFF008000u);
        EXPECT_EQ(f.ws.CadDraw1.CadSettings.current_layer, 6);
        // Adding the rectangles did not widen the drawing's extents.
        EXPECT_NEAR(f.ws.CadDraw1.CadSettings.max_x, 3 + r.w, 1e-9);
        EXPECT_NEAR(f.ws.CadDraw1.CadSettings.min_y, -2, 1e-9);
        EXPECT_EQ(f.ws.CadDraw1.CadSettings.current_linetype, 0);
        // Row 1 at the top, column 1 at the left, tiles in row order.
        const PageTile& first = table.Tiles.front();
        EXPECT_EQ(first.Row, 1);
        EXPECT_EQ(first.Col, 1);
        EXPECT_NEAR(first.X1, 3, 1e-4);
        // The first tile's top is the pattern's top, −2 + h, so tiles are laid from the top down.
        EXPECT_NEAR(first.Y2, -2 + r.h, 1e-4);
        if (table.Tiles.size() > 1) {
            // With one column the second tile starts row 2; otherwise it is column 2 of row 1.
            EXPECT_EQ(table.Tiles[1].Row, r.columns > 1 ? 1 : 2);
        }
    }
}

TEST(PatternPrint, TilesWithoutEligibleLinesAreNotPrinted)
{
    Fixture f;
    auto& d = f.ws.CadDraw1;
    // The layer-8 line reaches x = 23.5, so the grid is 3 columns; tile 3 spans x 15.8 to 23.7.
    AddOutline(d, 0, 0, 7, 9);            // fills tile 1 of a 3 x 1 grid
    AddLine(d, 0, 0, 8.5, 9, 1);          // ends in tile 2
    AddLine(d, 17, 4, 18, 5, 1, kGray);   // inside tile 3, but grey
    AddLine(d, 17, 5, 18, 6, 5);
    AddLine(d, 17, 6, 18, 7, 7);
    AddLine(d, 17, 7, 23.5, 8, 8);
    d.MakeArc(1, 17, 3, 0, 0.5, 0, 90);   // arcs never count
    SetLineExtents(d);

    PageTileTable table;
    ASSERT_EQ(LayPageTiles(f.ws, table, true), 3);
    // Tiles 1 and 2 hold white layer-1 lines; tile 3 holds only a grey line, lines on layers 5, 7
    // and 8, and an arc, so it stays off paper.
    EXPECT_EQ(table.PrintedCount(), 2);
    EXPECT_FALSE(table.Tiles[2].Printed);

    // A line that crosses a tile without an end point in it puts the tile on paper, on any tab.
    AddLine(d, 0, 0.5, 23.5, 0.5, 1);
    // The same drawing is laid out again with the last argument false, and now all three tiles are
    // printed.
    LayPageTiles(f.ws, table, false);
    EXPECT_EQ(table.PrintedCount(), 3);
}

// A tile no line touches is printed when it lies inside the pattern, so that the pages tape
// together into one template; not in the hole of a ring or outside the outline.
TEST(PatternPrint, TilesInsideThePatternArePrinted)
{
    // The square gives tiles whose centre lies inside the outline but touches no line; the ring on
    // 11x17 (10.4 x 16.4 tiles) also gives a hole of empty tiles at its centre.
    const struct { const char* name; int size; bool ring, overlap; } rows[] = {
        {"square 25 x 25", 0, false, false},
        {"square with an overlap tab's edge beside its side", 0, false, true},
        {"ring of radii 16 and 40", 13, true, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        Fixture f(r.size);
        auto& d = f.ws.CadDraw1;
        if (r.ring) {
            for (int k = 0; k < 360; ++k)
                for (const double radius : {16.0, 40.0}) {
                    const double a = k * M_PI / 180, b = (k + 1) * M_PI / 180;
                    AddLine(d, radius * std::cos(a), radius * std::sin(a), radius * std::cos(b),
                            radius * std::sin(b));
                }
        } else {
            AddOutline(d, 0, 0, 25, 25);
            if (r.overlap)
                AddLine(d, 25.25, 0, 25.25, 25, 2);
        }
        SetLineExtents(d);
        PageTileTable table;
        // Fewer than 60 tiles, so the table holds the whole grid.
        ASSERT_LT(LayPageTiles(f.ws, table, false), 60);
        int inner = 0, holes = 0;
        for (const PageTile& t : table.Tiles) {
            const double cx = (double(t.X1) + t.X2) / 2, cy = (double(t.Y1) + t.Y2) / 2;
            const bool touched = TileHasPattern(f.ws, t);
            // A tile counts as inside when its centre lies in the shape; this is the test's own
            // measure, set beside TileHasPattern.
            const bool inside = r.ring ? std::hypot(cx, cy) > 16 && std::hypot(cx, cy) < 40
                                       : cx > 0 && cx < 25 && cy > 0 && cy < 25;
            inner += !touched && inside;
            holes += !touched && !inside && r.ring && std::hypot(cx, cy) < 16;
            // A tile is printed exactly when it is touched or its centre is inside.
            EXPECT_EQ(t.Printed, touched || inside) << "Row " << t.Row << " Col " << t.Col;
        }
        EXPECT_GT(inner, 0);
        if (r.ring)
            EXPECT_GT(holes, 0);
    }
}

TEST(PatternPrint, PagesHoldTheirLinesInPageCoordinates)
{
    Fixture f;
    auto& d = f.ws.CadDraw1;
    // With 4 steps the chords of the 16 x 9 outline end every 4 inches along its long sides.
    AddOutline(d, 0, 0, 16, 9, 4);
    AddLine(d, 1, 1, 2, 2, 5); // never printed
    SetLineExtents(d);
    PageTileTable table;
    ASSERT_EQ(LayPageTiles(f.ws, table, true), 3);

    // Thin is checked and Medium cleared, so PdfLineThickness picks the thin width written below
    // as "0 w".
    f.ws.Form.LineThin.checked = true;
    f.ws.Form.LineMedium.checked = false;
    SetPdfPrintAids(f.ws, 0); // the file as it was before the print aids
    test::TempDir dir;
    const std::string path = (dir / "pattern.pdf").string();
    ASSERT_TRUE(WritePatternPdf(f.ws, table, path, PdfLineThickness(f.ws)));
    const std::string bytes = test::ReadFileBytes(path);
    // The whole file must match the stored bytes, which needs the fixed clock and the print aids
    // switched off.
    EXPECT_TRUE(test::MatchesGolden("pdf/pattern-16x9-letter.pdf", bytes));
    const auto pages = test::PageContents(bytes);
    ASSERT_EQ(pages.size(), 3u);
    for (size_t p = 0; p < pages.size(); ++p) {
        EXPECT_NE(pages[p].find(fmt::format("(Row: 1 Col: {}) Tj", p + 1)), std::string::npos);
        // "Thin": every stroke has the width 0.
        std::istringstream in(pages[p]);
        int strokes = 0;
        for (std::string line; std::getline(in, line);)
            if (line.ends_with(" w\r")) {
                EXPECT_EQ(line, "0 w\r");
                ++strokes;
            }
        EXPECT_GT(strokes, 4);
    }
    // Tiles hang from the top of the pattern: the corner (0, 0) lies 1.4 inch above the bottom
    // margin of page 1, and the layer-5 line (1,1)-(2,2) is not there.
    EXPECT_NE(pages[0].find("\r\n21.6 122.4 m\r\n"), std::string::npos);
    // The layer-5 line would start at 21.6 + 72 = 93.6, 122.4 + 72 = 194.4.
    EXPECT_EQ(pages[0].find("93.6 194.4 m"), std::string::npos);
    // The chord end (4, 0) maps to 21.6 + 4 × 72 = 309.6.
    EXPECT_NE(pages[0].find("309.6 122.4 m"), std::string::npos); // sanity: other lines are there
    EXPECT_NE(bytes.find("/Title (Frustik by Ostrel Software)"), std::string::npos);

    const auto check = test::RunPdfCheck(path);
    FRUSTIK_REQUIRE_READER(check.available, "qpdf and poppler-utils");
    EXPECT_EQ(check.exitCode, 0) << check.json;
    EXPECT_EQ(test::JsonField(check.json, "pages"), "3");
    EXPECT_EQ(test::JsonField(check.json, "page_size_pt"), "[612.0,792.0]");
}

// The pages, laid edge to edge at their borders, give back the pattern at full size.
TEST(PatternPrint, TilesReassembleAtFullSize)
{
    Fixture f(5); // A4
    SetPdfPrintAids(f.ws, 0);
    auto& d = f.ws.CadDraw1;
    // Annular sector of radii 14 and 30 inches over 200 degrees, 1-degree chords.
    for (int k = 0; k < 200; ++k) {
        // Chords run from −10 to 190 degrees on both radii, so the sector spans several A4 tiles
        // both ways.
        const double a = (k - 10) * M_PI / 180, b = (k - 9) * M_PI / 180;
        for (double r : {14.0, 30.0})
            AddLine(d, r * std::cos(a), r * std::sin(a), r * std::cos(b), r * std::sin(b));
    }
    SetLineExtents(d);
    const auto ext = d.CadSettings;
    PageTileTable table;
    const int tiles = LayPageTiles(f.ws, table, true);
    ASSERT_LT(tiles, 60);
    ASSERT_GT(table.PrintedCount(), 4);

    test::TempDir dir;
    const std::string path = (dir / "big.pdf").string();
    ASSERT_TRUE(WritePatternPdf(f.ws, table, path, 1));
    const std::string bytes = test::ReadFileBytes(path);
    const auto pages = test::PageContents(bytes);
    ASSERT_EQ(static_cast<int>(pages.size()), table.PrintedCount());

    const PdfPageSize& a4 = PdfPageSizeOf(5);
    // A tile is the page less 0.6 inch each way, and mp is the 0.3-inch margin in points.
    const double tw = a4.W - 0.6, th = a4.H - 0.6, mp = 21.6;
    double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
    const std::regex label("\\(Row: (\\d+) Col: (\\d+)\\) Tj");
    const std::regex move("(-?[\\d.]+) (-?[\\d.]+) [ml]\r\n");
    for (const auto& page : pages) {
        std::smatch m;
        ASSERT_TRUE(std::regex_search(page, m, label));
        const int row = std::stoi(m[1]), col = std::stoi(m[2]);
        // A tile's left edge is min_x plus whole tile widths; its bottom is max_y less row tile
        // heights, since row 1 hangs from the top.
        const double x1 = ext.min_x + (col - 1) * tw, y1 = ext.max_y - row * th;
        // The four border strokes come first; the pattern's lines follow the label.
        const std::string lines = page.substr(page.find("ET\r\n"));
        for (auto it = std::sregex_iterator(lines.begin(), lines.end(), move);
             it != std::sregex_iterator(); ++it) {
            // Page points go back to drawing inches: (x − 21.6) / 72 from the tile's corner, so a
            // point at 21.6 lands on x1.
            const double x = (std::stod((*it)[1]) - mp) / 72 + x1;
            const double y = (std::stod((*it)[2]) - mp) / 72 + y1;
            minX = std::min(minX, x); maxX = std::max(maxX, x);
            minY = std::min(minY, y); maxY = std::max(maxY, y);
        }
    }
    // The union of all pages' points must span the pattern's extents, and sit at its left and top,
    // within 0.01 inch.
    EXPECT_NEAR(maxX - minX, ext.max_x - ext.min_x, 0.01);
    EXPECT_NEAR(maxY - minY, ext.max_y - ext.min_y, 0.01);
    EXPECT_NEAR(minX, ext.min_x, 0.01);
    EXPECT_NEAR(maxY, ext.max_y, 0.01);

    const auto check = test::RunPdfCheck(path);
    FRUSTIK_REQUIRE_READER(check.available, "qpdf and poppler-utils");
    EXPECT_EQ(check.exitCode, 0) << check.json;
    EXPECT_EQ(test::JsonField(check.json, "pages"), std::to_string(pages.size()));
    EXPECT_EQ(test::JsonField(check.json, "page_size_pt"), "[595.28,841.89]");
}

TEST(PatternPrint, WriteFailureIsReported)
{
    Fixture f;
    AddOutline(f.ws.CadDraw1, 0, 0, 5, 5);
    SetLineExtents(f.ws.CadDraw1);
    PageTileTable table;
    LayPageTiles(f.ws, table, false);
    std::string error;
    // The folder does not exist, so the write fails and the error text must name the file.
    EXPECT_FALSE(WritePatternPdf(f.ws, table, "/nonexistent-folder/x.pdf", 1, &error));
    EXPECT_NE(error.find("x.pdf"), std::string::npos);
}

} // namespace
} // namespace frustik
