// SPDX-License-Identifier: GPL-3.0-or-later
// The 3D model of the part as plain geometry: rims, mesh, lines, grids and camera pose.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "model/Form.h"
#include "model/Model.h"

namespace frustik {

// Scene coordinates: x right, z across, y down (a height h above the bottom plane is y = -h).
struct TPoint3D {
    float x = 0;
    float y = 0;
    float z = 0;
};

using TPathArray = std::vector<TPoint3D>;

// One line of the square-to-round triangulation: top rim point to its bottom corner.
struct TSquarePoints {
    float top_x = 0, top_y = 0, top_z = 0;
    float bot_x = 0, bot_y = 0, bot_z = 0;
    float length = 0;
    float angle = 0;
    int32_t circle_array_index = 0;
};

using TTrueLengthArray = std::vector<TSquarePoints>;

// A plane through a point, given by its normal.
struct TPlane3D {
    TPoint3D point;
    TPoint3D normal;
};

// A flat grid shown for the top or bottom plane.
struct GridPlane3D {
    TPoint3D position;
    float tiltAngle = 0; // degrees about the line through position parallel to z
    float size = 0;      // side of the square grid
    float spacing = 0;   // distance between grid lines
    bool visible = false;
};

// The camera on its two pivots; the camera looks along +z from z (negative).
// Camera distance over the part's larger size (height or width) for the standard views.
inline constexpr float kFrameDistance = 2.0f;
// Where the camera stands at start-up, before any part exists.
inline constexpr float kStartCameraDistance = 30;

struct Camera3D {
    float pivotXAngle = -15;
    float pivotYAngle = 0;
    float y = 0;  // height offset
    float z = -1; // distance along its own axis (negative)
    float farLimit = -8;
    float nearLimit = -2;
    static constexpr float kAngleOfView = 45;
};

struct ColouredLine3D {
    TPoint3D a;
    TPoint3D b;
    TAlphaColor color = 0;
};

// One body of a part made of several (a gore of an elbow), in display scale like the mesh.
struct PieceMesh3D {
    std::vector<TPoint3D> Vertices;
    std::vector<int32_t> Indices;
    std::vector<TPoint3D> Normals;
};

struct PartModel3D {
    // Copies of the rims as shown, already multiplied by the workspace's ViewScale.
    TPathArray TopRim;
    TPathArray BottomRim;
    // Closed band of triangles between the rims: 4n vertices, 6n indices.
    std::vector<TPoint3D> Vertices;
    std::vector<int32_t> Indices;
    std::vector<TPoint3D> Normals; // one per vertex, unit length or zero
    // Square-to-round only, unscaled inches.
    TTrueLengthArray TrueLengths;
    // Parts of several bodies (the elbow's gores), each its own mesh, and the lines that go
    // with them (seams, cuts, centreline); display scale.
    std::vector<PieceMesh3D> Pieces;
    std::vector<ColouredLine3D> PieceLines;
    GridPlane3D TopPlane;
    GridPlane3D BottomPlane;
    Camera3D Camera;
    TPoint3D TopRimMarker;
    int RepaintCount = 0; // how often the scene was asked to repaint
};

// --- Geometry shared with the developers and the 3D export (all unscaled inches) ---

// n points on the circle of radius r about (x0, 0, z0) in the plane y = 0, point i at the
// plan angle i / n x 360 degrees.
TPathArray RimCircle(int n, float radius, float x0, float z0 = 0);
// Reshapes a rim into the ellipse of half-axes (radius along x, width/2 along z) about xc.
void ShapeEllipse(TPathArray& rim, float xc, float radius, float width);
// P + t v where the line meets the plane; P unchanged when v is parallel to the plane (or
// the result would not be finite).
TPoint3D RimPlaneProject(TPoint3D p, TPoint3D v, const TPlane3D& plane);
// The plane through c tilted by angle degrees about the line through c parallel to z;
// positive angles lower the side of positive x.
TPlane3D TiltedPlane(TPoint3D c, float angle);
// Apex of a cone frustum of height H, top shift sx, top diameter d, bottom diameter D;
// nothing when the side does not meet the axis (d = D) or the result is not finite.
std::optional<TPoint3D> ConeApex(float H, float sx, float d, float D);
float Distance3D(TPoint3D a, TPoint3D b);

// Rims of BuildConeModel (and the 3D export) before display scaling.
struct RimPair {
    TPathArray top;
    TPathArray bottom;
};
struct ConeRimInputs {
    int n = 40;
    float H = 0, d = 0, D = 0, sx = 0;
    float topAngle = 0, bottomAngle = 0;
    float topEllipseWidth = 0, bottomEllipseWidth = 0;
    bool isCylinder = false;
};
// The rim inputs of a cone or cylinder definition, its rims divided into n points.
ConeRimInputs ConeRimInputsOf(const ConeDefinition& c, int n, bool isCylinder);
RimPair ConeModelRims(const ConeRimInputs& in);
RimPair ModifiedCylinderModelRims(const ConeRimInputs& in);
struct SquareRimInputs {
    int bendsPerCorner = 4;
    float H = 0, d = 0, W = 0, L = 0, sx = 0, sz = 0, topAngle = 0;
};
RimPair SquareModelRims(const SquareRimInputs& in);
TTrueLengthArray SquareTrueLengths(const RimPair& rims);

// Factor that brings a part into a comfortable size for display (1 when none is needed).
float ComputeViewScale(float H, float d, float D);
// Fills vertices, indices and smooth normals of the closed band between two rims of equal
// size; empties the mesh when the rims differ in size or hold fewer than 2 points.
void BuildMesh(PartModel3D& model, const TPathArray& top, const TPathArray& bottom);

} // namespace frustik
