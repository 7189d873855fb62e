// SPDX-License-Identifier: GPL-3.0-or-later
// The printout's aids: scale check, alignment marks, assembly map, line styles, and the one
// "Fit pattern" page.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <array>
#include <map>
#include <regex>
#include <set>

#include <fmt/format.h>

#include "TestSupport.h"
#include "app/Settings.h"
#include "pdf/PatternPrint.h"
#include "pdf/PdfTestSupport.h"
#include "pdf/PrintFixture.h"
#include "pdf/PdfWriter.h"

namespace frustik {
namespace {

using test::kParts;
using test::PdfPageStrokes;
using test::PdfStroke;
using test::Print;
using test::Printed;

// Taken from kParts by position, so these tests depend on the order of that table.
const test::Part& kCone = kParts[0];
const test::Part& kNarrowCone = kParts[1];
const test::Part& kBentCylinder = kParts[3];
// The offset in points from the page corner to the tile's drawing area, where the corner crosses
// and edge ticks are looked for. 21.6 pt is 0.3 in.
constexpr double kMp = 21.6;

bool Has(const std::vector<std::string>& texts, const std::string& text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// PDF points are 1/72 in, so a 288-point stroke gives 101.6 mm.
double LengthMm(const PdfStroke& s) { return std::hypot(s.x2 - s.x1, s.y2 - s.y1) / 72 * 25.4; }

// The tile pages of a printout by their "Row: r Col: c" label.
std::map<std::pair<int, int>, PdfPageStrokes> TilePages(const Printed& p)
{
    // Only pages whose first Tj is the "Row: r Col: c" label are kept, so the assembly map page is
    // left out.
    std::map<std::pair<int, int>, PdfPageStrokes> pages;
    const std::regex label("^Row: (\\d+) Col: (\\d+)$");
    for (const auto& content : test::PageContents(p.bytes)) {
        auto strokes = test::ParseStrokes(content);
        std::smatch m;
        if (!strokes.texts.empty() && std::regex_match(strokes.texts[0], m, label))
            pages[{std::stoi(m[1]), std::stoi(m[2])}] = std::move(strokes);
    }
    return pages;
}

// The square of the scale check: four marked strokes in a closed run, axis-parallel, as long
// as the nominal side within 0.05 mm; their lengths in millimetres.
std::vector<double> SquareSides(const PdfPageStrokes& page, double nominalMm)
{
    // Tries every run of four consecutive marked strokes. The index m[i + (k + 1) % 4] wraps, so
    // the fourth side must end where the first begins. Returns the first run found, or an empty
    // vector when there is none.
    const auto& m = page.marked;
    for (size_t i = 0; i + 3 < m.size(); ++i) {
        bool square = true;
        for (size_t k = 0; k < 4 && square; ++k) {
            const auto& s = m[i + k];
            const auto& next = m[i + (k + 1) % 4];
            // Endpoints are compared exactly, because adjacent sides come from the same printed
            // numbers in the stream.
            square = std::abs(LengthMm(s) - nominalMm) < 0.05 && (s.x1 == s.x2 || s.y1 == s.y2) &&
                     s.x2 == next.x1 && s.y2 == next.y1;
        }
        if (square)
            return {LengthMm(m[i]), LengthMm(m[i + 1]), LengthMm(m[i + 2]), LengthMm(m[i + 3])};
    }
    return {};
}

TEST(PrintAids, ScaleCheckMeasuresItsNominalLengthAndCoversNoLine)
{
    // Unit 0 expects a 4 in square (101.6 mm); units 1 and 2 both expect 100 mm.
    const struct { int units; double mm; const char* text; } rows[] = {
        {0, 101.6, "measure me: 4 in"},
        {1, 100, "measure me: 100 mm"},
        {2, 100, "measure me: 100 mm"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.text);
        // The narrow cone, typed in the unit shown.
        const double factor = r.units == 0 ? 1 : r.units == 1 ? 2.54 : 25.4;
        const test::Part part{"narrow cone", {{"ConeTopDiameter", "2"}, {"ConeBottomDiameter", "10"},
                                              {"ConeHeight", "40"}}};
        std::vector<std::string> texts;
        for (const auto& [name, text] : part.edits)
            texts.push_back(fmt::format("{}", std::stod(text) * factor));
        test::Part typed{"typed", {}};
        for (size_t k = 0; k < texts.size(); ++k)
            typed.edits.push_back({part.edits[k].first, texts[k].c_str()});
        Printed p;
        Print(p, typed, 0, kAllPrintAids, r.units);
        ASSERT_FALSE(p.bytes.empty());
        // More than eight pages, so that several pages carry the square and the later counts mean
        // something.
        ASSERT_GT(p.table.PrintedCount(), 8);
        int squares = 0;
        for (const auto& [at, page] : TilePages(p)) {
            SCOPED_TRACE(fmt::format("Row {} Col {}", at.first, at.second));
            EXPECT_TRUE(Has(page.texts, r.text));
            const auto sides = SquareSides(page, r.mm);
            if (sides.empty()) {
                // A page too full for the square has two rulers of the length at right angles.
                int rulers = 0;
                for (const auto& s : page.marked)
                    if (std::abs(LengthMm(s) - r.mm) <= 0.01)
                        ++rulers;
                EXPECT_GE(rulers, 2);
                continue;
            }
            ++squares;
            for (const double side : sides)
                EXPECT_NEAR(side, r.mm, 0.01);
            // No line of the pattern passes through the square.
            const auto& sq = page.marked;
            // Bounding box of every marked, axis-parallel stroke of the nominal length, which on
            // this page includes the square's four sides.
            double x1 = 1e9, y1 = 1e9, x2 = -1e9, y2 = -1e9;
            for (const auto& s : sq)
                if (std::abs(LengthMm(s) - r.mm) < 0.05 && (s.x1 == s.x2 || s.y1 == s.y2)) {
                    x1 = std::min({x1, s.x1, s.x2}), x2 = std::max({x2, s.x1, s.x2});
                    y1 = std::min({y1, s.y1, s.y2}), y2 = std::max({y2, s.y1, s.y2});
                }
            // Starts past the first four plain strokes, which this test treats as the page border
            // rather than pattern lines.
            for (size_t k = 4; k < page.plain.size(); ++k) {
                const auto& s = page.plain[k];
                EXPECT_FALSE(SegmentMeetsRectangle(s.x1, s.y1, s.x2, s.y2, x1, y1, x2, y2))
                    << s.x1 << " " << s.y1 << " " << s.x2 << " " << s.y2;
            }
        }
        // At least four pages must show the full square rather than falling back to rulers.
        EXPECT_GT(squares, 3);
    }
}

// Crosses at every tile corner, and on each shared edge the ticks of one page are the ticks
// of its neighbour, labelled with the other's name.
TEST(PrintAids, AlignmentMarksOfNeighboursMatch)
{
    Printed p;
    Print(p, kNarrowCone, 0, kAllPrintAids);
    const auto pages = TilePages(p);
    ASSERT_GT(pages.size(), 8u);
    const PageTile& any = p.table.Tiles.front();
    // Every tile is taken to be the size of the first; tile extents are in inches, so multiplying
    // by 72 gives points.
    const double tw = (double(any.X2) - any.X1) * 72, th = (double(any.Y2) - any.Y1) * 72;
    // Ticks across each edge of each page, in drawing inches along the edge.
    std::map<std::tuple<int, int, char>, std::set<long>> ticks;
    int labelled = 0;
    for (const auto& [at, page] : pages) {
        const auto [row, col] = at;
        const PageTile* tile = p.table.At(row, col);
        ASSERT_NE(tile, nullptr);
        // Each of the four corners of the drawing area needs a marked stroke centred on it that
        // spans exactly 18 points across x.
        for (const double cx : {kMp, kMp + tw})
            for (const double cy : {kMp, kMp + th}) {
                bool cross = false;
                for (const auto& s : page.marked)
                    cross = cross || (std::abs((s.x1 + s.x2) / 2 - cx) < 0.01 &&
                                      std::abs((s.y1 + s.y2) / 2 - cy) < 0.01 &&
                                      std::abs(s.x2 - s.x1) == 18);
                EXPECT_TRUE(cross) << row << " " << col << " corner " << cx << " " << cy;
            }
        for (const auto& s : page.marked) {
            // Ticks are 14-point strokes perpendicular to an edge and centred on it: horizontal
            // ones on the left and right edges, vertical ones on the bottom and top.
            const bool horizontal = s.y1 == s.y2 && std::abs(std::abs(s.x2 - s.x1) - 14) < 1e-3;
            const bool vertical = s.x1 == s.x2 && std::abs(std::abs(s.y2 - s.y1) - 14) < 1e-3;
            const double mx = (s.x1 + s.x2) / 2, my = (s.y1 + s.y2) / 2;
            // Converts a page coordinate to drawing inches: subtract kMp, divide by 72, add the
            // tile origin, then ×1000 and round. my = 93.6 with origin 2 gives (72/72 + 2) × 1000
            // = 3000.
            auto along = [](double v, float origin) { return std::lround(((v - kMp) / 72 + origin) * 1000); };
            if (horizontal && std::abs(mx - kMp) < 1e-3)
                ticks[{row, col, 'L'}].insert(along(my, tile->Y1));
            if (horizontal && std::abs(mx - kMp - tw) < 1e-3)
                ticks[{row, col, 'R'}].insert(along(my, tile->Y1));
            if (vertical && std::abs(my - kMp) < 1e-3)
                ticks[{row, col, 'B'}].insert(along(mx, tile->X1));
            if (vertical && std::abs(my - kMp - th) < 1e-3)
                ticks[{row, col, 'T'}].insert(along(mx, tile->X1));
        }
        // Neighbour names have no colon, unlike each page's own "Row: r Col: c" label.
        const std::regex name("^Row (\\d+) Col (\\d+)$");
        for (const auto& t : page.texts) {
            std::smatch m;
            if (!std::regex_match(t, m, name))
                continue;
            ++labelled;
            const int r = std::stoi(m[1]), c = std::stoi(m[2]);
            // A Manhattan distance of 1 allows only edge neighbours, and the named page must
            // itself be printed.
            EXPECT_EQ(std::abs(r - row) + std::abs(c - col), 1) << t << " on " << row << " " << col;
            EXPECT_TRUE(pages.count({r, c})) << t;
        }
    }
    EXPECT_GT(labelled, 10);
    int shared = 0;
    for (const auto& [at, page] : pages) {
        const auto [row, col] = at;
        // The right neighbour's L ticks must match this page's R ticks; below, row + 1 is the page
        // across this page's bottom edge, so its T ticks are compared with our B ticks.
        if (pages.count({row, col + 1})) {
            // A tick may be a thousandth off where the two pages round the same point apart.
            const auto& a = ticks[{row, col, 'R'}];
            const auto& b = ticks[{row, col + 1, 'L'}];
            EXPECT_EQ(a.size(), b.size()) << row << " " << col;
            for (const long v : a)
                EXPECT_TRUE(b.count(v) || b.count(v - 1) || b.count(v + 1)) << v;
            shared += static_cast<int>(a.size());
        }
        if (pages.count({row + 1, col})) {
            const auto& a = ticks[{row, col, 'B'}];
            const auto& b = ticks[{row + 1, col, 'T'}];
            EXPECT_EQ(a.size(), b.size()) << row << " " << col;
            for (const long v : a)
                EXPECT_TRUE(b.count(v) || b.count(v - 1) || b.count(v + 1)) << v;
            shared += static_cast<int>(a.size());
        }
    }
    // More than ten matched ticks, so that these comparisons are not vacuous.
    EXPECT_GT(shared, 10);
}

// The first page: the grid with the printed pages shaded where the tiles are, the page count,
// the instruction, and a legend of the kinds of line drawn, which the pages draw in their
// styles.
TEST(PrintAids, AssemblyMapAndLegend)
{
    const struct {
        const test::Part* part;
        std::vector<std::string> legend;
        std::vector<std::string> absent;
    } rows[] = {
        {&kNarrowCone, {"outline"}, {"bend line", "seam / side cut"}},
        {&kBentCylinder, {"outline", "bend line"}, {"seam / side cut"}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.part->name);
        Printed p;
        Print(p, *r.part, 0, kAllPrintAids);
        const auto contents = test::PageContents(p.bytes);
        const int printed = p.table.PrintedCount();
        ASSERT_GT(printed, 1);
        // Exactly one extra content stream, the map, and it comes first in page order.
        ASSERT_EQ(static_cast<int>(contents.size()), printed + 1);
        EXPECT_EQ(p.pages, printed + 1);
        EXPECT_EQ(p.ws.Form.StatusLabel.text, fmt::format("{} Letter Pages", printed + 1));
        const auto map = test::ParseStrokes(contents[0]);
        EXPECT_TRUE(Has(map.texts, "Print at 100 % / Actual size; check the square on every page"));
        EXPECT_TRUE(Has(map.texts, "Assembly map: untitled"));
        bool count = false;
        for (const auto& t : map.texts)
            count = count || t.starts_with(fmt::format("{} Letter Pages with this map: {} pattern pages",
                                                       printed + 1, printed));
        EXPECT_TRUE(count);
        for (const auto& t : r.legend)
            EXPECT_TRUE(Has(map.texts, t)) << t;
        for (const auto& t : r.absent)
            EXPECT_FALSE(Has(map.texts, t)) << t;

        // Shaded cells: one per printed tile, at the tile's row and column.
        const std::regex fill("(-?[\\d.]+) (-?[\\d.]+) ([\\d.]+) ([\\d.]+) re\r\nf\r\n");
        std::vector<std::array<double, 4>> cells;
        for (auto it = std::sregex_iterator(contents[0].begin(), contents[0].end(), fill);
             it != std::sregex_iterator(); ++it)
            cells.push_back({std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]), std::stod((*it)[4])});
        ASSERT_EQ(static_cast<int>(cells.size()), printed);
        // The leftmost x and the highest upper edge are the origin that grid positions are
        // measured from.
        double left = 1e9, top = -1e9;
        for (const auto& c : cells)
            left = std::min(left, c[0]), top = std::max(top, c[1] + c[3]);
        std::set<std::pair<int, int>> shaded, tiles;
        int minRow = 1 << 30, minCol = 1 << 30;
        for (const auto& t : p.table.Tiles)
            if (t.Printed) {
                tiles.insert({t.Row, t.Col});
                minRow = std::min(minRow, t.Row), minCol = std::min(minCol, t.Col);
            }
        for (const auto& c : cells) {
            EXPECT_NEAR(c[2], cells[0][2], 1e-3);
            // All cells share the first one's width. The row counts down from the top, since PDF y
            // grows upward: a cell whose top lies one height below the top edge gets row minRow +
            // 1. The column counts widths from the left.
            shaded.insert({minRow + static_cast<int>(std::lround((top - c[1] - c[3]) / c[3])),
                           minCol + static_cast<int>(std::lround((c[0] - left) / c[2]))});
        }
        EXPECT_EQ(shaded, tiles);
        // Page labels p2 through p{printed+1}; page 1 is the map itself.
        for (int k = 2; k <= printed + 1; ++k)
            EXPECT_TRUE(Has(map.texts, fmt::format("p{}", k))) << k;

        test::TempDir dir;
        const std::string path = (dir / "map.pdf").string();
        // The bytes are written to disk so that the external checker can read them.
        std::ofstream(path, std::ios::binary) << p.bytes;
        const auto check = test::RunPdfCheck(path);
        if (check.available) {
            EXPECT_EQ(check.exitCode, 0) << check.json;
        } else {
            test::ReaderMissing("qpdf and poppler-utils (the map's PDF is not read back)");
        }

        // The pages draw bend lines dashed, and nothing else.
        std::set<std::string> dashes;
        for (const auto& [at, page] : TilePages(p))
            for (const auto& s : page.plain)
                dashes.insert(s.dash);
        // The "[6 4] 0 d" dash shows up on tile pages only when the legend lists a bend line, and
        // "[9 3 1.5 3] 0 d" never appears for these parts.
        EXPECT_EQ(dashes.count("[6 4] 0 d"), r.legend.size() > 1 ? 1u : 0u);
        EXPECT_EQ(dashes.count("[9 3 1.5 3] 0 d"), 0u);
    }
}

// Each aid can be turned off alone; with all off the document is the plain printout.
TEST(PrintAids, EachAidTurnsOffAlone)
{
    // No aids, all aids, and all aids minus each single aid in turn.
    for (const int aids : {0, kAllPrintAids, kAllPrintAids & ~kPrintAidScaleCheck,
                           kAllPrintAids & ~kPrintAidAlignmentMarks, kAllPrintAids & ~kPrintAidAssemblyMap,
                           kAllPrintAids & ~kPrintAidLineStyles}) {
        SCOPED_TRACE(aids);
        Printed p;
        Print(p, kBentCylinder, 0, aids);
        const int printed = p.table.PrintedCount();
        const auto contents = test::PageContents(p.bytes);
        // There is a map page only when its bit is set.
        EXPECT_EQ(static_cast<int>(contents.size()), printed + ((aids & kPrintAidAssemblyMap) ? 1 : 0));
        EXPECT_EQ(p.pages, static_cast<int>(contents.size()));
        bool scale = false, names = false, dashed = false, marked = false;
        for (const auto& [at, page] : TilePages(p)) {
            scale = scale || Has(page.texts, "measure me: 4 in");
            for (const auto& t : page.texts)
                names = names || (t.starts_with("Row ") && !t.starts_with("Row: "));
            for (const auto& s : page.plain)
                dashed = dashed || s.dash != "[] 0 d";
            marked = marked || !page.marked.empty();
        }
        EXPECT_EQ(scale, (aids & kPrintAidScaleCheck) != 0);
        EXPECT_EQ(names, (aids & kPrintAidAlignmentMarks) != 0);
        EXPECT_EQ(dashed, (aids & kPrintAidLineStyles) != 0);
        // Marked (q…Q) strokes come only from the scale check or the alignment marks.
        EXPECT_EQ(marked, (aids & (kPrintAidScaleCheck | kPrintAidAlignmentMarks)) != 0);
        if (aids == 0)
            EXPECT_EQ(p.bytes.find(" d\r\n"), std::string::npos);
    }
}

TEST(PrintAids, FitPatternIsOnePageAsLargeAsThePattern)
{
    const struct { const test::Part* part; int aids; } rows[] = {
        {&kNarrowCone, 0}, {&kNarrowCone, kAllPrintAids}, {&kParts[6], kAllPrintAids},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(fmt::format("{} aids {}", r.part->name, r.aids));
        Printed p;
        // Prints with kPdfFitPatternIndex selected, so the whole pattern should go on one page.
        Print(p, *r.part, kPdfFitPatternIndex, r.aids);
        ASSERT_EQ(p.pages, 1);
        EXPECT_EQ(p.ws.Form.StatusLabel.text, "1 Fit pattern Pages");
        const auto& s = p.ws.CadDraw1.CadSettings;
        PdfPageSize page;
        ASSERT_TRUE(PrintPageSize(p.ws, page));
        // The extents and the margins, or room for the scale check where the pattern is smaller.
        const double least = r.aids ? 5.2 : 0;
        EXPECT_NEAR(page.W, std::max(s.max_x - s.min_x, least) + 0.6, 1e-3);
        EXPECT_NEAR(page.H, std::max(s.max_y - s.min_y, least) + 0.6, 1e-3);
        // The MediaBox must carry the point sizes exactly as PdfNumber3 formats them.
        EXPECT_NE(p.bytes.find("/MediaBox [ 0 0 " + PdfNumber3(page.PointsW) + " " +
                               PdfNumber3(page.PointsH) + "]"),
                  std::string::npos);
        EXPECT_EQ(test::PageContents(p.bytes).size(), 1u);
    }

    // Past the largest page a PDF allows: refused before any file, with the reason.
    Printed big;
    // An 80 in diameter cylinder, whose pattern is beyond the 200 in side limit named in the
    // status text.
    Print(big, test::Part{"cylinder 80 x 30", {{"ConeTopDiameter", "80"}, {"ConeBottomDiameter", "80"},
                                               {"ConeHeight", "30"}}},
          kPdfFitPatternIndex, kAllPrintAids);
    // A page count of -1 with no bytes marks a refusal made before anything was written.
    EXPECT_EQ(big.pages, -1);
    EXPECT_TRUE(big.bytes.empty());
    EXPECT_EQ(big.ws.Form.StatusLabel.text,
              "Pattern Too Large for One Page - Fit pattern Pages Are at Most 200 in a Side");
    // The status must not be flagged as information.
    EXPECT_FALSE(big.ws.Form.StatusLabel.information);
}

} // namespace
} // namespace frustik
