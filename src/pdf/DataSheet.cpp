// SPDX-License-Identifier: GPL-3.0-or-later
// The data sheet: texts in three columns on ruled rows, then the flat pattern and the sheet.
#include "pdf/DataSheet.h"

#include <algorithm>
#include <cmath>

#include "drawing/Canvas.h"
#include "model/Plate.h"
#include "model/Units.h"
#include "model/PartJob.h"
#include "pattern/PatternMarks.h"
#include "pdf/DataSheetTable.h"

namespace frustik {

namespace {

constexpr TAlphaColor kInk = 0xFF000000u;

// Page geometry from the printable width: a 10-point font on a page taken as 8 inches wide.
struct SheetPage {
    // The printer canvas that every text and rule of the sheet goes to; held by reference, so the
    // canvas must outlive the page object.
    PrinterCanvas& p;
    // Page width in the printer's device units; the font size and the column positions are both
    // derived from it.
    float W;
    float H;
    // Font height in device units: W / 8 is the units per inch of a page taken as 8 inches wide, /
    // 72 gives units per point, and × 10 gives a 10-point font. For example, W = 4800 gives 600
    // per inch, so fs ≈ 83.3 and lh = 125.
    float fs;
    float lh;

    explicit SheetPage(PrinterCanvas& printer)
        : p(printer), W(printer.PageWidth()), H(printer.PageHeight()), fs(W / 8 / 72 * 10),
          lh(1.5f * fs)
    {
    }

    // Rows that fit on a page, with one row's margin at the foot.
    int LastRow() const
    {
        // With H = 6600 and lh = 125 this gives floor(52.8) − 2 = 50 rows. A zero row height gives
        // 0, which the clamp raises to 2. A non-finite result also falls back to 2.
        const float rows = lh > 0 ? std::floor(H / lh) - 2 : 0;
        return std::isfinite(rows) ? static_cast<int>(std::clamp(rows, 2.0f, 100000.0f)) : 2;
    }

    // Column 1 starts at a twentieth of the page and each further column a third of the page to
    // the right: W = 4800 gives 240, 1840 and 3440.
    float Left(int column) const { return static_cast<float>(column - 1) * W / 3 + W / 20; }

    void Text(int column, int row, const std::string& text)
    {
        const float left = Left(column);
        const float top = static_cast<float>(row) * lh;
        // The box is sized as the text's length plus two, times the width of "M", so it is at
        // least as wide as any text in that font.
        const float width = static_cast<float>(text.size() + 2) * p.MeasureText("M").x;
        p.FillText({left, top, left + width, top + lh}, text);
    }

    // A ruled line under the given row, from the first column to four fifths of the page.
    void RuleUnder(int row)
    {
        // Lies at the foot of the row, which is the top of the next one.
        const float y = static_cast<float>(row + 1) * lh;
        p.DrawLine({Left(1), y}, {W - W / 5, y});
    }

