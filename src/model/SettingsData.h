// SPDX-License-Identifier: GPL-3.0-or-later
// The settings as the calculation and the printouts read them from the settings dialog's controls.
#pragma once

#include <string>

#include "model/PartJob.h"

namespace frustik {

inline bool ShowBends(const PartJob& ws) { return ws.Form.BendLinesCheckBox.checked; }
inline bool ShowSeam(const PartJob& ws) { return ws.Form.SeamLineCheckBox.checked; }
inline bool ShowSideCut(const PartJob& ws) { return ws.Form.SideCutsCheckBox.checked; }
inline bool LoadLastFile(const PartJob& ws) { return ws.Form.LoadLastFileCheckBox.checked; }
inline int PdfSizeIndex(const PartJob& ws)
{
    const int i = ws.Form.PDFCombo.index;
    return (i >= 0 && i < static_cast<int>(ws.Form.PDFCombo.items.size())) ? i : 0;
}
inline std::string PdfSizeName(const PartJob& ws) { return ws.Form.PDFCombo.items[PdfSizeIndex(ws)]; }
// The print aids of the 1:1 printout as the bits of the setting PDFPrintAids: 1 scale check,
// 2 alignment marks, 4 assembly map, 8 line styles.
inline constexpr int kPrintAidScaleCheck = 1;
inline constexpr int kPrintAidAlignmentMarks = 2;
inline constexpr int kPrintAidAssemblyMap = 4;
inline constexpr int kPrintAidLineStyles = 8;
inline constexpr int kAllPrintAids = 15;
inline int PdfPrintAids(const PartJob& ws)
{
    const auto& f = ws.Form;
    return (f.PrintAidScaleCheckBox.checked ? kPrintAidScaleCheck : 0) |
           (f.PrintAidMarksCheckBox.checked ? kPrintAidAlignmentMarks : 0) |
           (f.PrintAidMapCheckBox.checked ? kPrintAidAssemblyMap : 0) |
           (f.PrintAidLineStylesCheckBox.checked ? kPrintAidLineStyles : 0);
}
inline void SetPdfPrintAids(PartJob& ws, int aids)
{
    auto& f = ws.Form;
    f.PrintAidScaleCheckBox.checked = (aids & kPrintAidScaleCheck) != 0;
    f.PrintAidMarksCheckBox.checked = (aids & kPrintAidAlignmentMarks) != 0;
    f.PrintAidMapCheckBox.checked = (aids & kPrintAidAssemblyMap) != 0;
    f.PrintAidLineStylesCheckBox.checked = (aids & kPrintAidLineStyles) != 0;
}
// 0 Thin, 1 Medium, 2 Thick.
inline int PdfLineThickness(const PartJob& ws)
{
    if (ws.Form.LineThin.checked)
        return 0;
    if (ws.Form.LineMedium.checked)
        return 1;
    return 2;
}

} // namespace frustik
