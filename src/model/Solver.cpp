// SPDX-License-Identifier: GPL-3.0-or-later
// Completing a cone from any sufficient set of dimensions.
#include "model/Solver.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "model/Input.h"
#include "model/Status.h"
#include "model/Units.h"
#include "model/PartJob.h"

namespace frustik {

namespace {

constexpr double kDegPerRad = 57.2957795131;
constexpr double kTwoPi = 6.283185307179586;
constexpr double kPi = kTwoPi / 2;

bool Present(float v) { return v > 0; }

// A value that does not fit the model's 32-bit floats (or is not a number at all) is never
// stored: the dimension stays as it was and the later steps report it as missing.
bool FitsFloat(double v)
{
    return std::isfinite(v) && std::fabs(v) <= std::numeric_limits<float>::max();
}

bool Store(float& field, double v)
{
    if (!FitsFloat(v))
        return false;
    field = static_cast<float>(v);
    return true;
}

// A definition can reach the solver with values no field reader would produce (a loaded or
// scripted model); a non-finite input would spread into every solved value.
void DropNonFiniteInputs(ConeDefinition& c)
{
    for (float* v : {&c.TopDiameter, &c.BottomDiameter, &c.Height, &c.SideAngle, &c.SideLength,
                     &c.TopShift, &c.TopEllipseWidth, &c.BottomEllipseWidth, &c.HalfOverlap,
                     &c.TopAngle, &c.BottomAngle})
        if (!std::isfinite(*v))
            *v = 0;
}

TDPoint CirclePoint(const PartJob& ws, const TDPoint& center, double radius, double angle)
{
    TDArc arc;
    arc.Center = center;
    arc.r = radius;
    TDPoint p;
    ws.CadCalc1.PointArcAngle(arc, angle, p);
    return p;
}

// "####.####": up to four decimals, no trailing zeros and no leading zero below 1.
std::string FormatHashes(const PartJob& ws, double value)
{
    std::string s = FormatNumber(ws, value);
    if (s.size() > 1 && s[0] == '0' && s[1] == ws.State.DecimalSeparator)
        s.erase(0, 1);
    else if (s.size() > 2 && s[0] == '-' && s[1] == '0' && s[2] == ws.State.DecimalSeparator)
        s.erase(1, 1);
    return s;
}

// Precedence of the texts: a missing top diameter wins over a missing bottom diameter.
bool ReportMissingDimensions(PartJob& ws)
{
    const ConeDefinition& c = ws.Cone;
    if (Present(c.TopDiameter) && Present(c.BottomDiameter) && Present(c.Height))
        return false;
    std::string text = "Not Enough Data Input";
    if (c.BottomDiameter <= 0)
        text = "Calculated Bottom Dia is <= 0";
    if (c.TopDiameter <= 0)
        text = "Calculated Top Dia is <= 0";
    ws.ui.ShowMessageBox(text, "", MessageKind::WarningOk);
    return true;
}

// Shows a solved dimension in its field, unless the user typed that field: a typed value is
// never replaced behind the user's back.
void ShowSolvedText(Edit& field, std::string text)
{
    if (field.HoldsTypedText())
        return;
    field.text = std::move(text);
    field.solvedText = field.text;
}

void ColourDimensionFields(PartJob& ws)
{
    const ConeSolution& s = ws.Solution;
    ColourField(ws.Form.ConeBottomDiameter, s.BottomDiameterGiven != 0);
    ColourField(ws.Form.ConeTopDiameter, s.TopDiameterGiven != 0);
    ColourField(ws.Form.ConeHeight, s.HeightGiven != 0);
    ColourField(ws.Form.SideAngle, s.SideAngleGiven != 0);
    ColourField(ws.Form.SideLength, s.SideLengthGiven != 0);
}

} // namespace

bool SolveConeDimensions(PartJob& ws)
{
    ConeDefinition& c = ws.Cone;
    ConeSolution& s = ws.Solution;
    DropNonFiniteInputs(c);
    s.TopDiameterGiven = s.BottomDiameterGiven = s.HeightGiven = 0;
    s.SideAngleGiven = s.SideLengthGiven = 0;

    const bool t = Present(c.TopDiameter), b = Present(c.BottomDiameter), h = Present(c.Height);
    const bool a = Present(c.SideAngle), l = Present(c.SideLength);
    if (h && b && t) {
        if (c.BottomDiameter < c.TopDiameter) {
            SetStatus(ws, "ERROR: Top Dia is Larger Than Bottom Dia.");
            return false;
        }
        s.BottomDiameterGiven = s.TopDiameterGiven = s.HeightGiven = 1;
    } else if (a && b && t) {
        s.SideAngleGiven = s.BottomDiameterGiven = s.TopDiameterGiven = 1;
    } else if (a && b && h) {
        s.SideAngleGiven = s.BottomDiameterGiven = s.HeightGiven = 1;
    } else if (a && t && h) {
        s.SideAngleGiven = s.TopDiameterGiven = s.HeightGiven = 1;
    } else if (a && b && l) {
        s.SideAngleGiven = s.BottomDiameterGiven = s.SideLengthGiven = 1;
    } else if (a && t && l) {
        s.SideAngleGiven = s.TopDiameterGiven = s.SideLengthGiven = 1;
    } else if (h && b && l) {
        s.SideLengthGiven = s.BottomDiameterGiven = s.HeightGiven = 1;
    } else if (h && t && l) {
        s.SideLengthGiven = s.TopDiameterGiven = s.HeightGiven = 1;
    } else if (b && t && l) {
        s.SideLengthGiven = s.BottomDiameterGiven = s.TopDiameterGiven = 1;
    }

    if (!SolveMissingDimension(ws))
        return false;
    if (c.TopEllipseWidth != 0 || c.BottomEllipseWidth != 0) {
        ApplyEllipseEquivalents(ws);
        SolveMissingDimension(ws);
    }
    s.IsCylinder = TaperTest(ws) ? 1 : 0;
    if (s.IsCylinder)
        c.BottomDiameter = c.TopDiameter;
    return true;
}

bool SolveMissingDimension(PartJob& ws)
{
    ConeDefinition& c = ws.Cone;
    const double T = c.TopDiameter, B = c.BottomDiameter, H = c.Height;
    const double L = c.SideLength, s = c.TopShift;
    const bool t = Present(c.TopDiameter), b = Present(c.BottomDiameter), h = Present(c.Height);
    const bool a = Present(c.SideAngle), l = Present(c.SideLength);
    const double angle = c.SideAngle;
    const double rad = angle / kDegPerRad;

    if (t && b && h)
        return true;
    if (a && t && h) {
        const double q = H / std::sin(rad);
        Store(c.BottomDiameter, T + 2 * q * std::cos(rad) - 2 * s);
    } else if (a && b && h) {
        const double q = H / std::sin(rad);
        Store(c.TopDiameter, B - 2 * q * std::cos(rad) + 2 * s);
    } else if (a && b && t) {
        Store(c.Height, std::tan(rad) * (B / 2 - T / 2 + s));
    } else if (a && b && l) {
        // The side's rise is L sin a, the same as tan a times its run, which is 0 x infinity
        // for an upright side (a cylinder given by its side angle of 90 and side length).
        const double x = CirclePoint(ws, {}, L, angle).x;
        if (Store(c.TopDiameter, B - 2 * x + 2 * s))
            Store(c.Height, L * std::sin(rad));
    } else if (a && t && l) {
        const double x = CirclePoint(ws, {}, L, angle).x;
        if (Store(c.BottomDiameter, T - 2 * s + 2 * x))
            Store(c.Height, L * std::sin(rad));
    } else if ((h && b && l) || (h && t && l)) {
        // A side shorter than the height has no angle: say so, rather than reporting the
        // diameter that could not be solved.
        if (H > L) {
            ws.ui.ShowMessageBox("Side Length is shorter than Height", "", MessageKind::WarningOk);
            return false;
        }
        if (!Store(c.SideAngle, 90 - std::acos(H / L) * kDegPerRad))
            return true;
        if (b) {
            const double x = CirclePoint(ws, {}, L, c.SideAngle).x;
            Store(c.TopDiameter, B - 2 * x + 2 * s);
            return true;
        }
        const TDPoint top{s - T / 2, H, 0};
        const TDPoint p = CirclePoint(ws, top, L, NormalizeAngle(c.SideAngle + 180));
        Store(c.BottomDiameter, std::fabs(2 * p.x));
    } else if (b && t && l) {
        const double r = B / 2 - T / 2 + s;
        const double d = L * L - r * r;
        if (d > 0)
            Store(c.Height, std::sqrt(d));
        else
            ws.ui.ShowMessageBox("Length does not reach bottom dia and top dia", "", MessageKind::WarningOk);
    }
    return true;
}

// The typed (or solved) diameter of an elliptic end is its long axis; the part is developed
// with the diameter of the circle of the same perimeter. That holds however the long axis was
// obtained: a diameter solved from a side angle describes the same end as a typed one.
void ApplyEllipseEquivalents(PartJob& ws)
{
    ConeDefinition& c = ws.Cone;
    if (c.TopEllipseWidth != 0 && Present(c.TopDiameter))
        c.TopDiameter = EquivalentDiameter(c.TopEllipseWidth, c.TopDiameter);
    if (c.BottomEllipseWidth != 0 && Present(c.BottomDiameter))
        c.BottomDiameter = EquivalentDiameter(c.BottomEllipseWidth, c.BottomDiameter);
}

bool TaperTest(PartJob& ws)
{
    const ConeDefinition& c = ws.Cone;
    const float angle = 180 - LineAngle(c.Height, c.TopDiameter / 2, 0, c.BottomDiameter / 2);
    if (angle > 89.5f && angle < 90.5f) {
        ws.State.SuppressNextStatus = 0;
        // Equal diameters are a cylinder typed on purpose: nothing to warn about.
        if (c.TopDiameter == c.BottomDiameter)
            return true;
        SetStatus(ws, "Cone taper is less than " + FormatNumber(ws, 0.5) +
                          " degrees. Making Cylinder.");
        return true;
    }
    return false;
}

bool SolveRegularCone(PartJob& ws)
{
    ConeDefinition& c = ws.Cone;
    ConeSolution& sol = ws.Solution;
    DropNonFiniteInputs(c);
    if (ReportMissingDimensions(ws))
        return false;
    if (c.BottomDiameter < c.TopDiameter) {
        SetStatus(ws, "Error: Top Dia is Larger than Bottom Dia");
        return false;
    }

    const double T = c.TopDiameter, B = c.BottomDiameter, H = c.Height;
    const double run = (B - T) / 2 + c.TopShift;
    const double maxFloat = std::numeric_limits<float>::max();
    c.SideAngle = LineAngle(c.Height, static_cast<float>(std::clamp(run, -maxFloat, maxFloat)), 0, 0);
    ws.State.Updating = 1;
    ShowSolvedText(ws.Form.SideAngle, FormatHashes(ws, c.SideAngle));
    Store(c.SideLength, std::sqrt(H * H + run * run));
    ShowSolvedText(ws.Form.SideLength, FormatHashes(ws, FromInches(ws, c.SideLength)));
    ws.State.Updating = 0;

    const double theta = std::atan((B - T) * 0.5 / H);
    const double sinT = std::sin(theta), cosT = std::cos(theta);
    if (sinT == 0 || cosT == 0) {
        ws.ui.ShowMessageBox("Angle is too big", "", MessageKind::WarningOk);
        return false;
    }
    const double D = H / cosT;
    const double R = B / (2 * sinT);
    const double r = R - D;
    double A = kTwoPi * sinT;
    c.SegmentCount = ReadSegmentCount(ws);
    if (c.SegmentCount > 1)
        A /= c.SegmentCount;
    const double W = A >= kPi ? 2 * R : 2 * R * std::sin(A / 2);
    const double degrees = A * kDegPerRad;
    // A taper too slight for the taper test still gives radii beyond any sheet; they are
    // refused here rather than written into the solution.
    if (!FitsFloat(R) || !FitsFloat(r) || !FitsFloat(W)) {
        ws.ui.ShowMessageBox("Angle is too big", "", MessageKind::WarningOk);
        return false;
    }
    ColourDimensionFields(ws);

    const double E = 90 - degrees / 2;
    sol.LargeRadius = static_cast<float>(R);
    sol.SmallRadius = static_cast<float>(r);
    if (!IsModified(ws))
        sol.AngleA = static_cast<float>(degrees);
    sol.WidthX = static_cast<float>(W);

    if (c.HalfOverlap > 0) {
        const TDPoint p1 = CirclePoint(ws, {}, R, E);
        const TDPoint p2 = CirclePoint(ws, {}, r, E);
        const TDPoint p3 = CirclePoint(ws, p1, c.HalfOverlap, ws.CadCalc1.FixAngle(E - 90));
        TDLine offset;
        ws.CadCalc1.LineOffset(TDLine{p1, p2}, c.HalfOverlap, p3, offset);
        sol.OverlapLineStart = offset.Point1;
        sol.OverlapLineEnd = offset.Point2;
    }
    return true;
}

bool SolveCylinder(PartJob& ws)
{
    ConeDefinition& c = ws.Cone;
    ConeSolution& sol = ws.Solution;
    DropNonFiniteInputs(c);
    // A top shift is kept: it makes an oblique cylinder, developed by the modified cylinder
    // developer. The taper message stays on the line; a cylinder typed on purpose has none
    // to keep.
    ws.State.SuppressNextStatus = ws.Form.StatusLabel.text.empty() ? 0 : 1;
    ws.State.Updating = 1;

    if (ReportMissingDimensions(ws))
        return false;
    if (c.TopShift == 0) {
        c.SideAngle = 0;
        c.SideLength = c.Height;
    } else {
        // The left side line of an oblique cylinder runs from the bottom rim to the shifted
        // top rim.
        c.SideAngle = LineAngle(c.Height, c.TopShift, 0, 0);
        Store(c.SideLength, std::hypot(double(c.Height), double(c.TopShift)));
    }

    // By now an elliptic top has been replaced by the diameter of the circle with the same
    // perimeter, so the unrolled width is that circle's circumference; taking the ellipse's
    // perimeter of it again would shrink the pattern.
    const float perimeter = EllipsePerimeter(0, c.TopDiameter);
    ColourDimensionFields(ws);
    c.SegmentCount = ReadSegmentCount(ws);
    const float width = c.SegmentCount > 1 ? perimeter / static_cast<float>(c.SegmentCount) : perimeter;
    // A diameter near the largest float has no circumference in the model's floats.
    if (!std::isfinite(width) || !std::isfinite(width + c.HalfOverlap)) {
        ws.ui.ShowMessageBox("Not Enough Data Input", "", MessageKind::WarningOk);
        return false;
    }
    sol.WidthX = width;

    if (c.HalfOverlap > 0) {
        const double x = c.HalfOverlap / 2.0 + sol.WidthX / 2.0;
        sol.OverlapLineStart.x = x;
        sol.OverlapLineStart.y = c.Height / 2.0;
        sol.OverlapLineEnd.x = x;
        sol.OverlapLineEnd.y = -c.Height / 2.0;
        sol.WidthXWithOverlap = sol.WidthX + c.HalfOverlap;
        sol.HeightYWithOverlap = c.Height;
    }
    return true;
}

} // namespace frustik