    // Converts the device-unit height back to points for SetFont. This gives 10 points only when
    // the printer's dots per inch match the page width divided by 8.
    void Font() { p.SetFont("Arial", fs * 72 / p.DotsPerInch()); }
};

// Prints a drawing monochrome with the sheet's stroke width; the drawing's own print
// settings and printer come back afterwards, so the screen and other printouts are not
// changed by a data sheet. Returns where the picture ends on the page.
float PrintPicture(TCadDraw& draw, PrinterCanvas& p, float y, float scale)
{
    // The settings are restored after printing, in reverse order: the printer is detached first,
    // then monochrome and stroke width get their saved values.
    TSettings& s = draw.CadSettings;
    const bool mono = s.print_monochrome;
    const float width = s.print_stroke_width;
    s.print_monochrome = true;
    // A hundredth of an inch in device units, on the same 8-inch page assumption as the font.
    s.print_stroke_width = p.PageWidth() / 8 * 0.01f;
    draw.SetPrinter(&p);
    const float bottom = draw.PrintCad({0, y}, scale);
    draw.SetPrinter(nullptr);
    s.print_monochrome = mono;
    s.print_stroke_width = width;
    return bottom;
}

// The table below the picture that ends at y, going on over as many further pages as it
// needs; each further page repeats the heading so a loose page still says what it lists.
void PrintTable(SheetPage& page, const DataSheetTable& table, float y)
{
    if (table.rows.empty() || !(page.lh > 0))
        return;
    page.Font(); // the drawing's print sets its own font
    page.p.SetFill(kInk);
    // Leaves one blank row below the picture. A picture ending at y = 1300 with lh = 125 gives
    // ceil(10.4) + 1 = row 12. A non-finite y goes to the last row, which the test below then
    // moves to a new page.
    const float below = std::ceil(y / page.lh) + 1;
    int row = std::isfinite(below) ? static_cast<int>(std::clamp(below, 1.0f, 100000.0f))
                                   : page.LastRow();
    // With 50 rows a page, a start at row 49 or later cannot hold the heading plus one line.
    if (row + 1 >= page.LastRow()) { // not even the heading and one row fit below the picture
        page.p.BeginNextPage();
        row = 1;
    }
    page.Text(1, row++, table.heading);
    for (const std::string& line : table.rows) {
        // Rows up to and including LastRow are used; the next line starts a fresh page at row 1
        // under the repeated heading.
        if (row > page.LastRow()) {
            page.p.BeginNextPage();
            row = 1;
            page.Text(1, row++, table.heading + " (continued)");
        }
        page.Text(1, row++, line);
    }
}

} // namespace

std::string DataSheetTitle(const PartJob& ws)
{
    // The branch test comes first because a branch pipe is also on the pipe tab and would
    // otherwise be titled as an elbow.
    const bool branch = IsPipeTab(ws) && CurrentPipePart(ws) == PipePartKind::BranchPipe;
    const char* kind = branch           ? "Branch-"
                       : IsPipeTab(ws)  ? "Elbow-"
                       : IsSquareTab(ws) ? "Square-"
                                         : "Cone-";
    return kind + ws.State.CurrentConeFile;
}

void PrintDataSheet(PartJob& ws, PrinterCanvas& printer, const std::string& date,
                    float screenScale)
{
    FormState& f = ws.Form;
    const bool square = IsSquareTab(ws);
    const bool modified = !square && IsModified(ws);
    const std::string& file = ws.State.CurrentConeFile;

    // Made first: a square-to-round's table develops the pattern again.
    const DataSheetTable table = TrueLengthTableOf(ws);
    // Extents and zoom are taken after the table is made, so both drawings are measured as they
    // are about to print.
    for (TCadDraw* d : {&ws.CadDraw1, &ws.CadDraw2}) {
        d->SetExtents();
        d->ZoomAll();
    }

    SheetPage page(printer);
    printer.SetTitle(DataSheetTitle(ws));
    // The document must be begun before the font, fill and stroke are set and before any text is
    // placed.
    printer.BeginDoc();
    page.Font();
    printer.SetFill(kInk);
    printer.SetStroke(kInk, 1, TDash::Solid);

    page.Text(1, 1, "Date: " + date);
    page.RuleUnder(1);
    // Every value names its unit: a sheet read away from the screen must not be guessed at.
    const std::string unit = UnitLabel(ws);
    // An empty field stays empty, so no bare unit is printed next to a missing value.
    const auto Len = [&unit](const std::string& v) { return v.empty() ? v : v + " " + unit; };
    const auto Deg = [](const std::string& v) { return v.empty() ? v : v + " deg"; };
    if (IsPipeTab(ws) && CurrentPipePart(ws) == PipePartKind::BranchPipe) {
        page.Text(2, 1, "Branch Pipe Dimensions:");
        page.Text(1, 2, "Main Diameter: " + Len(f.MainDiameter.text));
        page.Text(2, 2, "Branch Diameter: " + Len(f.BranchDiameter.text));
        // Branch Angle, Branch Offset and Branch Seam print 90, 0 and 0 when their fields are
        // empty.
        page.Text(3, 2, "Branch Angle: " + Deg(f.BranchAngle.text.empty() ? std::string("90") : f.BranchAngle.text));
        page.Text(1, 3, "Branch Offset: " + Len(f.BranchOffset.text.empty() ? std::string("0") : f.BranchOffset.text));
        page.Text(2, 3, "Branch Length: " + Len(f.BranchLength.text));
        page.Text(3, 3, "Units: " + UnitName(ws));
        page.Text(1, 4, "(Branch Length from where the axes cross)");
        page.Text(1, 5, "File Name: " + file);
        page.Text(1, 6, "Crotch Length: " + Len(f.CrotchLength.text));
        page.Text(2, 6, "Heel Length: " + Len(f.HeelLength.text));
        page.Text(3, 6, "Branch Seam: " + Deg(f.BranchSeam.text.empty() ? std::string("0") : f.BranchSeam.text));
        page.Text(1, 7, "Hole Length: " + Len(f.HoleLength.text));
        page.Text(2, 7, "Hole Width: " + Len(f.HoleWidth.text));
        page.Text(3, 7, "Main Length: " + (f.MainLength.text.empty() ? std::string("-") : Len(f.MainLength.text)));
        page.Text(1, 8, "Width X: " + Len(f.WidthX.text));
        page.Text(2, 8, "Height Y: " + Len(f.HeightY.text));
        // A scale below 1 or not finite counts as 1, so the printed scale is at most one half; a
        // screen scale of 4 prints at 1/8.
        const float s = std::isfinite(screenScale) && screenScale >= 1 ? screenScale : 1.0f;
        PrintPicture(ws.CadDraw1, printer, 9 * page.lh, 1 / (2 * s));
        // The branch sheet stops after its picture: it has no plate lines, sheet nesting or table.
        printer.EndDoc();
        return;
    }
    if (IsPipeTab(ws)) {
        page.Text(2, 1, "Segmented Elbow Dimensions:");
        page.Text(1, 2, "Pipe Diameter: " + Len(f.ElbowDiameter.text));
        page.Text(2, 2, "Bend Radius: " + Len(f.ElbowRadius.text));
        page.Text(3, 2, "Bend Angle: " + Deg(f.ElbowAngle.text));
        page.Text(1, 3, "Pieces: " + f.ElbowPieces.text);
        page.Text(2, 3, "Tangent: " + Len(f.ElbowTangent.text));
        page.Text(3, 3, "Units: " + UnitName(ws));
        page.Text(1, 5, "File Name: " + file);
        page.Text(1, 6, "Gore Angle: " + Deg(f.GoreAngle.text));
        page.Text(2, 6, "Throat Length: " + Len(f.ThroatLength.text));
        page.Text(3, 6, "Heel Length: " + Len(f.HeelLength.text));
        page.Text(1, 7, "Seam: " + (f.ElbowSeam.text.empty() ? std::string("Throat") : f.ElbowSeam.text));
        page.Text(2, 7, "End Throat Length: " + Len(f.EndThroatLength.text));
        page.Text(3, 7, "End Heel Length: " + Len(f.EndHeelLength.text));
        page.Text(1, 8, "Width X: " + f.WidthX.text);
        page.Text(2, 8, "Strip Length: " + f.HeightY.text);
        const float s = std::isfinite(screenScale) && screenScale >= 1 ? screenScale : 1.0f;
        // The elbow sheet likewise ends after the flat pattern, with no sheet nesting or table.
        PrintPicture(ws.CadDraw1, printer, 9 * page.lh, 1 / (2 * s));
        printer.EndDoc();
        return;
    }
    if (square) {
        page.Text(2, 1, "Square to Round Dimensions:");
        page.Text(1, 2, "Square Width: " + Len(f.SquareWidth.text));
        page.Text(2, 2, "Top Diameter: " + Len(f.SquareTopDiameter.text));
        page.Text(3, 2, "Height: " + Len(f.SquareHeight.text));
        page.Text(1, 3, "Square Length: " + Len(f.SquareLength.text));
        page.Text(3, 3, "Units: " + UnitName(ws));

        page.Text(1, 5, "File Name: " + file);
        page.Text(1, 6, "Top X Shift: " + Len(f.SquareTopXShift.text));
        page.Text(1, 7, "Top Y Shift: " + Len(f.SquareTopYShift.text));
        page.Text(2, 7, "Top Angle: " + Deg(f.SquareTopAngle.text));
        page.Text(1, 8, "Number of Corner Bends: " + f.BendsEdit.text);
    } else {
        page.Text(2, 1, "Cone Dimensions:");
        page.Text(1, 2, "Bottom Diameter: " + Len(f.ConeBottomDiameter.text));
        page.Text(2, 2, "Top Diameter: " + Len(f.ConeTopDiameter.text));
        page.Text(3, 2, "Cone Height: " + Len(f.ConeHeight.text));
        page.Text(1, 3, "Side Angle: " + Deg(f.SideAngle.text));
        page.Text(2, 3, "Side Length: " + Len(f.SideLength.text));
        if (modified) {
            page.Text(3, 3, "Units: " + UnitName(ws));
            page.RuleUnder(3);
        } else if (ws.Cone.SegmentCount < 2) {
            page.Text(3, 3, "Full Cone");
        } else {
            page.Text(3, 3, "1/" + std::to_string(ws.Cone.SegmentCount) + " Cone");
        }

        if (modified) {
            page.Text(1, 5, "File Name: " + file);
            page.Text(1, 6, "Top Shift: " + Len(f.ConeTopXShift.text));
            page.Text(1, 7, "Top Ellipse Short Axis: " + Len(f.TopEllipseWidth.text));
            page.Text(2, 7, "Top Angle: " + Deg(f.ConeTopAngle.text));
            page.Text(3, 7, "Bottom Angle: " + Deg(f.BottomAngle.text));
            page.Text(1, 8, "Bottom Ellipse Short Axis: " + Len(f.BottomEllipseWidth.text));
            page.Text(2, 8, "Seam Angle: " + Deg(FormatNumber(ws, ws.Cone.SeamAngle)));
        } else {
            page.Text(2, 5, "Flat Pattern:");
            page.Text(1, 6, "File Name: " + file);
            page.Text(1, 7, "Angle A: " + Deg(f.AngleA.text));
            page.Text(2, 7, "Large Radius: " + Len(f.LargeRadius.text));
            page.Text(3, 7, "Small Radius: " + Len(f.SmallRadius.text));
            page.Text(1, 8, "Inner Cord: " + Len(f.InnerCord.text));
            page.Text(2, 8, "Width X: " + Len(f.WidthX.text));
            page.Text(3, 8, "Height Y: " + Len(f.HeightY.text));
        }
    }

    // The picture starts below row 8 unless side cuts add one or two rows; y then becomes 10 × lh
    // or 11 × lh.
    float y = 9 * page.lh;
    if (f.SideCutsCheckBox.checked && SideCutCheck(ws)) {
        page.Text(1, 9, "Top Cut Width: " + Len(f.TopCutWidthEdit.text));
        page.Text(2, 9, "Bottom Cut Width: " + Len(f.BottomCutWidthEdit.text));
        y = 10 * page.lh;
        if (!f.TopArcLengthEdit.text.empty() && !f.BottomArcLengthEdit.text.empty()) {
            page.Text(1, 10, "Top Arc Length: " + Len(f.TopArcLengthEdit.text));
            page.Text(2, 10, "Bottom Arc Length: " + Len(f.BottomArcLengthEdit.text));
            y = 11 * page.lh;
        }
    }
    // Overlap and clearance use column 3 of rows 9 and 10 and do not move y.
    if (!f.Overlap.text.empty())
        page.Text(3, 9, "Edge Overlap: " + Len(f.Overlap.text));
    if (!f.XClearenceEdit.text.empty() || !f.YClearenceEdit.text.empty())
        page.Text(3, 10, "X,Y Clearence: " + Len(f.XClearenceEdit.text) + ", " + Len(f.YClearenceEdit.text));

    // Plate: without a thickness only the blank line, in the row the sheet leaves free, so
    // nothing else moves; with one, the thickness there and what was developed below.
    if (const std::string t = ThicknessSummary(ws); !t.empty()) {
        page.Text(1, 4, t);
        for (const std::string& line : {MeanSizesSummary(ws), MeanRuleText(ws), BlankSummary(ws)}) {
            if (line.empty())
                continue;
            // Each plate line takes the row that y has reached and pushes the picture down one
            // row. With y = 9 × lh the first line lands in row 9.
            page.Text(1, static_cast<int>(std::lround(y / page.lh)), line);
            y += page.lh;
        }
    } else if (const std::string b = BlankSummary(ws); !b.empty()) {
        page.Text(1, 4, b);
    }

    const float s = std::isfinite(screenScale) && screenScale >= 1 ? screenScale : 1.0f;
    const float scale = 1 / (2 * s);
    float end = PrintPicture(ws.CadDraw1, printer, y, scale);

    // Drawn for any part with a positive sheet size except a modified cone. The two counts come
    // from the last nesting and are not recomputed here.
    if (ws.Cone.SheetWidth > 0 && ws.Cone.SheetHeight > 0 && !modified) {
        // The row is fixed relative to where the flat picture started, not where it ended.
        // Starting at y = 9 × lh puts the label in row 23 and the sheet picture from row 24.
        const int row = static_cast<int>(std::trunc(y / page.lh)) + 14;
        page.Font(); // the drawing's print sets its own font
        printer.SetFill(kInk);
        page.Text(1, row,
                  "Sheet:" + f.SheetWidth.text + " X " + f.SheetHeight.text + " " + UnitLabel(ws) + " = " +
                      std::to_string(ws.Solution.NestCount1) + " pcs.   " + f.SheetHeight.text +
                      " X " + f.SheetWidth.text + " " + UnitLabel(ws) + " = " +
                      std::to_string(ws.Solution.NestCount2) + " pcs.");
        // end now holds the foot of the sheet picture, so the table follows it rather than the
        // flat pattern.
        end = PrintPicture(ws.CadDraw2, printer, static_cast<float>(row + 1) * page.lh, scale);
    }
    // An empty table prints nothing, and the document is closed either way.
    PrintTable(page, table, end);
    printer.EndDoc();
}

} // namespace frustik
