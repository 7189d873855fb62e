// SPDX-License-Identifier: GPL-3.0-or-later
// Small numeric helpers shared by the sources of the CAD component.
#pragma once

#include <cmath>

namespace frustik::cadmath {

// The degree factor of the drawing component (the geometry kernel uses a shorter one).
inline constexpr double kDegPerRad = 57.2957795131;

// Rounds half to even, as pixel positions always have been.
inline double Round(double v) { return std::nearbyint(v); }

// Angle in degrees into [0, 360).
inline double NormalizeDeg(double a)
{
    if (!std::isfinite(a)) {
        return 0.0;
    }
    a = std::fmod(a, 360.0);
    if (a < 0.0) {
        a += 360.0;
    }
    return a >= 360.0 ? 0.0 : a;
}

} // namespace frustik::cadmath
