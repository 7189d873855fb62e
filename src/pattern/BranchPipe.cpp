// SPDX-License-Identifier: GPL-3.0-or-later
// Branch pipe geometry: the input checks, the intersection curve and both unrolled templates.
#include "pattern/BranchPipe.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace frustik {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegPerRad = 57.2957795131;
// Samples before an extreme is refined: enough that no second hump of the length curve can
// hide between two of them for any admissible branch.
constexpr int kExtremeSamples = 720;

struct Frame {
    double R, r, ca, sa, e;
};

Frame FrameOf(double R, double r, double alphaDeg, double e)
{
    const double a = alphaDeg / kDegPerRad;
    return {R, r, std::cos(a), std::sin(a), e};
}

// Height of the main pipe's upper surface at the across position z; positions a rounding
// beyond the rim (a branch tangent to the main's side) count as the rim itself.
double MainHeight(const Frame& f, double z)
{
    const double q = f.R * f.R - z * z;
    return q > 0 ? std::sqrt(q) : 0.0;
}

double AcrossAt(const Frame& f, double phi) { return f.e - f.r * std::sin(phi); }

// Distance along the branch axis from the crossing point to the intersection curve.
double JointT(const Frame& f, double phi)
{
    return (MainHeight(f, AcrossAt(f, phi)) + f.r * std::cos(phi) * f.ca) / f.sa;
}

TDPoint SurfacePoint(const Frame& f, double phi, double t)
{
    const double c = std::cos(phi), s = std::sin(phi);
    return {t * f.ca + f.r * c * f.sa, t * f.sa - f.r * c * f.ca, f.e - f.r * s};
}

// The largest value of a periodic function of phi: dense samples, then a golden-section
// search between the best sample's neighbours. argMax, when given, receives where it is.
double PeriodicMax(const std::function<double(double)>& fn, double* argMax = nullptr)
{
    int best = 0;
    double bestValue = -HUGE_VAL;
    const double step = 2 * kPi / kExtremeSamples;
    for (int i = 0; i < kExtremeSamples; ++i) {
        const double v = fn(i * step);
        if (v > bestValue) {
            bestValue = v;
            best = i;
        }
    }
    double lo = (best - 1) * step, hi = (best + 1) * step;
    const double g = (std::sqrt(5.0) - 1) / 2;
    double x1 = hi - g * (hi - lo), x2 = lo + g * (hi - lo);
    double f1 = fn(x1), f2 = fn(x2);
    for (int k = 0; k < 60 && hi - lo > 1e-13; ++k) {
        if (f1 < f2) {
            lo = x1;
            x1 = x2;
            f1 = f2;
            x2 = lo + g * (hi - lo);
            f2 = fn(x2);
        } else {
            hi = x2;
            x2 = x1;
            f2 = f1;
            x1 = hi - g * (hi - lo);
            f1 = fn(x1);
        }
    }
    double value = bestValue, at = best * step;
    if (f1 > value) {
        value = f1;
        at = x1;
    }
    if (f2 > value) {
        value = f2;
        at = x2;
    }
    if (argMax)
        *argMax = at;
    return value;
}

bool Finite(float v) { return std::isfinite(v); }

// The branch's joint distances at their extremes: the crotch (largest) and heel (smallest).
void JointExtremes(const Frame& f, double& tMax, double& tMin, double* atMax = nullptr,
                   double* atMin = nullptr)
{
    tMax = PeriodicMax([&f](double p) { return JointT(f, p); }, atMax);
    tMin = -PeriodicMax([&f](double p) { return -JointT(f, p); }, atMin);
}

} // namespace

// Set-on: the branch's bore stands on the main's outside, so its template is cut where the
// branch's inside meets the main's outside, and the hole is the bore on the main's outside.
// Set-in: the branch's outside reaches the main's inside, and the hole on the main's outside
// is as wide as the branch's outside, so the branch passes through it.
BranchSurfaces BranchSurfacesOf(const BranchPipeDefinition& d)
{
    const double t = d.Thickness > 0 && std::isfinite(d.Thickness) ? d.Thickness : 0.0;
    const double shift = d.DiameterRef == 0 ? t : d.DiameterRef == 2 ? -t : 0.0;
    BranchSurfaces s;
    s.mainMean = (d.MainDiameter + shift) / 2;
    s.branchMean = (d.BranchDiameter + shift) / 2;
    const double h = t / 2;
    if (d.Fit == kBranchSetIn) {
        s.branchCutMain = s.mainMean - h;
        s.branchCutBranch = s.branchMean + h;
        s.holeMain = s.mainMean + h;
        s.holeBranch = s.branchMean + h;
    } else {
        s.branchCutMain = s.holeMain = s.mainMean + h;
        s.branchCutBranch = s.holeBranch = s.branchMean - h;
    }
    return s;
}

