// SPDX-License-Identifier: GPL-3.0-or-later
// Building the 3D model of the part (rims, mesh, true lengths) and placing its camera.
#include "view3d/Model3D.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <tuple>

#include "model/Units.h"
#include "model/PartJob.h"
#include "view3d/BranchModel.h"
#include "view3d/ElbowModel.h"

namespace frustik {

namespace {

constexpr float kDegPerRad = 57.2957795131f;
constexpr TAlphaColor kAxisX = 0xFF0000FFu;
constexpr TAlphaColor kAxisY = 0xFF008000u;
constexpr TAlphaColor kAxisZ = 0xFFFF0000u;
constexpr TAlphaColor kTopRim = 0xFFFFA500u;
constexpr TAlphaColor kBottomRim = 0xFF0000FFu;
constexpr TAlphaColor kSeam = 0xFFFFFF00u;
constexpr TAlphaColor kSideCut = 0xFF00FFFFu;
// The wire frame takes the colour of the silver material it replaces.
constexpr TAlphaColor kWireFrame = 0xFFC0C0C0u;

// Vector helpers on scene points; Dot sums in double so plane projections lose less to float
// rounding.
TPoint3D Sub(TPoint3D a, TPoint3D b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
double Dot(TPoint3D a, TPoint3D b)
{
    return double(a.x) * b.x + double(a.y) * b.y + double(a.z) * b.z;
}
TPoint3D Cross(TPoint3D a, TPoint3D b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
bool Finite(TPoint3D p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }
bool AllFinite(const TPathArray& path) { return std::all_of(path.begin(), path.end(), Finite); }

// Rim point counts outside this range come from a corrupted state, not from the program.
int SaneDivisions(int n) { return n < 3 ? 40 : std::min(n, 3600); }

// Puts a flat rim at one height; with y down, -H lies H above the bottom plane y = 0.
void SetHeightOnRim(TPathArray& rim, float y)
{
    for (auto& p : rim)
        p.y = y;
}

void ScaleRim(TPathArray& rim, float s)
{
    for (auto& p : rim)
        p = {p.x * s, p.y * s, p.z * s};
}

// Empties the single-band mesh only; rims, true lengths and pieces stay.
void EmptyMesh(PartModel3D& m)
{
    m.Vertices.clear();
    m.Indices.clear();
    m.Normals.clear();
}

// Shared tail of the three builders: display scale, mesh and the stored copies.
void StoreModel(PartJob& ws, RimPair rims, float H, float d, float D)
{
    PartModel3D& m = ws.Model3D;
    // One non-finite rim point discards the whole model: mesh and rims are emptied and the scale
    // reset to 1, so nothing of the previous model stays shown.
    if (!AllFinite(rims.top) || !AllFinite(rims.bottom)) {
        EmptyMesh(m);
        m.TopRim.clear();
        m.BottomRim.clear();
        ws.State.ViewScale = 1;
        return;
    }
    // Scaling the rims before BuildMesh keeps the mesh, the stored rims and ViewScale in the same
    // units.
    const float scale = ComputeViewScale(H, d, D);
    ws.State.ViewScale = scale;
    if (scale != 1) {
        ScaleRim(rims.top, scale);
        ScaleRim(rims.bottom, scale);
    }
    BuildMesh(m, rims.top, rims.bottom);
    m.TopRim = std::move(rims.top);
    m.BottomRim = std::move(rims.bottom);
}

ConeRimInputs ConeInputs(const PartJob& ws)
{
    // The rim point count goes through SaneDivisions: below 3 becomes 40, above 3600 becomes 3600.
    return ConeRimInputsOf(ws.Cone, SaneDivisions(ws.State.CircleDivisions),
                           ws.Solution.IsCylinder != 0);
}

} // namespace

// --- geometry ---

ConeRimInputs ConeRimInputsOf(const ConeDefinition& c, int n, bool isCylinder)
{
    ConeRimInputs in;
    in.n = n;
    in.H = c.Height;
    in.d = c.TopDiameter;
    in.D = c.BottomDiameter;
    in.sx = c.TopShift;
    in.topAngle = c.TopAngle;
    in.bottomAngle = c.BottomAngle;
    in.topEllipseWidth = c.TopEllipseWidth;
    in.bottomEllipseWidth = c.BottomEllipseWidth;
    in.isCylinder = isCylinder;
    return in;
}

// n points 360/n degrees apart in the plane y = 0, round (x0, z0), starting on the +x side: n = 4
// and radius 1 give (1, 0, 0), (0, 0, 1), (-1, 0, 0), (0, 0, -1) up to rounding. n of 0 or less
// gives an empty rim.
TPathArray RimCircle(int n, float radius, float x0, float z0)
{
    TPathArray rim;
    if (n <= 0)
        return rim;
    rim.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n) * 360.0f;
        const float a = t / kDegPerRad;
        rim.push_back({x0 + radius * std::cos(a), 0.0f, z0 + radius * std::sin(a)});
    }
    return rim;
}

// Keeps each point's plan angle about (xc, 0) and moves it onto the ellipse with half-axes radius
// along x and width / 2 along z; y is left as it is.
void ShapeEllipse(TPathArray& rim, float xc, float radius, float width)
{
    for (auto& p : rim) {
        float dx = p.x - xc;
        if (dx == 0)
            dx = 0.0000001f;
        const float t = std::atan2(p.z, dx);
        p.x = xc + radius * std::cos(t);
        p.z = width / 2 * std::sin(t);
    }
}

TPoint3D RimPlaneProject(TPoint3D p, TPoint3D v, const TPlane3D& plane)
{
    const double mv = Dot(plane.normal, v);
    // A direction lying along the plane never meets it, so the point stays where it is.
    if (mv == 0)
        return p;
    // t solves normal · (p + t v) = normal · point, the step along v that reaches the plane.
    const double t = (Dot(plane.normal, plane.point) - Dot(plane.normal, p)) / mv;
    const TPoint3D q{static_cast<float>(p.x + t * v.x), static_cast<float>(p.y + t * v.y),
                     static_cast<float>(p.z + t * v.z)};
    // A direction all but parallel to the plane sends the point to infinity.
    return Finite(q) ? q : p;
}

// The normal (sin a, -cos a, 0) is the upward normal (0, -1, 0) turned by angle degrees in the x–y
// plane, so the plane through c tilts about a line parallel to z; angle 0 gives a level plane.
TPlane3D TiltedPlane(TPoint3D c, float angle)
{
    const float a = angle / kDegPerRad;
    return {c, {std::sin(a), -std::cos(a), 0.0f}};
}

std::optional<TPoint3D> ConeApex(float H, float sx, float d, float D)
{
    // Axis x = sx h / H and side x = D/2 + (sx + d/2 - D/2) h / H in the (height, x) plane.
    const double dd = double(D) - double(d);
    // Equal diameters (parallel sides) or zero height have no apex.
    if (dd == 0 || H == 0)
        return std::nullopt;
    // Where the side line reaches the axis: h = H D / (D - d) above the bottom and x = sx h / H. H
    // 100, D 200, d 100, sx 0 give the apex (0, -200, 0); with d greater than D, h is negative and
    // the apex lies below the bottom.
    const double h = double(H) * D / dd;
    const double x = double(sx) * D / dd;
    const TPoint3D apex{static_cast<float>(x), static_cast<float>(-h), 0.0f};
    if (!Finite(apex))
        return std::nullopt;
    return apex;
}

float Distance3D(TPoint3D a, TPoint3D b)
{
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    const float s = dx * dx + dy * dy + dz * dz;
    return s > 0 ? std::sqrt(s) : 0.0f;
}

RimPair ConeModelRims(const ConeRimInputs& in)
{
    // Both rims start flat at y = 0, the top circle round its shift sx; ellipses reshape them
    // before they are moved to their planes.
    RimPair r{RimCircle(in.n, in.d / 2, in.sx), RimCircle(in.n, in.D / 2, 0)};
    if (in.topEllipseWidth != 0)
        ShapeEllipse(r.top, in.sx, in.d / 2, in.topEllipseWidth);
    if (in.bottomEllipseWidth != 0)
        ShapeEllipse(r.bottom, 0, in.D / 2, in.bottomEllipseWidth);

    const std::optional<TPoint3D> apex = ConeApex(in.H, in.sx, in.d, in.D);
    // Without an apex (equal ends) the generators are parallel to the axis, as for a cylinder.
    const bool parallel = in.isCylinder || !apex;

    // An untilted top is lifted straight to -H; a tilted one is projected onto the plane through
    // the shifted top centre, each point along its own generator.
    if (in.topAngle == 0) {
        SetHeightOnRim(r.top, -in.H);
    } else {
        const TPlane3D plane = TiltedPlane({in.sx, -in.H, 0}, in.topAngle);
        for (size_t i = 0; i < r.top.size(); ++i) {
            if (parallel) {
                // Parallel generators: the line from bottom point i along the axis direction; the
                // direction's sign does not matter to the projection.
                r.top[i] = RimPlaneProject(r.bottom[i], {-in.sx, in.H, 0}, plane);
            } else {
                // Cone: the flat top point at -H slides along its line through the apex, which
                // exists whenever parallel is false.
                TPoint3D p = r.top[i];
                p.y = -in.H;
                r.top[i] = RimPlaneProject(p, Sub(p, *apex), plane);
            }
        }
    }
    // The bottom is projected whenever it is tilted or elliptic, along the same kind of generator
    // as the top.
    if (in.bottomAngle != 0 || in.bottomEllipseWidth != 0) {
        const TPlane3D plane = TiltedPlane({0, 0, 0}, in.bottomAngle);
        for (auto& p : r.bottom)
            p = RimPlaneProject(p, parallel ? TPoint3D{-in.sx, in.H, 0} : Sub(p, *apex), plane);
    }
    return r;
}

RimPair ModifiedCylinderModelRims(const ConeRimInputs& in)
{
    // The generators run from each bottom point up to the top centre's shift: upright for a
    // plain cylinder, slanted for an oblique one (a top shift).
    const TPoint3D generator{in.sx, -in.H, 0};
    RimPair r{RimCircle(in.n, in.d / 2, in.sx), RimCircle(in.n, in.D / 2, 0)};
    if (in.topEllipseWidth != 0)
        ShapeEllipse(r.top, in.sx, in.d / 2, in.topEllipseWidth);
    if (in.bottomEllipseWidth != 0)
        ShapeEllipse(r.bottom, 0, in.D / 2, in.bottomEllipseWidth);
    // Unlike the cone, every point of both ends moves along the one direction generator, even when
    // the diameters differ.
    if (in.topAngle == 0) {
        SetHeightOnRim(r.top, -in.H);
    } else {
        const TPlane3D plane = TiltedPlane({in.sx, -in.H, 0}, in.topAngle);
        for (size_t i = 0; i < r.top.size(); ++i)
            r.top[i] = RimPlaneProject(r.bottom[i], generator, plane);
    }
    if (in.bottomAngle != 0 || in.bottomEllipseWidth != 0) {
        const TPlane3D plane = TiltedPlane({0, 0, 0}, in.bottomAngle);
        for (auto& p : r.bottom)
            p = RimPlaneProject(p, generator, plane);
    }
    return r;
}

RimPair SquareModelRims(const SquareRimInputs& in)
{
    // Corner bends are clamped to 4–10; divisions = 4 b - 4, so b = 4 gives 12 directions 30
    // degrees apart.
    const int b = std::clamp(in.bendsPerCorner, 4, 10);
    const int divisions = 4 * b - 4;
    const float radius = in.d / 2;
    RimPair r;
    auto addTop = [&](float t) {
        const float a = t / kDegPerRad;
        r.top.push_back({in.sx + radius * std::cos(a), 0.0f, in.sz + radius * std::sin(a)});
    };
    for (int k = 0; k < divisions; ++k) {
        const float t = static_cast<float>(k) / static_cast<float>(divisions) * 360.0f;
        bool onQuarter = false;
        for (float q : {0.0f, 90.0f, 180.0f, 270.0f})
            onQuarter = onQuarter || std::fabs(t - q) < 0.001f;
        // Of b = 4's 12 directions the four at 0, 90, 180 and 270 become pairs 0.02 degrees apart,
        // so the top rim has 16 points.
        if (onQuarter) {
            // A pair straddles each quarter so that the side triangle and the corner fans
            // meet at distinct rim points.
            addTop(t - 0.01f);
            addTop(t + 0.01f);
        } else {
            addTop(t);
        }
    }

    const int n = static_cast<int>(r.top.size());
    // a is a quarter of the top points; with n = 16 and a = 4, point 0 (at -0.01 degrees) and
    // points 13–15 take the corner (hw, -hl), points 1–4 (0.01 to 89.99 degrees) take (hw, hl),
    // 5–8 take (-hw, hl) and 9–12 take (-hw, -hl).
    const int a = static_cast<int>(std::lround(n / 4.0));
    const float hw = in.W / 2, hl = in.L / 2;
    r.bottom.reserve(r.top.size());
    for (int i = 0; i < n; ++i) {
        if (i == 0 || i > 3 * a)
            r.bottom.push_back({hw, 0, -hl});
        else if (i <= a)
            r.bottom.push_back({hw, 0, hl});
        else if (i <= 2 * a)
            r.bottom.push_back({-hw, 0, hl});
        else
            r.bottom.push_back({-hw, 0, -hl});
    }

    // Bottom corners stay at y = 0; a tilted top is set at -H and moved along (p.x, H, p.z) onto
    // the plane through (sx, -H, sz).
    if (in.topAngle == 0) {
        SetHeightOnRim(r.top, -in.H);
    } else {
        const TPlane3D plane = TiltedPlane({in.sx, -in.H, in.sz}, in.topAngle);
        for (auto& p : r.top) {
            const TPoint3D q{p.x, -in.H, p.z};
            p = RimPlaneProject(q, {p.x, in.H, p.z}, plane);
        }
    }
    return r;
}

TTrueLengthArray SquareTrueLengths(const RimPair& rims)
{
    TTrueLengthArray table;
    const size_t n = std::min(rims.top.size(), rims.bottom.size());
    table.reserve(n);
    // One row per rim index: top point, bottom point, their distance, 0 and the index itself.
    for (size_t i = 0; i < n; ++i) {
        const TPoint3D t = rims.top[i], b = rims.bottom[i];
        table.push_back({t.x, t.y, t.z, b.x, b.y, b.z, Distance3D(t, b), 0.0f,
                         static_cast<int32_t>(i)});
    }
    return table;
}

float ComputeViewScale(float H, float d, float D)
{
    // Parts with H and d both within 2 to 50 keep scale 1, whatever D is. Otherwise the larger of
    // H and D is brought down to 50 or up to 2: H 200, d 100, D 300 give 50 / 300 = 1/6; all three
    // 1 give 2; a largest size between 2 and 50 gives 1.
    if (std::max(H, d) > 50 || std::min(H, d) < 2) {
        const float m = std::max(H, D);
        if (m > 50)
            return 50 / m;
        // A part so small that the factor would overflow is shown unscaled rather than as
        // points at infinity.
        if (m < 2 && m > 0)
            return std::isfinite(2 / m) ? 2 / m : 1;
    }
    return 1;
}

void BuildMesh(PartModel3D& model, const TPathArray& top, const TPathArray& bottom)
{
    EmptyMesh(model);
    const size_t n = top.size();
    // Fewer than two points, or rims of different lengths, leave the mesh empty.
    if (n < 2 || bottom.size() != n)
        return;
    model.Vertices.reserve(4 * n);
    model.Indices.reserve(6 * n);
    // Each index gets a quad of four own vertices, bottom i, top i, top next, bottom next, and two
    // triangles (1, 2, 3) and (3, 0, 1): 4n vertices and 6n indices in all.
    for (size_t i = 0; i < n; ++i) {
        const size_t next = (i + 1) % n; // the last quad closes the band
        model.Vertices.push_back(bottom[i]);
        model.Vertices.push_back(top[i]);
        model.Vertices.push_back(top[next]);
        model.Vertices.push_back(bottom[next]);
        const auto v = static_cast<int32_t>(4 * i);
        for (int32_t k : {1, 2, 3, 3, 0, 1})
            model.Indices.push_back(v + k);
    }

    // Smooth normals: vertices at the same position share the sum of their faces' normals.
    const size_t nv = model.Vertices.size();
    // Face normals are left unnormalised, so a larger triangle weighs more in the sum.
    std::vector<TPoint3D> faceSum(nv);
    for (size_t t = 0; t + 2 < model.Indices.size(); t += 3) {
        const int32_t i0 = model.Indices[t], i1 = model.Indices[t + 1], i2 = model.Indices[t + 2];
        const TPoint3D f = Cross(Sub(model.Vertices[i1], model.Vertices[i0]),
                                 Sub(model.Vertices[i2], model.Vertices[i0]));
        for (int32_t i : {i0, i1, i2})
            faceSum[i] = {faceSum[i].x + f.x, faceSum[i].y + f.y, faceSum[i].z + f.z};
    }
    // Sorting vertex numbers by exact position puts every copy of one rim point side by side; each
    // run then gets one unit normal, or zero when the sum is zero or not finite.
    std::vector<uint32_t> order(nv);
    std::iota(order.begin(), order.end(), 0u);
    auto key = [&](uint32_t i) {
        const TPoint3D p = model.Vertices[i];
        return std::tuple(p.x, p.y, p.z);
    };
    std::sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) { return key(a) < key(b); });
    model.Normals.assign(nv, TPoint3D{});
    for (size_t s = 0; s < nv;) {
        size_t e = s;
        TPoint3D sum{};
        while (e < nv && key(order[e]) == key(order[s])) {
            const TPoint3D f = faceSum[order[e]];
            sum = {sum.x + f.x, sum.y + f.y, sum.z + f.z};
            ++e;
        }
        const float len = std::sqrt(sum.x * sum.x + sum.y * sum.y + sum.z * sum.z);
        const TPoint3D unit = len > 0 && std::isfinite(len)
                                  ? TPoint3D{sum.x / len, sum.y / len, sum.z / len}
                                  : TPoint3D{};
        for (size_t k = s; k < e; ++k)
            model.Normals[order[k]] = unit;
        s = e;
    }
}

