// The list of named controls and settings: every name reaches the control it claims, values
// are checked against the ranges the form holds, and a change runs the window's handler.
#include <gtest/gtest.h>

#include <set>

#include "app/Controls.h"
#include "util/Ui.h"
#include "model/Input.h"
#include "app/Workspace.h"

namespace frustik {
namespace {

bool KindMatches(ControlKind kind, const FormState::ControlPtr& c)
{
    // Each editable kind must be held by the matching pointer type in the form's variant; setting
    // kinds fall to false, but the test below never asks about them.
    switch (kind) {
    case ControlKind::TypedEdit: return std::holds_alternative<Edit*>(c);
    case ControlKind::NumberSpin: return std::holds_alternative<SpinBox*>(c);
    case ControlKind::Combo: return std::holds_alternative<ComboBox*>(c);
    case ControlKind::Check: return std::holds_alternative<CheckBox*>(c);
    case ControlKind::Tab: return std::holds_alternative<TabControl*>(c);
    default: return false;
    }
}

TEST(Controls, EveryControlNamesAFormControlOfItsKindAndNamesAreUnique)
{
    ScriptedUi ui;
    Workspace ws(ui);
    auto form = ws.Form.Controls();
    std::set<std::string_view> seen;
    for (const ControlEntry& e : ControlTable()) {
        // insert reports false for a name already in the set, which is how a duplicate entry is
        // caught.
        EXPECT_TRUE(seen.insert(e.name).second) << e.name << " is listed twice";
        if (e.IsSetting()) {
            // Settings have no form control to find; a text setting must carry storeText and every
            // other setting a store.
            EXPECT_TRUE(e.kind == ControlKind::TextSetting ? e.storeText != nullptr : e.store != nullptr)
                << e.name;
            continue;
        }
        const FormState::ControlPtr* c = ws.Form.Find(e.name, form);
        // ASSERT stops the test at the first name the form does not know, since *c below would be
        // a null dereference.
        ASSERT_NE(c, nullptr) << e.name << " is no control of the form";
        EXPECT_TRUE(KindMatches(e.kind, *c)) << e.name;
        if (e.kind != ControlKind::TypedEdit) {
            EXPECT_FALSE(e.takes.empty()) << e.name << " needs the wording of a refusal";
        }
    }
}

TEST(Controls, ValuesAreCheckedAgainstTheRangeAndStored)
{
    // Each row is one SetControlValue call: setting picks between the control and settings tables,
    // and refusal is the expected start of the returned message.
    const struct {
        const char* name;
        bool setting;
        const char* text;
        const char* refusal; // "" when taken
    } rows[] = {
        {"NumSegments", false, "12", ""},
        {"NumSegments", false, "0", "NumSegments takes a whole number from 1 to 12"},
        {"NumSegments", false, "3x", "NumSegments takes a whole number from 1 to 12"},
        {"SeamSpinBox", false, "360", ""},
        {"SeamSpinBox", false, "361", "SeamSpinBox takes a whole number from 0 to 360"},
        {"PipePart", false, "1", ""},
        {"PipePart", false, "2", "PipePart takes 0 (segmented elbow) or 1 (branch pipe)"},
        {"Material", false, "6", ""},
        {"Material", false, "-1", "Material takes a whole number from 0 (none) to 6 (typed density)"},
        {"TabControl2", false, "3", "TabControl2 takes 0 (Cone), 1 (Square) or 2 (Pipe)"},
        {"HalfPatternCheckBox", false, "1", ""},
        {"ConeTopDiameter", false, "2*3", ""},
        {"Units", false, "2", "unknown control 'Units'"},
        {"ConeHeight", true, "2", "unknown setting 'ConeHeight'"},
        {"Units", true, "3", "Units takes 0, 1 or 2"},
        {"PDFPrintAids", true, "15", ""},
        {"PDFPrintAids", true, "16", "PDFPrintAids takes a whole number from 0 to 15"},
        {"ChordTolerance", true, "anything", ""},
    };
    for (const auto& r : rows) {
        // A fresh workspace per row keeps a value stored by one row from affecting the next.
        ScriptedUi ui;
        Workspace ws(ui);
        const std::string refusal = SetControlValue(ws, r.name, r.text, r.setting);
        const std::string expected = r.refusal;
        std::string trace = r.name;
        trace += '=';
        trace += r.text;
        SCOPED_TRACE(trace);
        // Only the start of the refusal must match, so messages may add detail; an empty
        // expectation matches anything here, which is why the next line also demands an empty
        // refusal.
        EXPECT_EQ(refusal.substr(0, expected.size()), expected);
        EXPECT_EQ(refusal.empty(), *r.refusal == 0);
    }

    // Past the refusals, these check that accepted values really land: Units 2 shows "mm" on the
    // label, and line thickness 2 checks the thick choice and clears the medium one.
    ScriptedUi ui;
    Workspace ws(ui);
    EXPECT_EQ(SetControlValue(ws, "NumSegments", "7", false), "");
    EXPECT_EQ(ws.Form.NumSegments.value, 7);
    EXPECT_EQ(SetControlValue(ws, "Material", "4", false), "");
    EXPECT_EQ(WholeNumberValue(ws, *FindControl("Material")), 4);
    EXPECT_EQ(SetControlValue(ws, "Units", "2", true), "");
    EXPECT_EQ(ws.Form.UnitLabel.text, "mm");
    EXPECT_EQ(SetControlValue(ws, "PDFLineThickness", "2", true), "");
    EXPECT_TRUE(ws.Form.LineThick.checked && !ws.Form.LineMedium.checked);
}

TEST(Controls, ATypedEditRunsTheFieldHandlerButTheBendCountWaits)
{
    ScriptedUi ui;
    Workspace ws(ui);
    AssignFieldTags(ws);
    // The field starts out marked as solved, so the check below can see the edit clear that mark.
    ws.Form.ConeTopDiameter.solvedText = ws.Form.ConeTopDiameter.text = "4";
    EXPECT_EQ(SetControlValue(ws, "ConeTopDiameter", "2+3", false), "");
    // The field handler evaluates the expression when the field is left.
    EXPECT_EQ(ws.Form.ConeTopDiameter.text, "5");
    EXPECT_FALSE(ws.Form.ConeTopDiameter.solvedText);
    // The bend count is stored as typed, "2+3", not evaluated to 5.
    EXPECT_EQ(SetControlValue(ws, "BendsEdit", "2+3", false), "");
    EXPECT_EQ(ws.Form.BendsEdit.text, "2+3");
}

} // namespace
} // namespace frustik
