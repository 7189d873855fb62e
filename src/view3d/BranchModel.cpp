// SPDX-License-Identifier: GPL-3.0-or-later
// The 3D model of a branch pipe: two meshes, the intersection curve and the axes.
#include "view3d/BranchModel.h"

#include <algorithm>
#include <cmath>

#include "model/PartJob.h"
#include "pattern/BranchPipe.h"

namespace frustik {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr TAlphaColor kMainColour = 0xFF00FF00u;
constexpr TAlphaColor kBranchColour = 0xFF00FFFFu;
constexpr TAlphaColor kCurveColour = 0xFFFFA500u;
constexpr TAlphaColor kAxisColour = 0xFFFF0000u;

// Turns a point of the part's frame into a scene point: y and z change sign and all three are
// multiplied by scale, so (1, 2, 3) at scale 2 becomes (2, -4, -6).
TPoint3D Scene(const TDPoint& p, float scale)
{
    return {static_cast<float>(p.x) * scale, static_cast<float>(-p.y) * scale,
            static_cast<float>(-p.z) * scale};
}

// Builds the band in a throwaway model and moves out its vertices, indices and normals, so no
// model the caller holds is touched.
PieceMesh3D MeshBand(const TPathArray& a, const TPathArray& b)
{
    PartModel3D scratch;
    BuildMesh(scratch, a, b);
    return {std::move(scratch.Vertices), std::move(scratch.Indices), std::move(scratch.Normals)};
}

} // namespace

double ShownMainHalfLength(const BranchPipeGeometry& g)
{
    // A given main length is shown in full; without one the main reaches the hole's farther end
    // plus R, so a hole from -30 to 50 with R 20 gives 70.
    if (g.mainLength > 0)
        return g.mainLength / 2;
    return std::max(std::fabs(g.holeMinX), std::fabs(g.holeMaxX)) + g.R;
}

BranchPipeModel3D BuildBranchPipeModel(const BranchPipeGeometry& g, int n, float scale)
{
    BranchPipeModel3D m;
    if (!g.ok)
        return m;
    // Below 3 points a rim has no area; above 3600 it is capped.
    n = std::clamp(n, 3, 3600);
    const double half = ShownMainHalfLength(g);
    m.MainHalfLength = static_cast<float>(half * scale);
    // Degrees to radians: the plan angles start at the seam, so point 0 of the free end and of the
    // curve lies on it.
    const double phi0 = g.seam / 57.2957795131;
    // Point i of all four rims lies at the same angle a, which lets BuildMesh join index to index;
    // the main's ends are circles of radius R in the planes x = -half and x = half.
    for (int i = 0; i < n; ++i) {
        const double a = 2 * kPi * i / n;
        const double y = g.R * std::cos(a), z = g.R * std::sin(a);
        m.MainEndLeft.push_back(Scene({-half, y, z}, scale));
        m.MainEndRight.push_back(Scene({half, y, z}, scale));
        const double phi = phi0 + a;
        m.BranchEnd.push_back(Scene(BranchSurfacePoint(g, phi, g.L), scale));
        // The curve at the same plan angles as the free end, so the band's generators are
        // the branch's own straight lines.
        m.Curve.push_back(Scene(BranchSurfacePoint(g, phi, BranchJointT(g, phi)), scale));
    }
    m.Main = MeshBand(m.MainEndLeft, m.MainEndRight);
    m.Branch = MeshBand(m.BranchEnd, m.Curve);
    // The axes overrun by 15% of the longer of the shown main and the branch: half 70 and L 100
    // give 0.15 x 140 = 21 beyond each end.
    const double reach = 0.15 * std::max(2 * half, g.L);
    m.MainAxisA = Scene({-half - reach, 0, 0}, scale);
    m.MainAxisB = Scene({half + reach, 0, 0}, scale);
    // The branch axis starts at z = offset on the main axis and runs in a plane of constant z at
    // alpha degrees from the main axis, out to L + reach.
    m.BranchAxisA = Scene({0, 0, g.offset}, scale);
    const double ca = std::cos(g.alpha / 57.2957795131), sa = std::sin(g.alpha / 57.2957795131);
    m.BranchAxisB = Scene({(g.L + reach) * ca, (g.L + reach) * sa, g.offset}, scale);
    return m;
}

