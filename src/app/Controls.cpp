// SPDX-License-Identifier: GPL-3.0-or-later
// The one list of the controls and settings a user can set by name.
#include "app/Controls.h"

#include <array>

#include "app/Commands.h"
#include "app/Settings.h"
#include "model/Input.h"
#include "model/Units.h"
#include "app/Workspace.h"
#include "pdf/PatternPrint.h"

namespace frustik {

namespace {

// Looks up the typed edit by name and runs the same change handler as leaving that field does.
// When no edit has that name, nothing happens.
void FieldChanged(Workspace& ws, std::string_view name)
{
    if (Edit* e = ws.Form.FindEdit(name))
        OnFieldChange(ws, *e);
}

// These four wrappers drop the name so that the command handlers fit the entries' changed-pointer
// signature.
void Recalculate(Workspace& ws, std::string_view) { MenuCalculate(ws); }
void SeamChanged(Workspace& ws, std::string_view) { OnSeamSpinChange(ws); }
void BendChanged(Workspace& ws, std::string_view) { OnBendSpinChange(ws); }
void InputTabChanged(Workspace& ws, std::string_view) { OnInputTabChange(ws); }

// Typed edits get no refusal wording and a 0..0 range, because their text is never range-checked.
// Each one built here runs FieldChanged after it is set.
constexpr ControlEntry Typed(std::string_view name)
{
    return {name, ControlKind::TypedEdit, {}, 0, 0, FieldChanged};
}

// lo is always 0 here. hi only counts for Check and Tab. Spin and combo entries leave it at 0
// because RangeOf reads their range from the form.
constexpr ControlEntry Whole(std::string_view name, ControlKind kind, std::string_view takes,
                             void (*changed)(Workspace&, std::string_view), int hi = 0)
{
    return {name, kind, takes, 0, hi, changed};
}

// A setting has no changed handler. Its store function receives the value once it has been parsed
// and range-checked.
constexpr ControlEntry Setting(std::string_view name, std::string_view takes, int hi,
                               void (*store)(Workspace&, int))
{
    return {name, ControlKind::Setting, takes, 0, hi, nullptr, store};
}

// The unit label is rebuilt after the index is set, so it shows the newly chosen unit system.
void StoreUnits(Workspace& ws, int v)
{
    ws.Form.UnitsComboBox.index = v;
    ws.Form.UnitLabel.text = UnitLabel(ws);
}

// Exactly one of the three line-thickness boxes ends up checked: 0 is thin, 1 is medium and 2 is
// thick.
void StoreLineThickness(Workspace& ws, int v)
{
    ws.Form.LineThin.checked = v == 0;
    ws.Form.LineMedium.checked = v == 1;
    ws.Form.LineThick.checked = v == 2;
}

// The refusal wording shared by the three thickness-reference combo boxes.
constexpr std::string_view kRef = "takes 0 (Inside), 1 (Mean) or 2 (Outside)";
constexpr std::string_view kZeroOrOne = "takes 0 or 1";

// The table's order is the order that ControlTable hands out and ControlNamesJoined prints.
// FindControl returns the first entry with a given name, so a repeated name would hide the later
// entry.
const ControlEntry kTable[] = {
    // Typed edits: what --set types in and the window reads when a field is left.
    Typed("ConeTopDiameter"), Typed("ConeBottomDiameter"), Typed("ConeHeight"),
    Typed("SideAngle"), Typed("SideLength"), Typed("ConeTopXShift"), Typed("ConeTopAngle"),
    Typed("BottomAngle"), Typed("TopEllipseWidth"), Typed("BottomEllipseWidth"),
    Typed("Overlap"), Typed("SheetWidth"), Typed("SheetHeight"), Typed("XClearenceEdit"),
    Typed("YClearenceEdit"), Typed("TopCutWidthEdit"), Typed("BottomCutWidthEdit"),
    Typed("TopArcLengthEdit"), Typed("BottomArcLengthEdit"), Typed("SquareWidth"),
    Typed("SquareLength"), Typed("SquareHeight"), Typed("SquareTopDiameter"),
    Typed("SquareTopXShift"), Typed("SquareTopYShift"), Typed("SquareTopAngle"),
    // The arrows beside it set the bend count; typed text waits for the next calculation.
    {"BendsEdit", ControlKind::TypedEdit, {}, 0, 0, nullptr},
    Typed("ConeThickness"), Typed("SquareThickness"), Typed("Density"),
    Typed("ElbowDiameter"), Typed("ElbowRadius"), Typed("ElbowAngle"), Typed("ElbowPieces"),
    Typed("ElbowTangent"), Typed("ElbowSeam"), Typed("MainDiameter"), Typed("BranchDiameter"),
    Typed("BranchAngle"), Typed("BranchOffset"), Typed("BranchLength"), Typed("MainLength"),
    Typed("BranchSeam"), Typed("PipeThickness"),
    // Whole-number controls.
    Whole("NumSegments", ControlKind::NumberSpin, "takes a whole number from 1 to 12", Recalculate),
    Whole("SeamSpinBox", ControlKind::NumberSpin, "takes a whole number from 0 to 360", SeamChanged),
    Whole("BendSpinBox", ControlKind::NumberSpin, "takes a whole number from 0 to 360", BendChanged),
    Whole("HalfPatternCheckBox", ControlKind::Check, kZeroOrOne, nullptr, 1),
    Whole("TabControl2", ControlKind::Tab, "takes 0 (Cone), 1 (Square) or 2 (Pipe)",
          InputTabChanged, 2),
    Whole("PipePart", ControlKind::Combo, "takes 0 (segmented elbow) or 1 (branch pipe)",
          Recalculate),
    Whole("ConeThicknessRef", ControlKind::Combo, kRef, Recalculate),
    Whole("SquareThicknessRef", ControlKind::Combo, kRef, Recalculate),
    Whole("Material", ControlKind::Combo,
          "takes a whole number from 0 (none) to 6 (typed density)", Recalculate),
    Whole("PipeThicknessRef", ControlKind::Combo, kRef, Recalculate),
    Whole("BranchFit", ControlKind::Combo, "takes 0 (set-on) or 1 (set-in)", Recalculate),
    // Settings: the settings dialog's values, by the keys --setting takes.
    Setting("Units", "takes 0, 1 or 2", 2, StoreUnits),
    Setting("PDFSize", "takes a whole number from 0 to 14", kPdfFitPatternIndex,
            [](Workspace& ws, int v) { ws.Form.PDFCombo.index = v; }),
    Setting("PDFLineThickness", "takes 0, 1 or 2", 2, StoreLineThickness),
    Setting("PDFPrintAids",
            "takes a whole number from 0 to 15 (1 scale check, 2 alignment marks, 4 assembly "
            "map, 8 line styles)",
            kAllPrintAids, [](Workspace& ws, int v) { SetPdfPrintAids(ws, v); }),
    Setting("ShowBends", kZeroOrOne, 1,
            [](Workspace& ws, int v) { ws.Form.BendLinesCheckBox.checked = v == 1; }),
    Setting("ShowSeam", kZeroOrOne, 1,
            [](Workspace& ws, int v) { ws.Form.SeamLineCheckBox.checked = v == 1; }),
    Setting("ShowSideCut", kZeroOrOne, 1,
            [](Workspace& ws, int v) { ws.Form.SideCutsCheckBox.checked = v == 1; }),
    {"ChordTolerance", ControlKind::TextSetting, {}, 0, 0, nullptr, nullptr,
     [](Workspace& ws, const std::string& text) { ws.Form.ChordTolerance.text = text; }},
    Setting("DxfStyle", "takes 0 (classic) or 1 (for cutting)", 1,
            [](Workspace& ws, int v) { ws.State.DxfStyle = v; }),
};

// A whole number in [lo, hi] written plainly.
std::optional<int> ParseWhole(const std::string& text, ControlRange range)
{
    // Empty text is refused at once. Text longer than nine characters is refused before parsing.
    if (text.empty() || text.size() > 9)
        return std::nullopt;
    size_t pos = 0;
    int v = 0;
    try {
        // stoi throws when the text has no leading number or the value overflows; either case
        // becomes a refusal.
        v = std::stoi(text, &pos);
    } catch (...) {
        return std::nullopt;
    }
    // Trailing characters and values outside the range are refused. For example, "12x" stops at
    // pos 2 of 3, and "13" fails against a range of 1 to 12.
    if (pos != text.size() || v < range.lo || v > range.hi)
        return std::nullopt;
    return v;
}

// The control list is built into the caller's vector rather than a local one. Whatever Find
// returns from that list is used by the caller after this function returns.
FormState::ControlPtr* FormControl(Workspace& ws, std::string_view name,
                                   std::vector<FormState::NamedControl>& table)
{
    table = ws.Form.Controls();
    return ws.Form.Find(name, table);
}

// An entry of the other kind counts as unknown. This keeps a setting name from being accepted as a
// control, and a control name from being accepted as a setting.
const ControlEntry* Lookup(std::string_view name, bool setting)
{
    const ControlEntry* e = FindControl(name);
    return e && e->IsSetting() == setting ? e : nullptr;
}

// Builds, for example, "unknown setting 'Foo'; valid settings: Units PDFSize ...", listing every
// name of the requested kind.
std::string Unknown(std::string_view name, bool setting)
{
    const char* what = setting ? "setting" : "control";
    return "unknown " + std::string(what) + " '" + std::string(name) + "'; valid " + what +
           "s: " + ControlNamesJoined(setting);
}

} // namespace

std::span<const ControlEntry> ControlTable()
{
    return kTable;
}

// A linear search over the whole table, returning the first entry whose name matches.
const ControlEntry* FindControl(std::string_view name)
{
    for (const ControlEntry& e : kTable)
        if (e.name == name)
            return &e;
    return nullptr;
}

// For settings this yields "Units PDFSize PDFLineThickness ...", with single spaces and none
// leading or trailing.
std::string ControlNamesJoined(bool settings)
{
    std::string s;
    for (const ControlEntry& e : kTable)
        if (e.IsSetting() == settings) {
            if (!s.empty())
                s += ' ';
            s += e.name;
        }
    return s;
}

// The range is read from the form each time, so a spin box's current min and max win over the
// entry.
ControlRange RangeOf(Workspace& ws, const ControlEntry& entry)
{
    std::vector<FormState::NamedControl> table;
    FormState::ControlPtr* c = FormControl(ws, entry.name, table);
    if (entry.kind == ControlKind::NumberSpin && c)
        if (auto** spin = std::get_if<SpinBox*>(c))
            return {static_cast<int>((*spin)->min), static_cast<int>((*spin)->max)};
    // A combo box's range runs from 0 to its item count minus one. An empty combo gives {0, -1},
    // and every value is then refused.
    if (entry.kind == ControlKind::Combo && c)
        if (auto** combo = std::get_if<ComboBox*>(c))
            return {0, static_cast<int>((*combo)->items.size()) - 1};
    // Check, Tab and Setting entries, and any control the form does not hold, fall back to the
    // entry's own lo and hi.
    return {entry.lo, entry.hi};
}

std::string CheckControlValue(Workspace& ws, std::string_view name, const std::string& text,
                              bool setting)
{
    const ControlEntry* e = Lookup(name, setting);
    if (!e)
        return Unknown(name, setting);
    // Typed edits and text settings accept any text at this stage; a typed edit's text is only
    // read when the part is calculated.
    if (e->kind == ControlKind::TypedEdit || e->kind == ControlKind::TextSetting)
        return {};
    // The refusal is the name followed by its wording, such as "NumSegments takes a whole number
    // from 1 to 12".
    if (!ParseWhole(text, RangeOf(ws, *e)))
        return std::string(e->name) + " " + std::string(e->takes);
    return {};
}

std::string SetControlValue(Workspace& ws, std::string_view name, const std::string& text,
                            bool setting)
{
    // Checking first is what makes the dereferences of Lookup and ParseWhole below hold, since
    // both are known to succeed after the check.
    if (auto refused = CheckControlValue(ws, name, text, setting); !refused.empty())
        return refused;
    const ControlEntry& e = *Lookup(name, setting);
    if (e.kind == ControlKind::TextSetting) {
        e.storeText(ws, text);
        return {};
    }
    if (e.kind == ControlKind::TypedEdit) {
        // The text is stored as typed, and then the field's change handler runs. BendsEdit has no
        // handler, so its text waits for the next calculation.
        Edit* edit = ws.Form.FindEdit(e.name);
        edit->SetTyped(text);
        if (e.changed)
            e.changed(ws, e.name);
        return {};
    }
    // The text is parsed again against the same range that the check just accepted.
    const int v = *ParseWhole(text, RangeOf(ws, e));
    if (e.kind == ControlKind::Setting) {
        e.store(ws, v);
        return {};
    }
    // For whole-number controls, only the value is stored according to the control's widget type.
    // The entry's changed handler is not run here.
    std::vector<FormState::NamedControl> table;
    FormState::ControlPtr* c = FormControl(ws, e.name, table);
    if (auto** spin = std::get_if<SpinBox*>(c))
        (*spin)->value = v;
    else if (auto** combo = std::get_if<ComboBox*>(c))
        (*combo)->index = v;
    else if (auto** box = std::get_if<CheckBox*>(c))
        (*box)->checked = v == 1;
    else if (auto** tab = std::get_if<TabControl*>(c))
        (*tab)->index = v;
    return {};
}

// Spin boxes, typed edits and settings give no value here. Only combo boxes, check boxes and tabs
// are reported, with a check box giving 1 or 0.
std::optional<int> WholeNumberValue(Workspace& ws, const ControlEntry& entry)
{
    std::vector<FormState::NamedControl> table;
    FormState::ControlPtr* c = FormControl(ws, entry.name, table);
    if (!c || entry.IsSetting())
        return std::nullopt;
    if (auto** combo = std::get_if<ComboBox*>(c))
        return (*combo)->index;
    if (auto** box = std::get_if<CheckBox*>(c))
        return (*box)->checked ? 1 : 0;
    if (auto** tab = std::get_if<TabControl*>(c))
        return (*tab)->index;
    return std::nullopt;
}

} // namespace frustik
