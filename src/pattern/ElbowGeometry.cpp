// SPDX-License-Identifier: GPL-3.0-or-later
// Segmented ("lobster-back") elbow: the gores' cut geometry, ordinates and cutting strip, no drawing.
#include "pattern/ElbowGeometry.h"

#include <algorithm>
#include <cmath>

namespace frustik {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRadPerDeg = kPi / 180;

bool Finite(double v) { return std::isfinite(v); }

ElbowCheck Refuse(const char* field, std::string message)
{
    return {false, false, field, std::move(message)};
}

} // namespace

ElbowCheck CheckElbowInputs(const ElbowInputs& in)
{
    if (!Finite(in.diameter) || in.diameter <= 0)
        return Refuse("ElbowDiameter", "The pipe diameter must be above 0");
    if (!Finite(in.radius) || in.radius <= 0)
        return Refuse("ElbowRadius", "The bend radius must be above 0");
    if (!Finite(in.angle) || in.angle < 1 || in.angle > 180)
        return Refuse("ElbowAngle", "The bend angle must lie between 1 and 180 degrees");
    if (in.pieces < kElbowMinPieces || in.pieces > kElbowMaxPieces)
        return Refuse("ElbowPieces", "The number of pieces must be a whole number from 2 to 99");
    if (!Finite(in.tangent) || in.tangent < 0)
        return Refuse("ElbowTangent", "The tangent length cannot be below 0");
    if (!Finite(in.seamAngle))
        return Refuse("ElbowSeam", "The seam position must be Throat, Heel or an angle");
    if (ElbowGoreAngle(in) > kElbowMaxGoreAngle + 1e-9)
        return Refuse("ElbowPieces",
                      "Too few pieces for this bend angle: each cut would tilt by more than 45 "
                      "degrees");
    // Compared with a margin of a millionth of the diameter, so that a radius typed as exactly
    // half the diameter in any unit system counts as that and not as slightly less.
    const double half = in.diameter / 2;
    const double margin = 1e-6 * in.diameter;
    if (in.radius < half - margin)
        return Refuse("ElbowRadius",
                      "A bend radius below half the pipe diameter makes the gores cross at the "
                      "throat");
    if (in.radius <= half + margin)
        return {true, true, "ElbowRadius",
                "The bend radius is half the pipe diameter: the gores meet in a point at the "
                "throat"};
    return {};
}

double ElbowGoreAngle(const ElbowInputs& in)
{
    if (in.pieces < 2)
        return 0;
    return in.angle / (2.0 * (in.pieces - 1));
}

double ElbowHalfHeight(const ElbowInputs& in, double phiDegrees)
{
    const double t = std::tan(ElbowGoreAngle(in) * kRadPerDeg);
    // A radius of exactly half the diameter gives 0 at the throat; rounding must not make
    // it a hair negative.
    return std::max(0.0, in.radius - in.diameter / 2 * std::cos(phiDegrees * kRadPerDeg)) * t;
}

double ElbowChordError(const ElbowInputs& in, int divisions)
{
    // The full gore's height across both cuts is 2 (R - r cos phi) tan theta, a cosine of
    // amplitude 2 r tan theta; laid off from one cut as the table gives it, the other cut's
    // curve carries all of it. A chord over a step of 2 pi / n strays from such a cosine by at
    // most amplitude (1 - cos(pi / n)), at the step's middle.
    const double amplitude = in.diameter * std::tan(ElbowGoreAngle(in) * 3.14159265358979323846 / 180);
    const int n = std::max(divisions, kElbowMinDivisions);
    return std::fabs(amplitude) * (1 - std::cos(3.14159265358979323846 / n));
}

int ElbowDivisionsForTolerance(const ElbowInputs& in, double tolerance)
{
    if (!(tolerance > 0))
        return kElbowMinDivisions;
    for (int n = kElbowMinDivisions; n < kElbowMaxDivisions; n += 4)
        if (ElbowChordError(in, n) <= tolerance)
            return n;
    return kElbowMaxDivisions;
}

