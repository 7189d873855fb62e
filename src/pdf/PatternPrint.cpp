// SPDX-License-Identifier: GPL-3.0-or-later
// The full-size flat-pattern PDF: re-development in print mode, page tiles, one page per tile.
#include "pdf/PatternPrint.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include <fmt/format.h>

#include "model/OutputPath.h"
#include "model/SettingsData.h"
#include "model/Status.h"
#include "model/Units.h"
#include "model/PartJob.h"
#include "model/Plate.h"
#include "pattern/Developers.h"
#include "pattern/BranchPipe.h"
#include "pattern/PatternDraw.h"
#include "pattern/SegmentedElbow.h"
#include "pattern/PatternMarks.h"
#include "pdf/PrintAids.h"
#include "pdf/PdfWriter.h"

namespace frustik {

namespace {

constexpr TAlphaColor kGray = 0xFF808080u;
constexpr TAlphaColor kTileGreen = 0xFF008000u;
constexpr int kTileLayer = 6;
// Linetype 10 draws solid and keeps the rectangle out of the extents.
constexpr int kSolidNoExtentsLinetype = 10;
// The grid is refused at kMaxPageTiles tiles; drawing its rectangles stops here so that an
// absurd extent cannot flood the drawing.
constexpr long long kMaxGridRectangles = 10000;

const PdfPageSize kPageSizes[kPdfPageSizeCount] = {
    {"Letter", 8.5f, 11.0f, 612.0f, 792.0f},
    {"A0", 33.11111f, 46.80555f, 2384.0f, 3370.0f},
    {"A1", 23.38583f, 33.11027f, 1683.78f, 2383.94f},
    {"A2", 16.53541f, 23.38583f, 1190.55f, 1683.78f},
    {"A3", 11.69291f, 16.53541f, 841.89f, 1190.55f},
    {"A4", 8.2677f, 11.69291f, 595.28f, 841.89f},
    {"A5", 5.8268f, 8.26777f, 419.53f, 595.28f},
    {"B1", 28.66138f, 40.55125f, 2063.62f, 2919.69f},
    {"B2", 20.27555f, 28.66138f, 1459.84f, 2063.62f},
    {"B3", 14.33069f, 20.27555f, 1031.81f, 1459.84f},
    {"B4", 10.11805f, 14.33069f, 728.5f, 1031.81f},
    {"B5", 7.16541f, 10.11805f, 515.91f, 728.5f},
    {"Legal", 8.5f, 14.0f, 612.0f, 1008.0f},
    {"11x17", 11.0f, 17.0f, 792.0f, 1224.0f},
};

struct LineEnds {
    float x1, y1, x2, y2;
};

LineEnds EndsOf(const TElement& e)
{
    return {static_cast<float>(e.Coord[1]), static_cast<float>(e.Coord[2]),
            static_cast<float>(e.Coord[4]), static_cast<float>(e.Coord[5])};
}

// The test that puts a line on a page or a page in the document: the line meets the closed
// rectangle. An end point inside is not enough to ask for: a cylinder's edges and long chords
// cross pages end to end, and lines lie on the grid's lines.
bool LineMeets(const LineEnds& l, float x1, float y1, float x2, float y2)
{
    return SegmentMeetsRectangle(l.x1, l.y1, l.x2, l.y2, x1, y1, x2, y2);
}

// The extents the grid is laid over: the drawing's, widened by any eligible line that passes
// them (a developer may set the extents from the part's figures, a hair short of its chords).
struct Bounds {
    double minX, maxX, minY, maxY;
};

Bounds PatternBounds(const PartJob& ws)
{
    const auto& s = ws.CadDraw1.CadSettings;
    Bounds b{s.min_x, s.max_x, s.min_y, s.max_y};
    if (!(b.minX <= b.maxX && b.minY <= b.maxY))
        return b;
    for (const auto& e : ws.CadDraw1.Elements) {
        if (!IsEligibleLine(e))
            continue;
        const LineEnds l = EndsOf(e);
        if (!std::isfinite(l.x1) || !std::isfinite(l.y1) || !std::isfinite(l.x2) || !std::isfinite(l.y2))
            continue;
        b.minX = std::min({b.minX, double(l.x1), double(l.x2)});
        b.maxX = std::max({b.maxX, double(l.x1), double(l.x2)});
        b.minY = std::min({b.minY, double(l.y1), double(l.y2)});
        b.maxY = std::max({b.maxY, double(l.y1), double(l.y2)});
    }
    return b;
}

// A tile whose centre lies inside the pattern is part of the template even when no line
// touches it (the middle of a wide cylinder): the pages are taped together into one sheet.
// Inside: rays to the right, left, up and down from the centre each meet the pattern's lines,
// and at least one of them an odd number of times. One ray's parity alone is not enough: an
// overlap tab's edge beside the part's own edge makes two crossings on that side, and the
// hole of a cone of more than half a turn is enclosed but crossed an even number of times
// every way.
bool TileInsidePattern(const PartJob& ws, const PageTile& tile)
{
    const double cx = (double(tile.X1) + tile.X2) / 2, cy = (double(tile.Y1) + tile.Y2) / 2;
    int right = 0, left = 0, up = 0, down = 0;
    for (const auto& e : ws.CadDraw1.Elements) {
        if (!IsEligibleLine(e) || e.Layer == kLayerBends || e.Layer == kLayerSeamCuts)
            continue;
        const LineEnds l = EndsOf(e);
        // Half-open: a chain of chords through a point on a ray counts once.
        if ((l.y1 > cy) != (l.y2 > cy)) {
            const double x = l.x1 + (cy - l.y1) * (double(l.x2) - l.x1) / (double(l.y2) - l.y1);
            ++(x > cx ? right : left);
        }
        if ((l.x1 > cx) != (l.x2 > cx)) {
            const double y = l.y1 + (cx - l.x1) * (double(l.y2) - l.y1) / (double(l.x2) - l.x1);
            ++(y > cy ? up : down);
        }
    }
    return right > 0 && left > 0 && up > 0 && down > 0 &&
           ((right | left | up | down) & 1) != 0;
}

bool PrintNeedsFineDivisions(const PartJob& ws)
{
    const auto& f = ws.Form;
    const bool bends = ShowBends(ws) && static_cast<int>(std::trunc(f.BendSpinBox.value)) > 3;
    const bool cuts = ShowSideCut(ws) &&
                      ((!f.TopArcLengthEdit.text.empty() && !f.BottomArcLengthEdit.text.empty()) ||
                       (!f.TopCutWidthEdit.text.empty() && !f.BottomCutWidthEdit.text.empty()));
    const bool seam = ShowSeam(ws) && ws.Cone.SeamAngle > 0;
    return bends || cuts || seam;
}

// Grid cells along one axis: the extent, rounded to a float, over the tile size, rounded up.
long long CellsAlong(double minimum, double maximum, float tile)
{
    const float extent = static_cast<float>(maximum - minimum);
    if (!std::isfinite(extent) || extent <= 0 || !(tile > 0))
        return 0;
    const double cells = std::ceil(static_cast<double>(extent / tile));
    return cells > 1e9 ? 1000000000LL : static_cast<long long>(cells);
}

constexpr PdfPageSize kFitPattern{"Fit pattern", 0, 0, 0, 0};

} // namespace

const PdfPageSize& PdfPageSizeOf(int index)
{
    return (index >= 0 && index < kPdfPageSizeCount) ? kPageSizes[index] : kPageSizes[0];
}

bool PrintPageSize(const PartJob& ws, PdfPageSize& page)
{
    const int index = PdfSizeIndex(ws);
    if (index != kPdfFitPatternIndex) {
        page = PdfPageSizeOf(index);
        return true;
    }
    const Bounds b = PatternBounds(ws);
    const double w = b.maxX - b.minX, h = b.maxY - b.minY;
    if (!std::isfinite(w) || !std::isfinite(h))
        return false;
    // Room for the scale check, so that the one page has a place for it beside the pattern.
    const float least = (PdfPrintAids(ws) & kPrintAidScaleCheck)
                            ? (ScaleBlockHeight(ScaleCheckFor(ws)) + 60) / kPointsPerInch
                            : 0.0f;
    // The tile, page less margins, must hold the extent as the grid rounds it.
    auto side = [&](double extent) {
        const float e = std::max(static_cast<float>(std::max(extent, 0.0)), least);
        float p = e + 2 * kPageMargin;
        while (p - 2 * kPageMargin < e)
            p = std::nextafter(p, 1e9f);
        return p;
    };
    const float pw = side(w), ph = side(h);
    if (!(pw <= kMaxPdfPageInches && ph <= kMaxPdfPageInches))
        return false;
    page = kFitPattern;
    page.W = pw;
    page.H = ph;
    page.PointsW = pw * kPointsPerInch;
    page.PointsH = ph * kPointsPerInch;
    return true;
}

const PageTile* PageTileTable::At(int row, int col) const
{
    if (row < 1 || row > Rows || col < 1 || col > Columns)
        return nullptr;
    const long long k = static_cast<long long>(row - 1) * Columns + (col - 1);
    return k < static_cast<long long>(Tiles.size()) ? &Tiles[size_t(k)] : nullptr;
}

int PageTileTable::PrintedCount() const
{
    int n = 0;
    for (const auto& t : Tiles)
        n += t.Printed ? 1 : 0;
    return n;
}

bool IsEligibleLine(const TElement& e)
{
    return e.Etype == kLine && e.LineColor != kGray && e.Layer != 5 && e.Layer != 7 && e.Layer != 8;
}

bool SegmentMeetsRectangle(double x1, double y1, double x2, double y2,
                           double left, double bottom, double right, double top)
{
    // Clipping against the four sides; the boundary belongs to the rectangle.
    const double dx = x2 - x1, dy = y2 - y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - left, right - x1, y1 - bottom, top - y1};
    double t0 = 0, t1 = 1;
    for (int k = 0; k < 4; ++k) {
        if (!std::isfinite(p[k]) || !std::isfinite(q[k]))
            return false;
        if (p[k] == 0) {
            if (q[k] < 0)
                return false;
            continue;
        }
        const double r = q[k] / p[k];
        if (p[k] < 0)
            t0 = std::max(t0, r);
        else
            t1 = std::min(t1, r);
        if (t0 > t1)
            return false;
    }
    return true;
}