BranchPipeProblem CheckBranchPipe(const BranchPipeDefinition& d)
{
    if (!Finite(d.MainDiameter) || d.MainDiameter <= 0)
        return {"MainDiameter", "Main Diameter must be greater than 0"};
    if (!Finite(d.BranchDiameter) || d.BranchDiameter <= 0)
        return {"BranchDiameter", "Branch Diameter must be greater than 0"};
    if (d.BranchDiameter > d.MainDiameter)
        return {"BranchDiameter", "Branch Diameter must not be larger than Main Diameter"};
    if (!Finite(d.BranchAngle) || d.BranchAngle < 15 || d.BranchAngle > 90)
        return {"BranchAngle", "Branch Angle must be between 15 and 90 degrees"};
    if (!Finite(d.Thickness) || d.Thickness < 0)
        return {"PipeThickness", "Thickness must be 0 or more"};
    const BranchSurfaces ps = BranchSurfacesOf(d);
    if (!(ps.branchMean - d.Thickness / 2.0 > 0))
        return {"PipeThickness", "The thickness leaves no inside surface; it must be less than "
                                 "half the branch's diameter"};
    const double R = ps.mainMean, r = ps.branchMean;
    // A tangent branch typed in millimetres arrives as floats in inches; a few units in the
    // last place of the main radius are that rounding, not a branch outside the main.
    if (!Finite(d.BranchOffset) || std::fabs(d.BranchOffset) + r > R * (1 + 4e-7))
        return {"BranchOffset",
                "Branch Offset too large: the branch must stay within the main pipe "
                "(offset + branch radius at most the main radius)"};
    if (std::fabs(d.BranchOffset) + ps.branchCutBranch > ps.branchCutMain * (1 + 4e-7))
        return {"BranchFit", "A set-in branch must pass inside the main pipe: its outside "
                             "diameter plus twice the offset must not exceed the main's "
                             "inside diameter"};
    if (!Finite(d.BranchSeam))
        return {"BranchSeam", "Branch Seam must be a number of degrees"};
    if (!Finite(d.BranchLength) || d.BranchLength <= 0)
        return {"BranchLength", "Branch Length must be greater than 0"};
    const Frame f = FrameOf(ps.branchCutMain, ps.branchCutBranch, d.BranchAngle, d.BranchOffset);
    const Frame fh = FrameOf(ps.holeMain, ps.holeBranch, d.BranchAngle, d.BranchOffset);
    double tMax = 0, tMin = 0;
    JointExtremes(f, tMax, tMin);
    if (!(d.BranchLength > tMax))
        return {"BranchLength", "Branch Length too short: the free end must lie outside the "
                                "main pipe (Branch Length is measured from where the axes cross)"};
    if (!Finite(d.MainLength) || d.MainLength < 0)
        return {"MainLength", "Main Length must be 0 (not given) or greater"};
    if (d.MainLength > 0) {
        const double xMax = PeriodicMax([&fh](double p) { return SurfacePoint(fh, p, JointT(fh, p)).x; });
        const double xMin = -PeriodicMax([&fh](double p) { return -SurfacePoint(fh, p, JointT(fh, p)).x; });
        if (std::max(xMax, -xMin) > d.MainLength / 2.0)
            return {"MainLength", "Main Length too short: the hole must lie within the main "
                                  "pipe, which is centred on the crossing point"};
    }
    return {};
}

TDPoint BranchSurfacePoint(const BranchPipeGeometry& g, double phi, double t)
{
    return SurfacePoint(FrameOf(g.R, g.r, g.alpha, g.offset), phi, t);
}

double BranchJointT(const BranchPipeGeometry& g, double phi)
{
    return JointT(FrameOf(g.R, g.r, g.alpha, g.offset), phi);
}

