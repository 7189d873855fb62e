// SPDX-License-Identifier: GPL-3.0-or-later
// The modified cone and modified cylinder developers: their edge geometry, kept apart from
// drawing so that the listing, the marks and the tests read the same numbers.
#pragma once

#include <vector>

#include "geometry/CadDrawTypes.h"
#include "model/PartModel3D.h"

namespace frustik {

class PartJob;

// True when a mark needs one rim point per plan degree (bends, side cuts, seam).
bool NeedsFineDivisions(const PartJob& ws);
// Rim points of a modified cone: 360 for marks, else 100 in print mode, else 40.
int ModifiedConePointCount(const PartJob& ws);

// One developed edge of a modified cone. Point k of the outline is rim point k laid flat;
// theta and length hold the accumulated angle and generator length of points 0 .. N, where
// point N is the closing point (rim point 0 again, reached by the last true angle).
struct DevelopedEdge {
    std::vector<TDPoint> outline;
    std::vector<float> theta;
    std::vector<float> length;
    TDPoint first;
    TDPoint last;
};

struct ModifiedConeEdges {
    bool ok = false; // false when the sides never meet at an apex or the result is not finite
    int n = 0;
    TPoint3D apex;
    TPathArray topRim, bottomRim;
    DevelopedEdge top, bottom;
};

// Rims, apex and both developed edges for n rim points (no drawing).
ModifiedConeEdges DevelopModifiedConeEdges(const PartJob& ws, int n);
// Red overlap lines on layer 2 outside both straight edges.
void ModifiedConeOverlap(PartJob& ws, const TDPoint& tf, const TDPoint& tl, const TDPoint& bf,
                         const TDPoint& bl);

// The unrolled edges of a modified cylinder: N + 1 points each from x = -P/2 to x = P/2,
// the last one rim point 0 again; heights above the bottom plane's centre, measured along
// the generators (for an oblique cylinder P is the perimeter of its right section).
struct ModifiedCylinderEdges {
    bool ok = false;
    int n = 0;
    float perimeter = 0;
    TPathArray topRim, bottomRim;
    std::vector<TDPoint> top, bottom;
    float ybot = 0; // material bottom
    float ytop = 0; // highest point of the developed top edge
};

ModifiedCylinderEdges DevelopModifiedCylinderEdges(const PartJob& ws, int n);

// The true length of the generator through each rim point: the distance in space from bottom
// rim point k to top rim point k, the two ends of one straight line on the part.
std::vector<float> GeneratorTrueLengths(const TPathArray& topRim, const TPathArray& bottomRim);
// Every how many generators the flat view labels with its true length: all of them up to 40
// rim points, fewer on finer divisions so the texts stay readable.
inline int GeneratorLabelStep(int n) { return n > 40 ? (n + 39) / 40 : 1; }

// What a square-to-round development laid out: the corner-to-top lines with the index of
// their true-length record, and the pieces of the bottom rectangle.
struct SquarePatternTrace {
    struct Segment {
        TDPoint a;
        TDPoint b;
        int record = 0;
    };
    std::vector<Segment> cornerToTop;
    std::vector<Segment> bottom;
};
int DevelopSquareToRound(PartJob& ws, SquarePatternTrace* trace);

} // namespace frustik
