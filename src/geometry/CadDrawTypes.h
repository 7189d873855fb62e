// SPDX-License-Identifier: GPL-3.0-or-later
// Plain geometry records shared by the geometry calculator and the CAD component.
#pragma once

#include <vector>

namespace frustik {

struct TDPoint {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

struct TDLine {
    TDPoint Point1;
    TDPoint Point2;
};

// An arc runs counter-clockwise from sa to ea (degrees); sa = ea is a full circle.
struct TDArc {
    TDPoint Center;
    double r = 0.0;
    double sa = 0.0;
    double ea = 0.0;
};

using TDPointList = std::vector<TDPoint>;

// An axis-aligned rectangle in single precision, as the drawing surface measures it.
struct TRectF {
    float Left = 0.0f;
    float Top = 0.0f;
    float Right = 0.0f;
    float Bottom = 0.0f;
};

} // namespace frustik