// --- the builders the driver calls ---

void BuildConeModel(PartJob& ws, int /*flag*/)
{
    const ConeRimInputs in = ConeInputs(ws);
    // Only the square builder fills true lengths; the others clear what a square left.
    ws.Model3D.TrueLengths.clear();
    StoreModel(ws, ConeModelRims(in), in.H, in.d, in.D);
}

void BuildModifiedCylinderModel(PartJob& ws, int /*flag*/)
{
    const ConeRimInputs in = ConeInputs(ws);
    ws.Model3D.TrueLengths.clear();
    // With side cuts at both ends the band is not rebuilt and the previous one stays shown.
    if (ws.Cone.TopCutWidth > 0 && ws.Cone.BottomCutWidth > 0)
        return;
    StoreModel(ws, ModifiedCylinderModelRims(in), in.H, in.d, in.D);
}

void BuildSquareModel(PartJob& ws, int /*flag*/)
{
    SquareRimInputs in;
    in.bendsPerCorner = ws.Cone.BendsPerCorner;
    in.H = ws.Cone.SquareHeight;
    in.d = ws.Cone.SquareTopDiameter;
    in.W = ws.Cone.SquareWidth;
    in.L = ws.Cone.SquareLength;
    in.sx = ws.Cone.SquareTopXShift;
    in.sz = ws.Cone.SquareTopYShift;
    in.topAngle = ws.Cone.SquareTopAngle;
    RimPair rims = SquareModelRims(in);
    // The count actually built, 16 for four bends per corner, becomes the circle divisions.
    ws.State.CircleDivisions = static_cast<int32_t>(rims.top.size());
    ws.Model3D.TrueLengths = SquareTrueLengths(rims);
    const bool finite = std::all_of(ws.Model3D.TrueLengths.begin(), ws.Model3D.TrueLengths.end(),
                                    [](const TSquarePoints& r) { return std::isfinite(r.length); });
    // A non-finite length drops the table; StoreModel then makes its own finiteness check on the
    // rims.
    if (!finite)
        ws.Model3D.TrueLengths.clear();
    // The bottom width W stands in for D in the view scale.
    StoreModel(ws, std::move(rims), in.H, in.d, in.W);
}

