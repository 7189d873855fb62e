// SPDX-License-Identifier: GPL-3.0-or-later
// The result bands above the flat-pattern and sheet views.
#include "model/ResultPanels.h"

#include <algorithm>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "model/Input.h"
#include "model/Plate.h"
#include "model/SettingsData.h"
#include "model/Units.h"
#include "model/PartJob.h"

namespace frustik {

namespace {

std::string Length(const PartJob& ws, float inches)
{
    return FormatNumber(ws, FromInches(ws, inches));
}

// The fixed-point texts of the bands follow the locale's decimal separator like every
// other number the program shows.
std::string WithSeparator(const PartJob& ws, std::string s)
{
    // fmt's fixed-point output always uses '.', so it is replaced here to match FormatNumber's
    // numbers.
    std::replace(s.begin(), s.end(), '.', ws.State.DecimalSeparator);
    return s;
}

void ShowValue(Label& value, Label& caption, bool visible)
{
    value.visible = visible;
    caption.visible = visible;
}

void ShowSegments(FormState& f, bool visible)
{
    f.NumSegments.visible = visible;
    f.NumSegmentsCaption.visible = visible;
}

void RegularConePanel(PartJob& ws)
{
    FormState& f = ws.Form;
    const ConeSolution& s = ws.Solution;
    f.DimensionsTitle.text = "Regular Cone Dimensions";
    for (auto [value, caption] :
         {std::pair{&f.LargeRadius, &f.LargeRadiusCaption}, {&f.SmallRadius, &f.SmallRadiusCaption},
          {&f.AngleA, &f.AngleACaption}, {&f.InnerCord, &f.InnerCordCaption},
          {&f.OuterCord, &f.OuterCordCaption}})
        ShowValue(*value, *caption, true);
    ShowSegments(f, true);
    f.Overlap.visible = true;
    f.OverlapCaption.visible = true;
    f.LargeRadius.text = Length(ws, s.LargeRadius);
    f.SmallRadius.text = Length(ws, s.SmallRadius);
    f.AngleA.text = FormatNumber(ws, s.AngleA);
    // With overlap tabs, the width, height and both chords all come from their with-overlap
    // values.
    const bool overlap = ws.Cone.HalfOverlap > 0;
    f.WidthX.text = Length(ws, overlap ? s.WidthXWithOverlap : s.WidthX);
    f.HeightY.text = Length(ws, overlap ? s.HeightYWithOverlap : s.HeightY);
    f.InnerCord.text = Length(ws, overlap ? s.InnerChordWithOverlap : s.InnerChord);
    f.OuterCord.text = Length(ws, overlap ? s.OuterChordWithOverlap : s.OuterChord);
}

void ModifiedConePanel(PartJob& ws)
{
    FormState& f = ws.Form;
    const ConeSolution& s = ws.Solution;
    f.DimensionsTitle.text = "Modified Cone Dimensions";
    ShowValue(f.LargeRadius, f.LargeRadiusCaption, false);
    ShowValue(f.SmallRadius, f.SmallRadiusCaption, false);
    ShowValue(f.InnerCord, f.InnerCordCaption, false);
    ShowValue(f.OuterCord, f.OuterCordCaption, false);
    ShowValue(f.AngleA, f.AngleACaption, true);
    ShowSegments(f, false);
    // Both radii texts are still filled, although their labels are hidden above.
    f.LargeRadius.text = Length(ws, s.LargeRadius);
    f.SmallRadius.text = Length(ws, s.SmallRadius);
    f.AngleA.text = FormatNumber(ws, s.AngleA);
    f.WidthX.text = Length(ws, s.WidthX);
    f.HeightY.text = Length(ws, s.HeightY);
}

// The cylinder and square-to-round panels show only the flat width and height.
void WidthHeightPanel(PartJob& ws, const char* title)
{
    FormState& f = ws.Form;
    f.DimensionsTitle.text = title;
    for (auto [value, caption] :
         {std::pair{&f.LargeRadius, &f.LargeRadiusCaption}, {&f.SmallRadius, &f.SmallRadiusCaption},
          {&f.AngleA, &f.AngleACaption}, {&f.InnerCord, &f.InnerCordCaption},
          {&f.OuterCord, &f.OuterCordCaption}})
        ShowValue(*value, *caption, false);
    ShowSegments(f, false);
    // The segment count is set to 1 while its label is hidden.
    f.NumSegments.value = 1;
}

void CylinderPanel(PartJob& ws)
{
    WidthHeightPanel(ws, "Cylinder Dimensions");
    const ConeSolution& s = ws.Solution;
    ws.Form.HeightY.text = Length(ws, s.HeightY);
    // Overlap tabs widen a cylinder only, so the height is always the plain one.
    ws.Form.WidthX.text = Length(ws, ws.Cone.HalfOverlap > 0 ? s.WidthXWithOverlap : s.WidthX);
}

void SquareToRoundPanel(PartJob& ws)
{
    WidthHeightPanel(ws, "Square to Round Dimensions");
    // A square-to-round has no overlap band, so the band is hidden after the shared setup.
    ws.Form.Overlap.visible = false;
    ws.Form.OverlapCaption.visible = false;
    ws.Form.HeightY.text = Length(ws, ws.Solution.HeightY);
    ws.Form.WidthX.text = Length(ws, ws.Solution.WidthX);
}

// Width and height of the cut piece, tabs included. A regular cone keeps the sector without
// its tabs in WidthX and HeightY apart from the height's lower corner, so the two sizes would
// otherwise mix; a cylinder's tabs add to its width only. The other developers measure the
// drawn pattern, tabs included.
std::pair<float, float> CutBox(const PartJob& ws)
{
    const ConeSolution& s = ws.Solution;
    // Only a regular cone or a plain cylinder with a half overlap above 0 uses the with-overlap
    // sizes. A regular cone takes both, a cylinder only its width. Modified and square parts take
    // WidthX and HeightY as drawn.
    if (ws.Cone.HalfOverlap > 0 && !IsSquareTab(ws)) {
        if (s.IsCylinder && !IsModified(ws))
            return {s.WidthXWithOverlap, s.HeightY};
        if (!s.IsCylinder && !IsModified(ws))
            return {s.WidthXWithOverlap, s.HeightYWithOverlap};
    }
    return {s.WidthX, s.HeightY};
}

} // namespace

void ClearResultLabels(PartJob& ws)
{
    FormState& f = ws.Form;
    for (Label* l : {&f.AngleA, &f.LargeRadius, &f.SmallRadius, &f.WidthX, &f.HeightY,
                     &f.InnerCord, &f.OuterCord, &f.BoundingBoxLabel, &f.BendAngleLabel,
                     &f.SheetLabel})
        l->text.clear();
    // Also empties the plate labels and resets their results.
    ClearPlateResults(ws);
}

void HideResultPanels(PartJob& ws)
{
    FormState& f = ws.Form;
    f.RegularDataDisplay.visible = false;
    f.SeamCaption.visible = false;
    f.SeamSpinBox.visible = false;
    // The box of what is cut, overlap tabs included, in both directions; two decimals each,
    // as the band has always shown them.
    const auto [width, height] = CutBox(ws);
    // This is filled even while the panels are being hidden. 12.5 by 3 inches in inches reads
    // "12.50 X 3.00", with the user's separator.
    f.BoundingBoxLabel.text = WithSeparator(
        ws, fmt::format("{:2.2f} X {:2.2f}", FromInches(ws, width), FromInches(ws, height)));
    f.SeamDisplay.visible = false;
    f.SideCutDisplay.visible = false;
    f.BendDisplay.visible = false;
    f.ElbowDataDisplay.visible = false;
    f.BranchDataDisplay.visible = false;
}

void ShowResultPanels(PartJob& ws)
{
    FormState& f = ws.Form;
    // Hides everything first, so bands left from another kind of part do not stay on. The square
    // tab returns before the side-cut, seam and bend bands.
    HideResultPanels(ws);
    f.RegularDataDisplay.visible = true;
    ShowPlateResults(ws);
    if (IsSquareTab(ws)) {
        SquareToRoundPanel(ws);
        return;
    }
    f.SideCutDisplay.visible = ShowSideCut(ws);
    if (ws.Solution.IsCylinder) {
        CylinderPanel(ws);
    } else if (IsModified(ws)) {
        ModifiedConePanel(ws);
    } else {
        RegularConePanel(ws);
        // The sheet band is shown only for a regular cone.
        f.SheetDataDisplay.visible = true;
    }
    if (ShowSeam(ws) && !ws.Solution.IsCylinder)
        ShowSeamBand(ws, true);
    f.BendDisplay.visible = ShowBends(ws);
}

void ShowSeamBand(PartJob& ws, bool visible)
{
    // The seam caption and spin box are always shown here. Only the seam display follows visible.
    ws.Form.SeamCaption.visible = true;
    ws.Form.SeamSpinBox.visible = true;
    ws.Form.SeamDisplay.visible = visible;
}

void ShowBendAngle(PartJob& ws)
{
    Label& label = ws.Form.BendAngleLabel;
    const int bends = BendCount(ws);
    if (bends == 0) {
        label.text = "---";
        return;
    }
    double angle = 0;
    if (IsSquareTab(ws)) {
        // A square part divides a full turn by its bend lines: 4 per corner gives 360 / 16 = 22.5.
        angle = 360.0 / (4 * ReadBendsPerCorner(ws));
    } else {
        // A modified cone that is not a cylinder returns and leaves the label's earlier text in
        // place.
        if (IsModified(ws) && !ws.Solution.IsCylinder)
            return;
        // For example, 7 bends give 360 / 8 = 45. The {:8.1f} format pads this to 8 characters: "
        // 45.0".
        angle = 360.0 / (bends + 1);
    }
    label.text = WithSeparator(ws, fmt::format("{:8.1f}", angle));
}

} // namespace frustik
