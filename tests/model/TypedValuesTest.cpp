// What the user typed is what every calculation reads: solved fields are outputs, refused
// and empty entries stay as they were left.
#include <gtest/gtest.h>

#include <string>

#include "app/DefinitionFile.h"
#include "app/IniFile.h"
#include "app/Commands.h"
#include "app/Driver.h"
#include "model/Input.h"
#include "model/Status.h"
#include "model/Units.h"
#include "app/Workspace.h"

namespace frustik {
namespace {

class TypedValuesTest : public ::testing::Test {
protected:
    ScriptedUi ui;
    Workspace ws{ui};
    void SetUp() override
    {
        ClearData(ws);
        AssignFieldTags(ws);
    }
    // Types into a field and leaves it, as the user does.
    void Type(Edit& field, const std::string& text)
    {
        field.SetTyped(text);
        OnFieldChange(ws, field);
    }
    std::string Texts()
    {
        const FormState& f = ws.Form;
        std::string s;
        for (const Edit* e : {&f.ConeTopDiameter, &f.ConeBottomDiameter, &f.ConeHeight,
                              &f.SideAngle, &f.SideLength})
            s += e->text + (e->color == claBlue ? "(blue) " : " ");
        return s;
    }
};

// A second calculation (the segment reset of a cone that became a cylinder, a save command,
// F2 again) sees exactly what the user typed: the same fields, the same colours, the same
// numbers, however often it runs.
TEST_F(TypedValuesTest, RecalculationReadsOnlyWhatWasTyped)
{
    FormState& f = ws.Form;
    const struct {
        const char* name;
        const char *t, *b, *h, *a;
        int segments;
        const char* angleA; // the Angle A label, "" when hidden
    } rows[] = {
        {"cone turning cylinder with segments", "", "10", "8", "90", 3, ""},
        {"sector of exactly 180 degrees", "2", "12", "", "60", 1, "180"},
        {"cone from an angle", "", "10", "8", "70", 1, nullptr},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        ClearData(ws);
        f.NumSegments.value = r.segments;
        Type(f.ConeTopDiameter, r.t);
        Type(f.ConeBottomDiameter, r.b);
        Type(f.ConeHeight, r.h);
        Type(f.SideAngle, r.a);
        ASSERT_EQ(Calculate(ws), 0);
        EXPECT_EQ(f.SideAngle.text, r.a); // typed: never rewritten
        EXPECT_EQ(f.SideAngle.color, claBlack);
        if (r.angleA && *r.angleA)
            EXPECT_EQ(f.AngleA.text, r.angleA);
        const std::string first = Texts(), label = f.AngleA.text;
        const float width = ws.Solution.WidthX;
        for (int again = 0; again < 3; ++again) {
            ASSERT_EQ(Calculate(ws), 0);
            EXPECT_EQ(Texts(), first);
            // Not 179.9999 from a height read back rounded to four decimals.
            EXPECT_EQ(f.AngleA.text, label);
            EXPECT_EQ(ws.Solution.WidthX, width);
        }
    }
}

// Typing over a solved (blue) field makes it an input again.
TEST_F(TypedValuesTest, TypingOverASolvedFieldMakesItGiven)
{
    FormState& f = ws.Form;
    Type(f.ConeTopDiameter, "5");
    Type(f.ConeBottomDiameter, "10");
    Type(f.ConeHeight, "8");
    ASSERT_EQ(Calculate(ws), 0);
    ASSERT_EQ(f.SideAngle.color, claBlue);
    Type(f.ConeHeight, "");
    Type(f.SideAngle, "60");
    ASSERT_EQ(Calculate(ws), 0);
    EXPECT_EQ(f.SideAngle.color, claBlack);
    EXPECT_EQ(f.ConeHeight.color, claBlue);
    EXPECT_EQ(f.SideAngle.text, "60");
}

// A typo stays in its field, selected for correction; every calculation refuses it with the
// message and solves nothing from stale values.
TEST_F(TypedValuesTest, UnreadableEntryIsKeptAndRefused)
{
    FormState& f = ws.Form;
    Type(f.ConeTopDiameter, "300");
    Type(f.ConeBottomDiameter, "400");
    Type(f.ConeHeight, "100");
    ASSERT_EQ(Calculate(ws), 0);
    ui.messages.clear();
    Type(f.ConeTopDiameter, "3OO");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Bad Number in Top Diameter");
    EXPECT_EQ(f.ConeTopDiameter.text, "3OO");
    EXPECT_TRUE(f.ConeTopDiameter.selectAll);
    EXPECT_EQ(f.FocusedControl, "ConeTopDiameter");
    for (int run = 0; run < 2; ++run) {
        ui.messages.clear();
        MenuCalculate(ws);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].title, "Bad number in Top Diameter");
        EXPECT_EQ(f.ConeTopDiameter.text, "3OO");
        EXPECT_EQ(ws.CadDraw1.Count(), 0);
    }
    // The part file keeps what the user typed, not a diameter solved from stale fields.
    IniFile ini;
    WriteDefinitionKeys(ws, ini);
    EXPECT_EQ(ini.Read("VELDRA", "TopDiameter").value_or(""), "3OO");
    EXPECT_EQ(ini.Read("VELDRA", "SideAngle").value_or("?"), "");
}