// --- camera, grids, frame ---

void SetView(PartJob& ws, int viewKind)
{
    // Pipe tabs have their own cameras: a branch pipe goes to SetBranchView, every other pipe part
    // to SetElbowView.
    if (IsPipeTab(ws) && CurrentPipePart(ws) == PipePartKind::BranchPipe) {
        SetBranchView(ws, viewKind);
        return;
    }
    if (IsPipeTab(ws)) {
        SetElbowView(ws, viewKind);
        return;
    }
    PartModel3D& m = ws.Model3D;
    const float H = GetHeight(ws);
    const float D = GetBottomDiameter(ws);
    const float scale = ws.State.ViewScale;
    // The camera is placed only with a height, a bottom diameter and a built bottom rim; the
    // repaint count rises either way.
    if (H != 0 && D != 0 && !m.BottomRim.empty() && viewKind >= 1 && viewKind <= 3) {
        const float o = H * scale;
        // Bottom rim point 0 lies on the +x side, so twice its x is the part's width in scene
        // units: D for a round bottom, W for a square one.
        const float l = 2 * m.BottomRim[0].x;
        const float extent = std::max(o, l);
        Camera3D& c = m.Camera;
        switch (viewKind) {
        case 1: c.pivotXAngle = -90; c.pivotYAngle = 0; c.y = 0; break;
        case 2: c.pivotXAngle = 0; c.pivotYAngle = 0; c.y = -o / 2; break;
        default: c.pivotXAngle = -15; c.pivotYAngle = 0; c.y = -o / 2; break;
        }
        // With the 45-degree angle of view the part then fills about three fifths of the view's
        // height (at 4.5 times its size it filled a fifth); the wheel still reaches 8 times.
        c.z = -kFrameDistance * extent;
        c.farLimit = -8 * extent;
        c.nearLimit = -0.75f * extent;
        const bool square = IsSquareTab(ws);
        // The grid planes follow the part: the top at its scaled shift and height -o (z shift only
        // on the square tab), tilted like its top; the bottom at the origin.
        m.TopPlane.position = {GetTopXShift(ws) * scale, -o, square ? GetTopYShift(ws) * scale : 0};
        m.TopPlane.tiltAngle = GetTopAngle(ws);
        m.BottomPlane.position = {0, 0, 0};
        m.BottomPlane.tiltAngle = square ? 0 : ws.Cone.BottomAngle;
    }
    ++m.RepaintCount;
}

