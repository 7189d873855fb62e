// SPDX-License-Identifier: GPL-3.0-or-later
// A user who types random texts into random controls of both input tabs, with random
// settings, calculates and writes every output into memory. Nothing may crash, hang, or put a
// non-finite number into the model or an output.
#include <fuzzer/FuzzedDataProvider.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <sstream>

#include "FuzzSupport.h"
#include "app/Commands.h"
#include "util/Ui.h"
#include "cadio/CdlWriter.h"
#include "cadio/DxfWriter.h"
#include "cadio/IgesWriter.h"
#include "cadio/CadNumber.h"
#include "app/Driver.h"
#include "model/Input.h"
#include "model/Status.h"
#include "app/Settings.h"
#include "pdf/PatternPrint.h"
#include "pdf/PdfWriter.h"
#include "app/CadExport.h"

namespace {

using namespace frustik;

// Edit names looked up with FindEdit; one is picked for each typing step.
const char* const kEdits[] = {
    "ConeTopDiameter", "ConeBottomDiameter", "ConeHeight", "SideAngle", "SideLength",
    "ConeTopXShift", "ConeTopAngle", "BottomAngle", "TopEllipseWidth", "BottomEllipseWidth",
    "Overlap", "SheetWidth", "SheetHeight", "XClearenceEdit", "YClearenceEdit",
    "TopCutWidthEdit", "BottomCutWidthEdit", "TopArcLengthEdit", "BottomArcLengthEdit",
    "SquareWidth", "SquareLength", "SquareHeight", "SquareTopDiameter", "SquareTopXShift",
    "SquareTopYShift", "SquareTopAngle",
};

// Texts a user might type; the fuzzer joins them and adds its own bytes.
const char* const kWords[] = {
    "0", "1", "2", "5", "8", "10", "12.5", "-3", "45", "89.9", "90", "180", "360", "0.001",
    "1E9", "1E-9", "1E308", "1E999", "2^999", "SQRT(", ")", "(", "*", "/", "+", "-", "^",
    ",", ".", "E", "PI", "SIN(", "COS(", "TAN(", "ATN(", "LOG(", "EXP(", "ABS(", " ",
};

// Builds zero to four parts, each a word from kWords or up to 12 random bytes. Once the input runs
// out, FuzzedDataProvider returns range minimums, so parts is 0 and the text is empty.
std::string TypedText(FuzzedDataProvider& in)
{
    std::string text;
    const int parts = in.ConsumeIntegralInRange(0, 4);
    for (int i = 0; i < parts; ++i) {
        if (in.ConsumeBool())
            text += kWords[in.ConsumeIntegralInRange<size_t>(0, std::size(kWords) - 1)];
        else
            text += in.ConsumeRandomLengthString(12);
    }
    return text;
}

// Writes DXF, CDL and IGES into memory and scans each one for nan or inf as words.
void WriteCad(const TCadDraw& draw, const char* what)
{
    try {
        std::ostringstream dxf, cdl, iges;
        WriteDXF(dxf, draw);
        WriteCDL(cdl, draw);
        WriteIGES(iges, draw, "part.igs", 0);
        if (fuzz::HasNonFiniteToken(dxf.str()) || fuzz::HasNonFiniteToken(cdl.str()) ||
            fuzz::HasNonFiniteToken(iges.str()))
            fuzz::Finding(std::string("a non-finite number in a CAD file of the ") + what);
    } catch (const CadWriteError& e) {
        // Here a refusal counts as a finding: drawings made by calculation must hold only numbers
        // every writer accepts.
        fuzz::Finding(std::string("the ") + what + " holds a number a CAD file cannot: " + e.what());
    }
}

std::string PdfBytes(Workspace& ws)
{
    PageTileTable table;
    // A negative page count means no printout. PrintMode is cleared before that early return, so
    // it ends cleared either way.
    const int pages = PreparePatternPrint(ws, table);
    ws.State.PrintMode = 0;
    if (pages < 0)
        return {};
    // With every print aid: the marks and the map compute positions from the pattern too.
    TPrintPDF pdf;
    pdf.BeginDoc();
    bool first = true;
    // Only tiles marked as printed get a page, and NewPage runs only between them.
    for (const auto& tile : table.Tiles) {
        if (!tile.Printed)
            continue;
        if (!first)
            pdf.NewPage();
        first = false;
        DrawTilePage(ws, pdf, table, tile, ws.CadDraw1.Count(), kAllPrintAids);
    }
    pdf.FinishDoc();
    // The document is built in memory, since no file name is set.
    return pdf.Bytes();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Per-process scratch folder, made once, as in the definition fuzzer.
    static const std::string folder = "/tmp/frustik-fuzz-" + std::to_string(::getpid()) + "/";
    static const bool made = (std::system(("mkdir -p " + folder).c_str()), true);
    (void)made;

    FuzzedDataProvider in(data, size);
    ScriptedUi ui;
    Workspace ws(ui);
    ws.State.DataFolder = folder;
    AssignFieldTags(ws);
    ClearData(ws);
    FormState& f = ws.Form;
    // Settings are drawn from the input first, each within a fixed range.
    f.UnitsComboBox.index = in.ConsumeIntegralInRange(0, 2);
    f.PDFCombo.index = in.ConsumeIntegralInRange(0, 13);
    // A single thickness value checks exactly one of the three line buttons.
    const int thickness = in.ConsumeIntegralInRange(0, 2);
    f.LineThin.checked = thickness == 0;
    f.LineMedium.checked = thickness == 1;
    f.LineThick.checked = thickness == 2;
    f.BendLinesCheckBox.checked = in.ConsumeBool();
    f.SeamLineCheckBox.checked = in.ConsumeBool();
    f.SideCutsCheckBox.checked = in.ConsumeBool();
    f.NumSegments.value = in.ConsumeIntegralInRange(1, 12);
    f.SeamSpinBox.value = in.ConsumeIntegralInRange(0, 360);
    f.BendSpinBox.value = in.ConsumeIntegralInRange(0, 360);
    f.HalfPatternCheckBox.checked = in.ConsumeBool();
    f.TabControl2.index = in.ConsumeIntegralInRange(0, 1);
    // Bends per corner are entered as text, from 4 to 10.
    f.BendsEdit.text = std::to_string(in.ConsumeIntegralInRange(4, 10));

    const int steps = in.ConsumeIntegralInRange(1, 10);
    // One to ten typing steps, stopping early once the input is used up.
    for (int i = 0; i < steps && in.remaining_bytes() > 0; ++i) {
        Edit* e = f.FindEdit(kEdits[in.ConsumeIntegralInRange<size_t>(0, std::size(kEdits) - 1)]);
        e->text = TypedText(in);
        // OnFieldChange runs after each edit and the model is checked after every step, so a
        // finding points at the edit that caused it.
        OnFieldChange(ws, *e);
        fuzz::CheckModelFinite(ws);
    }

    ClearStatus(ws);
    ws.State.Updating = 0;
    Calculate(ws);
    fuzz::CheckModelFinite(ws);

    // Every drawing goes through all three CAD writers: the pattern, the sheet, and a wire model
    // built into a local drawing that is dropped at the end of the block.
    WriteCad(ws.CadDraw1, "flat pattern");
    WriteCad(ws.CadDraw2, "sheet");
    {
        TCadDraw wire;
        Build3DWireModel(ws, wire);
        WriteCad(wire, "wire model");
    }
    PdfBytes(ws);
    // The part is calculated again after the printout, before the dimension file is written.
    Calculate(ws);
    // The scripted UI answers the file dialog with dims.txt in the scratch folder.
    ui.fileNames = {folder + "dims.txt"};
    MenuDimensionFile(ws);
    fuzz::CheckModelFinite(ws);
    return 0;
}
