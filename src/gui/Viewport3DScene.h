// SPDX-License-Identifier: GPL-3.0-or-later
// What the 3D viewport shows, as flat lists: the camera transform, the lit mesh and the
// coloured lines (frame lines and grids), shared by the OpenGL view and the painter view.
#pragma once

#include <QColor>
#include <QMatrix4x4>
#include <QVector3D>
#include <vector>

class QPainter;

namespace frustik {

class Workspace;

struct SceneLine {
    QVector3D a;
    QVector3D b;
    QColor color;
};

struct SceneMesh {
    std::vector<QVector3D> vertices;
    std::vector<QVector3D> normals; // one per vertex; zero when the model gave none
    std::vector<unsigned> indices;  // triangles; only indices of existing vertices
};

struct Scene3D {
    SceneMesh mesh;
    std::vector<SceneLine> lines;
    std::vector<SceneLine> axes; // drawn first, under the mesh and the other lines
    // Scene coordinates to camera coordinates: x right, y down, z away from the viewer.
    QMatrix4x4 view;
    float nearPlane = 0.01f;
    float farPlane = 100.0f;
};

inline constexpr float kViewAngleDegrees = 45.0f;
// Lines of a grid plane, drawn in a dim grey so the part stays in front.
inline constexpr QRgb kGridColor = 0xFF505050u;
// The mesh's silver.
inline constexpr QRgb kSilver = 0xFFC0C0C8u;

// Collects the current model of the workspace; non-finite points are left out.
Scene3D BuildScene(const Workspace& ws);

// Brightness (0..1) of a silver surface with unit normal n (camera coordinates) under the
// view's directional light, lit from either side.
float SilverShade(QVector3D n);

// Paints the scene on black into a w x h area: depth-sorted flat-shaded triangles and lines.
void PaintScene(QPainter& p, const Scene3D& scene, int w, int h);

} // namespace frustik
