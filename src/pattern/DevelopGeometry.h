// SPDX-License-Identifier: GPL-3.0-or-later
// Plane and space geometry of the modified and square-to-round developers, with the
// geometry calculator's result codes, nudges and degree factors.
#pragma once

#include <string>

#include "geometry/CadDrawTypes.h"

namespace frustik::devgeom {

inline constexpr int kArcDoesNotIntersect = 904;
inline constexpr int kRadiusDoesNotIntersect = 905;
inline constexpr int kConcentricCircles = 906;

// Text of a result code ("Undefined" for codes without one).
std::string CalcErr(int code);
// Direction in degrees from (x1, y1) to (x2, y2), with the calculator's axis nudges.
double GetAngle(double x1, double y1, double x2, double y2);
// Angle at the vertex between the two arms, 0 to 180 degrees; 0 when an arm has no length.
double GetVertexAngle(const TDPoint& a, const TDPoint& vertex, const TDPoint& b);
// Point at an angle on the circle about centre (z of the centre kept).
TDPoint PointArcAngle(const TDPoint& centre, double radius, double angle);
// The intersection of two circles nearer the pick point; on failure the pick point itself
// and the result code.
int Point2Arcs(const TDArc& a, const TDArc& b, const TDPoint& pick, TDPoint& out);
// The point where the line meets the circle, nearer the pick point (never fails).
TDPoint PointLineArc(const TDLine& line, const TDArc& arc, const TDPoint& pick);
// Single-precision polar point (57.2957795131 degrees per radian).
void PolarPoint(float angle, float radius, float& x, float& y);

} // namespace frustik::devgeom