std::vector<ColouredLine3D> BranchPipeWireLines(const BranchPipeModel3D& m, int step)
{
    std::vector<ColouredLine3D> lines;
    // A step of 0 or less would never advance the generator loops below.
    step = std::max(step, 1);
    auto add = [&lines](const TPoint3D& a, const TPoint3D& b, TAlphaColor c) {
        // Points that coincide give no line.
        if (a.x != b.x || a.y != b.y || a.z != b.z)
            lines.push_back({a, b, c});
    };
    // Joins each point to the next and the last back to the first; an empty path adds nothing.
    auto closed = [&add](const TPathArray& p, TAlphaColor c) {
        for (size_t i = 0; i < p.size(); ++i)
            add(p[i], p[(i + 1) % p.size()], c);
    };
    closed(m.MainEndLeft, kMainColour);
    closed(m.MainEndRight, kMainColour);
    closed(m.BranchEnd, kBranchColour);
    closed(m.Curve, kCurveColour);
    // Generators join same-index points of the two rims, every step-th one, as far as the shorter
    // rim goes.
    for (size_t i = 0; i < m.MainEndLeft.size() && i < m.MainEndRight.size(); i += step)
        add(m.MainEndLeft[i], m.MainEndRight[i], kMainColour);
    for (size_t i = 0; i < m.BranchEnd.size() && i < m.Curve.size(); i += step)
        add(m.BranchEnd[i], m.Curve[i], kBranchColour);
    add(m.MainAxisA, m.MainAxisB, kAxisColour);
    add(m.BranchAxisA, m.BranchAxisB, kAxisColour);
    return lines;
}

void BuildBranchModel(PartJob& ws)
{
    PartModel3D& m = ws.Model3D;
    m.Pieces.clear();
    m.PieceLines.clear();
    const BranchPipeGeometry g = ComputeBranchPipe(ws.Pipe.Branch, kBranchOrdinates, 1);
    if (!g.ok)
        return;
    // Sized as a part as tall as the branch reaches and as wide as the main shown.
    const float height = static_cast<float>(g.R + g.L * std::sin(g.alpha / 57.2957795131));
    const float width = static_cast<float>(2 * ShownMainHalfLength(g));
    const float scale = ComputeViewScale(height, width, width);
    ws.State.ViewScale = scale;
    // At least 12 points here, though BuildBranchPipeModel accepts 3.
    const int n = std::clamp(ws.State.CircleDivisions, 12, 3600);
    BranchPipeModel3D b = BuildBranchPipeModel(g, n, scale);
    // Eight generator lines on each pipe: enough to read the shapes without hiding them.
    m.PieceLines = BranchPipeWireLines(b, std::max(1, n / 8));
    // Main is piece 0 and Branch piece 1.
    m.Pieces.push_back(std::move(b.Main));
    m.Pieces.push_back(std::move(b.Branch));
}

void SetBranchView(PartJob& ws, int viewKind)
{
    PartModel3D& m = ws.Model3D;
    const BranchPipeDefinition& d = ws.Pipe.Branch;
    const float scale = ws.State.ViewScale;
    // Definition sizes times the view scale, giving the part's span in scene units.
    const float extent = std::max(d.MainDiameter + d.BranchLength, d.MainLength) * scale;
    // Without pieces, or with an extent that is not a positive finite number, the camera stays
    // where it was; the planes are still hidden and a repaint still asked for.
    if (!m.Pieces.empty() && std::isfinite(extent) && extent > 0 && viewKind >= 1 &&
        viewKind <= 3) {
        Camera3D& c = m.Camera;
        switch (viewKind) {
        case 1: c.pivotXAngle = -90; c.pivotYAngle = 0; c.y = 0; break;
        case 2: c.pivotXAngle = 0; c.pivotYAngle = 0; c.y = -extent / 4; break;
        default: c.pivotXAngle = -20; c.pivotYAngle = -30; c.y = -extent / 4; break;
        }
        // Camera at 2.5 extents; WheelCamera then keeps z between nearLimit (one extent) and
        // farLimit (eight extents).
        c.z = -2.5f * extent;
        c.farLimit = -8 * extent;
        c.nearLimit = -extent;
    }
    m.TopPlane.visible = m.BottomPlane.visible = false;
    ++m.RepaintCount;
}

} // namespace frustik
