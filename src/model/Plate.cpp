// SPDX-License-Identifier: GPL-3.0-or-later
// Real plate: reading thickness and material, developing on the mean surface, the plate
// results shown in the bands.
#include "model/Plate.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "model/Input.h"
#include "model/Units.h"
#include "model/PartJob.h"

namespace frustik {

namespace {

// Cubic centimetres in a cubic inch (2.54 cm exactly, cubed).
constexpr double kCubicCmPerCubicInch = 16.387064;
constexpr double kKgPerPound = 0.45359237;

// Every choice below between the cone fields and the square-to-round fields goes through this. The
// active tab therefore decides which thickness, reference and dimensions are read, changed and
// restored.
bool SquareTab(const PartJob& ws) { return IsSquareTab(ws); }

// Returns the field itself rather than its text, so ReadPlateInputs can read the value and also
// name the same field in a refusal.
Edit& ThicknessField(PartJob& ws)
{
    return SquareTab(ws) ? ws.Form.SquareThickness : ws.Form.ConeThickness;
}

ComboBox& RefCombo(PartJob& ws)
{
    return SquareTab(ws) ? ws.Form.SquareThicknessRef : ws.Form.ConeThicknessRef;
}

// Always returns false, so a caller can warn and fail in one statement: return RefuseField(...).
bool RefuseField(PartJob& ws, const std::string& field, const std::string& why)
{
    ws.ui.ShowMessageBox("Bad number in " + field, why, MessageKind::WarningOk);
    return false;
}

// Converts inches to the user's unit before formatting. The double is narrowed to float, as
// FromInches takes.
std::string Len(const PartJob& ws, double inches)
{
    return FormatNumber(ws, FromInches(ws, static_cast<float>(inches)));
}

// Length of one inch in the user's unit, for areas.
double UnitsPerInch(const PartJob& ws)
{
    // Inches and any unit system not listed give 1. ShowPlateResults squares this to convert
    // square inches: 10 sq in in millimetres shows 10 × 25.4 × 25.4 = 6451.6.
    switch (CurrentUnitSystem(ws)) {
    case UnitSystem::Centimeters: return 2.54;
    case UnitSystem::Millimeters: return 25.4;
    default: return 1;
    }
}

// Any unit other than inches counts as metric, so centimetre and millimetre users both get
// kilograms.
bool Metric(const PartJob& ws) { return CurrentUnitSystem(ws) != UnitSystem::Inches; }

} // namespace

// Only index 6 uses the typed value. A typed value of 0, a negative one or NaN gives 0, the same
// as no material or an index outside 1..6.
double MaterialDensity(int material, double typed)
{
    switch (material) {
    case 1: return 7.85; // mild steel
    case 2: return 8.00; // stainless
    case 3: return 2.70; // aluminium
    case 4: return 8.96; // copper
    case 5: return 8.50; // brass
    case 6: return typed > 0 && std::isfinite(typed) ? typed : 0;
    default: return 0;
    }
}

// Any value that is neither Inside nor Outside, Mean included, is named "Mean".
const char* ThicknessRefName(ThicknessRef ref)
{
    switch (ref) {
    case ThicknessRef::Inside: return "Inside";
    case ThicknessRef::Outside: return "Outside";
    default: return "Mean";
    }
}

bool ReadPlateInputs(PartJob& ws)
{
    PlateState& p = ws.Plate;
    // The whole state, results included, is reset before reading. A refusal below therefore leaves
    // thickness 0 and no material rather than a half-read plate.
    const PlateState fresh;
    p = fresh;
    Edit& field = ThicknessField(ws);
    // The name is taken before reading, so a refusal can name the field the user typed in.
    const std::string name(ws.Form.NameOf(field));
    float t = 0;
    if (!ReadField(ws, field, t))
        return false;
    // isfinite rejects NaN and infinity. A thickness of 0 is accepted and means plain sheet:
    // MeanSurface then changes nothing.
    if (!std::isfinite(t) || t < 0)
        return RefuseField(ws, name, "A thickness is a length of 0 or more, not " + field.text + ".");
    p.Thickness = ToInches(ws, t);
    const int ref = RefCombo(ws).index;
    // Combo index 0 is inside and 2 is outside. Any other index, including one with nothing
    // selected, counts as the mean surface.
    p.Reference = ref == 0 ? ThicknessRef::Inside : ref == 2 ? ThicknessRef::Outside : ThicknessRef::Mean;

    const int material = ws.Form.Material.index;
    // An index outside 0..6 is treated as no material (0).
    p.Material = material >= 0 && material <= 6 ? material : 0;
    if (p.Material == 6) {
        float typed = 0;
        if (!ReadField(ws, ws.Form.Density, typed))
            return false;
        if (!std::isfinite(typed) || typed <= 0)
            return RefuseField(ws, "Density",
                               "A typed density is a number of g/cm3 above 0, not " +
                                   ws.Form.Density.text + ".");
        // The typed density is stored as given, in g/cm3. It does not pass through
        // MaterialDensity.
        p.Density = typed;
    } else {
        p.Density = MaterialDensity(p.Material, 0);
    }
    return true;
}

// Index 1 of the reference combos is what ReadPlateInputs maps to Mean, and material index 0 is
// none. The result labels are emptied too.
void ClearPlateInputs(PartJob& ws)
{
    FormState& f = ws.Form;
    f.ConeThickness.text.clear();
    f.SquareThickness.text.clear();
    f.Density.text.clear();
    f.ConeThicknessRef.index = 1;
    f.SquareThicknessRef.index = 1;
    f.Material.index = 0;
    ws.Plate = PlateState{};
    ClearPlateResults(ws);
}

MeanSurface::MeanSurface(PartJob& ws, bool check) : FWs(ws)
{
    PlateState& p = ws.Plate;
    ConeDefinition& c = ws.Cone;
    const double t = p.Thickness;
    // The negated comparison also catches NaN. FApplied then stays false and FOk true, so the
    // destructor restores nothing.
    if (!(t > 0))
        return;
    // Dimensions typed on the inside grow by the offset and those typed on the outside shrink by
    // it. With Mean the values stay as typed, but the inside check below still runs.
    const double sign = p.Reference == ThicknessRef::Inside    ? 1
                        : p.Reference == ThicknessRef::Outside ? -1
                                                               : 0;
    const bool square = SquareTab(ws);
    const bool modified = !square && IsModified(ws);
    // The mean surface of a surface of revolution lies half the thickness off the typed
    // one along its normal, which moves an end circle's diameter by t / sin(side angle).
    // Shifted, tilted or elliptic ends have no such single offset: the trade adds or takes
    // t on each dimension, which is what the worker's own layout does.
    double offset = t;
    MeanRule rule = MeanRule::Trade;
    if (!square && !modified) {
        rule = MeanRule::Parallel;
        if (!ws.Solution.IsCylinder) {
            // The offset is t divided by h / side. With D 20, d 10 and H 12: run 5, side 13, so t
            // 0.5 gives an offset of about 0.542. A cylinder, or a height of 0 or less, keeps the
            // offset at t.
            const double run = (static_cast<double>(c.BottomDiameter) - c.TopDiameter) / 2;
            const double h = c.Height;
            const double side = std::hypot(h, run);
            if (h > 0 && side > 0)
                offset = t * side / h;
        }
    }

    // A Dim points at the field of ws.Cone, so the loop can overwrite it in place. A zero ellipse
    // width is not present: it is neither checked nor changed.
    struct Dim {
        float* value;
        const char* field;
        bool present;
    };
    std::vector<Dim> dims;
    if (square) {
        dims = {{&c.SquareWidth, "SquareWidth", true},
                {&c.SquareLength, "SquareLength", true},
                {&c.SquareTopDiameter, "SquareTopDiameter", true}};
    } else {
        dims = {{&c.TopDiameter, "ConeTopDiameter", true},
                {&c.BottomDiameter, "ConeBottomDiameter", true},
                {&c.TopEllipseWidth, "TopEllipseWidth", c.TopEllipseWidth != 0},
                {&c.BottomEllipseWidth, "BottomEllipseWidth", c.BottomEllipseWidth != 0}};
    }
    // The loop computes a value for every entry, absent ones included, so mean[i] stays aligned
    // with dims[i].
    std::vector<double> mean;
    for (const Dim& d : dims) {
        const double m = *d.value + sign * offset;
        mean.push_back(m);
        if (!d.present)
            continue;
        // This is the size of the inside surface. Typed on the inside, 10 with t 0.5 gives mean
        // 10.5 and inside 10, which passes. Typed on the outside, 0.8 gives mean 0.3 and inside
        // -0.2, which is refused.
        const double inside = m - offset;
        // The 3e38 cap keeps the later cast to float finite, since float tops out near 3.4e38.
        if (check && !(inside > 0 && std::isfinite(m) && m <= 3e38)) {
            const char* thick = square ? "SquareThickness" : "ConeThickness";
            ws.ui.ShowMessageBox(
                std::string("Thickness Too Large for ") + d.field,
                fmt::format("{} {} {} leaves no mean surface at {}: its inside would measure {} {}.",
                            thick, FormatNumber(ws, FromInches(ws, static_cast<float>(t))),
                            UnitLabel(ws), d.field, Len(ws, inside), UnitLabel(ws)),
                MessageKind::WarningOk);
            // This returns before anything is written. The cone keeps its typed sizes, the
            // destructor restores nothing, and the caller has to test Ok().
            FOk = false;
            return;
        }
        // Without check, an unusable thickness is skipped silently. The typed sizes are then
        // developed and Ok() stays true.
        if (!check && !(inside > 0 && std::isfinite(m)))
            return; // output commands develop only what a calculation accepted
    }

    // The originals are saved before the overwrite below. The destructor writes them back only
    // when FApplied is set.
    FApplied = true;
    if (square) {
        FWidth = c.SquareWidth;
        FLength = c.SquareLength;
        FSquareTop = c.SquareTopDiameter;
    } else {
        FTop = c.TopDiameter;
        FBottom = c.BottomDiameter;
        FTopEllipse = c.TopEllipseWidth;
        FBottomEllipse = c.BottomEllipseWidth;
    }
    for (size_t i = 0; i < dims.size(); ++i)
        if (dims[i].present)
            *dims[i].value = static_cast<float>(mean[i]);
    // The output-only pass leaves PlateState's results as the checked calculation recorded them.
    if (!check)
        return;
    p.Rule = rule;
    if (square) {
        p.MeanWidth = c.SquareWidth;
        p.MeanLength = c.SquareLength;
        p.MeanTopDiameter = c.SquareTopDiameter;
    } else {
        p.MeanTopDiameter = c.TopDiameter;
        p.MeanBottomDiameter = c.BottomDiameter;
    }
}

MeanSurface::~MeanSurface()
{
    if (!FApplied)
        return;
    ConeDefinition& c = FWs.Cone;
    // The tab is tested again here, so it must not change while the object lives. Otherwise the
    // saved values would be written to the other tab's fields.
    if (SquareTab(FWs)) {
        c.SquareWidth = FWidth;
        c.SquareLength = FLength;
        c.SquareTopDiameter = FSquareTop;
    } else {
        c.TopDiameter = FTop;
        c.BottomDiameter = FBottom;
        c.TopEllipseWidth = FTopEllipse;
        c.BottomEllipseWidth = FBottomEllipse;
    }
}

void FinishPlateResults(PartJob& ws)
{
    PlateState& p = ws.Plate;
    p.BlankWeightKg = 0;
    if (p.BlankArea > 0 && p.Thickness > 0 && p.Density > 0)
        p.BlankWeightKg = p.BlankArea * p.Thickness * kCubicCmPerCubicInch * p.Density / 1000;
    // An overflow to infinity becomes 0, so the weight label stays hidden.
    if (!std::isfinite(p.BlankWeightKg))
        p.BlankWeightKg = 0;
}

std::string AreaUnitLabel(const PartJob& ws) { return "sq " + UnitLabel(ws); }

std::string WeightText(const PartJob& ws)
{
    const double kg = ws.Plate.BlankWeightKg;
    // The negated test also returns empty for NaN. In pounds, 12.3 kg / 0.45359237 ≈ 27.1 lb.
    if (!(kg > 0))
        return {};
    if (Metric(ws))
        return FormatNumber(ws, kg) + " kg";
    return FormatNumber(ws, kg / kKgPerPound) + " lb";
}

void ClearPlateResults(PartJob& ws)
{
    // Results belong to one calculation: a run that stops early shows none of the last.
    PlateState& p = ws.Plate;
    // Only results are reset. Thickness, reference, material and density stay as read for the next
    // calculation.
    const PlateState fresh;
    p.Rule = fresh.Rule;
    p.MeanTopDiameter = p.MeanBottomDiameter = p.MeanWidth = p.MeanLength = 0;
    p.BlankArea = p.BlankWeightKg = p.SheetUse = 0;
    p.HasAccuracy = false;
    p.ChordError = p.ClosureError = 0;
    p.Divisions = 0;
    FormState& f = ws.Form;
    for (Label* l : {&f.MeanTopDiameter, &f.MeanBottomDiameter, &f.MeanWidth, &f.MeanLength,
                     &f.BlankArea, &f.BlankWeight, &f.SheetUse, &f.ChordError})
        l->text.clear();
}

void ShowPlateResults(PartJob& ws)
{
    FormState& f = ws.Form;
    const PlateState& p = ws.Plate;
    const bool square = SquareTab(ws);
    const bool mean = p.Rule != MeanRule::None;
    // Value and caption are shown or hidden together, and a hidden value's text is emptied.
    // BlankSummary relies on this to leave such labels out.
    auto show = [](Label& value, Label& caption, bool on, std::string text) {
        value.visible = on;
        caption.visible = on;
        value.text = on ? std::move(text) : std::string();
    };
    // The mean sizes appear only when MeanSurface recorded a rule. The bottom diameter shows only
    // on the cone tab, width and length only on the square tab.
    show(f.MeanTopDiameter, f.MeanTopDiameterCaption, mean, Len(ws, p.MeanTopDiameter));
    show(f.MeanBottomDiameter, f.MeanBottomDiameterCaption, mean && !square,
         Len(ws, p.MeanBottomDiameter));
    show(f.MeanWidth, f.MeanWidthCaption, mean && square, Len(ws, p.MeanWidth));
    show(f.MeanLength, f.MeanLengthCaption, mean && square, Len(ws, p.MeanLength));
    const double upi = UnitsPerInch(ws);
    show(f.BlankArea, f.BlankAreaCaption, p.BlankArea > 0,
         FormatNumber(ws, p.BlankArea * upi * upi) + " " + AreaUnitLabel(ws));
    show(f.BlankWeight, f.BlankWeightCaption, p.BlankWeightKg > 0, WeightText(ws));
    // The fixed format always writes a point, which is then swapped for the user's separator. For
    // example, 73.456 becomes "73,5 %".
    std::string use = fmt::format("{:.1f} %", p.SheetUse);
    std::replace(use.begin(), use.end(), '.', ws.State.DecimalSeparator);
    show(f.SheetUse, f.SheetUseCaption, p.SheetUse > 0, use);
    show(f.ChordError, f.ChordErrorCaption, p.HasAccuracy, AccuracyText(ws));
}

std::string AccuracyText(const PartJob& ws)
{
    const PlateState& p = ws.Plate;
    if (!p.HasAccuracy)
        return {};
    return fmt::format("{} {}, closure {} {}", Len(ws, p.ChordError), UnitLabel(ws),
                       Len(ws, p.ClosureError), UnitLabel(ws));
}

std::string ThicknessSummary(const PartJob& ws)
{
    const PlateState& p = ws.Plate;
    if (!(p.Thickness > 0))
        return {};
    return fmt::format("Thickness: {} {} (dimensions are {})", Len(ws, p.Thickness), UnitLabel(ws),
                       ThicknessRefName(p.Reference));
}

std::string MeanSizesSummary(const PartJob& ws)
{
    const PlateState& p = ws.Plate;
    if (p.Rule == MeanRule::None)
        return {};
    if (SquareTab(ws))
        return fmt::format("Mean Width: {}  Mean Length: {}  Mean Top Diameter: {}",
                           Len(ws, p.MeanWidth), Len(ws, p.MeanLength), Len(ws, p.MeanTopDiameter));
    return fmt::format("Mean Top Diameter: {}  Mean Bottom Diameter: {}", Len(ws, p.MeanTopDiameter),
                       Len(ws, p.MeanBottomDiameter));
}

std::string MeanRuleText(const PartJob& ws)
{
    switch (ws.Plate.Rule) {
    case MeanRule::Parallel:
        return "Developed on the mean surface: each diameter +/- t / sin(side angle)";
    case MeanRule::Trade:
        return "Developed on the mean surface: each dimension +/- t (trade rule)";
    default: return {};
    }
}

std::string BlankSummary(const PartJob& ws)
{
    // Reads the labels rather than PlateState, so it reports only what ShowPlateResults last made
    // visible. Entries are joined with two spaces.
    const FormState& f = ws.Form;
    std::string s;
    auto add = [&s](const std::string& caption, const Label& l) {
        if (!l.visible || l.text.empty())
            return;
        if (!s.empty())
            s += "  ";
        s += caption + " " + l.text;
    };
    add("Blank Area:", f.BlankArea);
    add("Blank Weight:", f.BlankWeight);
    add("Sheet Use:", f.SheetUse);
    add("Chord Error:", f.ChordError);
    return s;
}

} // namespace frustik
