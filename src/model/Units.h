// SPDX-License-Identifier: GPL-3.0-or-later
// Units, number texts and the small shared helpers of the part model.
#pragma once

#include <string>

#include "model/Model.h"

namespace frustik {

class Workspace;

// The exact conversion factors (1/2.54 and 1/25.4 to 15 significant digits) in extended
// precision; the way back divides by the same constant so a typed value survives a round trip.
inline constexpr long double kInchesPerCentimeter = 0.393700787401575L;
inline constexpr long double kInchesPerMillimeter = 0.0393700787401575L;

// The unit system chosen in the settings (any other selection counts as inches).
UnitSystem CurrentUnitSystem(const Workspace& ws);
float ToInches(UnitSystem units, float value);
float FromInches(UnitSystem units, float value);
float ToInches(const Workspace& ws, float value);
float FromInches(const Workspace& ws, float value);
const char* UnitLabel(UnitSystem units);
const char* UnitName(UnitSystem units);
std::string UnitLabel(const Workspace& ws);
std::string UnitName(const Workspace& ws);

// "0.####": at least one integer digit, at most four decimals, trailing zeros dropped,
// written with the given decimal separator.
std::string FormatNumber(double value, char decimalSeparator = '.');
std::string FormatNumber(const Workspace& ws, double value);

bool IsSquareTab(const Workspace& ws);
bool IsModified(const Workspace& ws);
bool IsSquareModified(const Workspace& ws);
bool HasTopEllipse(const Workspace& ws);
bool HasBottomEllipse(const Workspace& ws);
ConeModifierSet ConeModifiers(const Workspace& ws);        // empty set when nothing is present
ConeModifierSet ConeModifiersDisplay(const Workspace& ws); // {Regular} instead of the empty set
PartKind GetPartKind(const Workspace& ws);

// Tab-aware accessors: the Square-tab field when that tab is active, else the Cone-tab one.
float GetTopDiameter(const Workspace& ws);
void SetTopDiameter(Workspace& ws, float value);
float GetBottomDiameter(const Workspace& ws);
float GetHeight(const Workspace& ws);
void SetHeight(Workspace& ws, float value);
float GetTopXShift(const Workspace& ws);
float GetTopYShift(const Workspace& ws);
float GetTopAngle(const Workspace& ws);
void SetTopAngle(Workspace& ws, float value);

// Ramanujan's first approximation of an ellipse's perimeter, in float32 (w = short axis,
// d = long axis); w = 0 is a circle of diameter d.
float EllipsePerimeter(float w, float d);
float EquivalentDiameter(float w, float d);
float NormalizeAngle(float x);
// Direction in degrees from (x2, y2) to (x1, y1), in [0, 360).
float LineAngle(float y1, float x1, float y2, float x2);

} // namespace frustik
