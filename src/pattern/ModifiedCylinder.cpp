// SPDX-License-Identifier: GPL-3.0-or-later
// Modified cylinder flat pattern: the unrolled circumference with the heights of both rims.
#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "model/Units.h"
#include "model/PartJob.h"
#include "pattern/Developers.h"
#include "pattern/DimensionFile.h"
#include "pattern/ModifiedDevelopers.h"
#include "pattern/PatternAccuracy.h"
#include "pattern/PatternDraw.h"
#include "pattern/PatternMarks.h"

namespace frustik {

namespace {

constexpr float kPi = 3.14159265358979f;

bool Finite(const TDPoint& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// Length of the right section (the section at right angles to the generators) between the
// plan angles t0 and t1 (radians) of a circle of radius r, for generators leaning by an angle
// whose sine is sinLean. The right section is the circle seen along the generators, an
// ellipse; its speed is r sqrt(1 - sin^2(lean) sin^2(t)). Simpson's rule on 16 panels.
double RightSectionArc(double r, double sinLean, double t0, double t1)
{
    constexpr int kPanels = 16;
    auto speed = [&](double t) {
        const double s = sinLean * std::sin(t);
        return r * std::sqrt(std::max(0.0, 1 - s * s));
    };
    const double h = (t1 - t0) / kPanels;
    double sum = speed(t0) + speed(t1);
    for (int k = 1; k < kPanels; ++k)
        sum += (k % 2 ? 4 : 2) * speed(t0 + k * h);
    return sum * h / 3;
}

// The parallel-line development of an oblique cylinder (a top shift): the right section
// unrolls into a straight line, across which each generator is laid off at its true length.
// A developed point lies at (arc length along the right section, distance along the
// generator from the right section through the bottom centre).
ModifiedCylinderEdges ObliqueCylinderEdges(const ConeDefinition& c, int n)
{
    ModifiedCylinderEdges r;
    r.n = n;
    const double H = c.Height, sx = c.TopShift;
    const double len = std::hypot(H, sx);
    if (!(len > 0) || !std::isfinite(len))
        return r;
    ConeRimInputs in = ConeRimInputsOf(c, n, true);
    // The right section below is unrolled as a circle of the bottom diameter: round rims.
    in.topEllipseWidth = in.bottomEllipseWidth = 0;
    const RimPair rims = ModifiedCylinderModelRims(in);
    r.topRim = rims.top;
    r.bottomRim = rims.bottom;

    // Unit generator in (x, height): along it u = (x sx + h H) / len; y points down.
    auto along = [&](const TPoint3D& p) { return (double(p.x) * sx - double(p.y) * H) / len; };
    const double radius = c.BottomDiameter / 2.0, sinLean = sx / len;
    const double step = 2 * 3.14159265358979323846 / n;
    std::vector<double> arc(static_cast<size_t>(n) + 1, 0.0);
    for (int i = 1; i <= n; ++i)
        arc[i] = arc[i - 1] + RightSectionArc(radius, sinLean, (i - 1) * step, i * step);
    const double P = arc[n];
    r.perimeter = static_cast<float>(P);
    for (int i = 0; i <= n; ++i) {
        const int k = i % n;
        const double x = arc[i] - P / 2;
        r.top.push_back({x, along(r.topRim[k]), 0});
        r.bottom.push_back({x, along(r.bottomRim[k]), 0});
    }
    r.ybot = static_cast<float>(r.bottom[0].y);
    r.ytop = static_cast<float>(r.top[0].y);
    for (int i = 0; i <= n; ++i) {
        r.ybot = std::min(r.ybot, static_cast<float>(r.bottom[i].y));
        r.ytop = std::max(r.ytop, static_cast<float>(r.top[i].y));
    }
    r.ok = std::isfinite(P) && P > 0 && std::isfinite(r.ytop) && std::isfinite(r.ybot) &&
           std::all_of(r.top.begin(), r.top.end(), Finite) &&
           std::all_of(r.bottom.begin(), r.bottom.end(), Finite);
    return r;
}

} // namespace

std::vector<float> GeneratorTrueLengths(const TPathArray& topRim, const TPathArray& bottomRim)
{
    std::vector<float> lengths;
    const size_t n = std::min(topRim.size(), bottomRim.size());
    lengths.reserve(n);
    for (size_t k = 0; k < n; ++k)
        lengths.push_back(Distance3D(bottomRim[k], topRim[k]));
    return lengths;
}

ModifiedCylinderEdges DevelopModifiedCylinderEdges(const PartJob& ws, int n)
{
    ModifiedCylinderEdges r;
    r.n = n;
    if (n < 3)
        return r;
    const ConeDefinition& c = ws.Cone;
    if (c.TopShift != 0)
        return ObliqueCylinderEdges(c, n);
    const float H = c.Height, d = c.TopDiameter, D = c.BottomDiameter;
    const TPlane3D topPlane = TiltedPlane({0, -H, 0}, c.TopAngle);
    const TPlane3D bottomPlane = TiltedPlane({0, 0, 0}, c.BottomAngle);
    r.topRim = RimCircle(n, d / 2, 0);
    r.bottomRim = RimCircle(n, D / 2, 0);
    for (auto& p : r.topRim)
        p = RimPlaneProject(p, {0, -H, 0}, topPlane);
    for (auto& p : r.bottomRim)
        p = RimPlaneProject(p, {0, H, 0}, bottomPlane);

    // An elliptic top already counts by its equivalent diameter, whose circle has the
    // ellipse's perimeter: taking the ellipse's perimeter of it again would shrink the width.
    r.perimeter = kPi * d;
    const float P = r.perimeter;
    // N rim points cover the whole circumference in N steps; the edge closes at x = P on rim
    // point 0, where the seam joins the start of the pattern.
    const float step = P / static_cast<float>(n);
    for (int i = 0; i <= n; ++i) {
        const int k = i % n;
        const float x = (i == n ? P : static_cast<float>(i) * step) - P / 2;
        r.top.push_back({x, -r.topRim[k].y, 0});
        r.bottom.push_back({x, -r.bottomRim[k].y, 0});
    }
    r.ybot = -std::fabs(r.bottomRim[0].y);
    // The rectangle reaches the highest point of the developed top edge: it is the blank the
    // part is cut from, and the bend and side-cut lines drawn across it must meet the top edge
    // everywhere.
    r.ytop = static_cast<float>(r.top[0].y);
    for (const auto& p : r.top)
        r.ytop = std::max(r.ytop, static_cast<float>(p.y));
    r.ok = std::isfinite(P) && std::isfinite(r.ytop) && std::isfinite(r.ybot) &&
           std::all_of(r.top.begin(), r.top.end(), Finite) &&
           std::all_of(r.bottom.begin(), r.bottom.end(), Finite);
    return r;
}

void DevelopModifiedCylinder(PartJob& ws)
{
    TCadDraw& cad = ws.CadDraw1;
    cad.Clear();
    ws.Form.RegularDataDisplay.visible = false;
    cad.CadSettings.CurrentColor = kColorWhite;

    int n = ws.State.CircleDivisions;
    // Only a corrupted state holds such counts; the plain 40 points then serve.
    if (n < 3 || n > 3600)
        n = 40;
    // A chord tolerance sets the count for the screen, the print and the files alike.
    if (const int wanted = ModifiedCylinderDivisions(ws, n); wanted != n)
        ws.State.CircleDivisions = n = wanted;
    const ModifiedCylinderEdges e = DevelopModifiedCylinderEdges(ws, n);
    if (!e.ok) {
        ws.State.DimensionFileRequested = false;
        ws.State.DimensionFilePath.clear();
        ws.ui.ShowMessageBox("This part cannot be developed",
                             "Its ends cannot be laid out flat. Check the diameters, height "
                             "and angles.",
                             MessageKind::WarningOk);
        return;
    }
    const float P = e.perimeter;
    cad.CadSettings.current_layer = kLayerOutline;
    for (size_t i = 1; i < e.top.size(); ++i) {
        DrawPatternLine(ws, kColorWhite, 1, e.top[i - 1].x, e.top[i - 1].y, e.top[i].x, e.top[i].y);
        DrawPatternLine(ws, kColorWhite, 1, e.bottom[i - 1].x, e.bottom[i - 1].y, e.bottom[i].x,
                        e.bottom[i].y);
    }
    {
        const std::vector<float> lengths = GeneratorTrueLengths(e.topRim, e.bottomRim);
        for (size_t k = 0; k < lengths.size(); k += GeneratorLabelStep(n))
            LabelTrueLength(ws, e.top[k].x, e.top[k].y, e.bottom[k].x, e.bottom[k].y, lengths[k]);
    }
    const float l = -P / 2, r = P / 2;
    DrawPatternLine(ws, kColorWhite, 1, l, e.ytop, r, e.ytop);
    DrawPatternLine(ws, kColorWhite, 1, l, e.ybot, r, e.ybot);
    DrawPatternLine(ws, kColorWhite, 1, r, e.ytop, r, e.ybot);
    DrawPatternLine(ws, kColorWhite, 1, l, e.ytop, l, e.ybot);

    ConeSolution& s = ws.Solution;
    const float ov = ws.Cone.HalfOverlap;
    s.WidthX = P;
    s.HeightY = std::fabs(e.ytop) + std::fabs(e.ybot);
    s.WidthXWithOverlap = 2 * ov + s.WidthX;
    s.HeightYWithOverlap = s.HeightY;
    s.PatternX1 = l;
    s.PatternX2 = r;
    s.PatternY1 = e.ybot;
    s.PatternY2 = e.ytop;

    if (ov > 0) {
        cad.CadSettings.current_layer = kLayerOverlap;
        DrawPatternLine(ws, kColorRed, 1, r + ov, e.ytop, r + ov, e.ybot);
        DrawPatternLine(ws, kColorRed, 1, l - ov, e.ytop, l - ov, e.ybot);
    }

    if (ws.State.DimensionFileRequested) {
        DimensionListing out(ws);
        out.Header();
        out.Line("Top edge of cylinder - from material bottom");
        // Heights from the material bottom, the lowest point of the developed bottom edge.
        const float base = -e.ybot;
        auto row = [&](int k, float x, float y) {
            out.Line(fmt::format("({}) X={}, Y={}", k, out.Length(x), out.Length(y)));
        };
        // A square top of an upright cylinder develops into a straight edge; that of an
        // oblique cylinder into a curve, listed point by point.
        if (ws.Cone.TopAngle == 0 && ws.Cone.TopShift == 0) {
            row(0, P / 2, 0);
            row(0, -P / 2, 0);
        } else {
            for (int i = 0; i <= n; ++i)
                row(i, static_cast<float>(e.top[i].x) + P / 2, static_cast<float>(e.top[i].y) + base);
        }
        out.Line("**********************");
        out.Line("Bottom edge of cylinder - from material bottom");
        for (int i = 0; i <= n; ++i)
            row(i, static_cast<float>(e.bottom[i].x) + P / 2,
                static_cast<float>(e.bottom[i].y) + base);
        out.GeneratorLengths(GeneratorTrueLengths(e.topRim, e.bottomRim));
        WriteDimensionFile(ws, out.Lines());
    }

    MarkSeamBendsSideCuts(ws);
    ZoomPatternView(ws, 1);
}

} // namespace frustik
