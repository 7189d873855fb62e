// SPDX-License-Identifier: GPL-3.0-or-later
// The user's settings: the settings dialog's controls are their live store.
#pragma once

#include <string>

#include "model/Workspace.h"

namespace frustik {

// Reads the settings file of the data folder into the dialog's controls (start-up), then
// loads the last definition when the settings ask for it and startupLoad allows it.
void ReadSettings(Workspace& ws, bool startupLoad = true);
// Writes the dialog's controls into the settings file ("OK" and closing the program).
bool WriteSettings(Workspace& ws);
// The settings dialog's values, taken before it is shown so that Cancel can put them back.
struct SettingsSnapshot {
    int units = 0;
    int pdfSize = 0;
    bool lineThin = false, lineMedium = true, lineThick = false;
    bool loadLastFile = false, showBends = false, showSeam = false, showSideCut = false;
    bool aidScale = true, aidMarks = true, aidMap = true, aidLineStyles = true;
    std::string chordTolerance;
};
SettingsSnapshot TakeSettings(const Workspace& ws);
// Cancel: every setting as it was; nothing is relabelled, saved or recalculated.
void RestoreSettings(Workspace& ws, const SettingsSnapshot& s);

// The settings file: DataFolder + "Frustik.ini".
std::string SettingsFilePath(const Workspace& ws);

inline bool ShowBends(const Workspace& ws) { return ws.Form.BendLinesCheckBox.checked; }
inline bool ShowSeam(const Workspace& ws) { return ws.Form.SeamLineCheckBox.checked; }
inline bool ShowSideCut(const Workspace& ws) { return ws.Form.SideCutsCheckBox.checked; }
inline bool LoadLastFile(const Workspace& ws) { return ws.Form.LoadLastFileCheckBox.checked; }
inline int PdfSizeIndex(const Workspace& ws)
{
    const int i = ws.Form.PDFCombo.index;
    return (i >= 0 && i < static_cast<int>(ws.Form.PDFCombo.items.size())) ? i : 0;
}
inline std::string PdfSizeName(const Workspace& ws) { return ws.Form.PDFCombo.items[PdfSizeIndex(ws)]; }
// The print aids of the 1:1 printout as the bits of the setting PDFPrintAids: 1 scale check,
// 2 alignment marks, 4 assembly map, 8 line styles.
inline constexpr int kPrintAidScaleCheck = 1;
inline constexpr int kPrintAidAlignmentMarks = 2;
inline constexpr int kPrintAidAssemblyMap = 4;
inline constexpr int kPrintAidLineStyles = 8;
inline constexpr int kAllPrintAids = 15;
inline int PdfPrintAids(const Workspace& ws)
{
    const auto& f = ws.Form;
    return (f.PrintAidScaleCheckBox.checked ? kPrintAidScaleCheck : 0) |
           (f.PrintAidMarksCheckBox.checked ? kPrintAidAlignmentMarks : 0) |
           (f.PrintAidMapCheckBox.checked ? kPrintAidAssemblyMap : 0) |
           (f.PrintAidLineStylesCheckBox.checked ? kPrintAidLineStyles : 0);
}
inline void SetPdfPrintAids(Workspace& ws, int aids)
{
    auto& f = ws.Form;
    f.PrintAidScaleCheckBox.checked = (aids & kPrintAidScaleCheck) != 0;
    f.PrintAidMarksCheckBox.checked = (aids & kPrintAidAlignmentMarks) != 0;
    f.PrintAidMapCheckBox.checked = (aids & kPrintAidAssemblyMap) != 0;
    f.PrintAidLineStylesCheckBox.checked = (aids & kPrintAidLineStyles) != 0;
}
// 0 Thin, 1 Medium, 2 Thick.
inline int PdfLineThickness(const Workspace& ws)
{
    if (ws.Form.LineThin.checked)
        return 0;
    if (ws.Form.LineMedium.checked)
        return 1;
    return 2;
}

} // namespace frustik
