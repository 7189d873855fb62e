// SPDX-License-Identifier: GPL-3.0-or-later
// Drawings shared by the CAD file tests.
#include "CadTestDrawings.h"

#include <cmath>

namespace frustik::test {

TElement& AddElement(TCadDraw& draw, TElementKind etype, int layer, TAlphaColor color, double c1,
                     double c2, double c3, double c4, double c5, double c6)
{
    // Through the store's own Make calls, then the fields set as the test needs them.
    const int32_t before = draw.Count();
    int32_t index = 0;
    switch (etype) {
    case kLine: index = draw.MakeLine(c1, c2, c3, c4, c5, c6); break;
    case kArc: case kCircle: index = draw.MakeArc(1, c1, c2, c3, c4, c5, c6); break;
    case kText: index = draw.MakeText(c1, c2, ""); break;
    case kRectangle: index = draw.MakeRectangle(c1, c2, c4, c5, color, color); break;
    default: index = draw.MakePoint(c1, c2, c3); break; // a point stands in for the rest
    }
    // The store refuses what no Make call may add (a NaN, say); the writers must still meet
    // such an element, so it is appended directly.
    TElement& e = draw.Count() > before ? draw.Elements[index] : draw.Elements.Add();
    e.Etype = etype;
    e.Layer = layer;
    e.LineColor = color;
    e.linetype = 0;
    e.view = 1;
    const double c[6] = {c1, c2, c3, c4, c5, c6};
    for (int i = 0; i < 6; ++i)
        e.Coord[i + 1] = c[i];
    return e;
}

namespace {

double Rad(double deg) { return deg / 57.2957795131; }

} // namespace

void DrawConeLikePattern(TCadDraw& draw, double s)
{
    const double r = 4 * s, big = 10 * s;
    AddElement(draw, kArc, 1, kLime, 0, 0, 0, big, 30, 150);
    AddElement(draw, kArc, 1, kLime, 0, 0, 0, r, 30, 150);
    for (double a : {30.0, 150.0})
        AddElement(draw, kLine, 1, kLime, r * std::cos(Rad(a)), r * std::sin(Rad(a)), 0,
                   big * std::cos(Rad(a)), big * std::sin(Rad(a)), 0);
    // An overlap tab along the first seam.
    AddElement(draw, kLine, 2, kRed, big * std::cos(Rad(30)), big * std::sin(Rad(30)), 0,
               big * std::cos(Rad(27)), big * std::sin(Rad(27)), 0);
    AddElement(draw, kPoint, 3, kAqua, 0, 5 * s, 0);
    AddElement(draw, kCircle, 4, kBlack, 0, 7 * s, 0, 0.5 * s);
    for (double a : {60.0, 90.0, 120.0})
        AddElement(draw, kLine, 5, kGray, r * std::cos(Rad(a)), r * std::sin(Rad(a)), 0,
                   big * std::cos(Rad(a)), big * std::sin(Rad(a)), 0);
    AddElement(draw, kLine, 6, kRed, 0, r, 0, 0, big, 0);
    AddElement(draw, kText, 7, kBlack, 0, 3 * s).text = "A = 120";
    // What a developer leaves behind when it rotates: the original, deleted.
    AddElement(draw, kLine, 1, kLime, -20 * s, -20 * s, 0, 20 * s, 20 * s, 0).Deleted = true;
    const Extents x = ConeLikePatternExtents(s);
    AddElement(draw, kLine, 8, kGray, x.minX, x.minY, 0, x.maxX, x.minY, 0);
    AddElement(draw, kLine, 8, kGray, x.maxX, x.minY, 0, x.maxX, x.maxY, 0);
    AddElement(draw, kLine, 8, kGray, x.maxX, x.maxY, 0, x.minX, x.maxY, 0);
    AddElement(draw, kLine, 8, kGray, x.minX, x.maxY, 0, x.minX, x.minY, 0);
}

PatternCounts ConeLikePatternCounts() { return {2 + 1 + 4, 2, 1, 1}; }

Extents ConeLikePatternExtents(double s) { return {-11 * s, 1 * s, 11 * s, 11 * s}; }

void HideAnnotation(TCadDraw& draw)
{
    for (int layer = 5; layer <= 7; ++layer)
        draw.CadSettings.visible_layer[static_cast<size_t>(layer)] = false;
}

} // namespace frustik::test
