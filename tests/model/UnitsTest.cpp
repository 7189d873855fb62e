// Units, number texts and the shared helpers of the part model.
#include <gtest/gtest.h>

#include "model/Units.h"
#include "app/Workspace.h"

namespace frustik {
namespace {

// 254 mm is exactly 10 in, and converting back and formatting gives "254" again. 10 cm gives 10 /
// 2.54 in.
TEST(Units, ConversionsRoundTripTypedValues)
{
    EXPECT_FLOAT_EQ(ToInches(UnitSystem::Millimeters, 254.0f), 10.0f);
    EXPECT_EQ(FormatNumber(FromInches(UnitSystem::Millimeters, ToInches(UnitSystem::Millimeters, 254.0f))), "254");
    EXPECT_FLOAT_EQ(ToInches(UnitSystem::Centimeters, 10.0f), 3.937008f);
    EXPECT_FLOAT_EQ(ToInches(UnitSystem::Inches, 7.5f), 7.5f);
}

// Indices 0, 1 and 2 select inches, centimetres and millimetres; out-of-range indices such as -1
// and 7 must fall back to inches, for both the label and the name.
TEST(Units, LabelsFollowTheSettingAndUnknownSelectionsMeanInches)
{
    ScriptedUi ui;
    Workspace ws(ui);
    const struct { int index; const char* label; const char* name; } rows[] = {
        {0, "in", "Inches"}, {1, "cm", "Centimeters"}, {2, "mm", "Millimeters"},
        {-1, "in", "Inches"}, {7, "in", "Inches"},
    };
    for (const auto& r : rows) {
        ws.Form.UnitsComboBox.index = r.index;
        EXPECT_EQ(UnitLabel(ws), r.label) << r.index;
        EXPECT_EQ(UnitName(ws), r.name) << r.index;
    }
}

TEST(Units, FormatNumberKeepsAtMostFourDecimals)
{
    // Values are rounded to four decimals and trailing zeros are dropped, so 1.23456 gives
    // "1.2346" and 12.0 gives "12". ±0.00001 rounds to "0", never "-0". The separator argument
    // replaces the point.
    const struct { double v; char sep; const char* text; } rows[] = {
        {72.646f, '.', "72.646"}, {8.3815f, '.', "8.3815"}, {12.0, '.', "12"},
        {0.5, '.', "0.5"}, {0.00001, '.', "0"}, {-0.00001, '.', "0"}, {2.5, ',', "2,5"},
        {-3.25, '.', "-3.25"}, {1.23456, '.', "1.2346"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(FormatNumber(r.v, r.sep), r.text) << r.v;
}

// A zero first width gives the other diameter. For 5 and 10 the equivalent diameter is the ellipse
// perimeter divided by pi: 24.2211 / pi is about 7.7098.
TEST(Units, EllipseAndAngles)
{
    EXPECT_FLOAT_EQ(EquivalentDiameter(0, 10), 10.0f);
    EXPECT_NEAR(EquivalentDiameter(10, 10), 10.0f, 1e-5);
    EXPECT_NEAR(EquivalentDiameter(5, 10), 7.7098f, 1e-4);
    EXPECT_NEAR(EllipsePerimeter(5, 10), 24.2211f, 1e-3);
    // Angles wrap into 0 to 360, and infinity gives 0.
    EXPECT_FLOAT_EQ(NormalizeAngle(-30), 330);
    EXPECT_FLOAT_EQ(NormalizeAngle(720), 0);
    EXPECT_FLOAT_EQ(NormalizeAngle(std::numeric_limits<float>::infinity()), 0);
    EXPECT_NEAR(180 - LineAngle(10, 5, 0, 5.05f), 89.714, 1e-3);
    EXPECT_FLOAT_EQ(LineAngle(1, 1, 1, 1), 0);
    EXPECT_NEAR(LineAngle(1, 0, 0, 1), 135, 1e-4); // rising from right to left
}

// A top ellipse width sets the cmTopEllipse flag without counting as a modification. With no flags
// the display value is cmRegular. Tab index 1 overrides the cone kinds.
TEST(Units, ModifiersAndPartKind)
{
    ScriptedUi ui;
    Workspace ws(ui);
    ws.Cone.TopEllipseWidth = 3;
    EXPECT_FALSE(IsModified(ws));
    EXPECT_EQ(ConeModifiers(ws), cmTopEllipse);
    ws.Cone.TopEllipseWidth = 0;
    EXPECT_EQ(ConeModifiers(ws), 0);
    EXPECT_EQ(ConeModifiersDisplay(ws), cmRegular);
    ws.Cone.BottomAngle = 5;
    EXPECT_EQ(GetPartKind(ws), PartKind::ModifiedCone);
    ws.Solution.IsCylinder = 1;
    EXPECT_EQ(GetPartKind(ws), PartKind::ModifiedCylinder);
    ws.Form.TabControl2.index = 1;
    EXPECT_EQ(GetPartKind(ws), PartKind::SquareToRound);
}

} // namespace
} // namespace frustik
