// SPDX-License-Identifier: GPL-3.0-or-later
// The state of every control of the main window and the settings dialog, as plain data.
// The GUI shows it and writes into it; the CLI types into it by control name.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace frustik {

using TAlphaColor = uint32_t;
inline constexpr TAlphaColor claBlack = 0xFF000000u;
inline constexpr TAlphaColor claBlue = 0xFF0000FFu;
inline constexpr TAlphaColor claRed = 0xFFFF0000u;

struct Edit {
    std::string text;
    TAlphaColor color = claBlack;
    bool visible = true;
    bool readOnly = false;
    int tag = 0; // the change handler dispatches on it
    // The text the solver last wrote into the field (a solved dimension, shown in blue).
    // While the field still shows it, the field is an output: calculations do not read it
    // back as if the user had typed it. Typing into the field makes it an input again.
    std::optional<std::string> solvedText;
    // The field was refused by the reader: its text stays as typed and is selected so the
    // user can correct it.
    bool selectAll = false;

    bool ShowsSolvedValue() const { return solvedText && *solvedText == text; }
    // Text the user typed (or loaded): not empty and not a solved value on display.
    bool HoldsTypedText() const;
    // The user's own typing: the field stops being an output.
    void SetTyped(std::string t)
    {
        text = std::move(t);
        solvedText.reset();
    }
};

struct SpinBox {
    double value = 0;
    double min = 0;
    double max = 100;
    bool visible = true;
};

struct CheckBox {
    bool checked = false;
    bool visible = true;
};

struct Label {
    std::string text;
    bool visible = true;
    // The status line shows problems in red and information, such as what was saved, in the
    // ordinary text colour.
    bool information = false;
};

struct Band {
    bool visible = true;
};

struct ComboBox {
    int index = 0; // -1: no selection
    std::vector<std::string> items;
};

struct TabControl {
    int index = 0;
};

struct FormState {
    FormState();

    // Window
    std::string Caption = "Frustik by Ostrel Software";
    int Width = 1200;
    int Height = 800;
    std::string FocusedControl = "ConeTopDiameter";
    TabControl TabControl1; // right-hand views: 0 Solid, 1 Flat Shape, 2 Sheet
    TabControl TabControl2; // input tabs: 0 Cone, 1 Square, 2 Pipe

    // Cone tab
    Edit ConeTopDiameter, ConeBottomDiameter, ConeHeight, SideAngle, SideLength;
    Edit ConeTopXShift, ConeTopAngle, BottomAngle, TopEllipseWidth, BottomEllipseWidth;
    SpinBox SeamSpinBox{0, 0, 360, true};
    SpinBox BendSpinBox{0, 0, 360, true};
    Label ConeHint{"Requires One Diameter and Two Other Dims."};

    // Square tab
    Edit SquareWidth, SquareLength, SquareHeight, SquareTopDiameter;
    Edit SquareTopXShift, SquareTopYShift, SquareTopAngle;
    Edit BendsEdit{"4", claBlack, true, true, 0, {}, false};
    CheckBox HalfPatternCheckBox;
    Label SquareHint{"Requires Top Dia. Width, Height"};

    // Pipe tab: PipePart chooses the part (0 segmented elbow, 1 branch pipe)
    ComboBox PipePart;
    Edit ElbowDiameter, ElbowRadius, ElbowAngle, ElbowPieces, ElbowTangent, ElbowSeam;
    Label ElbowHint{"Requires Diameter, Bend Radius, Bend Angle and Pieces"};
    // Elbow result band
    Band ElbowDataDisplay;
    Label GoreAngle{"---"}, ThroatLength{"---"}, HeelLength{"---"};
    Label EndThroatLength{"---"}, EndHeelLength{"---"};
    Label OrdinateTable;
    // Branch pipe (PipePart 1). Its heel length shows in the elbow's HeelLength label, the
    // one label of that name, and its ordinate tables in OrdinateTable.
    Edit MainDiameter, BranchDiameter, BranchAngle, BranchOffset, BranchLength, MainLength;
    Edit BranchSeam;
    ComboBox BranchFit; // with a thickness: 0 set-on, 1 set-in
    // Plate of both pipe parts: thickness and what the typed diameters are measured on
    // (items as ConeThicknessRef).
    Edit PipeThickness;
    ComboBox PipeThicknessRef;
    Label BranchHint{"Requires Main and Branch Diameters and Branch Length (Angle empty: 90)"};
    Label BranchLengthCaption{"Branch Length (from where the axes cross):"};
    Band BranchDataDisplay;
    // Which part's inputs the pipe tab shows.
    Band ElbowInput, BranchInput;
    Label CrotchLength{"---"}, HoleLength{"---"}, HoleWidth{"---"};

