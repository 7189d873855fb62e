// SPDX-License-Identifier: GPL-3.0-or-later
// Units, number texts and the small shared helpers of the part model.
#pragma once

#include <string>

#include "model/Model.h"

namespace frustik {

class PartJob;

// The exact conversion factors (1/2.54 and 1/25.4 to 15 significant digits) in extended
// precision; the way back divides by the same constant so a typed value survives a round trip.
inline constexpr long double kInchesPerCentimeter = 0.393700787401575L;
inline constexpr long double kInchesPerMillimeter = 0.0393700787401575L;

// The unit system chosen in the settings (any other selection counts as inches).
UnitSystem CurrentUnitSystem(const PartJob& ws);
float ToInches(UnitSystem units, float value);
float FromInches(UnitSystem units, float value);
float ToInches(const PartJob& ws, float value);
float FromInches(const PartJob& ws, float value);
const char* UnitLabel(UnitSystem units);
const char* UnitName(UnitSystem units);
std::string UnitLabel(const PartJob& ws);
std::string UnitName(const PartJob& ws);

// "0.####": at least one integer digit, at most four decimals, trailing zeros dropped,
// written with the given decimal separator.
std::string FormatNumber(double value, char decimalSeparator = '.');
std::string FormatNumber(const PartJob& ws, double value);

bool IsSquareTab(const PartJob& ws);
bool IsModified(const PartJob& ws);
bool IsSquareModified(const PartJob& ws);
bool HasTopEllipse(const PartJob& ws);
bool HasBottomEllipse(const PartJob& ws);
ConeModifierSet ConeModifiers(const PartJob& ws);        // empty set when nothing is present
ConeModifierSet ConeModifiersDisplay(const PartJob& ws); // {Regular} instead of the empty set
PartKind GetPartKind(const PartJob& ws);

// Tab-aware accessors: the Square-tab field when that tab is active, else the Cone-tab one.
float GetTopDiameter(const PartJob& ws);
void SetTopDiameter(PartJob& ws, float value);
float GetBottomDiameter(const PartJob& ws);
float GetHeight(const PartJob& ws);
void SetHeight(PartJob& ws, float value);
float GetTopXShift(const PartJob& ws);
float GetTopYShift(const PartJob& ws);
float GetTopAngle(const PartJob& ws);
void SetTopAngle(PartJob& ws, float value);

// Ramanujan's first approximation of an ellipse's perimeter, in float32 (w = short axis,
// d = long axis); w = 0 is a circle of diameter d.
float EllipsePerimeter(float w, float d);
float EquivalentDiameter(float w, float d);
float NormalizeAngle(float x);
// Direction in degrees from (x2, y2) to (x1, y1), in [0, 360).
float LineAngle(float y1, float x1, float y2, float x2);

} // namespace frustik
