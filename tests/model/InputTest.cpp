// Reading the input fields: separators, expressions, clamps, the change handler, Clear Data.
#include <gtest/gtest.h>

#include <string>

#include "app/Driver.h"
#include "model/Input.h"
#include "model/Units.h"
#include "app/Workspace.h"

namespace frustik {
namespace {

// Each test gets a fresh scripted UI and workspace. SetUp tags the fields first, since clamping
// and storing are chosen by tag.
class InputTest : public ::testing::Test {
protected:
    ScriptedUi ui;
    Workspace ws{ui};
    void SetUp() override { AssignFieldTags(ws); }
};

TEST_F(InputTest, ReadFieldNormalisesEvaluatesAndRewritesExpressions)
{
    // With either separator typed, the text is shown again with the workspace's separator. A
    // product or quotient is replaced by its value ("5/2" becomes "2,5"), while a sum stays as
    // typed. A math error reads 0 yet still returns true with no message; only "abc" fails and
    // reports.
    const struct {
        char separator;
        const char* typed;
        float value;
        const char* shown;
        bool ok;
    } rows[] = {
        {',', "2.5", 2.5f, "2,5", true},     {',', "2,5", 2.5f, "2,5", true},
        {'.', "2,5", 2.5f, "2.5", true},     {'.', "3*4", 12, "12", true},
        {',', "5/2", 2.5f, "2,5", true},     {'.', "2+3", 5, "2+3", true},
        {'.', "", 0, "", true},              {'.', "1/0", 0, "1/0", true},
        {'.', "LN(0)", 0, "LN(0)", true},    {'.', "1E30*1E30", 0, "1E30*1E30", true},
        {'.', "abc", 0, "abc", false},
    };
    for (const auto& r : rows) {
        ui.messages.clear();
        ws.State.DecimalSeparator = r.separator;
        ws.Form.ConeTopDiameter.text = r.typed;
        // Preset to -1 so every row proves ReadField writes its value, including 0 for empty or
        // failing text.
        float v = -1;
        EXPECT_EQ(ReadField(ws, ws.Form.ConeTopDiameter, v), r.ok) << r.typed;
        EXPECT_FLOAT_EQ(v, r.value) << r.typed;
        EXPECT_EQ(ws.Form.ConeTopDiameter.text, r.shown) << r.typed;
        EXPECT_EQ(ui.messages.size(), r.ok ? 0u : 1u) << r.typed;
    }
    // Messages are cleared per row, so the one left is from the last row, "abc".
    EXPECT_EQ(ui.messages[0].title, "Bad number in Top Diameter");
    EXPECT_EQ(ui.messages[0].body, "abc");
}

TEST_F(InputTest, LiveReaderClampsByTag)
{
    // Tags 3, 5 and 20 hold angles within -30..30. Tag 18 and the sheet width are raised to at
    // least 0.01. A height of 0.001 rises to 0.01, yet 0 and empty stay 0.
    const struct {
        Edit FormState::*field;
        const char* typed;
        float value;
    } rows[] = {
        {&FormState::ConeTopAngle, "45", 30},     {&FormState::ConeTopAngle, "-45", -30},
        {&FormState::SquareTopAngle, "31", 30},   {&FormState::BottomAngle, "-31", -30},
        {&FormState::ConeTopXShift, "-2", 0.01f}, {&FormState::ConeHeight, "0.001", 0.01f},
        {&FormState::ConeHeight, "0", 0},         {&FormState::ConeHeight, "", 0},
        {&FormState::ConeHeight, "2*3", 6},       {&FormState::SheetWidth, "-50", 0.01f},
    };
    for (const auto& r : rows) {
        (ws.Form.*r.field).text = r.typed;
        EXPECT_FLOAT_EQ(ReadFieldLive(ws, ws.Form.*r.field), r.value) << r.typed;
    }
    EXPECT_TRUE(ui.messages.empty());
    // Unlike ReadField, the live reader reports a math error; its title has a capital "N".
    ws.Form.ConeHeight.text = "LN(0)";
    EXPECT_EQ(ReadFieldLive(ws, ws.Form.ConeHeight), 0);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Bad Number in Height");
}

TEST_F(InputTest, ChangeHandlerStoresAndRewrites)
{
    // Typed lengths are stored in inches, so 254 mm stores 10.
    ws.Form.UnitsComboBox.index = 2; // millimetres
    // The Overlap field holds the full overlap: 50.8 mm is 2 in, stored as a HalfOverlap of 1. The
    // -2 shift is clamped to 0.01 in the typed unit, i.e. 0.01/25.4 in. Angles are stored as
    // typed.
    const struct {
        Edit FormState::*field;
        const char* typed;
        const char* shown;
        float ConeDefinition::*target;
        float stored;
    } rows[] = {
        {&FormState::ConeTopXShift, "-2", "0.01", &ConeDefinition::SquareTopXShift, 0.01f / 25.4f},
        {&FormState::ConeTopAngle, "45", "30", &ConeDefinition::TopAngle, 30},
        {&FormState::BottomAngle, "45", "45", &ConeDefinition::BottomAngle, 45},
        {&FormState::SideAngle, "100", "100", &ConeDefinition::SideAngle, 100},
        {&FormState::ConeHeight, "254", "254", &ConeDefinition::Height, 10},
        {&FormState::ConeTopDiameter, "127*2", "254", &ConeDefinition::TopDiameter, 10},
        {&FormState::SheetWidth, "2*127", "2*127", &ConeDefinition::SheetWidth, 10},
        {&FormState::Overlap, "50.8", "50.8", &ConeDefinition::HalfOverlap, 1},
    };
    for (const auto& r : rows) {
        // Set before each row so the row shows that the handler empties the status line.
        ws.Form.StatusLabel.text = "old";
        (ws.Form.*r.field).text = r.typed;
        OnFieldChange(ws, ws.Form.*r.field);
        EXPECT_EQ((ws.Form.*r.field).text, r.shown) << r.typed;
        EXPECT_NEAR(ws.Cone.*r.target, r.stored, 1e-5) << r.typed;
        EXPECT_EQ(ws.Form.StatusLabel.text, "") << r.typed;
    }

    // On the Square tab the shared tags store into the square fields.
    ws.Form.TabControl2.index = 1;
    // 508 mm stores 20 in SquareHeight, while Cone.Height keeps the 10 from the rows above.
    ws.Form.SquareHeight.text = "508";
    OnFieldChange(ws, ws.Form.SquareHeight);
    EXPECT_FLOAT_EQ(ws.Cone.SquareHeight, 20);
    EXPECT_FLOAT_EQ(ws.Cone.Height, 10);

    // While the program writes into fields nothing is read.
    ws.State.Updating = 1;
    ws.Form.ConeTopAngle.text = "-45";
    OnFieldChange(ws, ws.Form.ConeTopAngle);
    EXPECT_EQ(ws.Form.ConeTopAngle.text, "-45");
    EXPECT_FLOAT_EQ(ws.Cone.TopAngle, 30);
}

TEST_F(InputTest, ChangeHandlerReportsUnreadableTextAndStoresZero)
{
    // Set to 5 first so the test shows failing text overwrites it with 0.
    ws.Cone.TopDiameter = 5;
    ws.Form.ConeTopDiameter.text = "5x";
    OnFieldChange(ws, ws.Form.ConeTopDiameter);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Bad Number in Top Diameter");
    EXPECT_EQ(ui.messages[0].body, "5x");
    EXPECT_EQ(ws.Cone.TopDiameter, 0);
}

TEST_F(InputTest, ReadInputsConvertsLengthsAndKeepsAnglesAsTyped)
{
    // In centimetres 10 reads as 10/2.54 = 3.937008 in, and "2.54*8" = 20.32 cm reads as 8 in and
    // is rewritten as "20.32". The 5.08 cm overlap is 2 in, stored as a half of 1.
    ws.Form.UnitsComboBox.index = 1; // centimetres
    FormState& f = ws.Form;
    f.ConeTopAngle.text = "10";
    f.ConeTopDiameter.text = "10";
    f.ConeBottomDiameter.text = "2.54*8";
    f.SideAngle.text = "60";
    f.Overlap.text = "5.08";
    f.SquareWidth.text = "25.4";
    f.SquareLength.text = "";
    f.SeamSpinBox.value = 90;
    f.BendsEdit.text = "6";
    ASSERT_TRUE(ReadInputs(ws));
    EXPECT_FLOAT_EQ(ws.Cone.TopAngle, 10);
    EXPECT_FLOAT_EQ(ws.Cone.TopDiameter, 3.937008f);
    EXPECT_FLOAT_EQ(ws.Cone.BottomDiameter, 8);
    EXPECT_EQ(f.ConeBottomDiameter.text, "20.32");
    EXPECT_FLOAT_EQ(ws.Cone.SideAngle, 60);
    EXPECT_FLOAT_EQ(ws.Cone.HalfOverlap, 1);
    EXPECT_FLOAT_EQ(ws.Cone.SquareWidth, 10);
    EXPECT_FLOAT_EQ(ws.Cone.SquareLength, 10); // empty length: a square base
    EXPECT_FLOAT_EQ(ws.Cone.SeamAngle, 90);
    EXPECT_EQ(ws.Cone.BendsPerCorner, 6);

    // The first unreadable field stops the reading; those before it keep their values.
    f.ConeTopDiameter.text = "4";
    f.ConeHeight.text = "abc";
    f.SideAngle.text = "70";
    EXPECT_FALSE(ReadInputs(ws));
    EXPECT_NEAR(ws.Cone.TopDiameter, 4 / 2.54, 1e-6);
    EXPECT_FLOAT_EQ(ws.Cone.SideAngle, 60);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Bad number in Height");
}

TEST_F(InputTest, BendCounts)
{
    // The count is kept within 4..10, and unreadable text falls back to 4; 6.5 gives 6 while 7.5
    // gives 8.
    const struct {
        const char* text;
        int perCorner;
    } rows[] = {{"6", 6}, {"6.5", 6}, {"7.5", 8}, {"2", 4}, {"20", 10}, {"abc", 4}, {"2*4", 8}};
    for (const auto& r : rows) {
        ws.Form.BendsEdit.text = r.text;
        EXPECT_EQ(ReadBendsPerCorner(ws), r.perCorner) << r.text;
    }
    // Out-of-range counts are clamped into 4..10 and written both to the field and to
    // Cone.BendsPerCorner.
    SetBendsPerCorner(ws, 12);
    EXPECT_EQ(ws.Form.BendsEdit.text, "10");
    EXPECT_EQ(ws.Cone.BendsPerCorner, 10);
    SetBendsPerCorner(ws, 1);
    EXPECT_EQ(ws.Form.BendsEdit.text, "4");

    const struct {
        double spin;
        int bends;
    } spins[] = {{0, 0}, {3.9, 0}, {4, 4}, {8.7, 8}, {-5, 0}};
    for (const auto& s : spins) {
        ws.Form.BendSpinBox.value = s.spin;
        EXPECT_EQ(BendCount(ws), s.bends) << s.spin;
    }
}

TEST_F(InputTest, ClearDataEmptiesThePartButKeepsTheSheet)
{
    // Every kind of state is set first, so each check tells what ClearData empties (part texts,
    // results, the drawing, the view scale, colours, the bend spin) and what it keeps (sheet
    // width, NumSegments).
    FormState& f = ws.Form;
    f.SheetWidth.text = "50";
    f.ConeTopDiameter.text = "5";
    f.SquareHeight.text = "7";
    f.SideAngle.color = claBlue;
    f.NumSegments.value = 3;
    f.BendSpinBox.value = 8;
    ws.Cone.TopDiameter = 5;
    ws.Solution.WidthX = 27;
    ws.Solution.HeightY = 8;
    ws.State.ViewScale = 2;
    ws.CadDraw1.MakeLine(0, 0, 0, 1, 1, 0);
    f.WidthX.text = "27";
    ClearData(ws);
    EXPECT_EQ(f.SheetWidth.text, "50");
    EXPECT_EQ(f.ConeTopDiameter.text, "");
    EXPECT_EQ(f.SquareHeight.text, "");
    EXPECT_EQ(f.WidthX.text, "");
    EXPECT_EQ(f.SideAngle.color, claBlack);
    EXPECT_EQ(f.NumSegments.value, 3);
    EXPECT_EQ(f.BendSpinBox.value, 0);
    EXPECT_EQ(ws.Cone.TopDiameter, 0);
    EXPECT_EQ(ws.Solution.WidthX, 0);
    EXPECT_EQ(ws.State.ViewScale, 1.0f);
    EXPECT_EQ(ws.State.Updating, 0);
    EXPECT_EQ(ws.CadDraw1.Count(), 0);
    EXPECT_FALSE(f.RegularDataDisplay.visible);
    EXPECT_EQ(f.FocusedControl, "ConeTopDiameter");
}

TEST_F(InputTest, FieldTags)
{
    // The cone and square versions of a field share one tag; this is how the change handler on the
    // Square tab stores into the square fields.
    const struct {
        const char* name;
        int tag;
    } rows[] = {
        {"ConeHeight", 1},     {"SquareHeight", 1},      {"ConeTopDiameter", 2},
        {"SquareTopDiameter", 2}, {"ConeTopAngle", 3},   {"BottomAngle", 5},
        {"SideAngle", 10},     {"Overlap", 15},          {"ConeTopXShift", 18},
        {"SquareTopXShift", 18}, {"SquareTopAngle", 20}, {"TopCutWidthEdit", 0},
    };
    for (const auto& r : rows)
        EXPECT_EQ(ws.Form.FindEdit(r.name)->tag, r.tag) << r.name;
}

} // namespace
} // namespace frustik