bool SegmentsCross(float p1x, float p1y, float p2x, float p2y,
                   float p3x, float p3y, float p4x, float p4y)
{
    const double d = double(p4y - p3y) * (p2x - p1x) - double(p4x - p3x) * (p2y - p1y);
    if (d == 0 || !std::isfinite(d))
        return false;
    const double t = (double(p4x - p3x) * (p1y - p3y) - double(p4y - p3y) * (p1x - p3x)) / d;
    const double u = (double(p1y - p3y) * (p2x - p1x) - double(p1x - p3x) * (p2y - p1y)) / d;
    return t >= 0 && t <= 1 && u >= 0 && u <= 1;
}

bool TileHasPattern(const PartJob& ws, const PageTile& tile)
{
    for (const auto& e : ws.CadDraw1.Elements)
        if (IsEligibleLine(e) && LineMeets(EndsOf(e), tile.X1, tile.Y1, tile.X2, tile.Y2))
            return true;
    return false;
}

int LayPageTiles(PartJob& ws, PageTileTable& table, bool drawRectangles)
{
    table = {};
    auto& draw = ws.CadDraw1;
    auto& s = draw.CadSettings;
    s.current_layer = kTileLayer;
    PdfPageSize page;
    if (!PrintPageSize(ws, page))
        return 0;
    const float tw = page.W - 2 * kPageMargin;
    const float th = page.H - 2 * kPageMargin;
    // Copies: adding rectangles must not move the grid while it is laid.
    const Bounds b = PatternBounds(ws);
    const double minX = b.minX, maxY = b.maxY;
    const long long columns = CellsAlong(b.minX, b.maxX, tw);
    const long long rows = CellsAlong(b.minY, b.maxY, th);
    table.Columns = static_cast<int>(columns);
    table.Rows = static_cast<int>(rows);

    long long cells = 0;
    for (long long r = 0; r < rows && cells < kMaxGridRectangles; ++r) {
        for (long long c = 0; c < columns && cells < kMaxGridRectangles; ++c, ++cells) {
            const auto cx = static_cast<float>(double(c) * tw + tw / 2.0 + minX);
            const auto cy = static_cast<float>(maxY - (double(r) * th + th / 2.0));
            if (drawRectangles) {
                s.current_linetype = kSolidNoExtentsLinetype;
                draw.MakeRectangle(cx, cy, tw, th, 0, kTileGreen);
                s.current_linetype = 0;
            }
            if (static_cast<int>(table.Tiles.size()) < kMaxPageTiles) {
                PageTile t;
                t.Row = static_cast<int>(r) + 1;
                t.Col = static_cast<int>(c) + 1;
                t.X1 = cx - tw / 2;
                t.Y1 = cy - th / 2;
                t.X2 = cx + tw / 2;
                t.Y2 = cy + th / 2;
                t.Printed = TileHasPattern(ws, t) || TileInsidePattern(ws, t);
                table.Tiles.push_back(t);
            }
        }
    }
    const long double total = static_cast<long double>(columns) * rows;
    return total >= kMaxPageTiles ? kMaxPageTiles : static_cast<int>(total);
}

