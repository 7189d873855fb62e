// SPDX-License-Identifier: GPL-3.0-or-later
// Collecting the 3D model into drawable lists, and the painter's rendering of them.
#include "Viewport3DScene.h"

#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

#include "app/Workspace.h"
#include "view3d/Model3D.h"

namespace frustik {

namespace {

bool Finite(const TPoint3D& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

QVector3D ToQt(const TPoint3D& p)
{
    return {p.x, p.y, p.z};
}

// The grid as lines across a square of the plane's size, turned about the z-parallel line
// through its position like the plane it stands for.
void AddGrid(std::vector<SceneLine>& lines, const GridPlane3D& g)
{
    if (!g.visible || !Finite(g.position) || !std::isfinite(g.tiltAngle) ||
        !(g.size > 0) || !std::isfinite(g.size))
        return;
    // A spacing that does not divide the grid sensibly still gives a readable grid; the cap
    // keeps a tiny spacing from flooding the scene with lines.
    int count = 10;
    if (g.spacing > 0 && std::isfinite(g.spacing))
        count = static_cast<int>(std::clamp(std::round(g.size / g.spacing), 1.0f, 200.0f));
    const float half = g.size / 2;
    const float step = g.size / static_cast<float>(count);
    const float a = g.tiltAngle * static_cast<float>(M_PI) / 180.0f;
    const QVector3D o = ToQt(g.position);
    const QVector3D u(std::cos(a), std::sin(a), 0); // along the plane's x
    const QVector3D w(0, 0, 1);
    const QColor c = QColor::fromRgba(kGridColor);
    for (int k = 0; k <= count; ++k) {
        const float t = -half + step * static_cast<float>(k);
        lines.push_back({o + u * t - w * half, o + u * t + w * half, c});
        lines.push_back({o + w * t - u * half, o + w * t + u * half, c});
    }
}

} // namespace

Scene3D BuildScene(const Workspace& ws)
{
    Scene3D s;
    const PartModel3D& m = ws.Model3D;

    const size_t nv = m.Vertices.size();
    s.mesh.vertices.reserve(nv);
    s.mesh.normals.reserve(nv);
    std::vector<bool> ok(nv);
    for (size_t i = 0; i < nv; ++i) {
        ok[i] = Finite(m.Vertices[i]);
        s.mesh.vertices.push_back(ok[i] ? ToQt(m.Vertices[i]) : QVector3D());
        const bool hasNormal = i < m.Normals.size() && Finite(m.Normals[i]);
        s.mesh.normals.push_back(hasNormal ? ToQt(m.Normals[i]) : QVector3D());
    }
    for (size_t t = 0; t + 2 < m.Indices.size(); t += 3) {
        bool good = true;
        for (size_t k = 0; k < 3; ++k) {
            const int32_t i = m.Indices[t + k];
            good = good && i >= 0 && static_cast<size_t>(i) < nv && ok[static_cast<size_t>(i)];
        }
        if (good)
            for (size_t k = 0; k < 3; ++k)
                s.mesh.indices.push_back(static_cast<unsigned>(m.Indices[t + k]));
    }

    // Parts of several bodies: each piece's mesh joins the one the scene draws.
    for (const PieceMesh3D& piece : m.Pieces) {
        const auto base = static_cast<unsigned>(s.mesh.vertices.size());
        for (size_t i = 0; i < piece.Vertices.size(); ++i) {
            const bool good = Finite(piece.Vertices[i]);
            s.mesh.vertices.push_back(good ? ToQt(piece.Vertices[i]) : QVector3D());
            const bool hasNormal = i < piece.Normals.size() && Finite(piece.Normals[i]);
            s.mesh.normals.push_back(hasNormal ? ToQt(piece.Normals[i]) : QVector3D());
        }
        for (int32_t i : piece.Indices)
            if (i >= 0 && static_cast<size_t>(i) < piece.Vertices.size())
                s.mesh.indices.push_back(base + static_cast<unsigned>(i));
    }

    // The axes through the origin are kept apart: they are drawn under everything else, so
    // a seam or rim line that runs along one stays in sight.
    const auto onAxis = [](const ColouredLine3D& l) {
        const int zeroA = (l.a.x == 0) + (l.a.y == 0) + (l.a.z == 0);
        const int zeroB = (l.b.x == 0) + (l.b.y == 0) + (l.b.z == 0);
        const bool throughOrigin = l.a.x == -l.b.x && l.a.y == -l.b.y && l.a.z == -l.b.z;
        return zeroA == 2 && zeroB == 2 && throughOrigin;
    };
    // The grids first: where a rim lies on a grid line, the rim drawn after it shows.
    AddGrid(s.lines, m.TopPlane);
    AddGrid(s.lines, m.BottomPlane);
    for (const ColouredLine3D& l : FrameLines(ws))
        if (Finite(l.a) && Finite(l.b))
            (onAxis(l) ? s.axes : s.lines)
                .push_back({ToQt(l.a), ToQt(l.b), QColor::fromRgba(l.color)});

    // The camera sits on its inner (y) pivot, which turns on the outer (x) pivot; the view
    // transform undoes the rig from the outside in.
    const Camera3D& c = m.Camera;
    const auto safe = [](float v, float fallback) { return std::isfinite(v) ? v : fallback; };
    const float cy = safe(c.y, 0), cz = safe(c.z, -1);
    // Turntable: the part first spins about its own upright axis (horizontal drag), then the
    // whole is tilted towards the viewer (vertical drag), as CAD programs turn a part.
    s.view.translate(0, 0, -cz);
    s.view.rotate(-safe(c.pivotXAngle, 0), 1, 0, 0);
    s.view.rotate(-safe(c.pivotYAngle, 0), 0, 1, 0);
    s.view.translate(0, -cy, 0);
    const float dist = std::max(std::hypot(cy, cz), 1e-3f);
    s.nearPlane = dist * 0.01f;
    s.farPlane = dist * 20.0f;
    return s;
}

float SilverShade(QVector3D n)
{
    // Light from above, left and behind the viewer, fixed to the camera.
    static const QVector3D toLight = QVector3D(-0.35f, -0.6f, -1.0f).normalized();
    const float d = n.isNull() ? 1.0f : std::fabs(QVector3D::dotProduct(n.normalized(), toLight));
    return std::clamp(0.25f + 0.75f * d, 0.0f, 1.0f);
}

void PaintScene(QPainter& p, const Scene3D& scene, int w, int h)
{
    p.fillRect(0, 0, w, h, Qt::black);
    if (w <= 0 || h <= 0)
        return;
    p.setRenderHint(QPainter::Antialiasing, true);
    const float f = (static_cast<float>(h) / 2) /
                    std::tan(kViewAngleDegrees / 2 * static_cast<float>(M_PI) / 180.0f);
    const float cx = static_cast<float>(w) / 2, cy = static_cast<float>(h) / 2;
    const float nearZ = scene.nearPlane;
    const auto project = [&](QVector3D v) {
        return QPointF(cx + f * v.x() / v.z(), cy + f * v.y() / v.z());
    };

    struct Prim {
        QPointF pts[3];
        int count = 0;
        float depth = 0;
        QColor color;
    };
    std::vector<Prim> prims;

    const SceneMesh& mesh = scene.mesh;
    std::vector<QVector3D> cam(mesh.vertices.size());
    for (size_t i = 0; i < cam.size(); ++i)
        cam[i] = scene.view.map(mesh.vertices[i]);
    const QColor silver = QColor::fromRgba(kSilver);
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const unsigned i0 = mesh.indices[t], i1 = mesh.indices[t + 1], i2 = mesh.indices[t + 2];
        const QVector3D a = cam[i0], b = cam[i1], c = cam[i2];
        // Triangles reaching behind the near plane are left out rather than clipped; the
        // camera never stands inside the part in normal use.
        if (a.z() < nearZ || b.z() < nearZ || c.z() < nearZ)
            continue;
        QVector3D n = scene.view.mapVector(mesh.normals[i0] + mesh.normals[i1] + mesh.normals[i2]);
        if (n.lengthSquared() < 1e-12f)
            n = QVector3D::crossProduct(b - a, c - a);
        const float s = SilverShade(n);
        Prim pr;
        pr.pts[0] = project(a);
        pr.pts[1] = project(b);
        pr.pts[2] = project(c);
        pr.count = 3;
        pr.depth = (a.z() + b.z() + c.z()) / 3;
        pr.color = QColor::fromRgbF(silver.redF() * s, silver.greenF() * s, silver.blueF() * s);
        prims.push_back(pr);
    }