// An empty field stays empty when left: it means "not given", and on the Square tab an
// empty Bottom Length means a square bottom.
TEST_F(TypedValuesTest, EmptyFieldsStayEmpty)
{
    FormState& f = ws.Form;
    for (Edit* e : {&f.ConeTopDiameter, &f.ConeTopAngle, &f.BottomAngle, &f.SideAngle,
                    &f.SideLength, &f.ConeTopXShift, &f.Overlap, &f.SquareLength,
                    &f.SquareTopXShift, &f.SquareWidth}) {
        Type(*e, "");
        EXPECT_EQ(e->text, "") << ws.Form.NameOf(*e);
    }
    f.TabControl2.index = 1;
    Type(f.SquareWidth, "10");
    Type(f.SquareLength, "");
    Type(f.SquareHeight, "6");
    Type(f.SquareTopDiameter, "5");
    ui.messages.clear();
    EXPECT_EQ(Calculate(ws), 0);
    EXPECT_EQ(f.SquareLength.text, "");
    EXPECT_FLOAT_EQ(ws.Cone.SquareLength, 10);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(f.StatusLabel.text, "");
    EXPECT_EQ(f.DimensionsTitle.text, "Square to Round Dimensions");
    // Nothing was solved on the cone tab: its empty fields stay empty.
    EXPECT_EQ(Texts(), "     ");
}

// A part file keeps the typed dimensions and leaves the solved ones empty, so loading it
// solves the same part with the same colours.
TEST_F(TypedValuesTest, PartFileKeepsTypedDimensionsOnly)
{
    FormState& f = ws.Form;
    Type(f.ConeBottomDiameter, "12");
    Type(f.ConeTopDiameter, "2");
    Type(f.SideAngle, "60");
    ASSERT_EQ(Calculate(ws), 0);
    IniFile ini;
    WriteDefinitionKeys(ws, ini);
    EXPECT_EQ(ini.Read("VELDRA", "ConeHeight").value_or("?"), "");
    EXPECT_EQ(ini.Read("VELDRA", "SideLength").value_or("?"), "");
    EXPECT_EQ(ini.Read("VELDRA", "SideAngle").value_or(""), "60");
    const std::string before = Texts();
    const float angleA = ws.Solution.AngleA;
    ClearData(ws);
    ReadDefinitionKeys(ws, ini);
    ws.State.Updating = 0;
    ASSERT_EQ(Calculate(ws), 0);
    EXPECT_EQ(Texts(), before);
    EXPECT_EQ(ws.Solution.AngleA, angleA);
}

} // namespace
} // namespace frustik