ElbowDevelopment DevelopElbowOrdinates(const ElbowInputs& in, int divisions)
{
    ElbowDevelopment d;
    if (!CheckElbowInputs(in).ok)
        return d;
    const int n = std::max(divisions, kElbowMinDivisions);
    d.theta = ElbowGoreAngle(in);
    d.width = kPi * in.diameter;
    d.throat = 2 * ElbowHalfHeight(in, 0);
    d.heel = 2 * ElbowHalfHeight(in, 180);
    d.endThroat = ElbowHalfHeight(in, 0) + in.tangent;
    d.endHeel = ElbowHalfHeight(in, 180) + in.tangent;
    const double r = in.diameter / 2;
    // Developed x of a plan angle: the arc length from the seam, going round the same way.
    auto xOf = [&](double phi) {
        double a = std::fmod(phi - in.seamAngle, 360.0);
        if (a < 0)
            a += 360;
        return a * kRadPerDeg * r;
    };
    d.throatX = xOf(0);
    d.heelX = xOf(180);
    d.ordinates.reserve(static_cast<size_t>(n) + 1);
    for (int i = 0; i <= n; ++i) {
        ElbowOrdinate o;
        o.number = i;
        o.x = i == n ? d.width : d.width * i / n;
        o.phi = in.seamAngle + 360.0 * i / n;
        const double h = ElbowHalfHeight(in, o.phi);
        o.gore = 2 * h;
        o.end = h + in.tangent;
        d.ordinates.push_back(o);
    }
    d.ok = Finite(d.width) && std::all_of(d.ordinates.begin(), d.ordinates.end(), [](auto& o) {
               return Finite(o.gore) && Finite(o.end);
           });
    return d;
}

ElbowStrip LayElbowStrip(const ElbowInputs& in, int points)
{
    ElbowStrip s;
    if (!CheckElbowInputs(in).ok)
        return s;
    const int m = std::max(points, kElbowMinDivisions);
    const int n = in.pieces;
    const double r = in.diameter / 2;
    const double t = std::tan(ElbowGoreAngle(in) * kRadPerDeg);
    const double T = in.tangent;
    const double R = in.radius;
    s.width = kPi * in.diameter;
    s.length = 2 * T + 2 * (n - 1) * R * t;
    // Cut k (1 .. n-1) lies at T + (2k - 1) R tan theta along the strip and swings by
    // r tan theta round it, in alternate senses: piece k between cuts k and k + 1 then has
    // the height of a gore whose throat is at the seam's throat side (k even) or turned half
    // a turn (k odd).
    s.cuts.resize(static_cast<size_t>(n) + 1);
    for (int k = 0; k <= n; ++k) {
        ElbowCut& c = s.cuts[static_cast<size_t>(k)];
        c.x.resize(static_cast<size_t>(m) + 1);
        c.y.resize(static_cast<size_t>(m) + 1);
        for (int i = 0; i <= m; ++i) {
            const double x = i == m ? s.width : s.width * i / m;
            const double phi = (in.seamAngle + 360.0 * i / m) * kRadPerDeg;
            double y = 0;
            if (k == n)
                y = s.length;
            else if (k > 0)
                y = T + (2 * k - 1) * R * t + ((k % 2 == 0) ? 1 : -1) * r * t * std::cos(phi);
            c.x[static_cast<size_t>(i)] = x;
            c.y[static_cast<size_t>(i)] = y;
        }
    }
    s.turned.resize(static_cast<size_t>(n));
    for (int k = 0; k < n; ++k)
        s.turned[static_cast<size_t>(k)] = k % 2 == 1;
    s.ok = Finite(s.length) && std::all_of(s.cuts.begin(), s.cuts.end(), [](const ElbowCut& c) {
               return std::all_of(c.y.begin(), c.y.end(), Finite);
           });
    return s;
}

int StripsOnSheet(double stripWidth, double stripLength, double sheetWidth, double sheetHeight,
                  double xClearance, double yClearance)
{
    if (!(sheetWidth > 0) || !(sheetHeight > 0) || !(stripWidth > 0) || !(stripLength > 0))
        return 0;
    const double cx = std::max(0.0, Finite(xClearance) ? xClearance : 0.0);
    const double cy = std::max(0.0, Finite(yClearance) ? yClearance : 0.0);
    // Clearances lie between strips, not along the sheet's edges.
    auto fit = [](double sheet, double size, double gap) {
        const double k = std::floor((sheet + gap) / (size + gap));
        return Finite(k) ? std::clamp(k, 0.0, 1e6) : 0.0;
    };
    const double upright = fit(sheetWidth, stripWidth, cx) * fit(sheetHeight, stripLength, cy);
    const double across = fit(sheetWidth, stripLength, cx) * fit(sheetHeight, stripWidth, cy);
    return static_cast<int>(std::min(std::max(upright, across), 1e9));
}

} // namespace frustik
