// SPDX-License-Identifier: GPL-3.0-or-later
// The user's settings file and the settings dialog's "OK".
#include "app/Settings.h"

#include <string_view>

#include "app/DefinitionFile.h"
#include "app/IniFile.h"
#include "app/Commands.h"
#include "model/ResultPanels.h"
#include "model/Units.h"

namespace frustik {

namespace {

// Every key read and written below lives in this one INI section, so ReadSettings and
// WriteSettings must use the same name or saved values are not found at the next start.
constexpr std::string_view kSection = "Frustik";

// Sets the three display bands from ShowBends, ShowSeam and ShowSideCut. It runs after reading and
// before writing, so the bands always follow the checkboxes as they stand then.
void ShowSettingsBands(Workspace& ws)
{
    ws.Form.BendDisplay.visible = ShowBends(ws);
    ws.Form.SeamDisplay.visible = ShowSeam(ws);
    ws.Form.SideCutDisplay.visible = ShowSideCut(ws);
}

// A stored 0 checks Thin and a stored 2 checks Thick. Any other number checks Medium, so exactly
// one of the three is checked: 1 gives Medium, and so do 7 and -3.
void SelectLineThickness(FormState& f, int thickness)
{
    f.LineThin.checked = thickness == 0;
    f.LineThick.checked = thickness == 2;
    f.LineMedium.checked = !f.LineThin.checked && !f.LineThick.checked;
}

// Returns index only when it addresses an item of combo, otherwise 0. With three items, a stored 5
// or -1 becomes 0. An empty combo also yields 0.
int ValidIndex(int index, const ComboBox& combo)
{
    return (index >= 0 && index < static_cast<int>(combo.items.size())) ? index : 0;
}

} // namespace

// The braces fill SettingsSnapshot in its member order, so reordering either the members or this
// list silently swaps settings.
SettingsSnapshot TakeSettings(const Workspace& ws)
{
    const FormState& f = ws.Form;
    return {f.UnitsComboBox.index,     f.PDFCombo.index,          f.LineThin.checked,
            f.LineMedium.checked,      f.LineThick.checked,       f.LoadLastFileCheckBox.checked,
            f.BendLinesCheckBox.checked, f.SeamLineCheckBox.checked, f.SideCutsCheckBox.checked,
            f.PrintAidScaleCheckBox.checked, f.PrintAidMarksCheckBox.checked,
            f.PrintAidMapCheckBox.checked, f.PrintAidLineStylesCheckBox.checked,
            f.ChordTolerance.text};
}

// Values go back exactly as taken, without range checks. ShowSettingsBands is not called, so the
// bands keep whatever they showed.
void RestoreSettings(Workspace& ws, const SettingsSnapshot& s)
{
    FormState& f = ws.Form;
    f.UnitsComboBox.index = s.units;
    f.PDFCombo.index = s.pdfSize;
    f.LineThin.checked = s.lineThin;
    f.LineMedium.checked = s.lineMedium;
    f.LineThick.checked = s.lineThick;
    f.LoadLastFileCheckBox.checked = s.loadLastFile;
    f.BendLinesCheckBox.checked = s.showBends;
    f.SeamLineCheckBox.checked = s.showSeam;
    f.SideCutsCheckBox.checked = s.showSideCut;
    f.PrintAidScaleCheckBox.checked = s.aidScale;
    f.PrintAidMarksCheckBox.checked = s.aidMarks;
    f.PrintAidMapCheckBox.checked = s.aidMap;
    f.PrintAidLineStylesCheckBox.checked = s.aidLineStyles;
    f.ChordTolerance.text = s.chordTolerance;
}

// Plain concatenation: DataFolder must already end in a path separator, or the name is glued onto
// the folder's own name.
std::string SettingsFilePath(const Workspace& ws)
{
    return ws.State.DataFolder + "Frustik.ini";
}

// The form values change only when the file reads as Ok. Updating and the unit label are reset in
// both cases.
void ReadSettings(Workspace& ws, bool startupLoad)
{
    FormState& f = ws.Form;
    const auto file = ReadSmallFile(SettingsFilePath(ws));
    // A settings file that cannot be read counts as none: the program starts with defaults.
    if (file.status == FileReadStatus::Ok) {
        IniFile ini;
        ini.Parse(file.text);
        f.UnitsComboBox.index = ValidIndex(ReadIniInteger(ini, kSection, "Units", 0), f.UnitsComboBox);
        f.PDFCombo.index = ValidIndex(ReadIniInteger(ini, kSection, "PDFSize", 0), f.PDFCombo);
        // A missing key gives 1, which SelectLineThickness turns into Medium.
        SelectLineThickness(f, ReadIniInteger(ini, kSection, "PDFLineThickness", 1));
        // A value outside the four bits is not one this program wrote: all aids stay on.
        const int aids = ReadIniInteger(ini, kSection, "PDFPrintAids", kAllPrintAids);
        SetPdfPrintAids(ws, aids >= 0 && aids <= kAllPrintAids ? aids : kAllPrintAids);
        // A missing key gives an empty name. It becomes LastFile and is what LoadLastDefinition is
        // handed.
        const std::string coneFile = ini.Read(kSection, "ConeFile").value_or("");
        f.LoadLastFileCheckBox.checked = ReadIniBool(ini, kSection, "LoadLastFile", false);
        f.BendLinesCheckBox.checked = ReadIniBool(ini, kSection, "ShowBends", false);
        f.SeamLineCheckBox.checked = ReadIniBool(ini, kSection, "ShowSeam", false);
        f.SideCutsCheckBox.checked = ReadIniBool(ini, kSection, "ShowSideCut", false);
        f.ChordTolerance.text = ini.Read(kSection, "ChordTolerance").value_or("");
        // Only a stored 1 survives; any other number, or none, gives style 0.
        ws.State.DxfStyle = ReadIniInteger(ini, kSection, "DxfStyle", 0) == 1 ? 1 : 0;
        WindowPlacement& w = ws.State.Window;
        // A missing key reads as 0. WriteSettings only writes placement back when width and height
        // are positive, so zeros stand for "no saved placement".
        w.left = ReadIniInteger(ini, kSection, "WindowLeft", 0);
        w.top = ReadIniInteger(ini, kSection, "WindowTop", 0);
        w.width = ReadIniInteger(ini, kSection, "WindowWidth", 0);
        w.height = ReadIniInteger(ini, kSection, "WindowHeight", 0);
        w.splitter = ReadIniInteger(ini, kSection, "Splitter", 0);
        // Entries that are missing or empty are skipped, so the list closes up: Recent1 "a",
        // Recent2 "", Recent3 "b" gives {a, b}. Entries are appended to RecentFiles as it already
        // is.
        for (int i = 0; i < kRecentFileCount; ++i)
            if (auto r = ini.Read(kSection, "Recent" + std::to_string(i + 1)); r && !r->empty())
                ws.State.RecentFiles.push_back(*r);
        ws.State.LastFile = coneFile;
        // The bands are set after every checkbox above has its value from the file.
        ShowSettingsBands(ws);
        // The definition is loaded last, after units, PDF and display settings are in place, and
        // only on the start-up call.
        if (startupLoad && LoadLastFile(ws))
            LoadLastDefinition(ws, coneFile);
    }
    ws.State.Updating = 0;
    f.UnitLabel.text = UnitLabel(ws);
}

// The existing file is read first so that keys not written here survive. The result is false when
// that read or the final save fails.
bool WriteSettings(Workspace& ws)
{
    FormState& f = ws.Form;
    if (ws.State.CurrentConeFile.empty())
        ws.State.CurrentConeFile = ws.State.DataFolder + "untitled.cone";
    // The file loaded at the next start is the last one really saved or opened; a name
    // nothing was written under would make that start load nothing.
    f.PDFCombo.index = PdfSizeIndex(ws);
    ShowSettingsBands(ws);

    const std::string path = SettingsFilePath(ws);
    IniFile ini;
    if (!ReadIniForUpdate(ws, path, ini))
        return false;
    // A combo with no selection (index -1) is stored as 0, the same value ReadSettings falls back
    // to.
    ini.Write(kSection, "Units", std::to_string(f.UnitsComboBox.index < 0 ? 0 : f.UnitsComboBox.index));
    ini.Write(kSection, "PDFSize", std::to_string(PdfSizeIndex(ws)));
    // An empty LastFile leaves any ConeFile already in the file as it was.
    if (!ws.State.LastFile.empty())
        ini.Write(kSection, "ConeFile", ws.State.LastFile);
    ini.Write(kSection, "LoadLastFile", LoadLastFile(ws) ? "1" : "0");
    ini.Write(kSection, "ShowBends", ShowBends(ws) ? "1" : "0");
    ini.Write(kSection, "ShowSeam", ShowSeam(ws) ? "1" : "0");
    ini.Write(kSection, "ShowSideCut", ShowSideCut(ws) ? "1" : "0");
    ini.Write(kSection, "PDFLineThickness", std::to_string(PdfLineThickness(ws)));
    ini.Write(kSection, "PDFPrintAids", std::to_string(PdfPrintAids(ws)));
    // Written once it has been set, so settings files of classic use stay as they were.
    if (!f.ChordTolerance.text.empty() || ini.Read(kSection, "ChordTolerance").has_value())
        ini.Write(kSection, "ChordTolerance", f.ChordTolerance.text);
    // Stored as 0 or 1 only, matching what ReadSettings accepts.
    ini.Write(kSection, "DxfStyle", ws.State.DxfStyle == 1 ? "1" : "0");
    const WindowPlacement& w = ws.State.Window;
    // A window with no positive size leaves the stored placement untouched rather than saving
    // zeros.
    if (w.width > 0 && w.height > 0) {
        ini.Write(kSection, "WindowLeft", std::to_string(w.left));
        ini.Write(kSection, "WindowTop", std::to_string(w.top));
        ini.Write(kSection, "WindowWidth", std::to_string(w.width));
        ini.Write(kSection, "WindowHeight", std::to_string(w.height));
        ini.Write(kSection, "Splitter", std::to_string(w.splitter));
    }
    // With two recent files and a file that held Recent1 to Recent4, Recent3 and Recent4 are
    // written empty. ReadSettings then skips them.
    for (int i = 0; i < kRecentFileCount; ++i) {
        const std::string key = "Recent" + std::to_string(i + 1);
        if (i < static_cast<int>(ws.State.RecentFiles.size()))
            ini.Write(kSection, key, ws.State.RecentFiles[i]);
        else if (ini.Read(kSection, key))
            ini.Write(kSection, key, ""); // a file that left the list
    }
    return SaveIniFile(ws, path, ini);
}

void SettingsOkClick(Workspace& ws)
{
    // The result is ignored: the seam band and unit label are updated even when saving failed.
    WriteSettings(ws);
    // The elbow takes its seam from its own field; the band belongs to the cone.
    ShowSeamBand(ws, IsSquareTab(ws) || IsPipeTab(ws) ? false : ShowSeam(ws));
    // Units may have changed in the dialog, so the label is rebuilt here, not only at start-up.
    ws.Form.UnitLabel.text = UnitLabel(ws);
}

} // namespace frustik
