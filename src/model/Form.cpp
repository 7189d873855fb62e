// SPDX-License-Identifier: GPL-3.0-or-later
// The form's name table and its start-up state.
#include "model/Form.h"

#include <utility>

namespace frustik {

// An empty text counts as blank too, since find_first_not_of then returns npos. The result is true
// for any text with a non-space character unless ShowsSolvedValue reports a solved value.
bool Edit::HoldsTypedText() const
{
    const bool blank = text.find_first_not_of(' ') == std::string::npos;
    return !blank && !ShowsSolvedValue();
}

// The order of each item list fixes the index of each entry, so index 1 of the thickness reference
// list is "Mean". The branch and elbow panels start hidden, while the medium line weight and all
// four print aids start checked.
FormState::FormState()
{
    UnitsComboBox.items = {"Inches", "Centimeters", "Millimeters"};
    PDFCombo.items = {"Letter", "A0", "A1", "A2", "A3", "A4", "A5",
                      "B1", "B2", "B3", "B4", "B5", "Legal", "11x17", "Fit pattern"};
    LineMedium.checked = true;
    ConeThicknessRef.items = {"Inside", "Mean", "Outside"};
    ConeThicknessRef.index = 1;
    // This copies the whole control, items and index, so it must follow the two lines above; moved
    // earlier, the square and pipe lists would start empty.
    SquareThicknessRef = ConeThicknessRef;
    PipeThicknessRef = ConeThicknessRef;
    Material.items = {"(none)", "Mild steel", "Stainless", "Aluminium", "Copper", "Brass",
                      "Typed density"};
    // The chained assignments check two boxes per line, and all four print aids start checked.
    PrintAidScaleCheckBox.checked = PrintAidMarksCheckBox.checked = true;
    PrintAidMapCheckBox.checked = PrintAidLineStylesCheckBox.checked = true;
    PipePart.items = {"Segmented Elbow", "Branch Pipe"};
    BranchFit.items = {"Set-on", "Set-in"};
    BranchDataDisplay.visible = false;
    BranchInput.visible = false;
    BranchHint.visible = false;
    ElbowDataDisplay.visible = false;
}

// Builds a fresh table on each call, pairing a name with a pointer to a member of this object. The
// pointers are valid only while this FormState lives. Find, FindEdit and NameOf each rebuild the
// table and search it from the front, so for a repeated name the first entry wins.
std::vector<FormState::NamedControl> FormState::Controls()
{
    return {
        {"TabControl1", &TabControl1},
        {"TabControl2", &TabControl2},
        {"ConeTopDiameter", &ConeTopDiameter},
        {"ConeBottomDiameter", &ConeBottomDiameter},
        {"ConeHeight", &ConeHeight},
        {"SideAngle", &SideAngle},
        {"SideLength", &SideLength},
        {"ConeTopXShift", &ConeTopXShift},
        {"ConeTopAngle", &ConeTopAngle},
        {"BottomAngle", &BottomAngle},
        {"TopEllipseWidth", &TopEllipseWidth},
        {"BottomEllipseWidth", &BottomEllipseWidth},
        {"SeamSpinBox", &SeamSpinBox},
        {"BendSpinBox", &BendSpinBox},
        {"ConeHint", &ConeHint},
        {"SquareWidth", &SquareWidth},
        {"SquareLength", &SquareLength},
        {"SquareHeight", &SquareHeight},
        {"SquareTopDiameter", &SquareTopDiameter},
        {"SquareTopXShift", &SquareTopXShift},
        {"SquareTopYShift", &SquareTopYShift},
        {"SquareTopAngle", &SquareTopAngle},
        {"BendsEdit", &BendsEdit},
        {"HalfPatternCheckBox", &HalfPatternCheckBox},
        {"SquareHint", &SquareHint},
        {"PipePart", &PipePart},
        {"ElbowDiameter", &ElbowDiameter},
        {"ElbowRadius", &ElbowRadius},
        {"ElbowAngle", &ElbowAngle},
        {"ElbowPieces", &ElbowPieces},
        {"ElbowTangent", &ElbowTangent},
        {"ElbowSeam", &ElbowSeam},
        {"ElbowHint", &ElbowHint},
        {"PipeThickness", &PipeThickness},
        {"PipeThicknessRef", &PipeThicknessRef},
        {"BranchFit", &BranchFit},
        {"ElbowDataDisplay", &ElbowDataDisplay},
        {"GoreAngle", &GoreAngle},
        {"ThroatLength", &ThroatLength},
        {"HeelLength", &HeelLength},
        {"EndThroatLength", &EndThroatLength},
        {"EndHeelLength", &EndHeelLength},
        {"OrdinateTable", &OrdinateTable},
        {"MainDiameter", &MainDiameter},
        {"BranchDiameter", &BranchDiameter},
        {"BranchAngle", &BranchAngle},
        {"BranchOffset", &BranchOffset},
        {"BranchLength", &BranchLength},
        {"MainLength", &MainLength},
        {"BranchSeam", &BranchSeam},
        {"BranchHint", &BranchHint},
        {"BranchLengthCaption", &BranchLengthCaption},
        {"BranchDataDisplay", &BranchDataDisplay},
        {"ElbowInput", &ElbowInput},
        {"BranchInput", &BranchInput},
        {"CrotchLength", &CrotchLength},
        {"HoleLength", &HoleLength},
        {"HoleWidth", &HoleWidth},
        {"RegularDataDisplay", &RegularDataDisplay},
        {"BendDisplay", &BendDisplay},
        {"SeamDisplay", &SeamDisplay},
        {"DimensionsTitle", &DimensionsTitle},
        {"LargeRadius", &LargeRadius},
        {"SmallRadius", &SmallRadius},
        {"AngleA", &AngleA},
        {"WidthX", &WidthX},
        {"HeightY", &HeightY},
        {"InnerCord", &InnerCord},
        {"OuterCord", &OuterCord},
        {"LargeRadiusCaption", &LargeRadiusCaption},
        {"SmallRadiusCaption", &SmallRadiusCaption},
        {"AngleACaption", &AngleACaption},
        {"WidthXCaption", &WidthXCaption},
        {"HeightYCaption", &HeightYCaption},
        {"InnerCordCaption", &InnerCordCaption},
        {"OuterCordCaption", &OuterCordCaption},
        {"NumSegments", &NumSegments},
        {"NumSegmentsCaption", &NumSegmentsCaption},
        {"Overlap", &Overlap},
        {"OverlapCaption", &OverlapCaption},
        {"BendAngleLabel", &BendAngleLabel},
        {"SeamCaption", &SeamCaption},
        {"BoundingBoxLabel", &BoundingBoxLabel},
        {"SheetDataDisplay", &SheetDataDisplay},
        {"SideCutDisplay", &SideCutDisplay},
        {"SheetWidth", &SheetWidth},
        {"SheetHeight", &SheetHeight},
        {"XClearenceEdit", &XClearenceEdit},
        {"YClearenceEdit", &YClearenceEdit},
        {"TopCutWidthEdit", &TopCutWidthEdit},
        {"BottomCutWidthEdit", &BottomCutWidthEdit},
        {"TopArcLengthEdit", &TopArcLengthEdit},
        {"BottomArcLengthEdit", &BottomArcLengthEdit},
        {"SheetLabel", &SheetLabel},
        {"StatusLabel", &StatusLabel},
        {"UnitLabel", &UnitLabel},
        {"UnitsComboBox", &UnitsComboBox},
        {"PDFCombo", &PDFCombo},
        {"LineThin", &LineThin},
        {"LineMedium", &LineMedium},
        {"LineThick", &LineThick},
        {"LoadLastFileCheckBox", &LoadLastFileCheckBox},
        {"BendLinesCheckBox", &BendLinesCheckBox},
        {"SeamLineCheckBox", &SeamLineCheckBox},
        {"SideCutsCheckBox", &SideCutsCheckBox},
        {"ConeThickness", &ConeThickness},
        {"ConeThicknessRef", &ConeThicknessRef},
        {"SquareThickness", &SquareThickness},
        {"SquareThicknessRef", &SquareThicknessRef},
        {"Material", &Material},
        {"Density", &Density},
        {"MeanTopDiameter", &MeanTopDiameter},
        {"MeanBottomDiameter", &MeanBottomDiameter},
        {"MeanWidth", &MeanWidth},
        {"MeanLength", &MeanLength},
        {"MeanTopDiameterCaption", &MeanTopDiameterCaption},
        {"MeanBottomDiameterCaption", &MeanBottomDiameterCaption},
        {"MeanWidthCaption", &MeanWidthCaption},
        {"MeanLengthCaption", &MeanLengthCaption},
        {"BlankArea", &BlankArea},
        {"BlankWeight", &BlankWeight},
        {"SheetUse", &SheetUse},
        {"BlankAreaCaption", &BlankAreaCaption},
        {"BlankWeightCaption", &BlankWeightCaption},
        {"SheetUseCaption", &SheetUseCaption},
        {"ChordError", &ChordError},
        {"ChordErrorCaption", &ChordErrorCaption},
        {"ChordTolerance", &ChordTolerance},
        {"PrintAidScaleCheckBox", &PrintAidScaleCheckBox},
        {"PrintAidMarksCheckBox", &PrintAidMarksCheckBox},
        {"PrintAidMapCheckBox", &PrintAidMapCheckBox},
        {"PrintAidLineStylesCheckBox", &PrintAidLineStylesCheckBox},
    };
}

// A linear search by name. It returns a pointer into the given table, so the table must outlive
// the result; an unknown name gives nullptr.
FormState::ControlPtr* FormState::Find(std::string_view name, std::vector<NamedControl>& table)
{
    for (auto& c : table)
        if (c.name == name)
            return &c.control;
    return nullptr;
}

// Returns the Edit pointer itself rather than its slot in the local table, so the result outlives
// the table. It is null both for an unknown name and for a name whose control is not an Edit.
Edit* FormState::FindEdit(std::string_view name)
{
    auto table = Controls();
    auto* c = Find(name, table);
    if (!c)
        return nullptr;
    auto** e = std::get_if<Edit*>(c);
    return e ? *e : nullptr;
}

// Matches by address, so only an Edit that is a member of this very FormState is found; any other
// Edit gives an empty name.
std::string_view FormState::NameOf(const Edit& edit)
{
    for (auto& c : Controls()) {
        auto** e = std::get_if<Edit*>(&c.control);
        if (e && *e == &edit)
            return c.name;
    }
    return {};
}

// Maps a control name to the caption shown beside it. Several names share a caption, for instance
// ConeHeight and SquareHeight both show "Height", so a caption alone does not say which tab is
// meant.
std::string_view FieldCaption(std::string_view name)
{
    // The captions the input tabs and bands show beside each field.
    static constexpr std::pair<std::string_view, std::string_view> kCaptions[] = {
        {"ConeTopDiameter", "Top Diameter"},
        {"ConeBottomDiameter", "Bottom Diameter"},
        {"ConeHeight", "Height"},
        {"SideAngle", "Side Angle"},
        {"SideLength", "Side Length"},
        {"ConeTopXShift", "Top Shift"},
        {"ConeTopAngle", "Top Angle"},
        {"BottomAngle", "Bottom Angle"},
        {"TopEllipseWidth", "Top Ellipse Short Axis"},
        {"BottomEllipseWidth", "Bot Ellipse Short Axis"},
        {"SquareWidth", "Bottom Width"},
        {"SquareLength", "Bottom Length"},
        {"SquareHeight", "Height"},
        {"SquareTopDiameter", "Top Diameter"},
        {"SquareTopXShift", "Top X Shift"},
        {"SquareTopYShift", "Top Y Shift"},
        {"SquareTopAngle", "Top Angle"},
        {"Overlap", "Overlap"},
        {"SheetWidth", "Sheet Width"},
        {"SheetHeight", "Sheet Height"},
        {"XClearenceEdit", "X Clearance"},
        {"YClearenceEdit", "Y Clearance"},
        {"TopCutWidthEdit", "Top Cut Width"},
        {"BottomCutWidthEdit", "Bottom Cut Width"},
        {"TopArcLengthEdit", "Top Arc Length"},
        {"BottomArcLengthEdit", "Bottom Arc Length"},
    };
    for (const auto& [control, caption] : kCaptions)
        if (control == name)
            return caption;
    // A field without an entry is shown by its control name, so "Density" is returned unchanged.
    return name;
}

} // namespace frustik
