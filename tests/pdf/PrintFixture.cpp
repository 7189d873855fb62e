// SPDX-License-Identifier: GPL-3.0-or-later
// Parts of every kind calculated and printed through the program's own path.
#include "pdf/PrintFixture.h"

#include "app/Settings.h"
#include "app/Driver.h"
#include "pdf/PdfTestSupport.h"

namespace frustik::test {

const Part kParts[7] = {
    {"regular cone 5/10/8", {{"ConeTopDiameter", "5"}, {"ConeBottomDiameter", "10"}, {"ConeHeight", "8"}}},
    // Long and narrow: the two arcs are joined by straight sides that cross whole pages.
    {"narrow cone 2/10/40", {{"ConeTopDiameter", "2"}, {"ConeBottomDiameter", "10"}, {"ConeHeight", "40"}}},
    {"cylinder 10 x 30", {{"ConeTopDiameter", "10"}, {"ConeBottomDiameter", "10"}, {"ConeHeight", "30"}}},
    {"cylinder with bend lines", {{"ConeTopDiameter", "8"}, {"ConeBottomDiameter", "8"}, {"ConeHeight", "20"}},
     false, true},
    {"modified cone", {{"ConeTopDiameter", "6"}, {"ConeBottomDiameter", "14"}, {"ConeHeight", "10"},
                       {"ConeTopXShift", "2"}}},
    {"modified cylinder", {{"ConeTopDiameter", "8"}, {"ConeBottomDiameter", "8"}, {"ConeHeight", "12"},
                           {"ConeTopAngle", "20"}}},
    {"square to round", {{"SquareWidth", "16"}, {"SquareLength", "12"}, {"SquareHeight", "10"},
                         {"SquareTopDiameter", "8"}}, true},
};

// Calculates the part, prepares the printout and writes it with the settings' aids.
void Print(Printed& p, const Part& part, int pageSize, int aids, int units)
{
    p.ws.Clock = FixedPdfTime;
    p.ws.Form.PDFCombo.index = pageSize;
    p.ws.Form.UnitsComboBox.index = units;
    SetPdfPrintAids(p.ws, aids);
    p.ws.Form.TabControl2.index = part.square ? 1 : 0;
    p.ws.Form.BendLinesCheckBox.checked = part.bends;
    p.ws.Form.BendSpinBox.value = part.bends ? 12 : 0;
    for (const auto& [name, text] : part.edits)
        p.ws.Form.FindEdit(name)->text = text;
    Calculate(p.ws);
    p.pages = PreparePatternPrint(p.ws, p.table);
    p.ws.State.PrintMode = 0;
    if (p.pages < 0)
        return;
    TempDir dir;
    const std::string path = (dir / "part.pdf").string();
    if (!WritePatternPdf(p.ws, p.table, path, 1))
        return;
    p.bytes = ReadFileBytes(path);
}

} // namespace frustik::test
