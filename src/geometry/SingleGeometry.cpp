// SPDX-License-Identifier: GPL-3.0-or-later
// Single-precision geometry helpers: every step is rounded to 32-bit floats.
#include "geometry/SingleGeometry.h"

#include <cmath>

namespace frustik {

namespace {
// The developers' degree factor, longer than the one inside TCadCalc.
constexpr float kDeg = 57.2957795131f;
} // namespace

void PolarPoint(float angle, float radius, float& x, float& y)
{
    const float a = angle / kDeg;
    x = radius * std::cos(a);
    y = radius * std::sin(a);
}

float SingleDistance2D(float x1, float y1, float x2, float y2)
{
    if (std::fabs(x1 - x2) > 100000 || std::fabs(y1 - y2) > 100000)
        return 0;
    const float s = (x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1);
    return s > 0 ? std::sqrt(s) : 0;
}

float SingleDistance3D(float x1, float y1, float z1, float x2, float y2, float z2)
{
    const float dx = x2 - x1;
    const float dy = y2 - y1;
    const float dz = z2 - z1;
    const float s = dx * dx + dy * dy + dz * dz;
    if (!(s > 0))
        return 0;
    // Squares of large single-precision lengths overflow before the distance does.
    return std::isinf(s) ? static_cast<float>(std::hypot(double{dx}, double{dy}, double{dz}))
                         : std::sqrt(s);
}

} // namespace frustik
