// SPDX-License-Identifier: GPL-3.0-or-later
// The part definition file (".cone"): saving, loading and the rules around them.
#include "app/DefinitionFile.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string_view>

#include "app/IniFile.h"
#include "util/ReplaceFile.h"
#include "app/Commands.h"
#include "app/Driver.h"
#include "model/Input.h"
#include "app/PipeDriver.h"
#include "model/Status.h"
#include "model/Units.h"
#include "app/Workspace.h"

namespace frustik {

namespace {

// Name of the one INI section that holds every key of a definition; LoadDefinition refuses a file
// that lacks this section.
constexpr std::string_view kSection = "VELDRA";
// Why a part is not saved when a typed dimension cannot be read (its message box says which).
constexpr const char* kUnreadableInputs = "a typed dimension cannot be read";

// The texts of these fields are stored as typed, under the file's own key names.
struct TextKey {
    std::string_view key;
    // Pointer to a member, so one table serves both writing and reading through `f.*field`; the
    // key names differ from the member names, e.g. "XClearance" maps to XClearenceEdit.
    Edit FormState::*field;
};
// Searched linearly by FindTextKey; any key of the two order tables that is not listed here
// (Units, SeamAngle, Bends, PartName and the others) has its own branch in WriteDefinitionKeys and
// ReadDefinitionKeys.
constexpr std::array<TextKey, 26> kTextKeys{{
    {"ConeHeight", &FormState::ConeHeight},
    {"TopDiameter", &FormState::ConeTopDiameter},
    {"TopAngle", &FormState::ConeTopAngle},
    {"BottomDiameter", &FormState::ConeBottomDiameter},
    {"BottomAngle", &FormState::BottomAngle},
    {"TopShift", &FormState::ConeTopXShift},
    {"TopEllipseWidth", &FormState::TopEllipseWidth},
    {"BottomEllipseWidth", &FormState::BottomEllipseWidth},
    {"SideLength", &FormState::SideLength},
    {"SideAngle", &FormState::SideAngle},
    {"SheetWidth", &FormState::SheetWidth},
    {"SheetHeight", &FormState::SheetHeight},
    {"XClearance", &FormState::XClearenceEdit},
    {"YClearance", &FormState::YClearenceEdit},
    {"Overlap", &FormState::Overlap},
    {"TopCutWidth", &FormState::TopCutWidthEdit},
    {"BottomCutWidth", &FormState::BottomCutWidthEdit},
    {"TopArcLength", &FormState::TopArcLengthEdit},
    {"BottomArcLength", &FormState::BottomArcLengthEdit},
    {"SquareHeight", &FormState::SquareHeight},
    {"SquareTopDiameter", &FormState::SquareTopDiameter},
    {"SquareTopAngle", &FormState::SquareTopAngle},
    {"SquareWidth", &FormState::SquareWidth},
    {"SquareLength", &FormState::SquareLength},
    {"SquareTopXShift", &FormState::SquareTopXShift},
    {"SquareTopYShift", &FormState::SquareTopYShift},
}};

// The file layout: files are exchanged with older copies of the program, which expect
// exactly these keys in exactly this order.
constexpr std::array<std::string_view, 33> kWriteOrder{
    "Units", "ConeHeight", "TopDiameter", "TopAngle", "BottomDiameter", "BottomAngle",
    "SeamAngle", "Bends", "TopShift", "TopEllipseWidth", "BottomEllipseWidth", "SideLength",
    "SideAngle", "PartName", "SheetWidth", "SheetHeight", "XClearance", "YClearance", "Overlap",
    "TopCutWidth", "BottomCutWidth", "TopArcLength", "BottomArcLength", "SquareHeight",
    "SquareTopDiameter", "SquareTopAngle", "SquareWidth", "SquareLength", "SquareTopXShift",
    "SquareTopYShift", "SquareHalfPattern", "BendsPerCorner", "InputTab"};

// The same keys as kWriteOrder except Units, which ReadDefinitionKeys reads before its loop so
// that the unit label is set before any field is filled.
constexpr std::array<std::string_view, 32> kReadOrder{
    "TopDiameter", "ConeHeight", "TopAngle", "BottomAngle", "BottomDiameter", "TopShift",
    "TopEllipseWidth", "BottomEllipseWidth", "SideLength", "SideAngle", "PartName", "SheetWidth",
    "SheetHeight", "XClearance", "YClearance", "TopCutWidth", "BottomCutWidth", "TopArcLength",
    "BottomArcLength", "Overlap", "SeamAngle", "Bends", "SquareTopDiameter", "SquareHeight",
    "SquareTopAngle", "SquareLength", "SquareWidth", "SquareTopXShift", "SquareTopYShift",
    "BendsPerCorner", "SquareHalfPattern", "InputTab"};

// Real-plate keys, added after the 33 of the layout above (older copies ignore them).
// A part without thickness or material gets none of them, so its file stays as it was;
// once a file has them they are kept up to date, so a cleared thickness is not left behind.
constexpr std::array<std::string_view, 6> kPlateKeys{
    "ConeThickness", "ConeThicknessRef", "SquareThickness", "SquareThicknessRef", "Material",
    "Density"};

// True when any plate input differs from its cleared state: empty texts, reference index 1 and
// material index 0, the same values ReadPlateKeys falls back to.
bool HasPlateValues(const FormState& f)
{
    return !f.ConeThickness.text.empty() || !f.SquareThickness.text.empty() ||
           f.ConeThicknessRef.index != 1 || f.SquareThicknessRef.index != 1 ||
           f.Material.index != 0 || !f.Density.text.empty();
}

void WritePlateKeys(const FormState& f, IniFile& ini)
{
    bool present = HasPlateValues(f);
    // A key already in the file also counts, so clearing every plate input still overwrites the
    // old values instead of leaving them behind; once `present` is true the `||` skips the
    // remaining reads.
    for (const auto key : kPlateKeys)
        present = present || ini.Read(kSection, key).has_value();
    if (!present)
        return;
    ini.Write(kSection, "ConeThickness", f.ConeThickness.text);
    ini.Write(kSection, "ConeThicknessRef", std::to_string(f.ConeThicknessRef.index));
    ini.Write(kSection, "SquareThickness", f.SquareThickness.text);
    ini.Write(kSection, "SquareThicknessRef", std::to_string(f.SquareThicknessRef.index));
    ini.Write(kSection, "Material", std::to_string(f.Material.index));
    ini.Write(kSection, "Density", f.Density.text);
}

// A missing key gives empty text or the fallback index, and so does an index outside its range:
// Material=9 becomes 0, and ConeThicknessRef=-1 becomes 1.
void ReadPlateKeys(Workspace& ws, const IniFile& ini)
{
    FormState& f = ws.Form;
    const char sep = ws.State.DecimalSeparator;
    // Texts get the decimal fix, so "2.5" stored by a point locale loads as "2,5" where the
    // separator is ','.
    auto text = [&](std::string_view key) {
        return FixDecimalSeparator(ini.Read(kSection, key).value_or(""), sep);
    };
    auto index = [&](std::string_view key, int lo, int hi, int fallback) {
        const int v = ReadIniInteger(ini, kSection, key, fallback);
        return v >= lo && v <= hi ? v : fallback;
    };
    f.ConeThickness.text = text("ConeThickness");
    f.SquareThickness.text = text("SquareThickness");
    f.Density.text = text("Density");
    f.ConeThicknessRef.index = index("ConeThicknessRef", 0, 2, 1);
    f.SquareThicknessRef.index = index("SquareThicknessRef", 0, 2, 1);
    f.Material.index = index("Material", 0, 6, 0);
}
// The pipe tab's keys follow the original layout. A file that holds no pipe part leaves them
// out, so that a cone file stays byte for byte what older copies write and read.
constexpr std::array<TextKey, 14> kPipeTextKeys{{
    {"ElbowDiameter", &FormState::ElbowDiameter},
    {"ElbowRadius", &FormState::ElbowRadius},
    {"ElbowAngle", &FormState::ElbowAngle},
    {"ElbowPieces", &FormState::ElbowPieces},
    {"ElbowTangent", &FormState::ElbowTangent},
    {"ElbowSeam", &FormState::ElbowSeam},
    {"MainDiameter", &FormState::MainDiameter},
    {"BranchDiameter", &FormState::BranchDiameter},
    {"BranchAngle", &FormState::BranchAngle},
    {"BranchOffset", &FormState::BranchOffset},
    {"BranchLength", &FormState::BranchLength},
    {"MainLength", &FormState::MainLength},
    {"BranchSeam", &FormState::BranchSeam},
    {"PipeThickness", &FormState::PipeThickness},
}};
constexpr std::string_view kPipePartKey = "PipePart";
constexpr std::string_view kPipeThicknessRefKey = "PipeThicknessRef";
constexpr std::string_view kBranchFitKey = "BranchFit";

// True when the pipe tab is shown, when the file already holds PipePart or any pipe text key, or
// when any pipe text field holds text; otherwise no pipe key is written at all.
bool PipeKeysNeeded(const Workspace& ws, const IniFile& ini)
{
    if (ws.Form.TabControl2.index == kPipeTabIndex || ini.Read(kSection, kPipePartKey))
        return true;
    for (const auto& t : kPipeTextKeys)
        if (!(ws.Form.*(t.field)).text.empty() || ini.Read(kSection, t.key))
            return true;
    return false;
}

// Only tab 1 and the pipe tab pass through; any other value, including -1 or an unknown tab
// number, becomes 0.
int InputTabOf(int index) { return index == 1 || index == kPipeTabIndex ? index : 0; }

// Returns a pointer into the static table, so it stays valid; nullptr marks a key with its own
// branch.
const TextKey* FindTextKey(std::string_view key)
{
    for (const auto& t : kTextKeys)
        if (t.key == key)
            return &t;
    return nullptr;
}

// Only '/' counts as a folder separator; a bare "duct.cone" is placed into DataFolder, which ends
// in '/'.
bool HasFolderPart(const std::string& path) { return path.find('/') != std::string::npos; }

// "a/b/duct.cone" gives "duct.cone"; a path without '/' is returned whole.
std::string FileNameOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A stored number outside the spin box's range is clamped to its nearest limit instead of being
// rejected.
void SetSpinFromInteger(SpinBox& spin, int value)
{
    spin.value = std::clamp(static_cast<double>(value), spin.min, spin.max);
}

} // namespace

// Every occurrence of the other separator is replaced: with ',' as separator "12.5" becomes
// "12,5"; with any other separator "12,5" becomes "12.5".
std::string FixDecimalSeparator(const std::string& text, char decimalSeparator)
{
    std::string out = text;
    const char from = decimalSeparator == ',' ? '.' : ',';
    const char to = decimalSeparator == ',' ? ',' : '.';
    std::replace(out.begin(), out.end(), from, to);
    return out;
}

// "%.15g" drops trailing zeros, so 45 gives "45" and 22.5 gives "22.5" (or "22,5" after the
// replacement); NaN and infinities are written as 0.
std::string FloatToText(double value, char decimalSeparator)
{
    if (!std::isfinite(value) || value == 0)
        value = 0; // also turns -0 into 0
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", value);
    std::string text = buf;
    std::replace(text.begin(), text.end(), '.', decimalSeparator);
    return text;
}

// PartName stops at the first '.', so "duct.v2.cone" gives "duct", while the caption shows the
// whole file name.
void SetDefinitionTitle(Workspace& ws, const std::string& path)
{
    const std::string name = FileNameOf(path);
    ws.Form.Caption = "Frustik [" + name + "]";
    ws.State.PartName = name.substr(0, name.find('.'));
}

// Each of the 33 layout keys is written, even when its value is empty, so a file always holds the
// full layout; the plate and pipe keys come after it, only when needed.
void WriteDefinitionKeys(Workspace& ws, IniFile& ini)
{
    const char sep = ws.State.DecimalSeparator;
    const FormState& f = ws.Form;
    for (const auto key : kWriteOrder) {
        std::string value;
        if (const auto* t = FindTextKey(key)) {
            // A solved dimension is an output of the part, not part of its definition: the
            // file keeps what the user typed, so loading it solves the same part again.
            const Edit& field = f.*(t->field);
            // An empty value makes the loaded field empty again, so the next calculation solves it
            // instead of treating it as given.
            value = field.ShowsSolvedValue() ? std::string() : field.text;
        } else if (key == "Units")
            value = std::to_string(static_cast<int>(CurrentUnitSystem(ws)));
        else if (key == "SeamAngle")
            value = FloatToText(f.SeamSpinBox.value, sep);
        else if (key == "Bends")
            value = FloatToText(f.BendSpinBox.value, sep);
        else if (key == "PartName")
            value = ws.State.CurrentConeFile;
        else if (key == "SquareHalfPattern")
            value.assign(1, f.HalfPatternCheckBox.checked ? '1' : '0');
        else if (key == "BendsPerCorner")
            value = std::to_string(ReadBendsPerCorner(ws));
        else if (key == "InputTab")
            value = std::to_string(InputTabOf(f.TabControl2.index));
        ini.Write(kSection, key, value);
    }
    WritePlateKeys(f, ini);
    if (!PipeKeysNeeded(ws, ini))
        return;
    // A PipePart index below 0 (nothing selected) is stored as 0, the value a load falls back to.
    ini.Write(kSection, kPipePartKey, std::to_string(std::max(0, f.PipePart.index)));
    for (const auto& t : kPipeTextKeys)
        ini.Write(kSection, t.key, (f.*(t.field)).text);
    ini.Write(kSection, kPipeThicknessRefKey, std::to_string(f.PipeThicknessRef.index));
    // Stored only as 0 or 1; any other index is written as 0.
    ini.Write(kSection, kBranchFitKey, std::to_string(f.BranchFit.index == 1 ? 1 : 0));
}

// Leaves Updating at 1: the caller switches tab and clears it, and while it is set any calculation
// returns at once without solving.
int ReadDefinitionKeys(Workspace& ws, const IniFile& ini)
{
    const int units = ReadIniInteger(ini, kSection, "Units", 0);
    // A missing or out-of-range unit number loads as 0.
    ws.Form.UnitsComboBox.index = (units >= 0 && units <= 2) ? units : 0;
    ws.Form.UnitLabel.text = UnitLabel(ws);

    ws.State.Updating = 1;
    FormState& f = ws.Form;
    const char sep = ws.State.DecimalSeparator;
    int tab = 0;
    for (const auto key : kReadOrder) {
        if (const auto* t = FindTextKey(key))
            (f.*(t->field)).text = FixDecimalSeparator(ini.Read(kSection, key).value_or(""), sep);
        else if (key == "PartName")
            ws.State.CurrentConeFile = ini.Read(kSection, key).value_or("");
        else if (key == "SeamAngle")
            SetSpinFromInteger(f.SeamSpinBox, ReadIniInteger(ini, kSection, key, 0));
        else if (key == "Bends")
            SetSpinFromInteger(f.BendSpinBox, ReadIniInteger(ini, kSection, key, 0));
        else if (key == "BendsPerCorner")
            SetBendsPerCorner(ws, ReadIniInteger(ini, kSection, key, 4));
        else if (key == "SquareHalfPattern")
            f.HalfPatternCheckBox.checked = ReadIniBool(ini, kSection, key, false);
        else if (key == "InputTab")
            tab = InputTabOf(ReadIniInteger(ini, kSection, key, 0));
    }
    ReadPlateKeys(ws, ini);
    const int part = ReadIniInteger(ini, kSection, kPipePartKey, 0);
    // The index is checked against the item list before ShowPipePartInputs uses it; an unknown
    // part loads as 0.
    f.PipePart.index = part >= 0 && part < static_cast<int>(f.PipePart.items.size()) ? part : 0;
    ShowPipePartInputs(ws);
    for (const auto& t : kPipeTextKeys)
        (f.*(t.field)).text = FixDecimalSeparator(ini.Read(kSection, t.key).value_or(""), sep);
    const int ref = ReadIniInteger(ini, kSection, kPipeThicknessRefKey, 1);
    f.PipeThicknessRef.index = ref >= 0 && ref <= 2 ? ref : 1;
    f.BranchFit.index = ReadIniInteger(ini, kSection, kBranchFitKey, 0) == 1 ? 1 : 0;
    // The tab is returned, not applied; LoadDefinition switches to it.
    return tab;
}

namespace {

// Why an existing INI file cannot be read for updating, after saying so; "" when it can.
std::string IniUpdateProblem(Workspace& ws, const std::string& path, IniFile& ini)
{
    // A missing file counts as readable with empty text, so a save creates it; any other failure
    // shows a message and returns the reason, so the caller writes nothing.
    const auto file = ReadSmallFile(path);
    if (file.status == FileReadStatus::Ok || file.status == FileReadStatus::Missing) {
        ini.Parse(file.text);
        return {};
    }
    ws.ui.ShowMessageBox("Can't Save File", file.problem + "\nThe file was not changed.", MessageKind::WarningOk);
    return file.problem;
}

// Why the INI file could not be written, after saying so; "" when it was.
std::string IniWriteProblem(Workspace& ws, const std::string& path, const IniFile& ini)
{
    // ReplaceFileContents returns an empty string on success, otherwise the reason; on failure the
    // old file stays.
    const std::string problem = ReplaceFileContents(path, ini.Text());
    if (problem.empty())
        return {};
    ws.ui.ShowMessageBox("Can't Save File",
                         "Can't write " + path + ": " + problem + ".\nThe file was not changed.",
                         MessageKind::WarningOk);
    return problem;
}

} // namespace

bool ReadIniForUpdate(Workspace& ws, const std::string& path, IniFile& ini)
{
    return IniUpdateProblem(ws, path, ini).empty();
}

bool SaveIniFile(Workspace& ws, const std::string& path, const IniFile& ini)
{
    return IniWriteProblem(ws, path, ini).empty();
}

// A path already in the list is removed first, so it appears once: remembering b in [a, b, c]
// gives [b, a, c]; the list is then cut to kRecentFileCount entries.
void RememberFile(Workspace& ws, const std::string& path)
{
    ws.State.LastFile = path;
    auto& recent = ws.State.RecentFiles;
    recent.erase(std::remove(recent.begin(), recent.end(), path), recent.end());
    recent.insert(recent.begin(), path);
    if (recent.size() > static_cast<std::size_t>(kRecentFileCount))
        recent.resize(kRecentFileCount);
}

// The existing file is read before anything changes, and the title, CurrentConeFile and recent
// list follow only after the write succeeded; each failure returns early with the part's state
// untouched.
SaveResult SaveDefinition(Workspace& ws, const std::string& pathIn)
{
    ClearStatus(ws);
    const std::string path = HasFolderPart(pathIn) ? pathIn : ws.State.DataFolder + pathIn;
    IniFile ini;
    if (auto problem = IniUpdateProblem(ws, path, ini); !problem.empty())
        return SaveResult::Failed(path, problem);
    WriteDefinitionKeys(ws, ini);
    if (auto problem = IniWriteProblem(ws, path, ini); !problem.empty())
        return SaveResult::Failed(path, problem);
    SetDefinitionTitle(ws, path);
    ws.State.CurrentConeFile = path;
    RememberFile(ws, path);
    ReportSaved(ws, path);
    return SaveResult::Written(path);
}

bool LoadDefinition(Workspace& ws, const std::string& path)
{
    ClearStatus(ws);
    // A missing path or a folder returns false without a message; every other read failure is
    // reported.
    const auto file = ReadSmallFile(path);
    if (file.status == FileReadStatus::Missing || file.status == FileReadStatus::NotAFile)
        return false;
    if (file.status != FileReadStatus::Ok) {
        ws.ui.ShowMessageBox("Can't Load File", file.problem, MessageKind::WarningOk);
        return false;
    }
    IniFile ini;
    ini.Parse(file.text);
    // Loading some other file would only empty every field; leave the part as it is.
    if (!ini.HasSection(kSection)) {
        ws.ui.ShowMessageBox("Can't Load File", path + " is not a cone definition file.", MessageKind::WarningOk);
        return false;
    }

    // ClearData empties every field first, so nothing of the previous part survives in fields the
    // file does not name.
    ClearData(ws);
    const int tab = ReadDefinitionKeys(ws, ini);
    if (tab != ws.Form.TabControl2.index) {
        ws.Form.TabControl2.index = tab;
        OnInputTabChange(ws); // switching tabs recalculates, as a click on the tab does
    }
    // Updating is cleared only after the tab switch; the Calculate below then runs a real
    // calculation.
    ws.State.Updating = 0;
    SetDefinitionTitle(ws, path);
    ws.State.CurrentConeFile = path;
    RememberFile(ws, path);
    Calculate(ws);
    ws.ui.FormChanged();
    return true;
}

SaveResult SaveDefinitionAsCommand(Workspace& ws)
{
    // Inputs that cannot be read refuse the save before the dialog opens; an empty name from the
    // dialog means Cancel.
    if (!ReadInputs(ws))
        return SaveResult::Refused(kUnreadableInputs);
    // The dialog asks before an existing file is replaced.
    const auto name = ws.ui.AskSaveFileName("Save Cone File", "Cone", "cone", true,
                                            DefaultOutputPath(ws, "cone"));
    return name.empty() ? SaveResult::Cancelled() : SaveDefinition(ws, name);
}

SaveResult SaveDefinitionCommand(Workspace& ws)
{
    // A part that came from a file, or was saved once, goes back into that file; any other
    // part is named first.
    std::error_code ec;
    const std::string& current = ws.State.CurrentConeFile;
    // Saving in place needs the current file to be the last file saved or opened and still a
    // regular file; the error_code overload reports a failed check as false instead of throwing.
    if (current.empty() || current != ws.State.LastFile ||
        !std::filesystem::is_regular_file(current, ec))
        return SaveDefinitionAsCommand(ws);
    if (!ReadInputs(ws))
        return SaveResult::Refused(kUnreadableInputs, current);
    return SaveDefinition(ws, current);
}

void LoadRecentFile(Workspace& ws, std::size_t index)
{
    ClearStatus(ws);
    auto& recent = ws.State.RecentFiles;
    if (index >= recent.size())
        return;
    // A copy, since the erase below would otherwise invalidate the path the message still uses.
    const std::string path = recent[index];
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        // A path that is no longer a regular file leaves the list, so picking it again cannot fail
        // the same way.
        recent.erase(recent.begin() + static_cast<std::ptrdiff_t>(index));
        ws.ui.ShowMessageBox("Can't Load File", path + " no longer exists.", MessageKind::WarningOk);
        return;
    }
    LoadDefinition(ws, path);
}

