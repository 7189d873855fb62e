// SPDX-License-Identifier: GPL-3.0-or-later
// The printout covers the whole pattern: for every kind of part and several page sizes, every
// point of every line lies on a printed page, and that page reproduces the line at 72 points
// per inch.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <regex>

#include <fmt/format.h>

#include "TestSupport.h"
#include "app/Settings.h"
#include "app/Driver.h"
#include "app/Workspace.h"
#include "pdf/PatternPrint.h"
#include "pdf/PdfTestSupport.h"
#include "pdf/PrintFixture.h"

namespace frustik {
namespace {

using test::kParts;
using test::Part;
using test::Printed;
using test::Print;

// The lines a page reproduces, in drawing inches, sorted by their first x.
struct PageLines {
    std::vector<std::array<double, 4>> lines;
    void Sort() { std::sort(lines.begin(), lines.end()); }
    // Holds the line to a thousandth of an inch (the page writes points to four decimals).
    bool Has(double x1, double y1, double x2, double y2) const
    {
        constexpr double tol = 1e-3;
        auto it = std::lower_bound(lines.begin(), lines.end(), std::array<double, 4>{x1 - tol, -1e300, 0, 0});
        for (; it != lines.end() && (*it)[0] <= x1 + tol; ++it)
            if (std::abs((*it)[1] - y1) <= tol && std::abs((*it)[2] - x2) <= tol &&
                std::abs((*it)[3] - y2) <= tol)
                return true;
        return false;
    }
};

TEST(PrintCoverage, EveryPointOfEveryLineIsOnAPrintedPageThatDrawsIt)
{
    const int sizes[] = {0, 5, 6, 13, kPdfFitPatternIndex}; // Letter, A4, A5, 11x17, Fit pattern
    int printouts = 0;
    for (const Part& part : kParts)
        for (const int size : sizes) {
            SCOPED_TRACE(fmt::format("{} on {}", part.name, size == kPdfFitPatternIndex
                                                               ? "Fit pattern"
                                                               : PdfPageSizeOf(size).Name));
            Printed p;
            Print(p, part, size, kAllPrintAids);
            if (p.pages < 0)
                continue; // more than the page limit on this size
            ++printouts;

            // What each page reproduces, in drawing inches, by (row, col).
            const auto contents = test::PageContents(p.bytes);
            const int printed = p.table.PrintedCount();
            ASSERT_EQ(static_cast<int>(contents.size()), p.pages);
            ASSERT_GE(p.pages, printed);
            std::map<std::pair<int, int>, PageLines> onPage;
            const std::regex label("^Row: (\\d+) Col: (\\d+)$");
            for (size_t i = contents.size() - printed; i < contents.size(); ++i) {
                const auto strokes = test::ParseStrokes(contents[i]);
                std::smatch m;
                ASSERT_FALSE(strokes.texts.empty());
                ASSERT_TRUE(std::regex_match(strokes.texts[0], m, label)) << strokes.texts[0];
                const int row = std::stoi(m[1]), col = std::stoi(m[2]);
                const PageTile* tile = p.table.At(row, col);
                ASSERT_NE(tile, nullptr);
                ASSERT_TRUE(tile->Printed);
                auto& keys = onPage[{row, col}];
                // The four border strokes come first.
                for (size_t k = 4; k < strokes.plain.size(); ++k) {
                    const auto& s = strokes.plain[k];
                    auto back = [](double v, float origin) { return (v - 21.6) / 72 + origin; };
                    keys.lines.push_back({back(s.x1, tile->X1), back(s.y1, tile->Y1),
                                          back(s.x2, tile->X1), back(s.y2, tile->Y1)});
                }
                keys.Sort();
            }

            int lines = 0;
            for (const TElement& e : p.ws.CadDraw1.Elements) {
                // Pattern layers hold nothing the printout would leave out.
                if (!e.Deleted && e.Layer >= 1 && e.Layer <= 4) {
                    EXPECT_TRUE(e.Etype == kLine || e.Etype == kRectangle)
                        << "element type " << ElementKindNumber(e.Etype);
                }
                if (!IsEligibleLine(e))
                    continue;
                ++lines;
                const float x1 = float(e.Coord[1]), y1 = float(e.Coord[2]);
                const float x2 = float(e.Coord[4]), y2 = float(e.Coord[5]);
                const double len = std::hypot(double(x2) - x1, double(y2) - y1);
                const int steps = std::max(1, static_cast<int>(std::ceil(len / 0.05)));
                for (int k = 0; k <= steps; ++k) {
                    const double x = x1 + (double(x2) - x1) * k / steps;
                    const double y = y1 + (double(y2) - y1) * k / steps;
                    bool drawn = false;
                    for (const PageTile& t : p.table.Tiles)
                        if (t.Printed && x >= t.X1 - 1e-4 && x <= t.X2 + 1e-4 && y >= t.Y1 - 1e-4 &&
                            y <= t.Y2 + 1e-4 && onPage[{t.Row, t.Col}].Has(x1, y1, x2, y2))
                            drawn = true;
                    if (!drawn) {
                        ADD_FAILURE() << fmt::format("({:.3f}, {:.3f}) of the line ({}, {})-({}, {}) "
                                                     "is on no page that draws it",
                                                     x, y, x1, y1, x2, y2);
                        k = steps + 1;
                    }
                }
            }
            EXPECT_GT(lines, 3);
            if (::testing::Test::HasFailure())
                return;
        }
    EXPECT_GT(printouts, 25);
}

// The printouts that lost pages: every page of the grid the pattern passes through is there.
TEST(PrintCoverage, PageCountsOfLongParts)
{
    const struct { const Part* part; int size; int tiles; } rows[] = {
        {&kParts[2], 0, 12}, // cylinder 10 x 30 on Letter: 4 columns x 3 rows, all printed
        {&kParts[2], kPdfFitPatternIndex, 1},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.part->name);
        Printed p;
        Print(p, *r.part, r.size, 0);
        ASSERT_GT(p.pages, 0);
        EXPECT_EQ(p.table.PrintedCount(), r.tiles);
        EXPECT_EQ(p.pages, r.tiles);
        // The cylinder's solver holds back the next status message; the page count is still
        // shown, as information.
        EXPECT_EQ(p.ws.Form.StatusLabel.text,
                  fmt::format("{} {} Pages", r.tiles, r.size == 0 ? "Letter" : "Fit pattern"));
        EXPECT_TRUE(p.ws.Form.StatusLabel.information);
    }
}

} // namespace
} // namespace frustik
