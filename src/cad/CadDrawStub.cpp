// SPDX-License-Identifier: GPL-3.0-or-later
// Placeholder bodies until the CAD component lands.
#include "cad/CadDrawFMXMain.h"

namespace frustik {

// Each Make method appends one element and returns its index, which is Count() - 1 just after
// push_back. Indices stay valid until Clear. Coord[0] is never set; coordinates start at Coord[1].
int32_t TCadDraw::MakePoint(double x, double y, double z)
{
    TElement e;
    e.Etype = 1;
    e.Coord[1] = x; e.Coord[2] = y; e.Coord[3] = z;
    Items.push_back(e);
    return Count() - 1;
}
// Lines and arcs take the current layer; points, texts and rectangles keep the element default of
// layer 1.
int32_t TCadDraw::MakeLine(double x1, double y1, double z1, double x2, double y2, double z2)
{
    TElement e;
    e.Etype = 2;
    e.Coord[1] = x1; e.Coord[2] = y1; e.Coord[3] = z1;
    e.Coord[4] = x2; e.Coord[5] = y2; e.Coord[6] = z2;
    e.Layer = CadSettings.current_layer;
    Items.push_back(e);
    return Count() - 1;
}
// The view argument is stored on the element, and radius and both angles follow the centre in
// Coord[4] to Coord[6].
int32_t TCadDraw::MakeArc(int32_t view, double x, double y, double z, double radius,
                          double startAngle, double endAngle)
{
    TElement e;
    e.Etype = 3;
    e.view = view;
    e.Coord[1] = x; e.Coord[2] = y; e.Coord[3] = z;
    e.Coord[4] = radius; e.Coord[5] = startAngle; e.Coord[6] = endAngle;
    e.Layer = CadSettings.current_layer;
    Items.push_back(e);
    return Count() - 1;
}
int32_t TCadDraw::MakeText(double x1, double y1, const std::string& s)
{
    TElement e;
    e.Etype = 5;
    e.Coord[1] = x1; e.Coord[2] = y1;
    e.text = s;
    Items.push_back(e);
    return Count() - 1;
}
// Centre goes in Coord[1] and Coord[2], size in Coord[4] and Coord[5]; Coord[3] stays 0.
int32_t TCadDraw::MakeRectangle(double centerX, double centerY, double width, double height,
                                TAlphaColor fillColor, TAlphaColor lineColor)
{
    TElement e;
    e.Etype = 13;
    e.Coord[1] = centerX; e.Coord[2] = centerY; e.Coord[4] = width; e.Coord[5] = height;
    e.FillColor = fillColor;
    e.LineColor = lineColor;
    Items.push_back(e);
    return Count() - 1;
}
// Every index handed out earlier becomes invalid. SetExtents and ZoomAll do nothing, so min_x and
// the other extents keep their values.
void TCadDraw::Clear() { Items.clear(); }
void TCadDraw::SetExtents() {}
void TCadDraw::ZoomAll() {}

} // namespace frustik