void DrawTilePage(const PartJob& ws, TPrintPDF& pdf, const PageTile& tile, int elementCount)
{
    DrawTilePage(ws, pdf, PageTileTable{}, tile, elementCount, 0);
}

namespace {

// The element indices, in collection order, of the eligible lines that may meet a tile's
// window: each line is put with the tiles its box reaches, so that a page looks at its own
// lines instead of the whole drawing. The window test decides; this only narrows the search.
std::vector<std::vector<int>> LinesByTile(const PartJob& ws, const PageTileTable& table,
                                          int elementCount)
{
    std::vector<std::vector<int>> byTile(table.Tiles.size());
    if (table.Tiles.empty() || table.Columns <= 0)
        return byTile;
    const PageTile& first = table.Tiles.front();
    const double x0 = first.X1, y0 = first.Y2;
    const double tw = double(first.X2) - first.X1, th = double(first.Y2) - first.Y1;
    if (!(tw > 0 && th > 0))
        return byTile;
    const int rows = static_cast<int>((table.Tiles.size() + table.Columns - 1) / table.Columns);
    const auto& items = ws.CadDraw1.Elements;
    const int n = std::min(elementCount, static_cast<int>(ws.CadDraw1.Count()));
    // Grown by the margin and a cell's rounding.
    const double grow = kPageMargin + 1e-3;
    for (int i = 0; i < n; ++i) {
        if (!IsEligibleLine(items[i]))
            continue;
        const LineEnds l = EndsOf(items[i]);
        const double bx1 = std::min(l.x1, l.x2) - grow, bx2 = std::max(l.x1, l.x2) + grow;
        const double by1 = std::min(l.y1, l.y2) - grow, by2 = std::max(l.y1, l.y2) + grow;
        if (!std::isfinite(bx1) || !std::isfinite(bx2) || !std::isfinite(by1) || !std::isfinite(by2))
            continue;
        const int c1 = static_cast<int>(std::clamp(std::floor((bx1 - x0) / tw), 0.0, table.Columns - 1.0));
        const int c2 = static_cast<int>(std::clamp(std::floor((bx2 - x0) / tw), 0.0, table.Columns - 1.0));
        const int r1 = static_cast<int>(std::clamp(std::floor((y0 - by2) / th), 0.0, rows - 1.0));
        const int r2 = static_cast<int>(std::clamp(std::floor((y0 - by1) / th), 0.0, rows - 1.0));
        for (int r = r1; r <= r2; ++r)
            for (int c = c1; c <= c2; ++c) {
                const size_t k = size_t(r) * table.Columns + c;
                if (k < byTile.size())
                    byTile[k].push_back(i);
            }
    }
    return byTile;
}

void DrawTilePageOf(const PartJob& ws, TPrintPDF& pdf, const PageTileTable& table,
                    const PageTile& tile, const std::vector<int>* candidates, int elementCount,
                    int aids);

} // namespace

