// SPDX-License-Identifier: GPL-3.0-or-later
// Sheet nesting: counts, labels, the fit test, reference points, bounded drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "pattern/Developers.h"
#include "pattern/PatternDraw.h"
#include "pattern/PatternTestSupport.h"
#include "pattern/SheetNesting.h"

namespace frustik {
namespace {

// These are the bounds of one drawn sheet rectangle. The check below takes its bottom to be y = 0.
struct Sheet {
    double left, right, top;
};

// The sheet size is given twice: the text fields appear in the label and the floats drive the
// counts, so a test can set them apart. One clearance serves both X and Y.
void SetSheet(Workspace& ws, const std::string& width, float w, const std::string& height, float h,
              float clear)
{
    ws.Form.SheetWidth.text = width;
    ws.Form.SheetHeight.text = height;
    ws.Cone.SheetWidth = w;
    ws.Cone.SheetHeight = h;
    ws.Cone.XClearance = ws.Cone.YClearance = clear;
}

// Every copy (its outer arc, with its crown, ends and widest points, and its tabs) must lie on
// one of the drawn sheets; returns how many copies were checked.
int CheckCopiesOnSheets(const Workspace& ws)
{
    // Each rectangle in CadDraw2 is taken as a sheet, with Coord[1] as its centre x, Coord[4] as
    // its width and Coord[5] as its top.
    std::vector<Sheet> sheets;
    for (const TElement& e : ws.CadDraw2.Elements)
        if (e.Etype == kRectangle)
            sheets.push_back({e.Coord[1] - e.Coord[4] / 2, e.Coord[1] + e.Coord[4] / 2, e.Coord[5]});
    const ConeSolution& s = ws.Solution;
    int copies = 0;
    for (const TElement& e : ws.CadDraw2.Elements) {
        // A copy is recognised by its outer arc, whose radius equals LargeRadius exactly. Inner
        // arcs are skipped.
        if (e.Etype != kArc || e.Coord[4] != s.LargeRadius) continue;
        ++copies;
        const double x = e.Coord[1], y = e.Coord[2], bigR = e.Coord[4];
        std::vector<std::pair<double, double>> pts{{x, y + bigR}};
        // Besides the crown, the arc's two end points always count. The 0 and 180 degree points
        // count only when the arc passes them: a 300-degree sector centred on 90 runs from -60 to
        // 240, so both widest points are added.
        for (double a : {e.Coord[5], e.Coord[6], 0.0, 180.0}) {
            const bool within = a == e.Coord[5] || a == e.Coord[6] ||
                                (a == 0 && e.Coord[5] < 0) || (a == 180 && e.Coord[6] > 180);
            if (within) pts.push_back({x + bigR * std::cos(a / 57.2957795131),
                                       y + bigR * std::sin(a / 57.2957795131)});
        }
        // With overlap, both tab ends are added at the copy's apex offset by OverlapLineStart,
        // mirrored in x.
        if (ws.Cone.HalfOverlap > 0)
            for (double sx : {1.0, -1.0})
                pts.push_back({x + sx * s.OverlapLineStart.x, y + s.OverlapLineStart.y});
        // A copy passes if all its points fit on any one sheet, within 1e-6.
        const bool onSome = std::any_of(sheets.begin(), sheets.end(), [&](const Sheet& sh) {
            return std::all_of(pts.begin(), pts.end(), [&](const auto& p) {
                return p.first >= sh.left - 1e-6 && p.first <= sh.right + 1e-6 &&
                       p.second >= -1e-6 && p.second <= sh.top + 1e-6;
            });
        });
        EXPECT_TRUE(onSome) << "copy at " << x << "," << y;
    }
    return copies;
}

// Both orientations are drawn into CadDraw2, so the copies checked must equal NestCount1 +
// NestCount2. NestOnSheet itself returns the larger count.
TEST(SheetNesting, EveryCopyStaysOnItsSheet)
{
    const struct {
        const char* name;
        double top, bottom, height, halfOverlap;
        float sheetW, sheetH;
        int count1, count2;
    } rows[] = {
        // This sheet used to take an eighth row whose crown reached y = 88.77.
        {"tall sheet", 5, 10, 8, 0, 48, 88.5f, 7, 12},
        {"with overlap", 5, 10, 8, 0.5, 48, 88.5f, 7, 12},
        {"wide sector", 4, 20, 6, 0, 48, 96, 4, 6},
        {"flat sector", 2, 30, 3, 0.25, 96, 48, 3, 3},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ScriptedUi ui;
        Workspace ws(ui);
        test::SetRegularCone(ws, row.top, row.bottom, row.height, row.halfOverlap);
        DevelopRegularCone(ws);
        SetSheet(ws, "w", row.sheetW, "h", row.sheetH, 0.5f);
        const int best = NestOnSheet(ws);
        EXPECT_EQ(ws.Solution.NestCount1, row.count1);
        EXPECT_EQ(ws.Solution.NestCount2, row.count2);
        EXPECT_EQ(best, std::max(row.count1, row.count2));
        EXPECT_EQ(CheckCopiesOnSheets(ws), row.count1 + row.count2);
        EXPECT_TRUE(ui.messages.empty());
    }
}

// The label lists each orientation tried with its count. A square sheet is tried once and draws
// one rectangle, while a sheet too narrow for any piece still draws both. An empty height text
// gives "No Sheet Size" and no rectangle.
TEST(SheetNesting, LabelNamesEachOrientationTried)
{
    const struct {
        const char* name;
        const char* wText;
        float w;
        const char* hText;
        float h;
        const char* label;
        int rectangles;
    } rows[] = {
        {"square", "48", 48, "48", 48, "Sheet: 48 X 48 = 4 pcs.", 1},
        {"oblong", "48", 48, "96", 96, "Sheet: 48 X 96 = 8 pcs.\nSheet: 96 X 48 = 12 pcs.", 2},
        {"narrow", "10", 10, "96", 96, "Sheet: 10 X 96 = 0 pcs.\nSheet: 96 X 10 = 0 pcs.", 2},
        {"no height", "48", 48, "", 0, "No Sheet Size", 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ScriptedUi ui;
        Workspace ws(ui);
        test::SetRegularCone(ws, 5, 10, 8);
        DevelopRegularCone(ws);
        SetSheet(ws, row.wText, row.w, row.hText, row.h, 0.5f);
        NestOnSheet(ws);
        EXPECT_EQ(ws.Form.SheetLabel.text, row.label);
        EXPECT_TRUE(ws.Form.SheetDataDisplay.visible);
        EXPECT_EQ(test::CountKind(ws.CadDraw2, kRectangle), row.rectangles);
    }
}

// No development runs here, so HeightY is set by hand to R + R |cos(A/2)|. The row pitch is
// sqrt((R + clearance)^2 - qx^2) - qy, where q is the reference point. At 263 degrees q is the
// outer corner (14.979, -13.252), which gives sqrt(420.25 - 224.38) + 13.252 = 27.248.
TEST(SheetNesting, RowPitchUsesTheReferencePointOfTheSectorAngle)
{
    // R = 20, r = 10, clearance 0.5: the reference point moves from the edge's mid point to
    // the outer corner at 263 degrees.
    const struct {
        float angleA;
        double qx, qy;
    } rows[] = {
        {250, (8.19152 + 16.38304) / 2, (-5.73576 - 11.47153) / 2},
        {263, 14.97916, -13.25238},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.angleA);
        ScriptedUi ui;
        Workspace ws(ui);
        test::SetSector(ws, 20, 10, row.angleA);
        ws.Solution.HeightY = 20 + 20 * std::fabs(std::sin((90 - row.angleA / 2) / 57.2957795131));
        SetSheet(ws, "45", 45, "45", 200, 0.5f);
        NestOnSheet(ws);
        // These are the apex heights of copies whose apex has negative x, in drawing order. The
        // first two of them give the row pitch.
        std::vector<double> apexY;
        for (const TElement& e : ws.CadDraw2.Elements)
            if (e.Etype == kArc && e.Coord[4] == 20 && e.Coord[1] < 0) apexY.push_back(e.Coord[2]);
        ASSERT_GE(apexY.size(), 2u);
        const double pitch = std::sqrt(20.5 * 20.5 - row.qx * row.qx) - row.qy;
        EXPECT_NEAR(apexY[1] - apexY[0], pitch, 1e-3);
    }
}

// A small radius of 0 is reported as no cone for each orientation. Each orientation gets one text
// element and no sheet rectangle, and the call returns 0.
TEST(SheetNesting, UndefinedConeIsReportedPerOrientation)
{
    ScriptedUi ui;
    Workspace ws(ui);
    test::SetSector(ws, 20, 0, 90);
    SetSheet(ws, "48", 48, "96", 96, 0.5f);
    EXPECT_EQ(NestOnSheet(ws), 0);
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[0].title, "No Cones Defined");
    EXPECT_EQ(test::CountKind(ws.CadDraw2, kText), 2);
    EXPECT_EQ(test::CountKind(ws.CadDraw2, kRectangle), 0);
}

// At 5000 the count exceeds kMaxDrawnSheetPieces yet stays a whole number of columns of WidthX +
// 0.5, while at 1e7 it stops at the int maximum. Either way only kMaxDrawnSheetPieces copies are
// drawn, two arcs each, and the status label is filled.
TEST(SheetNesting, HugeSheetsAreCountedButDrawnOnlyInPart)
{
    const struct {
        const char* name;
        float sheet;
        bool overflow;
    } rows[] = {{"many copies", 5000, false}, {"too many to count", 1e7f, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ScriptedUi ui;
        Workspace ws(ui);
        test::SetRegularCone(ws, 5, 10, 8);
        DevelopRegularCone(ws);
        SetSheet(ws, "s", row.sheet, "s", row.sheet, 0.5f);
        const int count = NestOnSheet(ws);
        const double columns = std::floor(row.sheet / (ws.Solution.WidthX + 0.5));
        EXPECT_GT(count, kMaxDrawnSheetPieces);
        if (row.overflow)
            EXPECT_EQ(count, 2147483647);
        else
            EXPECT_EQ(count % static_cast<int>(columns), 0);
        EXPECT_EQ(test::CountKind(ws.CadDraw2, kArc), 2 * kMaxDrawnSheetPieces);
        EXPECT_FALSE(ws.Form.StatusLabel.text.empty());
    }
}

} // namespace
} // namespace frustik
