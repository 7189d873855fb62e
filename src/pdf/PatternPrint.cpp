// SPDX-License-Identifier: GPL-3.0-or-later
// The full-size flat-pattern PDF: re-development in print mode, page tiles, one page per tile.
#include "pdf/PatternPrint.h"

#include <cmath>
#include <filesystem>

#include <fmt/format.h>

#include "app/DefinitionFile.h"
#include "app/SettingsUnit.h"
#include "model/Status.h"
#include "model/Units.h"
#include "model/Workspace.h"
#include "pattern/Developers.h"
#include "pattern/PatternMarks.h"
#include "pdf/tnpdf.h"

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

bool StrictlyInside(float x, float y, float x1, float y1, float x2, float y2)
{
    return x1 < x && x < x2 && y1 < y && y < y2;
}

// The test that puts a line on a page: an end point strictly inside the window, or, for the
// square-to-round pattern whose long straight lines can pass a page without an end on it,
// a crossing of one of the window's edges (left, right, bottom, top).
bool LineTouchesWindow(const LineEnds& l, float x1, float y1, float x2, float y2, bool crossings)
{
    if (StrictlyInside(l.x1, l.y1, x1, y1, x2, y2) || StrictlyInside(l.x2, l.y2, x1, y1, x2, y2))
        return true;
    if (!crossings)
        return false;
    return SegmentsCross(l.x1, l.y1, l.x2, l.y2, x1, y1, x1, y2) ||
           SegmentsCross(l.x1, l.y1, l.x2, l.y2, x2, y1, x2, y2) ||
           SegmentsCross(l.x1, l.y1, l.x2, l.y2, x1, y1, x2, y1) ||
           SegmentsCross(l.x1, l.y1, l.x2, l.y2, x1, y2, x2, y2);
}

bool PrintNeedsFineDivisions(const Workspace& ws)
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

} // namespace

const PdfPageSize& PdfPageSizeOf(int index)
{
    return (index >= 0 && index < kPdfPageSizeCount) ? kPageSizes[index] : kPageSizes[0];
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
    return e.Etype == 2 && e.LineColor != kGray && e.Layer != 5 && e.Layer != 7 && e.Layer != 8;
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

bool TileHasPattern(const Workspace& ws, const PageTile& tile)
{
    const bool crossings = IsSquareTab(ws);
    for (const auto& e : ws.CadDraw1.Elements)
        if (IsEligibleLine(e) &&
            LineTouchesWindow(EndsOf(e), tile.X1, tile.Y1, tile.X2, tile.Y2, crossings))
            return true;
    return false;
}

int LayPageTiles(Workspace& ws, PageTileTable& table, bool drawRectangles)
{
    table = {};
    auto& draw = ws.CadDraw1;
    auto& s = draw.CadSettings;
    s.current_layer = kTileLayer;
    const PdfPageSize& page = PdfPageSizeOf(PdfSizeIndex(ws));
    const float tw = page.W - 2 * kPageMargin;
    const float th = page.H - 2 * kPageMargin;
    // Copies: adding rectangles must not move the grid while it is laid.
    const double minX = s.min_x, maxY = s.max_y;
    const long long columns = CellsAlong(s.min_x, s.max_x, tw);
    const long long rows = CellsAlong(s.min_y, s.max_y, th);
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
                t.Printed = TileHasPattern(ws, t);
                table.Tiles.push_back(t);
            }
        }
    }
    const long double total = static_cast<long double>(columns) * rows;
    return total >= kMaxPageTiles ? kMaxPageTiles : static_cast<int>(total);
}

void DrawTilePage(const Workspace& ws, TPrintPDF& pdf, const PageTile& tile, int elementCount)
{
    const PdfPageSize& page = PdfPageSizeOf(PdfSizeIndex(ws));
    const float mp = kPageMargin * kPointsPerInch;
    pdf.DrawRectangle(static_cast<int>(mp), static_cast<int>((page.H - kPageMargin) * kPointsPerInch),
                      static_cast<int>((page.W - kPageMargin) * kPointsPerInch), static_cast<int>(mp));
    pdf.TextOut(25, 40, fmt::format("Row: {} Col: {}", tile.Row, tile.Col));

    const float wx1 = tile.X1 - kPageMargin, wy1 = tile.Y1 - kPageMargin;
    const float wx2 = tile.X2 + kPageMargin, wy2 = tile.Y2 + kPageMargin;
    const bool crossings = IsSquareTab(ws);
    const auto& items = ws.CadDraw1.Elements;
    const int n = std::min(elementCount, static_cast<int>(ws.CadDraw1.Count()));
    for (int i = 0; i < n; ++i) {
        if (!IsEligibleLine(items[i]))
            continue;
        const LineEnds l = EndsOf(items[i]);
        if (!LineTouchesWindow(l, wx1, wy1, wx2, wy2, crossings))
            continue;
        // Written whole: the page edge clips what lies beyond it.
        pdf.DrawLine((l.x1 - tile.X1) * kPointsPerInch + mp, (l.y1 - tile.Y1) * kPointsPerInch + mp,
                     (l.x2 - tile.X1) * kPointsPerInch + mp, (l.y2 - tile.Y1) * kPointsPerInch + mp);
    }
}

