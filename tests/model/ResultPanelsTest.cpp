// The result bands: which values show for each kind of part, and their number formats.
#include <gtest/gtest.h>

#include "model/ResultPanels.h"
#include "app/Workspace.h"

namespace frustik {
namespace {

// The fixture fills the solution with the figures of the cone T 5, B 10, H 8, plus overlap
// variants. The tests then drive only the display code, with no solver run.
class ResultPanelsTest : public ::testing::Test {
protected:
    ScriptedUi ui;
    Workspace ws{ui};
    void SetUp() override
    {
        ConeSolution& s = ws.Solution;
        s.LargeRadius = 16.7631f;
        s.SmallRadius = 8.3815f;
        s.AngleA = 107.379f;
        s.WidthX = 27.016f;
        s.HeightY = 16.7631f;
        s.InnerChord = 13.5f;
        s.OuterChord = 27.016f;
        s.WidthXWithOverlap = 28.5f;
        s.HeightYWithOverlap = 17.25f;
        s.InnerChordWithOverlap = 14.5f;
        s.OuterChordWithOverlap = 28.125f;
    }
};

// Each row sets the tab, the top shift, the cylinder flag and the half overlap. It then checks the
// title, which width is shown, and which groups of values are visible.
TEST_F(ResultPanelsTest, PanelPerKindOfPart)
{
    const struct {
        const char* name;
        int tab;
        float shift;
        uint8_t cylinder;
        float halfOverlap;
        const char* title;
        const char* widthX;
        bool angleVisible, radiiVisible, segmentsVisible, overlapVisible, sheetVisible;
    } rows[] = {
        {"regular", 0, 0, 0, 0, "Regular Cone Dimensions", "27.016", true, true, true, true, true},
        {"regular with overlap", 0, 0, 0, 0.5f, "Regular Cone Dimensions", "28.5", true, true, true, true, true},
        {"modified", 0, 1, 0, 0.5f, "Modified Cone Dimensions", "27.016", true, false, false, true, false},
        {"cylinder", 0, 0, 1, 0, "Cylinder Dimensions", "27.016", false, false, false, true, false},
        {"cylinder with overlap", 0, 0, 1, 0.5f, "Cylinder Dimensions", "28.5", false, false, false, true, false},
        {"square", 1, 0, 0, 0.5f, "Square to Round Dimensions", "27.016", false, false, false, false, false},
    };
    for (const auto& r : rows) {
        FormState& f = ws.Form;
        // These are reset on every row. The call may drop the segment count to 1, and the sheet
        // panel starts hidden, so a visible result means the call itself showed it.
        f.NumSegments.value = 3;
        f.SheetDataDisplay.visible = false;
        f.TabControl2.index = r.tab;
        ws.Cone.TopShift = r.shift;
        ws.Solution.IsCylinder = r.cylinder;
        ws.Cone.HalfOverlap = r.halfOverlap;
        ShowResultPanels(ws);
        EXPECT_TRUE(f.RegularDataDisplay.visible) << r.name;
        EXPECT_EQ(f.DimensionsTitle.text, r.title) << r.name;
        EXPECT_EQ(f.WidthX.text, r.widthX) << r.name;
        EXPECT_TRUE(f.WidthX.visible && f.WidthXCaption.visible && f.HeightY.visible) << r.name;
        EXPECT_EQ(f.AngleA.visible, r.angleVisible) << r.name;
        EXPECT_EQ(f.AngleACaption.visible, r.angleVisible) << r.name;
        EXPECT_EQ(f.LargeRadius.visible, r.radiiVisible) << r.name;
        EXPECT_EQ(f.OuterCord.visible, r.radiiVisible) << r.name;
        EXPECT_EQ(f.NumSegments.visible, r.segmentsVisible) << r.name;
        // The segment count is forced to 1 when neither the angle nor the segments show, as for
        // the cylinder and square rows. The modified cone keeps 3 because its angle still shows.
        EXPECT_EQ(f.NumSegments.value, r.segmentsVisible || r.angleVisible ? 3 : 1) << r.name;
        EXPECT_EQ(f.Overlap.visible, r.overlapVisible) << r.name;
        EXPECT_EQ(f.SheetDataDisplay.visible, r.sheetVisible) << r.name;
        // The overlap controls are made visible again so the next row starts the same way,
        // whatever this row hid.
        f.Overlap.visible = f.OverlapCaption.visible = true;
    }
}

TEST_F(ResultPanelsTest, RegularConeValuesInTheUsersUnit)
{
    // Index 2 multiplies lengths by 25.4: a radius of 16.7631 gives 425.7827 and a chord of 13.5
    // gives 342.9.
    ws.Form.UnitsComboBox.index = 2;
    ShowResultPanels(ws);
    EXPECT_EQ(ws.Form.LargeRadius.text, "425.7827");
    EXPECT_EQ(ws.Form.AngleA.text, "107.379"); // degrees are never converted
    EXPECT_EQ(ws.Form.InnerCord.text, "342.9");
}

TEST_F(ResultPanelsTest, BandsFollowTheSettings)
{
    FormState& f = ws.Form;
    // The seam band shows only for a regular cone on tab 0 that is not a cylinder. The bend and
    // side-cut bands also show for a cylinder, and the square tab hides all three.
    const struct {
        int tab;
        uint8_t cylinder;
        bool seam, bends, sideCut;
        bool seamBand, bendBand, sideCutBand;
    } rows[] = {
        {0, 0, true, true, true, true, true, true},
        {0, 0, false, false, false, false, false, false},
        {0, 1, true, true, true, false, true, true},
        {1, 0, true, true, true, false, false, false},
    };
    for (const auto& r : rows) {
        f.TabControl2.index = r.tab;
        ws.Solution.IsCylinder = r.cylinder;
        f.SeamLineCheckBox.checked = r.seam;
        f.BendLinesCheckBox.checked = r.bends;
        f.SideCutsCheckBox.checked = r.sideCut;
        ShowResultPanels(ws);
        EXPECT_EQ(f.SeamDisplay.visible, r.seamBand);
        EXPECT_EQ(f.BendDisplay.visible, r.bendBand);
        EXPECT_EQ(f.SideCutDisplay.visible, r.sideCutBand);
        // The bounding box is written whether or not its band shows.
        EXPECT_EQ(f.BoundingBoxLabel.text, "27.02 X 16.76");
    }
    // HideResultPanels also rewrites the bounding box, now using the comma separator.
    ws.State.DecimalSeparator = ',';
    HideResultPanels(ws);
    EXPECT_EQ(f.BoundingBoxLabel.text, "27,02 X 16,76");
}

TEST_F(ResultPanelsTest, BendAngle)
{
    FormState& f = ws.Form;
    // Each row sets the tab, the top angle, the cylinder flag, the bend count and the
    // bends-per-corner text. It then checks the label, which is right-aligned to eight characters
    // with one decimal, or "---" for the low counts listed.
    const struct {
        int tab;
        float topAngle;
        uint8_t cylinder;
        double bends;
        const char* perCorner;
        const char* shown;
    } rows[] = {
        {0, 0, 0, 8, "4", "    40.0"},
        {0, 0, 0, 3, "4", "---"},
        {1, 0, 0, 8, "6", "    15.0"},
        {1, 0, 0, 2, "6", "---"},
        {0, 5, 1, 5, "4", "    60.0"},  // a modified cylinder still shows it
        {0, 5, 0, 8, "4", "unchanged"}, // a modified cone leaves the label alone
    };
    for (const auto& r : rows) {
        // This preset is how a row detects that ShowBendAngle left the label untouched, as it must
        // for a modified cone that is not a cylinder.
        f.BendAngleLabel.text = "unchanged";
        f.TabControl2.index = r.tab;
        ws.Cone.TopAngle = r.topAngle;
        ws.Solution.IsCylinder = r.cylinder;
        f.BendSpinBox.value = r.bends;
        f.BendsEdit.text = r.perCorner;
        ShowBendAngle(ws);
        EXPECT_EQ(f.BendAngleLabel.text, r.shown);
    }
}

TEST_F(ResultPanelsTest, ClearResultLabelsEmptiesEveryValue)
{
    ShowResultPanels(ws);
    // A sheet value is planted so that clearing is seen to empty it as well.
    ws.Form.SheetLabel.text = std::string(1, '3');
    ClearResultLabels(ws);
    for (const Label* l : {&ws.Form.LargeRadius, &ws.Form.AngleA, &ws.Form.WidthX,
                           &ws.Form.BoundingBoxLabel, &ws.Form.BendAngleLabel, &ws.Form.SheetLabel})
        EXPECT_EQ(l->text, "");
    // Only value labels are emptied; captions keep their text.
    EXPECT_EQ(ws.Form.LargeRadiusCaption.text, "Large Radius:");
}

} // namespace
} // namespace frustik