void DrawTilePage(const PartJob& ws, TPrintPDF& pdf, const PageTileTable& table,
                  const PageTile& tile, int elementCount, int aids)
{
    DrawTilePageOf(ws, pdf, table, tile, nullptr, elementCount, aids);
}

namespace {

// With candidates, only those element indices are looked at; else the first elementCount.
void DrawTilePageOf(const PartJob& ws, TPrintPDF& pdf, const PageTileTable& table,
                    const PageTile& tile, const std::vector<int>* candidates, int elementCount,
                    int aids)
{
    PdfPageSize page = PdfPageSizeOf(0);
    PrintPageSize(ws, page);
    const float mp = kPageMargin * kPointsPerInch;
    pdf.DrawRectangle(static_cast<int>(mp), static_cast<int>((page.H - kPageMargin) * kPointsPerInch),
                      static_cast<int>((page.W - kPageMargin) * kPointsPerInch), static_cast<int>(mp));
    pdf.TextOut(25, 40, fmt::format("Row: {} Col: {}", tile.Row, tile.Col));

    const float wx1 = tile.X1 - kPageMargin, wy1 = tile.Y1 - kPageMargin;
    const float wx2 = tile.X2 + kPageMargin, wy2 = tile.Y2 + kPageMargin;
    const bool styles = (aids & kPrintAidLineStyles) != 0;
    const bool marks = (aids & (kPrintAidScaleCheck | kPrintAidAlignmentMarks)) != 0;
    std::vector<PageSegment> drawn;
    const char* dash = nullptr;
    const auto& items = ws.CadDraw1.Elements;
    const int n = std::min(elementCount, static_cast<int>(ws.CadDraw1.Count()));
    const int count = candidates ? static_cast<int>(candidates->size()) : n;
    for (int k = 0; k < count; ++k) {
        const int i = candidates ? (*candidates)[k] : k;
        if (i >= n || !IsEligibleLine(items[i]))
            continue;
        const LineEnds l = EndsOf(items[i]);
        if (!LineMeets(l, wx1, wy1, wx2, wy2))
            continue;
        if (styles) {
            const char* d = DashOperatorOf(LineKindOf(items[i]));
            if (d != dash)
                pdf.Operator(dash = d);
        }
        // Written whole: the page edge clips what lies beyond it.
        const PageSegment p{(l.x1 - tile.X1) * kPointsPerInch + mp, (l.y1 - tile.Y1) * kPointsPerInch + mp,
                            (l.x2 - tile.X1) * kPointsPerInch + mp, (l.y2 - tile.Y1) * kPointsPerInch + mp};
        pdf.DrawLine(p.x1, p.y1, p.x2, p.y2);
        if (marks)
            drawn.push_back(p);
    }
    if (!marks)
        return;

    // The marks in their own colour and state, after the pattern.
    pdf.Operator("q");
    pdf.Operator(kMarkStroke);
    pdf.Operator("[] 0 d");
    if (aids & kPrintAidAlignmentMarks)
        DrawAlignmentMarks(pdf, page, table, tile, drawn, mp, mp,
                           (tile.X2 - tile.X1) * kPointsPerInch + mp,
                           (tile.Y2 - tile.Y1) * kPointsPerInch + mp);
    if (aids & kPrintAidScaleCheck) {
        PageOccupancy room(page, drawn);
        DrawScaleCheck(pdf, page, room, ScaleCheckFor(ws));
    }
    pdf.Operator("Q");
    pdf.Font.Name = poHelveticaBold;
    pdf.Font.Size = 20;
}

} // namespace

