// SPDX-License-Identifier: GPL-3.0-or-later
// The aids of the 1:1 printout: line styles, scale check, alignment marks, assembly map.
#pragma once

#include <string>
#include <vector>

namespace frustik {

class PartJob;
class TPrintPDF;
struct TElement;
struct PdfPageSize;
struct PageTile;
struct PageTileTable;

// How a pattern line is drawn when line styles are on.
enum class PrintLineKind { Outline, Bend, SeamOrCut };
PrintLineKind LineKindOf(const TElement& e);
// The dash operator of a kind: solid, dashed, dash-dotted.
const char* DashOperatorOf(PrintLineKind kind);

// Marks are stroked and filled in this colour inside their own q ... Q, so that they are told
// apart from the pattern, which is black.
inline constexpr const char* kMarkStroke = "0 0 0.6 RG";
inline constexpr const char* kMarkFill = "0 0 0.6 rg";

// The scale check of the unit setting: 100 mm, or 4 in when lengths are shown in inches.
struct ScaleCheck {
    float Side = 0;     // points
    float TickStep = 0; // points between the ruler's ticks
    std::string Text;   // "measure me: 100 mm"
};
ScaleCheck ScaleCheckFor(const PartJob& ws);
// Width and height in points of the block of square, ruler and text.
float ScaleBlockWidth(const ScaleCheck& check);
float ScaleBlockHeight(const ScaleCheck& check);

// A pattern line in page points.
struct PageSegment {
    float x1, y1, x2, y2;
};

// Which cells of a page are taken by pattern lines, the page label and placed marks.
class PageOccupancy {
public:
    PageOccupancy(const PdfPageSize& page, const std::vector<PageSegment>& lines);
    // The lower left corner of a place of w x h points inside the border, clear of the band
    // along it where the alignment labels go: the first place that covers nothing (clear),
    // else the one that covers least. False when the page is too small for it.
    bool Find(float w, float h, float& x, float& y, bool& clear) const;
    void Occupy(float x, float y, float w, float h);

private:
    void Mark(float x, float y);
    int Covered(float x, float y, float w, float h) const;

    const PdfPageSize& FPage;
    float FCell = 9;
    int FNx = 0, FNy = 0;
    std::vector<unsigned char> FMarked;
    mutable std::vector<int> FSums; // sums over rectangles of cells, rebuilt after a change
    mutable bool FSumsValid = false;
};

enum class ScaleCheckDrawn { None, Square, Rulers, Covering };
// The scale check on a page: the square with its ruler and text where it covers nothing of the
// pattern; on a page too full for it, two rulers at right angles; when even those find no
// room, the square where it covers least. None when the page is smaller than the check.
ScaleCheckDrawn DrawScaleCheck(TPrintPDF& pdf, const PdfPageSize& page, PageOccupancy& room,
                               const ScaleCheck& check);

// Crosses at the tile's corners and, where a line leaves the tile for a neighbour, a tick
// across the border labelled "Row r Col c" with that neighbour's name. left..top is the
// tile's rectangle in page points.
void DrawAlignmentMarks(TPrintPDF& pdf, const PdfPageSize& page, const PageTileTable& table,
                        const PageTile& tile, const std::vector<PageSegment>& lines, float left,
                        float bottom, float right, float top);

// The first page: the pattern drawn small over its numbered page grid with the printed pages
// shaded, the part's name and main dimensions, the page count, the printing instruction and,
// with line styles, the legend of the kinds of line drawn.
void DrawAssemblyMap(const PartJob& ws, TPrintPDF& pdf, const PdfPageSize& page,
                     const PageTileTable& table, int pages, int aids, int elementCount);

} // namespace frustik
