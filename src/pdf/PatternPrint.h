// SPDX-License-Identifier: GPL-3.0-or-later
// The full-size 1:1 flat-pattern PDF, tiled over pages.
#pragma once

#include <string>
#include <vector>

#include "model/SaveResult.h"

namespace frustik {

class PartJob;
class TPrintPDF;
struct TElement;

// A page size of the "PDF Page Size:" list: W and H in inches, the page in PDF points.
struct PdfPageSize {
    const char* Name;
    float W, H;
    float PointsW, PointsH;
};
inline constexpr int kPdfPageSizeCount = 14;
// The size of a list index; anything outside the list is Letter.
const PdfPageSize& PdfPageSizeOf(int index);
// The last entry of the list, after the fixed sizes: one page as large as the pattern and
// its margins, for a plotter.
inline constexpr int kPdfFitPatternIndex = kPdfPageSizeCount;
// The largest page side a PDF allows (14400 points).
inline constexpr float kMaxPdfPageInches = 200.0f;

inline constexpr float kPageMargin = 0.3f;     // inch, on every side of a page
inline constexpr float kPointsPerInch = 72.0f;
inline constexpr int kMaxPageTiles = 60;       // a grid of this many tiles is refused

// The page the printout uses: the chosen fixed size, or for "Fit pattern" the extents of the
// flat pattern plus the margins. False, with the page untouched, when "Fit pattern" would
// pass kMaxPdfPageInches or the extents are not finite.
bool PrintPageSize(const PartJob& ws, PdfPageSize& page);

struct PageTile {
    int Row = 0;  // 1-based, row 1 at the top of the pattern
    int Col = 0;  // 1-based, column 1 at the left
    float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0; // drawing inches, lower left and upper right
    bool Printed = false;
};

// Tiles k = 1, 2, ... in row order from the top left (Tiles[k - 1]).
struct PageTileTable {
    std::vector<PageTile> Tiles;
    int Columns = 0;
    int Rows = 0;
    int PrintedCount() const;
    // The tile at a row and column of the grid, nullptr outside it or past the kept tiles.
    const PageTile* At(int row, int col) const;
};

// A line of the flat pattern that reaches the paper: not grey, not on layers 5, 7 or 8.
bool IsEligibleLine(const TElement& e);
// The segment meets the closed rectangle: an end inside, a crossing of an edge, or a run
// along an edge. Non-finite coordinates never meet anything.
bool SegmentMeetsRectangle(double x1, double y1, double x2, double y2,
                           double left, double bottom, double right, double top);
// Closed segments P1P2 and P3P4 cross; parallel segments never do.
bool SegmentsCross(float p1x, float p1y, float p2x, float p2y,
                   float p3x, float p3y, float p4x, float p4y);

// Lays the grid of page tiles over the extents of CadDraw1 and fills the table; with
// drawRectangles the tiles are drawn as green rectangles on layer 6. Returns the number of
// tiles of the grid, counting at most kMaxPageTiles.
int LayPageTiles(PartJob& ws, PageTileTable& table, bool drawRectangles);
// Whether any eligible line meets the tile's closed rectangle.
bool TileHasPattern(const PartJob& ws, const PageTile& tile);
// Draws one tile on the writer's current page: border, "Row: r Col: c" and every eligible
// line that meets the tile grown by the margin. Only the first elementCount elements are
// looked at. With aids (bits of PdfPrintAids) the page also gets its line styles, scale check
// and alignment marks; the table gives the neighbours' names.
void DrawTilePage(const PartJob& ws, TPrintPDF& pdf, const PageTile& tile, int elementCount);
void DrawTilePage(const PartJob& ws, TPrintPDF& pdf, const PageTileTable& table,
                  const PageTile& tile, int elementCount, int aids);
// Pages of the document: the printed tiles, and the assembly map when it is asked for and
// there is more than one tile page to assemble.
int DocumentPageCount(const PageTileTable& table, int aids);
// Writes the printed tiles, one page each, to fileName, with the print aids of the settings.
// False with *error set when the file cannot be written (the old file, if any, is then intact).
bool WritePatternPdf(PartJob& ws, const PageTileTable& table, const std::string& fileName,
                     int lineWidth, std::string* error = nullptr);

// "17 A4 Pages": the page count of the status line.
std::string PageCountText(int pages, const PdfPageSize& page);

// Re-develops the pattern for printing and lays the tiles (the command's steps up to the page
// count message). Returns the number of pages, or -1 when the grid has too many tiles or the
// "Fit pattern" page would be too large.
// Leaves PrintMode set; the caller clears it.
int PreparePatternPrint(PartJob& ws, PageTileTable& table);

// Writes the full-size PDF of the current part to path, replacing any file there; no dialog,
// no question, the file is not opened. Refused when the pattern needs too many pages, failed
// when the file cannot be written (the reason is on the status line as well).
SaveResult SaveFlatPatternPdf(PartJob& ws, const std::string& path);

// "Save Flat Pattern PDF": sets PrintMode, asks for a file, writes it, clears PrintMode.
SaveResult MenuPrintToPDFClick(PartJob& ws);

} // namespace frustik
