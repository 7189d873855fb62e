// SPDX-License-Identifier: GPL-3.0-or-later
// Units, number texts and the small shared helpers of the part model.
#include "model/Units.h"

#include <cmath>

#include <fmt/format.h>

#include "model/PartJob.h"

namespace frustik {

namespace {
constexpr float kPi = 3.14159265358979f;
constexpr double kDegPerRad = 57.2957795131;
} // namespace

const char* PartKindName(PartKind kind)
{
    switch (kind) {
    case PartKind::RegularCone: return "RegularCone";
    case PartKind::Cylinder: return "Cylinder";
    case PartKind::ModifiedCone: return "ModifiedCone";
    case PartKind::ModifiedCylinder: return "ModifiedCylinder";
    case PartKind::SquareToRound: return "SquareToRound";
    case PartKind::SegmentedElbow: return "SegmentedElbow";
    case PartKind::BranchPipe: return "BranchPipe";
    }
    // Reached only for a value outside the listed kinds, which is named like a regular cone.
    return "RegularCone";
}

UnitSystem CurrentUnitSystem(const PartJob& ws)
{
    const int i = ws.Form.UnitsComboBox.index;
    // The cast relies on combo indexes 1 and 2 having the numeric values of UnitSystem's
    // centimetre and millimetre members; no selection (-1) or any other index reads as inches.
    if (i == 1 || i == 2)
        return static_cast<UnitSystem>(i);
    return UnitSystem::Inches;
}

float ToInches(UnitSystem units, float value)
{
    switch (units) {
    // The product is formed in long double and only then narrowed to float, e.g. 10 cm gives
    // 3.937008 in.
    case UnitSystem::Centimeters: return static_cast<float>(value * kInchesPerCentimeter);
    case UnitSystem::Millimeters: return static_cast<float>(value * kInchesPerMillimeter);
    default: return value;
    }
}

float FromInches(UnitSystem units, float value)
{
    switch (units) {
    case UnitSystem::Centimeters: return static_cast<float>(value / kInchesPerCentimeter);
    case UnitSystem::Millimeters: return static_cast<float>(value / kInchesPerMillimeter);
    default: return value;
    }
}

float ToInches(const PartJob& ws, float value) { return ToInches(CurrentUnitSystem(ws), value); }
float FromInches(const PartJob& ws, float value) { return FromInches(CurrentUnitSystem(ws), value); }

const char* UnitLabel(UnitSystem units)
{
    switch (units) {
    case UnitSystem::Centimeters: return "cm";
    case UnitSystem::Millimeters: return "mm";
    default: return "in";
    }
}

const char* UnitName(UnitSystem units)
{
    switch (units) {
    case UnitSystem::Centimeters: return "Centimeters";
    case UnitSystem::Millimeters: return "Millimeters";
    default: return "Inches";
    }
}

std::string UnitLabel(const PartJob& ws) { return UnitLabel(CurrentUnitSystem(ws)); }
std::string UnitName(const PartJob& ws) { return UnitName(CurrentUnitSystem(ws)); }

std::string FormatNumber(double value, char decimalSeparator)
{
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value > 0 ? "INF" : "-INF";
    // Traced: 2.5 becomes "2.5000", loses its zeros to "2.5" and gets the separator; 3 becomes
    // "3." and then "3"; -0.00001 rounds to "-0.0000", ends as "-0" and is turned into "0" below.
    std::string s = fmt::format("{:.4f}", value);
    if (auto dot = s.find('.'); dot != std::string::npos) {
        // The dot is not a zero, so this loop stops at it at the latest and never empties the
        // string.
        while (s.back() == '0')
            s.pop_back();
        if (s.back() == '.')
            s.pop_back();
        else
            s[dot] = decimalSeparator;
    }
    if (s == "-0")
        s = "0";
    return s;
}

std::string FormatNumber(const PartJob& ws, double value)
{
    return FormatNumber(value, ws.State.DecimalSeparator);
}

bool IsSquareTab(const PartJob& ws) { return ws.Form.TabControl2.index == 1; }

bool IsModified(const PartJob& ws)
{
    // Only the shift and the end angles count; an elliptic end alone leaves the part regular.
    return ws.Cone.TopShift != 0 || ws.Cone.TopAngle != 0 || ws.Cone.BottomAngle != 0;
}

bool IsSquareModified(const PartJob& ws)
{
    return ws.Cone.SquareTopXShift != 0 || ws.Cone.SquareTopYShift != 0 ||
           ws.Cone.SquareTopAngle != 0;
}

bool HasTopEllipse(const PartJob& ws) { return ws.Cone.TopEllipseWidth != 0; }
bool HasBottomEllipse(const PartJob& ws) { return ws.Cone.BottomEllipseWidth != 0; }

ConeModifierSet ConeModifiers(const PartJob& ws)
{
    ConeModifierSet s = 0;
    // Shift and top angle go through the tab-aware getters, so on the Square tab they read the
    // square fields, while the bottom angle and ellipse widths always come from the cone fields.
    if (GetTopXShift(ws) != 0)
        s |= cmTopShift;
    if (GetTopAngle(ws) != 0)
        s |= cmTopAngle;
    if (ws.Cone.BottomAngle != 0)
        s |= cmBottomAngle;
    if (ws.Cone.TopEllipseWidth != 0)
        s |= cmTopEllipse;
    if (ws.Cone.BottomEllipseWidth != 0)
        s |= cmBottomEllipse;
    return s;
}

ConeModifierSet ConeModifiersDisplay(const PartJob& ws)
{
    const ConeModifierSet s = ConeModifiers(ws);
    return s == 0 ? static_cast<ConeModifierSet>(cmRegular) : s;
}

PartKind GetPartKind(const PartJob& ws)
{
    // The pipe tab wins over the square tab, and both over the cone tab, where a modifier picks a
    // modified kind before IsCylinder chooses cone or cylinder.
    if (IsPipeTab(ws))
        return CurrentPipePart(ws) == PipePartKind::BranchPipe ? PartKind::BranchPipe
                                                               : PartKind::SegmentedElbow;
    if (IsSquareTab(ws))
        return PartKind::SquareToRound;
    const bool modified = IsModified(ws);
    const bool cylinder = ws.Solution.IsCylinder != 0;
    if (modified)
        return cylinder ? PartKind::ModifiedCylinder : PartKind::ModifiedCone;
    return cylinder ? PartKind::Cylinder : PartKind::RegularCone;
}

float GetTopDiameter(const PartJob& ws)
{
    return IsSquareTab(ws) ? ws.Cone.SquareTopDiameter : ws.Cone.TopDiameter;
}
void SetTopDiameter(PartJob& ws, float value)
{
    (IsSquareTab(ws) ? ws.Cone.SquareTopDiameter : ws.Cone.TopDiameter) = value;
}
float GetBottomDiameter(const PartJob& ws)
{
    return IsSquareTab(ws) ? ws.Cone.SquareWidth : ws.Cone.BottomDiameter;
}
float GetHeight(const PartJob& ws)
{
    return IsSquareTab(ws) ? ws.Cone.SquareHeight : ws.Cone.Height;
}
void SetHeight(PartJob& ws, float value)
{
    (IsSquareTab(ws) ? ws.Cone.SquareHeight : ws.Cone.Height) = value;
}
float GetTopXShift(const PartJob& ws)
{
    return IsSquareTab(ws) ? ws.Cone.SquareTopXShift : ws.Cone.TopShift;
}
float GetTopYShift(const PartJob& ws)
{
    return IsSquareTab(ws) ? ws.Cone.SquareTopYShift : 0.0f;
}
float GetTopAngle(const PartJob& ws)
{
    return IsSquareTab(ws) ? ws.Cone.SquareTopAngle : ws.Cone.TopAngle;
}
void SetTopAngle(PartJob& ws, float value)
{
    (IsSquareTab(ws) ? ws.Cone.SquareTopAngle : ws.Cone.TopAngle) = value;
}

float EllipsePerimeter(float w, float d)
{
    if (w == 0)
        return kPi * d;
    const float a = w / 2;
    const float b = d / 2;
    // Worked example: w = 2, d = 4 gives a = 1, b = 2, s = sqrt(5 x 7) = 5.916, and a perimeter of
    // pi x (9 - 5.916) = 9.688.
    const float s = std::sqrt((3 * a + b) * (a + 3 * b));
    return kPi * (3 * (a + b) - s);
}

// Dividing the perimeter by pi gives the circle of equal perimeter: 9.688 / pi = 3.084 for the
// example above.
float EquivalentDiameter(float w, float d) { return EllipsePerimeter(w, d) / kPi; }

float NormalizeAngle(float x)
{
    // Non-finite or astronomically large angles would make the loops below spin forever.
    if (!std::isfinite(x))
        return 0;
    if (x >= 360 || x < 0) {
        // fmod keeps the sign of x, so -30 comes back as -30 and becomes 330; a tiny negative such
        // as -1e-8 plus 360 rounds to 360 in float, which the second test maps to 0.
        x = std::fmod(x, 360.0f);
        if (x < 0)
            x += 360;
        if (x >= 360)
            x -= 360;
    }
    return x;
}

float LineAngle(float y1, float x1, float y2, float x2)
{
    // The start point (x2, y2) is nudged off an axis as GetAngle nudges its start point.
    if (x1 == x2 && y1 == y2)
        return 0;
    float dy = std::fabs(y1 - y2);
    float dx = std::fabs(x1 - x2);
    // The nudge moves y2 and so picks a quadrant branch below: from (0, 0) to (-5, 0) y2 becomes
    // 1e-7, x1 < x2 and y1 < y2 hold, and r is about 0 + 180; without it no branch matches and the
    // leftward line would read 0.
    if (dy == 0) {
        dy = 0.0000001f;
        y2 += 0.0000001f;
    }
    if (dx == 0) {
        dx = 0.0000001f;
        x2 += 0.0000001f;
    }
    float r = static_cast<float>(std::atan(dy / dx) * kDegPerRad);
    // atan gives the first-quadrant angle and these tests place it: from (0, 0) to (-1, 1) r = 45
    // becomes 135.
    if (x1 < x2 && y1 > y2)
        r = 180 - r;
    else if (x1 < x2 && y1 < y2)
        r = r + 180;
    else if (x1 > x2 && y1 < y2)
        r = 360 - r;
    return NormalizeAngle(r);
}

} // namespace frustik
