// The square-to-round's table of true lengths for layout by triangulation.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include <fmt/format.h>

#include "TestSupport.h"
#include "app/Commands.h"
#include "app/Driver.h"
#include "model/Input.h"
#include "app/Workspace.h"
#include "pattern/ModifiedDevelopers.h"
#include "pattern/TrueLengthTable.h"

namespace frustik {
namespace {

// Each case solves a square-to-round part, develops its pattern with a trace, and checks the
// true-length table row by row against the 3D end points and the flat lines the development drew.
TEST(TrueLengthTable, SquareToRoundLinesAreThePartsTrueDistances)
{
    // The sizes are kept as text because they are typed into the form fields; the same strings are
    // parsed again for the expected values.
    const struct {
        const char* name;
        const char *width, *length, *shift, *bends;
    } rows[] = {
        {"centred", "20", "16", "0", "4"},
        {"shifted top, 6 bends", "30", "20", "3", "6"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        ScriptedUi ui;
        Workspace ws(ui);
        AssignFieldTags(ws);
        ws.Form.TabControl2.index = 1;
        ws.Form.SquareWidth.text = r.width;
        ws.Form.SquareLength.text = r.length;
        ws.Form.SquareHeight.text = "12";
        ws.Form.SquareTopDiameter.text = "10";
        ws.Form.SquareTopXShift.text = r.shift;
        // The bends string is converted once here for the spinner and once more for nothing else,
        // so a case's bend count lives only in its row.
        SetBendsPerCorner(ws, std::stoi(r.bends));
        ASSERT_EQ(Calculate(ws), 0);
        SquarePatternTrace trace;
        ASSERT_EQ(DevelopSquareToRound(ws, &trace), 0);
        // The table has one row per corner-to-top line of the trace, in drawing order, so row i
        // pairs with trace segment i.
        const auto table = SquareToRoundTrueLengths(ws, trace);
        ASSERT_EQ(table.size(), trace.cornerToTop.size());
        const double W = std::stod(r.width), L = std::stod(r.length), sx = std::stod(r.shift);
        std::set<int> corners, tops;
        for (size_t i = 0; i < table.size(); ++i) {
            const TrueLengthRow& row = table[i];
            EXPECT_EQ(row.line, static_cast<int>(i) + 1);
            // topPoint is 1-based, so row.topPoint − 1 indexes TrueLengths; a point outside
            // 1..size would index past the vector.
            const TSquarePoints& p = ws.Model3D.TrueLengths[static_cast<size_t>(row.topPoint - 1)];
            // The corner is one of the rectangle's, the top point on the top circle.
            EXPECT_NEAR(std::fabs(p.bot_x) + std::fabs(p.bot_z), (W + L) / 2, 1e-4);
            // Diameter 10 gives radius 5 about a centre moved to x = shift, so the 3 shift case
            // measures from (3, 0).
            EXPECT_NEAR(std::hypot(p.top_x - sx, p.top_z), 5, 1e-4);
            EXPECT_NEAR(std::fabs(p.top_y - p.bot_y), 12, 1e-4);
            const double d = std::sqrt(std::pow(p.top_x - p.bot_x, 2) + std::pow(p.top_y - p.bot_y, 2) +
                                       std::pow(p.top_z - p.bot_z, 2));
            // The tolerance is relative to d, so long and short lines are held to the same 1e-4
            // fraction.
            EXPECT_NEAR(row.length, d, 1e-4 * d);
            // The development keeps every line at its true length.
            const auto& s = trace.cornerToTop[i];
            EXPECT_NEAR(std::hypot(s.a.x - s.b.x, s.a.y - s.b.y), d, 1e-3 * d) << row.line;
            corners.insert(row.corner);
            tops.insert(row.topPoint);
        }
        // All four rectangle corners must appear among the rows.
        EXPECT_EQ(corners, (std::set<int>{1, 2, 3, 4}));
        // Since topPoint indexes TrueLengths, as many distinct values as entries means every top
        // point has at least one line.
        EXPECT_EQ(tops.size(), ws.Model3D.TrueLengths.size());

        // The Dimension File command writes the table.
        test::TempDir dir;
        // The scripted UI answers the command's save dialog with this path.
        ui.fileNames = {(dir / "t.txt").string()};
        MenuDimensionFile(ws);
        const std::string text = test::ReadFileBytes(dir / "t.txt");
        EXPECT_NE(text.find("Square to round true lengths, in drawing order\r\n(1) corner 1, top point "),
                  std::string::npos) << text.substr(0, 200);
        // The last row is numbered table.size() and no row beyond it is written.
        EXPECT_NE(text.find(fmt::format("({}) corner", table.size())), std::string::npos);
        EXPECT_EQ(text.find(fmt::format("({}) corner", table.size() + 1)), std::string::npos);
    }
}

} // namespace
} // namespace frustik