void SizeGridPlanes(PartJob& ws)
{
    PartModel3D& m = ws.Model3D;
    if (IsPipeTab(ws))
        return; // no end planes to show
    const float scale = ws.State.ViewScale;
    const float D = GetBottomDiameter(ws) * scale;
    // Grid lines one tenth of the scaled bottom diameter apart: D 300 at scale 1/6 gives a bottom
    // plane 50 wide with spacing 5.
    m.TopPlane.spacing = m.BottomPlane.spacing = D / 10;
    m.TopPlane.size = GetTopDiameter(ws) * scale;
    m.BottomPlane.size = D;
    m.TopPlane.visible = m.BottomPlane.visible = true;
}

// Clears geometry and hides the planes; camera and ViewScale are left as they are.
void ClearModel3D(PartJob& ws)
{
    PartModel3D& m = ws.Model3D;
    EmptyMesh(m);
    m.TopRim.clear();
    m.BottomRim.clear();
    m.TrueLengths.clear();
    m.Pieces.clear();
    m.PieceLines.clear();
    m.TopPlane.visible = m.BottomPlane.visible = false;
}

// Only x and z are reset; the marker's y stays.
void ResetTopRimMarker(PartJob& ws)
{
    ws.Model3D.TopRimMarker.x = 0;
    ws.Model3D.TopRimMarker.z = 0;
}