    // Flat Shape result bands
    Band RegularDataDisplay, BendDisplay, SeamDisplay;
    Label DimensionsTitle{"Cone Dimensions"};
    Label LargeRadius{"---"}, SmallRadius{"---"}, AngleA{"---"}, WidthX{"---"}, HeightY{"---"};
    Label InnerCord{"---"}, OuterCord{"---"};
    Label LargeRadiusCaption{"Large Radius:"}, SmallRadiusCaption{"Small Radius:"};
    Label AngleACaption{"Angle A:"}, WidthXCaption{"Width X:"}, HeightYCaption{"Height Y:"};
    Label InnerCordCaption{"Inner Cord:"}, OuterCordCaption{"Outer Cord:"};
    SpinBox NumSegments{1, 1, 12, true};
    Label NumSegmentsCaption{"Segments:"};
    Edit Overlap;
    Label OverlapCaption{"Overlap:"};
    Label BendAngleLabel{"---"};
    Label SeamCaption{"Seam Angle:"};
    Label BoundingBoxLabel{"---"};

    // Sheet tab
    Band SheetDataDisplay, SideCutDisplay;
    Edit SheetWidth, SheetHeight, XClearenceEdit, YClearenceEdit;
    Edit TopCutWidthEdit, BottomCutWidthEdit, TopArcLengthEdit, BottomArcLengthEdit;
    Label SheetLabel{"---"};

    // Status bar
    Label StatusLabel;

    // Unit label shown beside every length input ("in", "cm" or "mm").
    Label UnitLabel{"in"};

    // Real plate: thickness and its reference on both input tabs, the material, and the
    // results they give (mean sizes, blank area and weight, sheet use).
    Edit ConeThickness, SquareThickness, Density;
    ComboBox ConeThicknessRef, SquareThicknessRef, Material;
    // Hidden until a calculation has a value for them.
    Label MeanTopDiameter{"", false}, MeanBottomDiameter{"", false};
    Label MeanWidth{"", false}, MeanLength{"", false};
    Label MeanTopDiameterCaption{"Mean Top Diameter:", false};
    Label MeanBottomDiameterCaption{"Mean Bottom Diameter:", false};
    Label MeanWidthCaption{"Mean Width:", false}, MeanLengthCaption{"Mean Length:", false};
    Label BlankArea{"", false}, BlankWeight{"", false}, SheetUse{"", false};
    Label BlankAreaCaption{"Blank Area:", false}, BlankWeightCaption{"Blank Weight:", false};
    Label SheetUseCaption{"Sheet Use:", false};
    Label ChordError{"", false}, ChordErrorCaption{"Chord Error:", false};

    // Settings dialog
    ComboBox UnitsComboBox;
    Edit ChordTolerance; // in the unit setting's unit; empty = the classic division counts
    ComboBox PDFCombo;
    CheckBox LineThin, LineMedium, LineThick;
    CheckBox LoadLastFileCheckBox, BendLinesCheckBox, SeamLineCheckBox, SideCutsCheckBox;
    // The aids of the 1:1 printout (setting PDFPrintAids, one bit each).
    CheckBox PrintAidScaleCheckBox, PrintAidMarksCheckBox, PrintAidMapCheckBox,
        PrintAidLineStylesCheckBox;

    using ControlPtr =
        std::variant<Edit*, SpinBox*, CheckBox*, Label*, Band*, ComboBox*, TabControl*>;
    struct NamedControl {
        std::string_view name;
        ControlPtr control;
    };
    // Every control by its window name, in a fixed order.
    std::vector<NamedControl> Controls();
    ControlPtr* Find(std::string_view name, std::vector<NamedControl>& table);
    Edit* FindEdit(std::string_view name);
    // Name of an edit control, or "" when it is not one of this form's edits.
    std::string_view NameOf(const Edit& edit);
};

// The caption a field is shown with ("Top Diameter" for ConeTopDiameter); messages name a
// field by it. Any other name is returned as it is.
std::string_view FieldCaption(std::string_view name);

} // namespace frustik
