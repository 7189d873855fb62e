// SPDX-License-Identifier: GPL-3.0-or-later
// Nesting copies of a regular cone pattern on a sheet, drawn in the sheet view.
#include "pattern/SheetNesting.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "model/Status.h"
#include "model/PartJob.h"
#include "pattern/Developers.h"
#include "pattern/PatternDraw.h"

namespace frustik {

namespace {

constexpr float kDegreesPerRadian = 57.2957795131f;
constexpr int kSheetView = 2;

struct Point2 {
    double x = 0, y = 0;
};

// Effective height of one copy, as the nesting has always measured it.
float EffectiveHeight(const ConeSolution& s)
{
    const float bigR = s.LargeRadius, r = s.SmallRadius, a = s.AngleA;
    if (a < 180) {
        const float half = r * std::sin(a / 2 / kDegreesPerRadian);
        return s.HeightY - (bigR - std::sqrt(bigR * bigR - half * half));
    }
    if (a < 270) return s.HeightY - std::fabs(std::sin((a / 2 - 90) / kDegreesPerRadian)) * (bigR - r);
    return s.HeightY;
}

void DrawSheet(PartJob& ws, double sheetW, double sheetH, double offset)
{
    const double left = offset > 0 ? 0.0 : -sheetW;
    ws.CadDraw2.MakeRectangle(left + sheetW / 2, sheetH / 2, sheetW, sheetH, kColorGrey, kColorBlue);
    const double right = left + sheetW;
    DrawPatternLine(ws, kColorBlue, kSheetView, left, 0, right, 0);
    DrawPatternLine(ws, kColorBlue, kSheetView, right, 0, right, sheetH);
    DrawPatternLine(ws, kColorBlue, kSheetView, right, sheetH, left, sheetH);
    DrawPatternLine(ws, kColorBlue, kSheetView, left, sheetH, left, 0);
}

// Largest n >= 0 with first + (n - 1) x pitch <= room; copes with huge quotients.
double FitCount(double room, double first, double pitch)
{
    if (!(room >= first) || !(pitch > 0)) return 0;
    const double n = std::floor((room - first) / pitch) + 1;
    return std::isfinite(n) ? n : 0;
}

} // namespace

namespace {

// The direction of a piece's straight edges. The sheet drawing has always used 0.01745 here;
// the difference is far below a cut's width.
Point2 EdgeDirection(float angleA)
{
    const double e = (90.0f - angleA / 2) * 0.01745;
    return {std::cos(e), std::sin(e)};
}

// One piece with its edge direction worked out once for the whole sheet: thousands of copies
// share it, and its sine and cosine were a tenth of a keystroke on a full sheet.
void DrawSheetPieceAlong(PartJob& ws, float r, float bigR, float angleA, Point2 edge, double x,
                         double y)
{
    if (!(bigR > r) || !(angleA >= 1)) return;
    const double ce = edge.x, se = edge.y;
    DrawPatternArc(ws, kLayerOutline, kColorGreen, kSheetView, x, y, 90 - angleA / 2,
                   90 + angleA / 2, bigR);
    DrawPatternArc(ws, kLayerOutline, kColorGreen, kSheetView, x, y, 90 - angleA / 2,
                   90 + angleA / 2, r);
    DrawPatternLine(ws, kColorGreen, kSheetView, x + r * ce, y + r * se, x + bigR * ce, y + bigR * se);
    DrawPatternLine(ws, kColorGreen, kSheetView, x - r * ce, y + r * se, x - bigR * ce, y + bigR * se);
    if (ws.Cone.HalfOverlap > 0) {
        const TDPoint& p = ws.Solution.OverlapLineStart;
        const TDPoint& q = ws.Solution.OverlapLineEnd;
        DrawPatternLine(ws, kColorRed, kSheetView, x + p.x, y + p.y, x + q.x, y + q.y);
        DrawPatternLine(ws, kColorRed, kSheetView, x - p.x, y + p.y, x - q.x, y + q.y);
    }
}

} // namespace

void DrawSheetPiece(PartJob& ws, float r, float bigR, float angleA, double x, double y)
{
    DrawSheetPieceAlong(ws, r, bigR, angleA, EdgeDirection(angleA), x, y);
}

int NestOrientation(PartJob& ws, float sheetW, float sheetH, float r, float bigR, float angleA,
                    float widthX, float h, float offset)
{
    if (!(widthX > 0) || !(h > 0) || !(r > 0) || !(bigR > 0) || !(angleA > 0)) {
        ws.CadDraw2.MakeText(sheetW / 2.0, sheetH / 2.0, "No Cones Defined");
        ws.ui.ShowMessageBox("No Cones Defined", "", MessageKind::WarningOk);
        return 0;
    }
    DrawSheet(ws, sheetW, sheetH, offset);

    const ConeSolution& s = ws.Solution;
    const bool overlap = ws.Cone.HalfOverlap > 0;
    const TDPoint& os = s.OverlapLineStart;
    const TDPoint& oe = s.OverlapLineEnd;
    const double e = (90.0f - angleA / 2) / kDegreesPerRadian;
    const Point2 inner{r * std::cos(e), r * std::sin(e)};
    const Point2 outer{bigR * std::cos(e), bigR * std::sin(e)};
    // Negative clearances would let copies overlap (and, past the piece size, never end).
    const double cx = std::max(0.0f, ws.Cone.XClearance);
    const double cy = std::max(0.0f, ws.Cone.YClearance);

    const double shift = overlap && angleA < 180 ? 2 * (outer.x - os.x) : 0.0;
    double bottom = 0;
    Point2 q;
    if (angleA <= 180) {
        bottom = overlap ? oe.y : inner.y;
        q = overlap ? Point2{oe.x, oe.y} : inner;
    } else {
        bottom = overlap ? os.y : outer.y;
        if (angleA <= 230)
            q = overlap ? Point2{oe.x, oe.y} : inner;
        else if (angleA < 263)
            q = overlap ? Point2{(os.x + oe.x) / 2, (os.y + oe.y) / 2}
                        : Point2{(inner.x + outer.x) / 2, (inner.y + outer.y) / 2};
        else
            q = overlap ? Point2{os.x, os.y} : outer;
    }
    // Highest point of a copy above its apex: the crown of the outer arc, or a tab end.
    double top = bigR;
    if (overlap) top = std::max({top, os.y, oe.y});

    // Row pitch: the reference point of each copy clears the outer arc of the copy below.
    const double reach = bigR + cy;
    double pitch = 0;
    if (std::fabs(q.x) <= reach) pitch = std::sqrt(reach * reach - q.x * q.x) - q.y;
    // Where the rule finds no pitch the copies are stacked by their full height instead.
    if (!(pitch > 0)) pitch = top - bottom + cy;

    // Counted so that the last column and the highest row stay on the sheet, the first row
    // above its clearance; the overlap tabs widen each column.
    const double pieceWidth = widthX - shift;
    const double columns = FitCount(sheetW, cx + pieceWidth, widthX + cx - shift);
    const double rows = FitCount(sheetH, cy + top - bottom, pitch);
    const double count = columns * rows;

    long drawn = 0;
    const Point2 edge = EdgeDirection(angleA);
    if (rows >= 1) {
        for (double i = 0; i < columns && drawn < kMaxDrawnSheetPieces; ++i) {
            const double x = offset - widthX / 2.0 - cx - i * (widthX + cx) + shift * (i + 0.5);
            for (double j = 0; j < rows && drawn < kMaxDrawnSheetPieces; ++j, ++drawn)
                DrawSheetPieceAlong(ws, r, bigR, angleA, edge, x, j * pitch - bottom + cy);
        }
    }
    constexpr double kMaxCount = std::numeric_limits<int32_t>::max();
    if (count > kMaxCount)
        SetStatus(ws, "Sheet holds more than " + std::to_string(std::numeric_limits<int32_t>::max()) +
                          " pcs.");
    else if (count > static_cast<double>(drawn))
        SetStatus(ws, "Only " + std::to_string(drawn) + " of " +
                          std::to_string(static_cast<int32_t>(count)) + " pcs. are drawn");
    return static_cast<int>(std::min(count, kMaxCount));
}

int NestOnSheet(PartJob& ws)
{
    ConeSolution& s = ws.Solution;
    s.NestCount1 = 0;
    s.NestCount2 = 0;
    ws.Form.SheetDataDisplay.visible = true;
    const float sw = ws.Cone.SheetWidth, sh = ws.Cone.SheetHeight;
    if (!(sw > 0) || !(sh > 0)) {
        ws.Form.SheetLabel.text = "No Sheet Size";
        return 0;
    }
    const float h = EffectiveHeight(s);
    const float r = s.SmallRadius, bigR = s.LargeRadius, a = s.AngleA, w = s.WidthX;
    s.NestCount1 = NestOrientation(ws, sw, sh, r, bigR, a, w, h, 0);
    if (sw != sh) s.NestCount2 = NestOrientation(ws, sh, sw, r, bigR, a, w, h, sh);

    const std::string& wt = ws.Form.SheetWidth.text;
    const std::string& ht = ws.Form.SheetHeight.text;
    std::string label = "Sheet: " + wt + " X " + ht + " = " + std::to_string(s.NestCount1) + " pcs.";
    if (sw != sh)
        label += "\nSheet: " + ht + " X " + wt + " = " + std::to_string(s.NestCount2) + " pcs.";
    ws.Form.SheetLabel.text = label;
    ZoomPatternView(ws, 2);
    return std::max(s.NestCount1, s.NestCount2);
}

} // namespace frustik
