// SPDX-License-Identifier: GPL-3.0-or-later
// What a cutting machine needs from a pattern drawing: each piece's closed outline, with
// the overlap tabs added and the side-cut slots taken out, and the lines to mark.
#pragma once

#include <string>
#include <vector>

#include "drawing/CadDraw.h"

namespace frustik {

// A polyline vertex and the bulge of the stretch that leaves it: tan(sweep / 4) of a true arc
// (positive counter-clockwise), 0 for a straight stretch.
struct CutVertex {
    double x = 0;
    double y = 0;
    double bulge = 0;
};

// An open (or, with closed set, closed) polyline.
struct CutPath {
    std::vector<CutVertex> vertices;
    bool closed = false;
};

// What each layer of a file for cutting holds.
struct CutDrawing {
    std::vector<CutPath> cut;        // closed outline of every piece
    std::vector<CutPath> bends;      // bend lines (and a square-to-round's fold lines)
    std::vector<CutPath> seams;      // the seam line
    std::vector<CutPath> overlaps;   // where an overlap tab meets its piece
    std::vector<CutPath> sheet;      // the sheet's outline (sheet drawing only)
    std::string problem;             // why no file may be written; "" when it may
};

// Reads the cutting outlines from a developed flat pattern (sheet false: layers 1 to 4 of the
// flat-pattern view) or a sheet-nesting drawing (sheet true). Every element the pattern cuts
// along is chained by its end points into closed outlines; an outline that does not close,
// a number that is not finite or a drawing with no piece sets problem.
CutDrawing BuildCutDrawing(const TCadDraw& draw, bool sheet);

// Area (positive when counter-clockwise) and length of a closed path, true arcs included.
double PathArea(const CutPath& path);
double PathLength(const CutPath& path);

} // namespace frustik