int DocumentPageCount(const PageTileTable& table, int aids)
{
    const int printed = table.PrintedCount();
    return printed + ((aids & kPrintAidAssemblyMap) && printed > 1 ? 1 : 0);
}

bool WritePatternPdf(PartJob& ws, const PageTileTable& table, const std::string& fileName,
                     int lineWidth, std::string* error)
{
    TPrintPDF pdf;
    pdf.TITLE = ws.Form.Caption;
    pdf.Producer = "Ostrel PDF";
    pdf.Author = "Ostrel Software";
    pdf.Creator = "Frustik";
    pdf.CreationTime = ws.Clock();
    PdfPageSize page = PdfPageSizeOf(0);
    PrintPageSize(ws, page);
    pdf.PageWidth = page.PointsW;
    pdf.PageHeight = page.PointsH;
    pdf.FileName = fileName;
    pdf.BeginDoc();
    pdf.LineWidth = lineWidth;
    pdf.Font.Name = poHelveticaBold;
    pdf.Font.Size = 20;
    const int count = ws.CadDraw1.Count();
    const int aids = PdfPrintAids(ws);
    const int pages = DocumentPageCount(table, aids);
    bool first = true;
    if (pages > table.PrintedCount()) {
        DrawAssemblyMap(ws, pdf, page, table, pages, aids, count);
        pdf.Font.Name = poHelveticaBold;
        pdf.Font.Size = 20;
        first = false;
    }
    const auto byTile = LinesByTile(ws, table, count);
    for (size_t k = 0; k < table.Tiles.size(); ++k) {
        const PageTile& tile = table.Tiles[k];
        if (!tile.Printed)
            continue;
        if (!first)
            pdf.NewPage();
        first = false;
        DrawTilePageOf(ws, pdf, table, tile, &byTile[k], count, aids);
    }
    const bool ok = pdf.EndDoc();
    if (!ok && error)
        *error = pdf.ErrorMessage();
    return ok;
}

