// SPDX-License-Identifier: GPL-3.0-or-later
// The one list of the controls and settings a user can set by name: what each takes and
// which handler runs after a change. The window's binding, frustik-cli and its JSON read it.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace frustik {

class Workspace;

enum class ControlKind {
    TypedEdit,   // any text, read as a number or an expression when the part is calculated
    NumberSpin,  // a whole number within the spin box's own range
    Combo,       // an index into the combo box's items
    Check,       // 0 or 1
    Tab,         // the index of a tab, from 0 to hi
    Setting,     // a whole number from lo to hi, stored by the entry's own store function
    TextSetting, // any text, stored by the entry's own storeText function
};

struct ControlEntry {
    std::string_view name;
    ControlKind kind = ControlKind::TypedEdit;
    // The wording of a refused value after the name ("takes 0 or 1").
    std::string_view takes;
    // Range of Check, Tab and Setting; spin boxes and combo boxes hold their own.
    int lo = 0;
    int hi = 0;
    // What the window runs after the user changed the control; null: nothing but storing.
    void (*changed)(Workspace& ws, std::string_view name) = nullptr;
    void (*store)(Workspace& ws, int value) = nullptr;
    void (*storeText)(Workspace& ws, const std::string& text) = nullptr;

    bool IsSetting() const { return kind == ControlKind::Setting || kind == ControlKind::TextSetting; }
};

// Every entry: the controls first, in the order --list-names prints them, then the settings.
std::span<const ControlEntry> ControlTable();
// The entry of a control or setting, or nullptr.
const ControlEntry* FindControl(std::string_view name);

// The names --set accepts (controls) and --setting accepts (settings), in table order,
// separated by single spaces.
std::string ControlNamesJoined(bool settings);

// The inclusive range of a whole-number control or setting, as the form holds it now.
struct ControlRange {
    int lo = 0;
    int hi = 0;
};
ControlRange RangeOf(Workspace& ws, const ControlEntry& entry);

// Checks the text for the control or setting without storing it: "" when it would be
// taken, else the refusal ("unknown control 'X'; valid controls: ...", "NumSegments takes
// a whole number from 1 to 12").
std::string CheckControlValue(Workspace& ws, std::string_view name, const std::string& text,
                              bool setting);
// Stores the text as a user typing it would, after the same check; a typed edit runs its
// change handler as leaving the field does. Returns the refusal or "".
std::string SetControlValue(Workspace& ws, std::string_view name, const std::string& text,
                            bool setting);

// The value of a whole-number control (not a typed edit or spin box), for reports.
std::optional<int> WholeNumberValue(Workspace& ws, const ControlEntry& entry);

} // namespace frustik