std::vector<ColouredLine3D> FrameLines(const PartJob& ws)
{
    const PartModel3D& m = ws.Model3D;
    std::vector<ColouredLine3D> lines;
    const bool square = IsSquareTab(ws);
    if (square) {
        // Square parts draw the three edges of every mesh triangle in the wire frame colour.
        for (size_t t = 0; t + 2 < m.Indices.size(); t += 3) {
            const TPoint3D a = m.Vertices[m.Indices[t]], b = m.Vertices[m.Indices[t + 1]],
                           c = m.Vertices[m.Indices[t + 2]];
            lines.push_back({a, b, kWireFrame});
            lines.push_back({b, c, kWireFrame});
            lines.push_back({c, a, kWireFrame});
        }
    }
    // The axes reach as far either way as the camera is from the centre.
    const float e = std::fabs(m.Camera.z);
    lines.push_back({{-e, 0, 0}, {e, 0, 0}, kAxisX});
    lines.push_back({{0, -e, 0}, {0, e, 0}, kAxisY});
    lines.push_back({{0, 0, -e}, {0, 0, e}, kAxisZ});

    auto closedPath = [&](const TPathArray& rim, TAlphaColor colour) {
        for (size_t i = 0; i < rim.size(); ++i)
            lines.push_back({rim[i], rim[(i + 1) % rim.size()], colour});
    };
    // The bottom rim is drawn only along with a top rim of two or more points.
    if (m.TopRim.size() >= 2) {
        closedPath(m.TopRim, kTopRim);
        if (m.BottomRim.size() >= 2)
            closedPath(m.BottomRim, kBottomRim);
    }

    lines.insert(lines.end(), m.PieceLines.begin(), m.PieceLines.end());
    const size_t n = m.TopRim.size();
    // Seam and side cut lines need a round part whose rims pair index for index.
    if (square || IsPipeTab(ws) || n == 0 || m.BottomRim.size() != n)
        return lines;
    // Index modulo n made non-negative: n = 40 and k = -3 give 37.
    const auto wrap = [n](long long k) {
        const long long nn = static_cast<long long>(n);
        return static_cast<size_t>(((k % nn) + nn) % nn);
    };
    // Angle to rim index, cut toward zero: n = 40 and 100 degrees give 11.1, so 11. Huge values
    // are clamped to ±1e9 and non-finite ones give 0.
    const auto indexAt = [n](float angle) {
        const double k = std::trunc(static_cast<double>(n) * angle / 360.0);
        return std::isfinite(k) ? static_cast<long long>(std::clamp(k, -1e9, 1e9)) : 0LL;
    };
    // The seam line needs its check box ticked and a positive spin box value; its position comes
    // from Cone.SeamAngle.
    if (ws.Form.SeamLineCheckBox.checked && ws.Form.SeamSpinBox.value > 0) {
        const size_t k = wrap(indexAt(ws.Cone.SeamAngle));
        lines.push_back({m.TopRim[k], m.BottomRim[k], kSeam});
    }
    if (ws.Form.SideCutsCheckBox.checked && ws.Solution.TopCutAngle > 0 &&
        ws.Solution.BottomCutAngle > 0) {
        // The side cut runs from the top at TopCutAngle to the bottom at BottomCutAngle; with n =
        // 40, indices 11 and 5 give top 11 to bottom 5 and the mirror top 29 to bottom 35.
        const long long e1 = indexAt(ws.Solution.TopCutAngle);
        const long long g = indexAt(ws.Solution.BottomCutAngle);
        const long long nn = static_cast<long long>(n);
        lines.push_back({m.TopRim[wrap(e1)], m.BottomRim[wrap(g)], kSideCut});
        // Mirrored about plan angle 0 on the rims actually built (the 40-point rim of a
        // plain cone and the 360-point rim of a marked one alike).
        lines.push_back({m.TopRim[wrap(nn - e1)], m.BottomRim[wrap(nn - g)], kSideCut});
    }
    return lines;
}

void DragCamera(PartJob& ws, float dx, float dy)
{
    Camera3D& c = ws.Model3D.Camera;
    // 0.3 per unit of drag: vertical movement turns about x, horizontal about y, with no limit on
    // either angle.
    c.pivotXAngle += -0.3f * dy;
    c.pivotYAngle += 0.3f * dx;
}

void WheelCamera(PartJob& ws, float s)
{
    Camera3D& c = ws.Model3D.Camera;
    // z is negative; s below 0 moves the camera away by s / 100 (s = -120 gives -1.2), and once z
    // has reached farLimit it is set to it. s above 0 moves it closer up to nearLimit in the same
    // way; s = 0 changes nothing.
    if (s < 0)
        c.z = c.z <= c.farLimit ? c.farLimit : c.z + s / 100;
    else if (s > 0)
        c.z = c.z >= c.nearLimit ? c.nearLimit : c.z + s / 100;
}

} // namespace frustik
