// SPDX-License-Identifier: GPL-3.0-or-later
// Hairlines written straight into a 32-bit image: the quick way for a screen picture of
// tens of thousands of small shapes in one opaque colour, where the set-up of each line in a
// general rasteriser costs more than lighting its few pixels.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace frustik {

// A surface of width x height pixels, row after row `stride` pixels apart.
struct PixelSurface {
    uint32_t* bits = nullptr;
    std::ptrdiff_t stride = 0;
    int width = 0;
    int height = 0;
};

// Lights the pixels of a one-pixel line from a to b (pixel (i, j) covers [i, i+1) x [j, j+1)):
// the pixel holding each end, and along the longer axis each pixel whose centre the line
// crosses. Both ends are lit, so the chords of a polyline meet without a gap; lighting a
// joint twice in one opaque colour shows nothing. Coordinates may lie anywhere, even far
// outside the surface: only its own pixels are written and no loop runs past its edge.
// The caller passes finite coordinates. The chords of a polyline after the first may leave
// out their start (lightStart false): the chord before lit it as its end.
inline void PlotLine(const PixelSurface& s, uint32_t colour, double ax, double ay, double bx,
                     double by, bool lightStart = true)
{
    const double w = s.width, h = s.height;
    auto plot = [&](double x, double y) {
        if (x >= 0.0 && y >= 0.0 && x < w && y < h)
            s.bits[static_cast<std::ptrdiff_t>(y) * s.stride + static_cast<std::ptrdiff_t>(x)] =
                colour;
    };
    if (lightStart)
        plot(ax, ay);
    plot(bx, by);
    const double dx = bx - ax, dy = by - ay;
    const bool alongX = std::fabs(dx) >= std::fabs(dy);
    // Walk the longer axis; u is its coordinate, v the other.
    double u0 = alongX ? ax : ay, v0 = alongX ? ay : ax;
    double u1 = alongX ? bx : by, v1 = alongX ? by : bx;
    if (u0 > u1) {
        std::swap(u0, u1);
        std::swap(v0, v1);
    }
    if (!(u1 - u0 > 0.0))
        return; // a point: its pixel is lit
    const double slope = (v1 - v0) / (u1 - u0); // |slope| <= 1
    const double uMax = alongX ? w : h, vMax = alongX ? h : w;
    // Pixel centres k + 0.5 within [u0, u1], cut to the surface before any conversion. Both
    // bounds are then in [0, uMax), where truncation is floor: no library rounding call per
    // chord, which a dense sheet makes a few hundred thousand times.
    const double lo = u0 - 0.5, hi = u1 - 0.5;
    if (hi < 0.0 || lo > uMax - 1.0)
        return;
    int k0 = 0;
    if (lo > 0.0) {
        k0 = static_cast<int>(lo);
        k0 += static_cast<double>(k0) < lo ? 1 : 0; // ceiling
    }
    const int k1 = hi >= uMax - 1.0 ? static_cast<int>(uMax) - 1 : static_cast<int>(hi);
    if (k0 > k1)
        return;
    const std::ptrdiff_t stepU = alongX ? 1 : s.stride, stepV = alongX ? s.stride : 1;
    for (int k = k0; k <= k1; ++k) {
        const double v = v0 + (k + 0.5 - u0) * slope;
        if (v >= 0.0 && v < vMax)
            s.bits[k * stepU + static_cast<std::ptrdiff_t>(v) * stepV] = colour;
    }
}

} // namespace frustik
