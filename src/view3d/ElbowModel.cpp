// SPDX-License-Identifier: GPL-3.0-or-later
// The 3D model of a segmented elbow: each gore its own mesh, with cuts, seams and centreline.
#include "view3d/ElbowModel.h"

#include <algorithm>
#include <cmath>

#include "model/PartJob.h"
#include "pattern/SegmentedElbow.h"

namespace frustik {

namespace {

constexpr double kRadPerDeg = 3.14159265358979323846 / 180;
constexpr TAlphaColor kCutRim = 0xFFFFA500u;
constexpr TAlphaColor kSeamLine = 0xFFFFFF00u;
constexpr TAlphaColor kCentreLine = 0xFFFFFFFFu;

// A point in the bend's plane (x across, h up, z) as a scene point (y down).
TPoint3D Scene(double x, double h, double z)
{
    return {static_cast<float>(x), static_cast<float>(-h), static_cast<float>(z)};
}

TPoint3D Scaled(TPoint3D p, float s) { return {p.x * s, p.y * s, p.z * s}; }

} // namespace

std::vector<ElbowPieceRims> ElbowPieces3D(const ElbowInputs& in, int n)
{
    std::vector<ElbowPieceRims> pieces;
    if (!CheckElbowInputs(in).ok || n < 3)
        return pieces;
    const double theta = ElbowGoreAngle(in);
    const double R = in.radius, r = in.diameter / 2, T = in.tangent;
    const double axisCut = R * std::tan(theta * kRadPerDeg);
    const int count = in.pieces;
    pieces.resize(static_cast<size_t>(count));
    for (int k = 0; k < count; ++k) {
        // The axis of piece k points along the bend at 2 k theta (the last one at the full
        // angle); it touches the centreline circle in the middle of a full gore.
        const double beta = (k == count - 1 ? in.angle : 2 * theta * k) * kRadPerDeg;
        const double ux = std::sin(beta), uh = std::cos(beta); // axis direction
        const double nx = std::cos(beta), nh = -std::sin(beta); // towards the bend axis
        const double px = R - R * std::cos(beta), ph = T + R * std::sin(beta);
        ElbowPieceRims& p = pieces[static_cast<size_t>(k)];
        const bool first = k == 0, last = k == count - 1;
        auto at = [&](double s, double phi) {
            const double c = std::cos(phi * kRadPerDeg), sn = std::sin(phi * kRadPerDeg);
            return Scene(px + s * ux + r * c * nx, ph + s * uh + r * c * nh, r * sn);
        };
        for (int i = 0; i < n; ++i) {
            const double phi = 360.0 * i / n;
            const double h = ElbowHalfHeight(in, phi);
            p.bottom.push_back(at(first ? -T : -h, phi));
            p.top.push_back(at(last ? T : h, phi));
        }
        p.axisBottom = Scene(px - (first ? T : axisCut) * ux, ph - (first ? T : axisCut) * uh, 0);
        p.axisTop = Scene(px + (last ? T : axisCut) * ux, ph + (last ? T : axisCut) * uh, 0);
        // Cut from the strip, every other piece lies turned half a turn: its seam comes
        // round to the opposite side.
        const double seam = in.seamAngle + (k % 2 == 1 ? 180 : 0);
        const long idx = std::lround(seam / 360.0 * n);
        p.seamIndex = static_cast<int>(((idx % n) + n) % n);
    }
    return pieces;
}

void BuildElbowModel(PartJob& ws)
{
    PartModel3D& m = ws.Model3D;
    const ElbowInputs in = ElbowInputsOf(ws);
    const int n = std::clamp(ws.State.CircleDivisions, 12, 3600);
    std::vector<ElbowPieceRims> pieces = ElbowPieces3D(in, n);
    m.Pieces.clear();
    m.PieceLines.clear();
    if (pieces.empty())
        return;
    // Sized as a part as tall and as wide as the bend's outer corner.
    const float extent = static_cast<float>(in.radius + in.diameter / 2 + in.tangent);
    const float scale = ComputeViewScale(extent, static_cast<float>(in.diameter), extent);
    ws.State.ViewScale = scale;
    PartModel3D piece;
    for (ElbowPieceRims& p : pieces) {
        for (auto* rim : {&p.bottom, &p.top})
            for (TPoint3D& q : *rim)
                q = Scaled(q, scale);
        BuildMesh(piece, p.top, p.bottom);
        m.Pieces.push_back({std::move(piece.Vertices), std::move(piece.Indices),
                            std::move(piece.Normals)});
        for (size_t i = 0; i < p.top.size(); ++i) {
            const size_t next = (i + 1) % p.top.size();
            m.PieceLines.push_back({p.top[i], p.top[next], kCutRim});
            m.PieceLines.push_back({p.bottom[i], p.bottom[next], kCutRim});
        }
        const auto s = static_cast<size_t>(p.seamIndex);
        m.PieceLines.push_back({p.bottom[s], p.top[s], kSeamLine});
        m.PieceLines.push_back({Scaled(p.axisBottom, scale), Scaled(p.axisTop, scale), kCentreLine});
    }
    m.BottomRim = pieces.front().bottom;
    m.TopRim = pieces.back().top;
}

void SetElbowView(PartJob& ws, int viewKind)
{
    PartModel3D& m = ws.Model3D;
    const ElbowDefinition& e = ws.Pipe.Elbow;
    const float scale = ws.State.ViewScale;
    const float extent = (e.Radius + e.Diameter / 2 + e.Tangent) * scale;
    if (!m.Pieces.empty() && std::isfinite(extent) && extent > 0 && viewKind >= 1 && viewKind <= 3) {
        Camera3D& c = m.Camera;
        switch (viewKind) {
        case 1: c.pivotXAngle = -90; c.pivotYAngle = 0; c.y = 0; break;
        case 2: c.pivotXAngle = 0; c.pivotYAngle = 0; c.y = -extent / 2; break;
        default: c.pivotXAngle = -15; c.pivotYAngle = 0; c.y = -extent / 2; break;
        }
        c.z = -4.5f * extent;
        c.farLimit = -8 * extent;
        c.nearLimit = -2 * extent;
    }
    // An elbow has no top and bottom plane to show.
    m.TopPlane.visible = m.BottomPlane.visible = false;
    ++m.RepaintCount;
}

} // namespace frustik
