// SPDX-License-Identifier: GPL-3.0-or-later
// Single-precision geometry helpers of the pattern developers, the solver and the 3D model.
#pragma once

namespace frustik {

// Point at `angle` degrees on the circle of `radius` about the origin.
void PolarPoint(float angle, float radius, float& x, float& y);

// Plane distance; 0 when the points are more than 100000 apart in x or in y.
float SingleDistance2D(float x1, float y1, float x2, float y2);

// Space distance; 0 when the sum of squares is not positive.
float SingleDistance3D(float x1, float y1, float z1, float x2, float y2, float z2);

template <class Point3>
float SingleDistance3D(const Point3& a, const Point3& b)
{
    return SingleDistance3D(static_cast<float>(a.x), static_cast<float>(a.y),
                            static_cast<float>(a.z), static_cast<float>(b.x),
                            static_cast<float>(b.y), static_cast<float>(b.z));
}

} // namespace frustik