    // The axes go first, under everything.
    for (const SceneLine& l : scene.axes) {
        const QVector3D a = scene.view.map(l.a), b = scene.view.map(l.b);
        if (a.z() < nearZ || b.z() < nearZ) {
            if (a.z() < nearZ && b.z() < nearZ)
                continue;
            const QVector3D in = a.z() < nearZ ? b : a, out = a.z() < nearZ ? a : b;
            const QVector3D cut = in + (out - in) * ((in.z() - nearZ) / (in.z() - out.z()));
            p.setPen(QPen(l.color, 1.5));
            p.drawLine(project(in), project(cut));
            continue;
        }
        p.setPen(QPen(l.color, 1.5));
        p.drawLine(project(a), project(b));
    }

    // Lines are cut into pieces so that each piece sorts against the mesh by its own depth.
    constexpr int kPieces = 8;
    for (const SceneLine& l : scene.lines) {
        const QVector3D a = scene.view.map(l.a), b = scene.view.map(l.b);
        for (int k = 0; k < kPieces; ++k) {
            QVector3D p0 = a + (b - a) * (static_cast<float>(k) / kPieces);
            QVector3D p1 = a + (b - a) * (static_cast<float>(k + 1) / kPieces);
            if (p0.z() < nearZ && p1.z() < nearZ)
                continue;
            if (p0.z() < nearZ)
                p0 = p1 + (p0 - p1) * ((p1.z() - nearZ) / (p1.z() - p0.z()));
            else if (p1.z() < nearZ)
                p1 = p0 + (p1 - p0) * ((p0.z() - nearZ) / (p0.z() - p1.z()));
            Prim pr;
            pr.pts[0] = project(p0);
            pr.pts[1] = project(p1);
            pr.count = 2;
            // Lines on the surface (rims, seam) win against the faces they lie on.
            pr.depth = (p0.z() + p1.z()) / 2 - 1e-3f * scene.nearPlane;
            pr.color = l.color;
            prims.push_back(pr);
        }
    }

    std::stable_sort(prims.begin(), prims.end(),
                     [](const Prim& x, const Prim& y) { return x.depth > y.depth; });
    for (const Prim& pr : prims) {
        if (pr.count == 3) {
            p.setPen(QPen(pr.color, 1.0));
            p.setBrush(pr.color);
            p.drawPolygon(pr.pts, 3);
        } else {
            p.setPen(QPen(pr.color, 1.5));
            p.drawLine(pr.pts[0], pr.pts[1]);
        }
    }
}

} // namespace frustik
