// SPDX-License-Identifier: GPL-3.0-or-later
// TCadDraw: the 2D CAD component (element store, views, rendering, mouse and picking).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cad/CadDrawSettings.h"
#include "geometry/CadDrawTypes.h"

namespace frustik {

// Placeholder API; the CAD component replaces this file and keeps these signatures.
struct TElement {
    int32_t Etype = 0;
    TAlphaColor LineColor = 0;
    TAlphaColor FillColor = 0;
    int32_t linetype = 0;
    int32_t view = 1;
    int32_t Layer = 1;
    uint8_t Highlight = 0;
    bool Deleted = false;
    double Coord[7] = {};
    std::string text;
};

class TCadDraw {
public:
    TSettings CadSettings;
    std::vector<TElement> Items;

    int32_t MakePoint(double x, double y, double z);
    int32_t MakeLine(double x1, double y1, double z1, double x2, double y2, double z2);
    int32_t MakeArc(int32_t view, double x, double y, double z, double radius,
                    double startAngle, double endAngle);
    int32_t MakeText(double x1, double y1, const std::string& s);
    int32_t MakeRectangle(double centerX, double centerY, double width, double height,
                          TAlphaColor fillColor, TAlphaColor lineColor);
    void Clear();      // empties the store
    void SetExtents(); // recomputes the extents from the store
    void ZoomAll();
    int32_t Count() const { return static_cast<int32_t>(Items.size()); }
};

} // namespace frustik