void LoadDefinitionCommand(Workspace& ws)
{
    ClearStatus(ws);
    const auto name = ws.ui.AskOpenFileName("Load Cone File", "Cone", "cone", ws.State.DataFolder);
    if (!name.empty())
        LoadDefinition(ws, name);
}

void SaveDefinitionOnClose(Workspace& ws)
{
    const FormState& f = ws.Form;
    const bool anyConeDimension =
        !f.ConeTopDiameter.text.empty() || !f.ConeBottomDiameter.text.empty() ||
        !f.ConeHeight.text.empty() || !f.ElbowDiameter.text.empty() ||
        !f.MainDiameter.text.empty();
    // No save without a current file, or when all five of these fields are empty; a failed save
    // shows its message box like any other.
    if (!ws.State.CurrentConeFile.empty() && anyConeDimension)
        SaveDefinition(ws, ws.State.CurrentConeFile);
}

void LoadLastDefinition(Workspace& ws, const std::string& coneFile)
{
    // Updating stays set across the load so that only LoadDefinition's own Calculate runs;
    // LoadDefinition clears it before that, and it is cleared again here for the cases where no
    // file is loaded.
    ws.State.Updating = 1;
    const std::string path = HasFolderPart(coneFile) ? coneFile : ws.State.DataFolder + coneFile;
    SetInfoStatus(ws, "file=" + path);
    std::error_code ec;
    // An empty setting is skipped, since DataFolder alone would name a folder, not a file.
    if (!coneFile.empty() && std::filesystem::is_regular_file(path, ec))
        LoadDefinition(ws, path);
    ws.State.Updating = 0;
}

} // namespace frustik
