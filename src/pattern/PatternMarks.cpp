// SPDX-License-Identifier: GPL-3.0-or-later
// Seam, bend and side-cut marks, and the layer and unit utilities used around CAD export.
#include "pattern/PatternMarks.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "model/Evaluator.h"
#include "model/Input.h"
#include "model/Status.h"
#include "model/Units.h"
#include "model/PartJob.h"
#include "geometry/SingleGeometry.h"
#include "pattern/PatternDraw.h"

namespace frustik {

namespace {

// The bend spin box stops at 360; a larger typed count is held to it so that no loop runs away.
constexpr int kMaxBendLines = 360;

// Plan angle (0..360 round the part) to the angle in a regular cone's pattern.
float PatternAngle(float planAngle, float angleA)
{
    return planAngle * angleA / 360.0f + (90.0f - angleA / 2.0f);
}

// An edit's expression in inches; unreadable, empty or non-finite text counts as 0.
// Under a comma locale the edits show a decimal comma (the width written back from an arc
// length has one); it is read as the decimal point, as the input fields are.
float ReadLengthEdit(PartJob& ws, const Edit& edit)
{
    std::string text = edit.text;
    if (ws.State.DecimalSeparator == ',')
        std::replace(text.begin(), text.end(), ',', '.');
    const EvalResult result = Evaluate(text);
    if (!IsNumber(result.code)) return 0;
    const float inches = ToInches(ws, static_cast<float>(result.value));
    return std::isfinite(inches) ? inches : 0.0f;
}

// Width of a cut given as arc length along an edge of diameter d; false when there is none.
bool ArcLengthToWidth(float arcLength, float d, float& width)
{
    if (!(d > 0)) return false;
    const float w = std::fabs(d * std::sin(arcLength / d));
    if (!std::isfinite(w)) return false;
    width = w;
    return true;
}

float CutAngle(float w, float d)
{
    const float half = d / 2.0f, y = w / 2.0f;
    // The cut line never reaches past the circle here (SideCutCheck has ruled that out); a
    // tangent line meets it on the y axis.
    const float x = -std::sqrt(std::max(0.0f, half * half - y * y));
    return LineAngle(y, x, 0.0f, 0.0f);
}

void ConeBends(PartJob& ws, int n, const PatternOutlines* outlines)
{
    if (!ws.Form.BendLinesCheckBox.checked) return;
    ws.CadDraw1.CadSettings.current_layer = kLayerBends;
    const float a = ws.Solution.AngleA;
    for (int i = 1; i <= n; ++i) {
        if (IsModified(ws)) {
            if (outlines) OutlineLine(ws, *outlines, 1, static_cast<float>(i) * 360.0f / (n + 1));
        } else {
            RadialLine(ws, kColorGreen, (90.0f - a / 2.0f) + static_cast<float>(i) * a / (n + 1));
        }
    }
}

void VerticalPatternLine(PartJob& ws, TAlphaColor colour, float x)
{
    DrawPatternLine(ws, colour, 1, x, ws.Solution.PatternY1, x, ws.Solution.PatternY2);
}

// Cylinders get their bends whatever the check box says: a rolled part needs them to be formed.
// Coordinates are doubles; going through the model's float conversion would blur them.
double ExportLength(UnitSystem units, double inches)
{
    switch (units) {
    case UnitSystem::Centimeters: return static_cast<double>(inches / kInchesPerCentimeter);
    case UnitSystem::Millimeters: return static_cast<double>(inches / kInchesPerMillimeter);
    default: return inches;
    }
}

void CylinderBends(PartJob& ws, int n)
{
    ws.CadDraw1.CadSettings.current_layer = kLayerBends;
    const float width = ws.Solution.WidthX;
    const float step = width / (n + 1);
    for (int i = 1; i <= n; ++i) VerticalPatternLine(ws, kColorGreen, i * step - width / 2.0f);
}

void SideCuts(PartJob& ws, const PatternOutlines* outlines)
{
    ConeSolution& s = ws.Solution;
    if (s.IsCylinder) {
        ws.CadDraw1.CadSettings.current_layer = kLayerSeamCuts;
        for (float p : {s.TopCutAngle, 360.0f - s.TopCutAngle})
            VerticalPatternLine(ws, kColorAqua, p * s.WidthX / 360.0f - s.WidthX / 2.0f);
        return;
    }
    ws.CadDraw1.CadSettings.CurrentColor = kColorAqua;
    ws.CadDraw1.CadSettings.current_layer = kLayerSeamCuts;
    if (IsModified(ws)) {
        // The bottom edge follows the outline, so only the top plan angle is needed.
        if (outlines) {
            OutlineLine(ws, *outlines, 3, s.TopCutAngle);
            OutlineLine(ws, *outlines, 3, 360.0f - s.TopCutAngle);
        }
        return;
    }
    const float a = s.AngleA, r = s.SmallRadius, bigR = s.LargeRadius;
    const float pairs[2][2] = {{s.TopCutAngle, s.BottomCutAngle},
                               {360.0f - s.TopCutAngle, 360.0f - s.BottomCutAngle}};
    for (const auto& pair : pairs) {
        float x1, y1, x2, y2;
        PolarPoint(PatternAngle(pair[0], a), r, x1, y1);
        PolarPoint(PatternAngle(pair[1], a), bigR, x2, y2);
        DrawPatternLine(ws, kColorAqua, 1, x1, y1, x2, y2);
    }
}

} // namespace

void MarkSeamBendsSideCuts(PartJob& ws, const PatternOutlines* outlines)
{
    const int n = std::min(BendCount(ws), kMaxBendLines);
    if (n >= 4) {
        if (ws.Solution.IsCylinder)
            CylinderBends(ws, n);
        else
            ConeBends(ws, n, outlines);
    }

    const float seam = ws.Cone.SeamAngle;
    if (ws.Form.SeamLineCheckBox.checked && !ws.Solution.IsCylinder && seam > 0) {
        if (IsModified(ws)) {
            if (outlines) OutlineLine(ws, *outlines, 2, seam);
        } else {
            // Stays on the view's current layer: 4 after bend lines, else the outline layer.
            RadialLine(ws, kColorYellow, PatternAngle(seam, ws.Solution.AngleA));
        }
    }

    if (ws.Form.SideCutsCheckBox.checked && SideCutCheck(ws)) {
        SideCutAngles(ws);
        SideCuts(ws, outlines);
    }
}

bool SideCutCheck(PartJob& ws)
{
    FormState& f = ws.Form;
    ConeDefinition& c = ws.Cone;
    if (!f.SideCutsCheckBox.checked) return false;

    const float topArc = ReadLengthEdit(ws, f.TopArcLengthEdit);
    const float bottomArc = ReadLengthEdit(ws, f.BottomArcLengthEdit);
    if (topArc > 0 || bottomArc > 0) {
        float w = 0;
        if (!f.TopArcLengthEdit.text.empty() && ArcLengthToWidth(topArc, c.TopDiameter, w)) {
            c.TopCutWidth = w;
            f.TopCutWidthEdit.text = FormatNumber(ws, FromInches(ws, w));
        }
        if (!f.BottomArcLengthEdit.text.empty() &&
            ArcLengthToWidth(bottomArc, c.BottomDiameter, w)) {
            c.BottomCutWidth = w;
            f.BottomCutWidthEdit.text = FormatNumber(ws, FromInches(ws, w));
        }
    }

    c.TopCutWidth = ReadLengthEdit(ws, f.TopCutWidthEdit);
    c.BottomCutWidth = ReadLengthEdit(ws, f.BottomCutWidthEdit);
    if (!(c.TopCutWidth > 0) || !(c.BottomCutWidth > 0)) return false;
    if (c.TopCutWidth < c.TopDiameter && c.BottomCutWidth < c.BottomDiameter) return true;
    SetStatus(ws, "Side Cut Width is Too Big");
    return false;
}

void SideCutAngles(PartJob& ws)
{
    ws.Solution.TopCutAngle = CutAngle(ws.Cone.TopCutWidth, ws.Cone.TopDiameter);
    ws.Solution.BottomCutAngle = CutAngle(ws.Cone.BottomCutWidth, ws.Cone.BottomDiameter);
}

void RadialLine(PartJob& ws, TAlphaColor colour, float angle)
{
    float x1, y1, x2, y2;
    PolarPoint(angle, ws.Solution.SmallRadius, x1, y1);
    PolarPoint(angle, ws.Solution.LargeRadius, x2, y2);
    DrawPatternLine(ws, colour, 1, x1, y1, x2, y2);
}

void OutlineLine(PartJob& ws, const PatternOutlines& outlines, int kind, float planAngle)
{
    const size_t count = outlines.Top.size();
    if (count == 0 || outlines.Bottom.size() != count || !std::isfinite(planAngle)) return;
    // Outlines of another division count than 360 are indexed by the same plan angle.
    const float turn = planAngle / 360.0f;
    // Halves round to even, as the program's rounding always did: bend angles such as
    // i × 22.5° then pick outline points that mirror each other about 180°.
    const double index = std::fmod(std::nearbyint(static_cast<double>(turn) * count), count);
    const size_t k = static_cast<size_t>(index < 0 ? index + count : index) % count;

    TSettings& st = ws.CadDraw1.CadSettings;
    st.current_layer = kind == 1 ? kLayerBends : kLayerSeamCuts;
    const TAlphaColor colour = kind == 1 ? kColorGreen : kind == 2 ? kColorYellow : kColorAqua;
    const TDPoint& p = outlines.Top[k];
    const TDPoint& q = outlines.Bottom[k];
    DrawPatternLine(ws, colour, 1, p.x, p.y, q.x, q.y);
}

bool HasDrawnPart(const PartJob& ws, int view, int32_t firstLayer, int32_t lastLayer)
{
    const TCadDraw& draw = view == 2 ? ws.CadDraw2 : ws.CadDraw1;
    for (const TElement& e : draw.Elements) {
        if (e.Deleted || (e.Etype != kLine && e.Etype != kArc && e.Etype != kCircle) ||
            e.Layer < firstLayer || e.Layer > lastLayer)
            continue;
        bool finite = true;
        for (int i = 1; i <= 6; ++i)
            finite = finite && std::isfinite(e.Coord[i]);
        if (finite)
            return true;
    }
    return false;
}

SaveResult RefuseUncalculatedPart(PartJob& ws, const std::string& title)
{
    const char* reason = "The part is not calculated, so there is nothing to write: enter the "
                         "dimensions the part needs and press Calculate. No file was written.";
    ws.ui.ShowMessageBox(title, reason, MessageKind::WarningOk);
    return SaveResult::Refused(reason);
}

void DeleteLayer(PartJob& ws, int32_t layer)
{
    for (TElement& e : ws.CadDraw1.Elements)
        if (e.Layer == layer) e.Deleted = true;
}

void ConvertExportUnits(PartJob& ws, int view)
{
    const bool pattern = view != 2;
    const UnitSystem units = CurrentUnitSystem(ws);
    TCadDraw& cad = pattern ? ws.CadDraw1 : ws.CadDraw2;
    for (TElement& e : cad.Elements) {
        const int32_t l = e.Layer;
        const bool onLayer = pattern ? (l >= 1 && l <= 4) || l == 8 : l == 1 || l == 2;
        if (!onLayer) continue;
        int last = 0;
        switch (e.Etype) {
        case kPoint: last = pattern ? 3 : 0; break;
        case kLine: last = 6; break;
        case kArc: last = 4; break; // the angles stay
        default: break; // the developers draw no other kind a CAD file takes
        }
        for (int i = 1; i <= last; ++i) e.Coord[i] = ExportLength(units, e.Coord[i]);
    }
}

void HideAnnotationLayers(PartJob& ws, int view)
{
    // The pattern's extents box (layer 8) is written with the pattern; the sheet's is not.
    TSettings& st = (view == 2 ? ws.CadDraw2 : ws.CadDraw1).CadSettings;
    const int last = view == 2 ? 8 : 7;
    for (int l = 5; l <= last; ++l) st.visible_layer[l] = false;
}

void ShowAnnotationLayers(PartJob& ws, int view)
{
    TSettings& st = (view == 2 ? ws.CadDraw2 : ws.CadDraw1).CadSettings;
    for (int l = 5; l <= 8; ++l) st.visible_layer[l] = true;
}

} // namespace frustik