bool WritePatternPdf(Workspace& ws, const PageTileTable& table, const std::string& fileName,
                     int lineWidth, std::string* error)
{
    TPrintPDF pdf;
    pdf.TITLE = ws.Form.Caption;
    pdf.Producer = "Ostrel PDF";
    pdf.Author = "Ostrel Software";
    pdf.Creator = "Frustik";
    pdf.CreationTime = ws.Clock();
    const PdfPageSize& page = PdfPageSizeOf(PdfSizeIndex(ws));
    pdf.PageWidth = page.PointsW;
    pdf.PageHeight = page.PointsH;
    pdf.FileName = fileName;
    pdf.BeginDoc();
    pdf.LineWidth = lineWidth;
    pdf.Font.Name = poHelveticaBold;
    pdf.Font.Size = 20;
    const int count = ws.CadDraw1.Count();
    bool first = true;
    for (const auto& tile : table.Tiles) {
        if (!tile.Printed)
            continue;
        if (!first)
            pdf.NewPage();
        first = false;
        DrawTilePage(ws, pdf, tile, count);
    }
    const bool ok = pdf.EndDoc();
    if (!ok && error)
        *error = pdf.ErrorMessage();
    return ok;
}

int PreparePatternPrint(Workspace& ws, PageTileTable& table)
{
    ws.State.PrintMode = 1;
    auto& draw = ws.CadDraw1;
    draw.SetExtents();
    ws.State.CircleDivisions = PrintNeedsFineDivisions(ws) ? 360 : 100;
    for (auto& e : draw.Elements)
        if (e.Layer == 5)
            e.Deleted = true;

    if (IsSquareTab(ws)) {
        DevelopSquareToRound(ws);
        draw.SetExtents();
    } else if (ws.Solution.IsCylinder) {
        DevelopModifiedCylinder(ws); // draws its seam, bend and side-cut marks itself
    } else if (IsModified(ws)) {
        DevelopModifiedCone(ws);
    } else {
        DevelopRegularConeForPrint(ws);
    }

    const int tiles = LayPageTiles(ws, table, true);
    if (tiles >= kMaxPageTiles) {
        SetStatus(ws, fmt::format("Max {} pages. - Printed Pattern Has Too Many Pages", kMaxPageTiles));
        return -1;
    }
    const int pages = table.PrintedCount();
    SetStatus(ws, fmt::format("{} {} Pages", pages, PdfPageSizeOf(PdfSizeIndex(ws)).Name));
    return pages;
}

namespace {

// PrintMode is on for the whole command and CircleDivisions comes back on every way out.
class PrintModeScope {
public:
    explicit PrintModeScope(Workspace& ws) : FWs(ws), FKeptDivisions(ws.State.CircleDivisions)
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
    Workspace& FWs;
    int32_t FKeptDivisions;
};

} // namespace

bool SaveFlatPatternPdf(Workspace& ws, const std::string& path)
{
    if (!HasDrawnPart(ws, 1, 1, 4)) {
        RefuseUncalculatedPart(ws, "PDF Not Saved");
        return false;
    }
    PrintModeScope scope(ws);
    PageTileTable table;
    if (PreparePatternPrint(ws, table) < 0)
        return false;
    std::string error;
    if (!WritePatternPdf(ws, table, path, PdfLineThickness(ws), &error)) {
        SetStatus(ws, error);
        return false;
    }
    return true;
}

void MenuPrintToPDFClick(Workspace& ws)
{
    // A part that could not be calculated would give a PDF of no pages.
    if (!HasDrawnPart(ws, 1, 1, 4)) {
        RefuseUncalculatedPart(ws, "PDF Not Saved");
        return;
    }
    PrintModeScope scope(ws);
    PageTileTable table;
    if (PreparePatternPrint(ws, table) < 0)
        return;
    const std::string defaultPath = DefaultOutputPath(ws, "pdf");
    // The program asks about overwriting itself, so the dialog's own prompt stays off.
    const std::string file = ws.ui.AskSaveFileName("Save Pattern PDF", "PDF", "pdf", false, defaultPath);
    if (file.empty())
        return;
    std::error_code ec;
    if (std::filesystem::exists(file, ec) &&
        ws.ui.ShowMessageBox("Overwrite existing file?", file, mtQuestionYesNo) != mrYes)
        return;
    std::string error;
    if (!WritePatternPdf(ws, table, file, PdfLineThickness(ws), &error)) {
        ws.ui.ShowMessageBox("PDF Not Saved", error, mtWarningOk);
        return;
    }
    ws.ui.OpenWithSystem(file);
}

} // namespace frustik