int PreparePatternPrint(PartJob& ws, PageTileTable& table)
{
    ws.State.PrintMode = 1;
    auto& draw = ws.CadDraw1;
    draw.SetExtents();
    ws.State.CircleDivisions = PrintNeedsFineDivisions(ws) ? 360 : 100;
    for (auto& e : draw.Elements)
        if (e.Layer == 5)
            e.Deleted = true;

    {
        // The print is of the blank the calculation developed: the mean surface of plate.
        const MeanSurface mean(ws, false);
        if (IsPipeTab(ws) && CurrentPipePart(ws) == PipePartKind::BranchPipe) {
            DevelopBranchPipe(ws); // both templates, at the print's finer outline
        } else if (IsPipeTab(ws)) {
            DevelopSegmentedElbow(ws); // full gore and end piece, at the print's finer outline
        } else if (IsSquareTab(ws)) {
            DevelopSquareToRound(ws);
            draw.SetExtents();
        } else if (ws.Solution.IsCylinder) {
            DevelopModifiedCylinder(ws); // draws its seam, bend and side-cut marks itself
        } else if (IsModified(ws)) {
            DevelopModifiedCone(ws);
        } else {
            DevelopRegularConeForPrint(ws);
        }
    }

    // A message the solver held back for a cylinder must not swallow this command's own.
    ws.State.SuppressNextStatus = 0;
    PdfPageSize page;
    if (!PrintPageSize(ws, page)) {
        SetStatus(ws, fmt::format("Pattern Too Large for One Page - Fit pattern Pages Are at Most "
                                  "{} in a Side",
                                  kMaxPdfPageInches));
        return -1;
    }
    const int tiles = LayPageTiles(ws, table, true);
    if (tiles >= kMaxPageTiles) {
        SetStatus(ws, fmt::format("Max {} pages. - Printed Pattern Has Too Many Pages", kMaxPageTiles));
        return -1;
    }
    const int pages = DocumentPageCount(table, PdfPrintAids(ws));
    SetInfoStatus(ws, PageCountText(pages, page));
    return pages;
}

