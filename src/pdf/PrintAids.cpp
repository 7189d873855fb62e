// SPDX-License-Identifier: GPL-3.0-or-later
// The aids of the 1:1 printout: line styles, scale check, alignment marks, assembly map.
#include "pdf/PrintAids.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "model/SettingsData.h"
#include "model/Units.h"
#include "model/PartJob.h"
#include "pattern/PatternDraw.h"
#include "pdf/PatternPrint.h"
#include "pdf/PdfWriter.h"

namespace frustik {

namespace {

// Points per millimetre: 72 points to the inch and 25.4 mm to the inch.
constexpr float kMillimetre = 72.0f / 25.4f;
// The block: text line, ruler, square, from the bottom up (points).
constexpr float kRulerY = 14;
// Block layout: text at y + 2, ruler at y + 14 and square from y + 26 upward, so a block is 26 +
// Side points high.
constexpr float kSquareY = 26;
constexpr float kScaleFontSize = 9;
// Marks keep this far inside the border: the alignment labels use the band.
constexpr float kBorderBand = 24;
// Half the length of each corner-cross arm; kTickHalf below is half an edge tick. Both are in
// points.
constexpr float kCrossArm = 9;
constexpr float kTickHalf = 7;
constexpr int kMarkFontSize = 7;
// Labels along one edge closer than this to the last one are left out.
constexpr float kLabelSpacing = 60;

// A rough Helvetica advance: enough to keep texts apart, never used for a measure.
float TextWidth(std::string_view text, float size) { return 0.56f * size * float(text.size()); }

// Positions are page points from the bottom, but TextOut counts from the top, so the baseline is
// passed as PointsH − baseline, rounded to whole points.
void Text(TPrintPDF& pdf, const PdfPageSize& page, TPDFFontName font, int size, float x,
          float baseline, const std::string& text)
{
    // Non-finite or far-off positions are dropped, which keeps the conversion to int in range.
    if (!std::isfinite(x) || !std::isfinite(baseline) || std::abs(x) > 1e6f || std::abs(baseline) > 1e6f)
        return;
    pdf.Font.Name = font;
    pdf.Font.Size = size;
    pdf.TextOut(static_cast<int>(std::lround(x)),
                static_cast<int>(std::lround(page.PointsH - baseline)), text);
}

} // namespace

PrintLineKind LineKindOf(const TElement& e)
{
    // Lines on kLayerBends are bends and lines on kLayerSeamCuts are seams or cuts; every other
    // layer counts as outline.
    if (e.Layer == kLayerBends)
        return PrintLineKind::Bend;
    if (e.Layer == kLayerSeamCuts)
        return PrintLineKind::SeamOrCut;
    return PrintLineKind::Outline;
}

const char* DashOperatorOf(PrintLineKind kind)
{
    // Dash arrays are in points: a bend is 6 on, 4 off; a seam or cut is a dash-dot of 9, 3, 1.5,
    // 3; anything else is solid.
    switch (kind) {
    case PrintLineKind::Bend: return "[6 4] 0 d";
    case PrintLineKind::SeamOrCut: return "[9 3 1.5 3] 0 d";
    default: return "[] 0 d";
    }
}

ScaleCheck ScaleCheckFor(const PartJob& ws)
{
    // In inches the side is 288 pt with quarter-inch steps of 18 pt (16 ticks); otherwise it is
    // 100 mm, about 283.5 pt, in 10 mm steps (10 ticks).
    if (CurrentUnitSystem(ws) == UnitSystem::Inches)
        return {4 * kPointsPerInch, kPointsPerInch / 4, "measure me: 4 in"};
    return {100 * kMillimetre, 10 * kMillimetre, "measure me: 100 mm"};
}

float ScaleBlockWidth(const ScaleCheck& check) { return check.Side; }
float ScaleBlockHeight(const ScaleCheck& check) { return kSquareY + check.Side; }

// Marks the cells that the page's lines pass through, plus the page label, so that the aids can
// look for free room.
PageOccupancy::PageOccupancy(const PdfPageSize& page, const std::vector<PageSegment>& lines)
    : FPage(page)
{
    const float pw = page.PointsW, ph = page.PointsH;
    // Cells are at least 9 pt, growing on large pages so the long side stays near 600 cells.
    // Letter gives 9 pt (792/600 is only 1.32); a 14400-pt page gives 24 pt.
    FCell = std::max(9.0f, std::max(pw, ph) / 600.0f);
    // The extra cell takes a point on the far edge, where x / FCell equals the cell count.
    FNx = static_cast<int>(std::ceil(pw / FCell)) + 1;
    FNy = static_cast<int>(std::ceil(ph / FCell)) + 1;
    FMarked.assign(size_t(FNx) * FNy, 0);
    for (const auto& l : lines) {
        // Only the part on the page is sampled, at half a cell.
        double t0 = 0, t1 = 1;
        // Clips the segment to the page rectangle in the Liang–Barsky way: for each edge, p is the
        // direction across it and q the distance to it, and t is narrowed to [t0, t1].
        const double dx = double(l.x2) - l.x1, dy = double(l.y2) - l.y1;
        const double p[4] = {-dx, dx, -dy, dy};
        const double q[4] = {double(l.x1), pw - double(l.x1), double(l.y1), ph - double(l.y1)};
        bool outside = false;
        for (int k = 0; k < 4 && !outside; ++k) {
            // A NaN or infinite value makes the segment count as off the page.
            if (!std::isfinite(p[k]) || !std::isfinite(q[k]))
                outside = true;
            else if (p[k] == 0)
                outside = q[k] < 0;
            else if (p[k] < 0)
                t0 = std::max(t0, q[k] / p[k]);
            else
                t1 = std::min(t1, q[k] / p[k]);
        }
        // The segment is also skipped when nothing of it is left on the page, or when t0 or t1
        // became NaN.
        if (outside || !(t0 <= t1))
            continue;
        const double len = std::hypot(dx, dy) * (t1 - t0);
        // Worked example: a 90-pt visible run with 9-pt cells gives 90 / 4.5 = 20, plus one, so 21
        // steps and 22 sample points. The count is capped at a million.
        const int steps = static_cast<int>(std::min(1e6, std::ceil(len / (FCell / 2)))) + 1;
        for (int k = 0; k <= steps; ++k) {
            const double t = t0 + (t1 - t0) * k / steps;
            Mark(float(l.x1 + dx * t), float(l.y1 + dy * t));
        }
    }
    // The page label "Row: r Col: c" at the top left.
    Occupy(20, ph - 50, 220, 38);
}

void PageOccupancy::Mark(float x, float y)
{
    // The cell index is found by truncation; points off the grid, negative ones included, mark
    // nothing. Every call invalidates the sums.
    const int i = static_cast<int>(x / FCell), j = static_cast<int>(y / FCell);
    if (i >= 0 && i < FNx && j >= 0 && j < FNy)
        FMarked[size_t(j) * FNx + i] = 1;
    FSumsValid = false;
}

void PageOccupancy::Occupy(float x, float y, float w, float h)
{
    // Samples the rectangle in half-cell steps up to half a cell past its far sides, so every cell
    // it touches is marked.
    for (float px = x; px < x + w + FCell / 2; px += FCell / 2)
        for (float py = y; py < y + h + FCell / 2; py += FCell / 2)
            Mark(px, py);
}

int PageOccupancy::Covered(float x, float y, float w, float h) const
{
    // The summed-area table is rebuilt lazily after any mark. It has a leading zero row and
    // column, so FSums at (i, j) counts the marked cells of the columns below i and the rows below
    // j.
    if (!FSumsValid) {
        const size_t row = size_t(FNx) + 1;
        FSums.assign(row * (FNy + 1), 0);
        for (int j = 1; j <= FNy; ++j)
            for (int i = 1; i <= FNx; ++i)
                FSums[j * row + i] = FMarked[size_t(j - 1) * FNx + (i - 1)] + FSums[j * row + i - 1] +
                                     FSums[(j - 1) * row + i] - FSums[(j - 1) * row + i - 1];
        FSumsValid = true;
    }
    // One cell of clearance around the place.
    const int i0 = std::clamp(static_cast<int>(x / FCell) - 1, 0, FNx);
    const int j0 = std::clamp(static_cast<int>(y / FCell) - 1, 0, FNy);
    // i1 and j1 are one past the last cell counted: the cell holding x + w or y + h plus one more,
    // matching the clearance cell below x or y.
    const int i1 = std::clamp(static_cast<int>((x + w) / FCell) + 2, 0, FNx);
    const int j1 = std::clamp(static_cast<int>((y + h) / FCell) + 2, 0, FNy);
    auto at = [&](int i, int j) { return FSums[size_t(j) * (FNx + 1) + i]; };
    // Inclusion–exclusion over the table gives the number of marked cells in [i0, i1) × [j0, j1).
    return at(i1, j1) - at(i0, j1) - at(i1, j0) + at(i0, j0);
}

bool PageOccupancy::Find(float w, float h, float& x, float& y, bool& clear) const
{
    // Places keep inside the page margin (0.3 in, or 21.6 pt) plus the border band, so 45.6 pt
    // from every side.
    const float mp = kPageMargin * kPointsPerInch;
    const float x0 = mp + kBorderBand, y0 = mp + kBorderBand;
    const float x1 = FPage.PointsW - mp - kBorderBand - w;
    const float y1 = FPage.PointsH - mp - kBorderBand - h;
    clear = false;
    // When the block does not fit inside that area, no place is tried and the call returns false.
    if (!(x1 >= x0 && y1 >= y0))
        return false;
    int best = -1;
    // Rows are scanned from the bottom up and each row from left to right, in cell steps. The
    // first place covering nothing wins; otherwise the least covered place is kept and clear stays
    // false.
    for (float cy = y0; cy <= y1; cy += FCell)
        for (float cx = x0; cx <= x1; cx += FCell) {
            const int n = Covered(cx, cy, w, h);
            if (best < 0 || n < best) {
                best = n;
                x = cx;
                y = cy;
                if (n == 0) {
                    clear = true;
                    return true;
                }
            }
        }
    return true;
}

namespace {

// A ruler of the check's length from (x, y), ticks up (horizontal) or right (vertical).
void DrawRuler(TPrintPDF& pdf, const ScaleCheck& check, float x, float y, bool vertical)
{
    const float s = check.Side;
    if (vertical)
        pdf.DrawLine(x, y, x, y + s);
    else
        pdf.DrawLine(x, y, x + s, y);
    // Inch example: 288 / 18 gives 16 ticks. The two end ticks are 8 pt, the middle one (k = 8, or
    // k = 5 in millimetres) is 6 pt, and the rest are 4 pt.
    const int ticks = static_cast<int>(std::lround(s / check.TickStep));
    for (int k = 0; k <= ticks; ++k) {
        const float at = s * float(k) / float(ticks);
        const float h = (k == 0 || k == ticks) ? 8.0f : (k * 2 == ticks ? 6.0f : 4.0f);
        if (vertical)
            pdf.DrawLine(x, y + at, x + h, y + at);
        else
            pdf.DrawLine(x + at, y, x + at, y + h);
    }
}

// Draws a square of the check's side above its ruler, with the text under both, starting from (x,
// y).
void DrawSquareBlock(TPrintPDF& pdf, const PdfPageSize& page, const ScaleCheck& check, float x, float y)
{
    const float s = check.Side;
    const float sy = y + kSquareY;
    pdf.DrawLine(x, sy, x, sy + s);
    pdf.DrawLine(x, sy + s, x + s, sy + s);
    pdf.DrawLine(x + s, sy + s, x + s, sy);
    pdf.DrawLine(x + s, sy, x, sy);
    DrawRuler(pdf, check, x, y + kRulerY, false);
    Text(pdf, page, poHelvetica, int(kScaleFontSize), x, y + 2, check.Text);
}

} // namespace

ScaleCheckDrawn DrawScaleCheck(TPrintPDF& pdf, const PdfPageSize& page, PageOccupancy& room,
                               const ScaleCheck& check)
{
    const float s = check.Side;
    const float bw = ScaleBlockWidth(check), bh = ScaleBlockHeight(check);
    float x = 0, y = 0;
    bool clear = false;
    // The square with its ruler, where it covers nothing.
    if (room.Find(bw, bh, x, y, clear) && clear) {
        DrawSquareBlock(pdf, page, check, x, y);
        // Marks the block's room so that the alignment labels and any later aids keep clear of it.
        room.Occupy(x, y, bw, bh);
        return ScaleCheckDrawn::Square;
    }
    // A page full of pattern: two rulers at right angles check both directions in less room.
    constexpr float kStrip = 24, kColumn = 64;
    float hx = 0, hy = 0, vx = 0, vy = 0;
    bool hClear = false, vClear = false;
    // The horizontal strip is marked before the vertical column is searched, so the two rulers
    // cannot land on top of each other.
    if (room.Find(s, kStrip, hx, hy, hClear) && hClear) {
        room.Occupy(hx, hy, s, kStrip);
        // The column is 64 pt wide and the side plus 14 pt high, which leaves room for "measure
        // me" above the ruler.
        if (room.Find(kColumn, s + 14, vx, vy, vClear) && vClear) {
            DrawRuler(pdf, check, hx, hy + kRulerY, false);
            Text(pdf, page, poHelvetica, int(kScaleFontSize), hx, hy + 2, check.Text);
            DrawRuler(pdf, check, vx, vy, true);
            Text(pdf, page, poHelvetica, int(kScaleFontSize), vx, vy + s + 4, "measure me");
            room.Occupy(vx, vy, kColumn, s + 14);
            return ScaleCheckDrawn::Rulers;
        }
    }
    // No room anywhere: the square where it covers least, in the marks' colour.
    if (!room.Find(bw, bh, x, y, clear))
        return ScaleCheckDrawn::None;
    // The covering square is not marked in the occupancy.
    DrawSquareBlock(pdf, page, check, x, y);
    return ScaleCheckDrawn::Covering;
}

void DrawAlignmentMarks(TPrintPDF& pdf, const PdfPageSize& page, const PageTileTable& table,
                        const PageTile& tile, const std::vector<PageSegment>& lines, float left,
                        float bottom, float right, float top)
{
    // A cross is drawn at each corner of the tile's border.
    for (const float cx : {left, right})
        for (const float cy : {bottom, top}) {
            pdf.DrawLine(cx - kCrossArm, cy, cx + kCrossArm, cy);
            pdf.DrawLine(cx, cy - kCrossArm, cx, cy + kCrossArm);
        }

    struct Edge {
        bool vertical;
        float at, from, to;
        int row, col;
        std::vector<float> ticks;
    };
    // Each edge names its neighbour: left is col − 1 and right is col + 1. Rows count from the
    // top, so bottom is row + 1 and top is row − 1.
    Edge edges[4] = {
        {true, left, bottom, top, tile.Row, tile.Col - 1, {}},
        {true, right, bottom, top, tile.Row, tile.Col + 1, {}},
        {false, bottom, left, right, tile.Row + 1, tile.Col, {}},
        {false, top, left, right, tile.Row - 1, tile.Col, {}},
    };
    for (auto& e : edges) {
        // At gives nullptr for a neighbour outside the grid, so that edge gets no ticks or labels.
        const PageTile* next = table.At(e.row, e.col);
        if (!next || !next->Printed)
            continue; // no page on the other side to match
        for (const auto& l : lines) {
            // a is the coordinate across the edge and b the coordinate along it.
            const float a1 = e.vertical ? l.x1 : l.y1, a2 = e.vertical ? l.x2 : l.y2;
            const float b1 = e.vertical ? l.y1 : l.x1, b2 = e.vertical ? l.y2 : l.x2;
            // Half-open sides: a chain of chords through a point on the edge counts once.
            if ((a1 < e.at) == (a2 < e.at))
                continue;
            // The crossing is interpolated along the edge and kept only between the edge's ends.
            const double t = (double(e.at) - a1) / (double(a2) - a1);
            const auto b = static_cast<float>(b1 + (double(b2) - b1) * t);
            if (std::isfinite(b) && b >= e.from && b <= e.to)
                e.ticks.push_back(b);
        }
        // Crossings within half a point of the first of a run become one tick. For example, 10.0,
        // 10.3 and 10.6 become 10.0 and 10.6.
        std::sort(e.ticks.begin(), e.ticks.end());
        e.ticks.erase(std::unique(e.ticks.begin(), e.ticks.end(),
                                  [](float p, float q) { return q - p < 0.5f; }),
                      e.ticks.end());
    }

    for (const auto& e : edges)
        for (const float b : e.ticks) {
            // Each tick crosses the edge, reaching 7 pt to either side.
            if (e.vertical)
                pdf.DrawLine(e.at - kTickHalf, b, e.at + kTickHalf, b);
            else
                pdf.DrawLine(b, e.at - kTickHalf, b, e.at + kTickHalf);
        }
    // The labels below are filled with the state that kMarkFill sets.
    pdf.Operator(kMarkFill);
    for (const auto& e : edges) {
        // An edge's first tick always gets a label; later ticks get one only when at least 60 pt
        // past the last labelled tick.
        float last = -1e30f;
        const std::string name = fmt::format("Row {} Col {}", e.row, e.col);
        const float w = TextWidth(name, kMarkFontSize);
        for (const float b : e.ticks) {
            if (b - last < kLabelSpacing)
                continue;
            last = b;
            if (e.vertical) {
                // Labels stay inside the border: they start 4 pt right of the left edge, or end 4
                // pt before the right edge by the rough width.
                const float x = e.at == left ? e.at + 4 : e.at - 4 - w;
                Text(pdf, page, poHelvetica, kMarkFontSize, x, b + 3, name);
            } else {
                // On the bottom edge the baseline is 4 pt above it; on the top edge it is 4 pt
                // plus the font size below it. x is pulled left so the label ends 4 pt before the
                // right border.
                const float baseline = e.at == bottom ? e.at + 4 : e.at - 4 - kMarkFontSize;
                Text(pdf, page, poHelvetica, kMarkFontSize, std::min(b + 3, right - 4 - w),
                     baseline, name);
            }
        }
    }
}

namespace {

std::string Length(const PartJob& ws, float inches)
{
    // Converts inches to the part's unit and formats the number.
    return FormatNumber(FromInches(ws, inches));
}

std::string MainDimensions(const PartJob& ws)
{
    const auto& c = ws.Cone;
    const std::string unit = UnitLabel(ws);
    // Names the main dimensions of the part kind. Both cylinder kinds share one wording, and any
    // other kind is described as a cone.
    switch (GetPartKind(ws)) {
    case PartKind::SquareToRound:
        return fmt::format("Square {} x {}, Top Dia {}, Height {} {}", Length(ws, c.SquareWidth),
                           Length(ws, c.SquareLength), Length(ws, c.SquareTopDiameter),
                           Length(ws, c.SquareHeight), unit);
    case PartKind::SegmentedElbow: {
        const auto& e = ws.Pipe.Elbow;
        return fmt::format("Segmented elbow Dia {}, Bend Radius {} {}, {} deg in {} pieces",
                           Length(ws, e.Diameter), Length(ws, e.Radius), unit,
                           FormatNumber(e.Angle), e.Pieces);
    }
    case PartKind::BranchPipe: {
        const auto& b = ws.Pipe.Branch;
        return fmt::format("Branch pipe Main Dia {}, Branch Dia {}, Length {} {}, {} deg",
                           Length(ws, b.MainDiameter), Length(ws, b.BranchDiameter),
                           Length(ws, b.BranchLength), unit, FormatNumber(b.BranchAngle));
    }
    case PartKind::Cylinder:
    case PartKind::ModifiedCylinder:
        return fmt::format("Cylinder Dia {}, Height {} {}", Length(ws, c.BottomDiameter),
                           Length(ws, c.Height), unit);
    default:
        return fmt::format("Cone Top Dia {}, Bottom Dia {}, Height {} {}",
                           Length(ws, c.TopDiameter), Length(ws, c.BottomDiameter),
                           Length(ws, c.Height), unit);
    }
}

} // namespace

void DrawAssemblyMap(const PartJob& ws, TPrintPDF& pdf, const PdfPageSize& page,
                     const PageTileTable& table, int pages, int aids, int elementCount)
{
    // The page margin in points, 21.6.
    const float mp = kPageMargin * kPointsPerInch;
    const float pw = page.PointsW, ph = page.PointsH;
    const auto& s = ws.CadDraw1.CadSettings;
    const std::string unit = UnitLabel(ws);
    // A part without a name is titled "untitled".
    const std::string name = ws.State.PartName.empty() ? "untitled" : ws.State.PartName;

    // Header: four lines of text from the top.
    pdf.Operator("q");
    // Header baselines are 18, 32, 44 and 58 pt below the top margin, inside the q opened above.
    // Every path out of this block reaches a Q, so the greys set below do not outlast the map.
    Text(pdf, page, poHelveticaBold, 14, mp + 4, ph - mp - 18, "Assembly map: " + name);
    // The flat pattern's size comes from the drawing's extents in CadSettings, converted to the
    // part's unit.
    Text(pdf, page, poHelvetica, 9, mp + 4, ph - mp - 32,
         MainDimensions(ws) + fmt::format("; flat pattern {} x {} {}",
                                          Length(ws, float(s.max_x - s.min_x)),
                                          Length(ws, float(s.max_y - s.min_y)), unit));
    Text(pdf, page, poHelvetica, 9, mp + 4, ph - mp - 44,
         fmt::format("{} {} Pages with this map: {} pattern pages of a grid of {} rows x {} "
                     "columns; trim at the border lines and butt the marks Row r Col c",
                     pages, page.Name, table.PrintedCount(), table.Rows, table.Columns));
    Text(pdf, page, poHelveticaBold, 10, mp + 4, ph - mp - 58,
         (aids & kPrintAidScaleCheck) ? "Print at 100 % / Actual size; check the square on every page"
                                      : "Print at 100 % / Actual size");

    // The grid fitted into the rest of the page.
    const float areaL = mp + 24, areaR = pw - mp - 8;
    // The area leaves 24 pt on the left for row numbers, starts 84 pt below the top margin under
    // the header, and stops 30 pt above the bottom margin for the legend.
    const float areaT = ph - mp - 84, areaB = mp + 30;
    // With no tiles or no room, only the header is drawn, and the graphics state is restored
    // before returning.
    if (table.Tiles.empty() || !(areaR > areaL) || !(areaT > areaB)) {
        pdf.Operator("Q");
        return;
    }
    const PageTile& first = table.Tiles.front();
    // Every cell of the grid is drawn at the first tile's size.
    const double tw = double(first.X2) - first.X1, th = double(first.Y2) - first.Y1;
    const double gridW = tw * table.Columns, gridH = th * table.Rows;
    // Points per drawing inch, the smaller of the two fits: a 500 × 400 pt area and a 25 × 10 in
    // grid give min(20, 40) = 20.
    const double scale = std::min((areaR - areaL) / gridW, (areaT - areaB) / gridH); // pt/in
    if (!std::isfinite(scale) || scale <= 0) {
        pdf.Operator("Q");
        return;
    }
    // Tile 1 is row 1, column 1 at the top left, so its X1 and Y2 are the grid's left and top
    // edges.
    const double gx = first.X1, gy = first.Y2; // top left of the grid, drawing inches
    auto mapX = [&](double x) { return static_cast<float>(areaL + (x - gx) * scale); };
    // Drawing y grows upward like page y, so a point gy − y inches below the grid's top lands that
    // many inches times scale below areaT.
    auto mapY = [&](double y) { return static_cast<float>(areaT - (gy - y) * scale); };

    // Printed tiles are filled light grey; the grid lines are stroked mid grey and the numbers
    // filled dark grey.
    pdf.Operator("0.85 g");
    for (const auto& t : table.Tiles)
        if (t.Printed)
            pdf.FillRectangle(mapX(t.X1), mapY(t.Y1), float(tw * scale), float(th * scale));
    pdf.Operator("0.5 G");
    for (int c = 0; c <= table.Columns; ++c)
        pdf.DrawLine(mapX(gx + c * tw), mapY(gy), mapX(gx + c * tw), mapY(gy - gridH));
    for (int r = 0; r <= table.Rows; ++r)
        pdf.DrawLine(mapX(gx), mapY(gy - r * th), mapX(gx + gridW), mapY(gy - r * th));
    pdf.Operator("0.35 g");
    // The page labels are a quarter of a cell's height, kept between 5 and 14 pt.
    const int cellFont = static_cast<int>(std::clamp(th * scale * 0.25, 5.0, 14.0));
    // Column numbers sit above the grid; row numbers sit to its left, in the 24-pt strip.
    for (int c = 1; c <= table.Columns; ++c)
        Text(pdf, page, poHelvetica, 8, mapX(gx + (c - 0.5) * tw) - 3, mapY(gy) + 4,
             std::to_string(c));
    for (int r = 1; r <= table.Rows; ++r)
        Text(pdf, page, poHelvetica, 8, areaL - 14, mapY(gy - (r - 0.5) * th) - 3, std::to_string(r));
    int number = 1; // the map is page 1
    // Printed tiles are labelled p2, p3 and so on in table order, with the map counted as page 1.
    for (const auto& t : table.Tiles)
        if (t.Printed) {
            const std::string label = fmt::format("p{}", ++number);
            Text(pdf, page, poHelvetica, cellFont,
                 mapX((double(t.X1) + t.X2) / 2) - TextWidth(label, cellFont) / 2,
                 mapY((double(t.Y1) + t.Y2) / 2) - cellFont / 3.0f, label);
        }
    pdf.Operator("Q");

    // The pattern, small, in its line styles.
    const bool styles = (aids & kPrintAidLineStyles) != 0;
    bool present[3] = {false, false, false};
    const char* dash = nullptr;
    const auto& items = ws.CadDraw1.Elements;
    // Only the first elementCount elements are read, and never more than the drawing holds.
    const int n = std::min(elementCount, static_cast<int>(ws.CadDraw1.Count()));
    // Chains of short chords are drawn with fewer, longer strokes: at the map's scale a
    // point apart is as fine as the paper shows, and the map stays small beside the pages.
    constexpr float kMapStep = 1.5f;
    pdf.Operator("q");
    bool open = false;
    float fromX = 0, fromY = 0, toX = 0, toY = 0; // the stroke being gathered
    PrintLineKind openKind = PrintLineKind::Outline;
    // Draws whatever remains of the gathered stroke, unless it has no length.
    auto flush = [&] {
        if (open && (fromX != toX || fromY != toY))
            pdf.DrawLine(fromX, fromY, toX, toY);
        open = false;
    };
    for (int i = 0; i < n; ++i) {
        const TElement& e = items[i];
        if (!IsEligibleLine(e))
            continue;
        const PrintLineKind kind = LineKindOf(e);
        present[int(kind)] = true;
        // Coord[1], Coord[2] and Coord[4], Coord[5] are taken as the start and end, mapped to map
        // points.
        const float x1 = mapX(float(e.Coord[1])), y1 = mapY(float(e.Coord[2]));
        const float x2 = mapX(float(e.Coord[4])), y2 = mapY(float(e.Coord[5]));
        // A segment extends the stroke when it has the same kind and starts exactly where the last
        // one ended. Otherwise the stroke is flushed and a new one begins, with a dash operator
        // written only when it differs from the last one written.
        if (!(open && kind == openKind && x1 == toX && y1 == toY)) {
            flush();
            if (styles && DashOperatorOf(kind) != dash) {
                dash = DashOperatorOf(kind);
                pdf.Operator(dash);
            }
            open = true;
            openKind = kind;
            fromX = x1;
            fromY = y1;
        }
        toX = x2;
        toY = y2;
        // Once the straight stroke from its start reaches 1.5 pt, it is drawn and the next stroke
        // starts at its end; the points in between are dropped. For example, collinear chords of
        // 0.4 pt become one stroke per four.
        if (std::hypot(toX - fromX, toY - fromY) >= kMapStep) {
            pdf.DrawLine(fromX, fromY, toX, toY);
            fromX = toX;
            fromY = toY;
        }
    }
    // Draws the last gathered stroke.
    flush();
    pdf.Operator("Q");

    // The legend, like the dashes, appears only with line styles on.
    if (!styles)
        return;
    // One line of legend under the grid, naming the kinds drawn.
    pdf.Operator("q");
    // The legend sits 10 pt above the bottom margin, with text baselines 3 pt below the sample
    // lines.
    float x = mp + 4;
    const float y = mp + 10;
    Text(pdf, page, poHelveticaBold, 9, x, y - 3, "Legend:");
    x += 48;
    const struct { PrintLineKind kind; const char* text; } entries[] = {
        {PrintLineKind::Outline, "outline"},
        {PrintLineKind::Bend, "bend line"},
        {PrintLineKind::SeamOrCut, "seam / side cut"},
    };
    // Only kinds found in the pattern are listed. Each entry is a 36-pt sample line with its text
    // 42 pt from the line's start, followed by 16 pt before the next entry.
    for (const auto& entry : entries) {
        if (!present[int(entry.kind)])
            continue;
        pdf.Operator(DashOperatorOf(entry.kind));
        pdf.DrawLine(x, y, x + 36, y);
        Text(pdf, page, poHelvetica, 9, x + 42, y - 3, entry.text);
        x += 42 + TextWidth(entry.text, 9) + 16;
    }
    pdf.Operator("Q");
}

} // namespace frustik