BranchPipeGeometry ComputeBranchPipe(const BranchPipeDefinition& d, int ordinates, int curvePoints)
{
    BranchPipeGeometry g;
    if (CheckBranchPipe(d))
        return g;
    const int n = std::clamp(ordinates, kBranchMinOrdinates, 3600);
    const int sub = std::max(1, (std::clamp(curvePoints, 1, 36000) + n - 1) / n);
    const int m = n * sub;
    const BranchSurfaces ps = BranchSurfacesOf(d);
    g.R = ps.mainMean;
    g.r = ps.branchMean;
    g.alpha = d.BranchAngle;
    g.offset = d.BranchOffset;
    g.L = d.BranchLength;
    g.mainLength = d.MainLength;
    g.seam = std::fmod(static_cast<double>(d.BranchSeam), 360.0);
    if (g.seam < 0)
        g.seam += 360;
    g.ordinates = n;
    // f: the surfaces the branch template is cut to; fh: those the hole is cut to. Both are
    // the mean surfaces without a thickness.
    const Frame f = FrameOf(ps.branchCutMain, ps.branchCutBranch, g.alpha, g.offset);
    const Frame fh = FrameOf(ps.holeMain, ps.holeBranch, g.alpha, g.offset);

    double tMax = 0, tMin = 0, atCrotch = 0, atHeel = 0;
    JointExtremes(f, tMax, tMin, &atCrotch, &atHeel);
    BranchPipeSolution& s = g.solution;
    s.CrotchLength = static_cast<float>(g.L - tMax);
    s.HeelLength = static_cast<float>(g.L - tMin);
    g.freeEndY = g.L - tMin;

    // The hole round the main: its across positions run from offset - r to offset + r, and
    // the arc from the top line grows with them.
    // The hole's arcs are measured on the main's mean surface, where its template is unrolled.
    auto arc = [&g, &ps](double z) {
        return g.R * std::asin(std::clamp(z / ps.holeMain, -1.0, 1.0));
    };
    s.HoleWidth = static_cast<float>(arc(g.offset + ps.holeBranch) - arc(g.offset - ps.holeBranch));
    auto along = [&fh](double p) { return SurfacePoint(fh, p, JointT(fh, p)).x; };
    double atMaxX = 0, atMinX = 0;
    g.holeMaxX = PeriodicMax(along, &atMaxX);
    g.holeMinX = -PeriodicMax([&along](double p) { return -along(p); }, &atMinX);
    s.HoleLength = static_cast<float>(g.holeMaxX - g.holeMinX);
    // Drawn as seen from outside: the front of the main (positive z) lies below the top line.
    g.holeMinY = -arc(g.offset + ps.holeBranch);
    g.holeMaxY = -arc(g.offset - ps.holeBranch);
    const double tPierce = MainHeight(fh, g.offset) / fh.sa;
    g.holeCentre = {tPierce * f.ca, -arc(g.offset), 0};

    const double phi0 = g.seam / kDegPerRad;
    const double pr = kPi * g.r;
    // The curve runs through the evenly spread points, every sub-th of them an ordinate, and
    // through its extremes: the crotch and heel, the ends of the hole along the main and
    // round it. Between even samples a kink there (a branch tangent to the main's side meets
    // it in a V) would be cut short, and the drawing would not reach the measures shown.
    struct Sample {
        double u;
        bool ordinate;
    };
    std::vector<Sample> samples;
    samples.reserve(m + 8);
    for (int i = 0; i <= m; ++i)
        samples.push_back({static_cast<double>(i) / m, i % sub == 0});
    for (double at : {atCrotch, atHeel, atMaxX, atMinX, kPi / 2, 3 * kPi / 2}) {
        double u = std::fmod(at - phi0, 2 * kPi) / (2 * kPi);
        if (u < 0)
            u += 1;
        const double grid = u * m;
        if (std::fabs(grid - std::nearbyint(grid)) > 1e-6) // not already an even sample
            samples.push_back({u, false});
    }
    std::sort(samples.begin(), samples.end(),
              [](const Sample& a, const Sample& b) { return a.u < b.u; });
    samples.erase(std::unique(samples.begin(), samples.end(),
                              [](const Sample& a, const Sample& b) { return b.u - a.u < 1e-9; }),
                  samples.end());
    g.curve3D.reserve(samples.size());
    g.branchCurve.reserve(samples.size());
    g.holeCurve.reserve(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) {
        const double u = samples[i].u;
        const bool last = i + 1 == samples.size();
        const double phi = phi0 + 2 * kPi * u;
        const double t = JointT(f, phi);
        const TDPoint p = SurfacePoint(f, phi, t);
        g.curve3D.push_back(p);
        const TDPoint b{last ? pr : -pr + 2 * pr * u, g.freeEndY - (g.L - t), 0};
        g.branchCurve.push_back(b);
        const TDPoint ph = SurfacePoint(fh, phi, JointT(fh, phi));
        const TDPoint h{ph.x, -g.R * std::atan2(ph.z, std::max(ph.y, 0.0)), 0};
        g.holeCurve.push_back(h);
        if (samples[i].ordinate) {
            const double deg = std::fmod(g.seam + 360.0 * u, 360.0);
            g.branchOrdinates.push_back({deg, b, g.L - t});
            g.holeOrdinates.push_back({deg, h, h.x - g.holeCentre.x});
        }
    }
    // The seam closes the curve on its first point exactly.
    g.curve3D.back() = g.curve3D.front();
    g.holeCurve.back() = g.holeCurve.front();
    g.branchCurve.back().y = g.branchCurve.front().y;
    g.branchOrdinates.back().curve.y = g.branchOrdinates.front().curve.y;
    g.branchOrdinates.back().length = g.branchOrdinates.front().length;
    g.branchOrdinates.back().angle = g.branchOrdinates.front().angle;
    g.holeOrdinates.back() = g.holeOrdinates.front();

    auto finite = [](const TDPoint& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); };
    g.ok = std::all_of(g.curve3D.begin(), g.curve3D.end(), finite) &&
           std::all_of(g.branchCurve.begin(), g.branchCurve.end(), finite) &&
           std::all_of(g.holeCurve.begin(), g.holeCurve.end(), finite) &&
           std::isfinite(s.CrotchLength) && std::isfinite(s.HeelLength) &&
           std::isfinite(s.HoleLength) && std::isfinite(s.HoleWidth) && s.CrotchLength > 0;
    return g;
}

} // namespace frustik