namespace {

// PrintMode is on for the whole command and CircleDivisions comes back on every way out.
class PrintModeScope {
public:
    explicit PrintModeScope(PartJob& ws) : FWs(ws), FKeptDivisions(ws.State.CircleDivisions)
    {
        ws.State.PrintMode = 1;
    }
    ~PrintModeScope()
    {
        FWs.State.CircleDivisions = FKeptDivisions;
        FWs.State.PrintMode = 0;
    }
    PrintModeScope(const PrintModeScope&) = delete;
    PrintModeScope& operator=(const PrintModeScope&) = delete;

private:
    PartJob& FWs;
    int32_t FKeptDivisions;
};

} // namespace

std::string PageCountText(int pages, const PdfPageSize& page)
{
    return fmt::format("{} {} Pages", pages, page.Name);
}

namespace {

// After a file is written: its name and what it holds, as information.
void ReportSaved(PartJob& ws, const std::string& file, int pages)
{
    PdfPageSize page = PdfPageSizeOf(0);
    PrintPageSize(ws, page);
    SetInfoStatus(ws, "Saved " + std::filesystem::path(file).filename().string() + " \u2014 " +
                          PageCountText(pages, page));
}

} // namespace

SaveResult SaveFlatPatternPdf(PartJob& ws, const std::string& path)
{
    if (!HasDrawnPart(ws, 1, 1, 4))
        return RefuseUncalculatedPart(ws, "PDF Not Saved");
    PrintModeScope scope(ws);
    PageTileTable table;
    const int pages = PreparePatternPrint(ws, table);
    if (pages < 0)
        return SaveResult::Refused(ws.Form.StatusLabel.text, path);
    std::string error;
    if (!WritePatternPdf(ws, table, path, PdfLineThickness(ws), &error)) {
        SetStatus(ws, error);
        return SaveResult::Failed(path, error);
    }
    ReportSaved(ws, path, pages);
    return SaveResult::Written(path);
}

SaveResult MenuPrintToPDFClick(PartJob& ws)
{
    // A part that could not be calculated would give a PDF of no pages.
    if (!HasDrawnPart(ws, 1, 1, 4))
        return RefuseUncalculatedPart(ws, "PDF Not Saved");
    PrintModeScope scope(ws);
    PageTileTable table;
    const int pages = PreparePatternPrint(ws, table);
    if (pages < 0)
        return SaveResult::Refused(ws.Form.StatusLabel.text);
    const std::string defaultPath = DefaultOutputPath(ws, "pdf");
    // The program asks about overwriting itself, so the dialog's own prompt stays off.
    const std::string file = ws.ui.AskSaveFileName("Save Pattern PDF", "PDF", "pdf", false, defaultPath);
    if (file.empty())
        return SaveResult::Cancelled();
    std::error_code ec;
    if (std::filesystem::exists(file, ec) &&
        ws.ui.ShowMessageBox("Overwrite existing file?", file, MessageKind::QuestionYesNo) != Answer::Yes)
        return SaveResult::Cancelled(file);
    std::string error;
    if (!WritePatternPdf(ws, table, file, PdfLineThickness(ws), &error)) {
        ws.ui.ShowMessageBox("PDF Not Saved", error, MessageKind::WarningOk);
        return SaveResult::Failed(file, error);
    }
    ReportSaved(ws, file, pages);
    ws.ui.OpenWithSystem(file);
    return SaveResult::Written(file);
}

} // namespace frustik
