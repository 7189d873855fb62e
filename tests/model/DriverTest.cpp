// The calculation driver: result codes, written-back fields, colours and the status line.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/Commands.h"
#include "app/Driver.h"
#include "model/Input.h"
#include "model/Status.h"
#include "model/Units.h"
#include "app/Workspace.h"

namespace frustik {
namespace {

class DriverTest : public ::testing::Test {
protected:
    ScriptedUi ui;
    Workspace ws{ui};
    void SetUp() override { AssignFieldTags(ws); }
    void Cone(const char* t, const char* b, const char* h, const char* a = "", const char* l = "",
              const char* shift = "")
    {
        ws.Form.ConeTopDiameter.text = t;
        ws.Form.ConeBottomDiameter.text = b;
        ws.Form.ConeHeight.text = h;
        ws.Form.SideAngle.text = a;
        ws.Form.SideLength.text = l;
        ws.Form.ConeTopXShift.text = shift;
    }
};

TEST_F(DriverTest, TooFewOrUnreadableDimensionsEndTheRunEarly)
{
    const struct {
        const char* name;
        const char *t, *b, *h, *a, *l;
        int code;
        const char* message;
    } rows[] = {
        {"empty", "", "", "", "", "", 1, ""},
        {"two dimensions", "5", "", "8", "", "", 1, ""},
        {"no diameter", "", "", "8", "70", "9", 1, ""},
        {"unreadable height", "5", "10", "abc", "", "", 3, "Bad number in Height"},
    };
    for (const auto& r : rows) {
        ui.messages.clear();
        Cone(r.t, r.b, r.h, r.a, r.l);
        EXPECT_EQ(Calculate(ws), r.code) << r.name;
        EXPECT_EQ(ui.messages.empty() ? "" : ui.messages[0].title, std::string(r.message)) << r.name;
        EXPECT_EQ(ws.Form.StatusLabel.text, "") << r.name;
        EXPECT_EQ(ws.CadDraw1.Count(), 0) << r.name;
        EXPECT_EQ(ws.Form.SideAngle.text, r.a) << r.name; // nothing written back
    }
}

TEST_F(DriverTest, RegularConeWritesSolvedFieldsInBlue)
{
    Cone("5", "10", "8");
    EXPECT_EQ(Calculate(ws), 0);
    const FormState& f = ws.Form;
    EXPECT_EQ(f.SideAngle.text, "72.646");
    EXPECT_EQ(f.SideLength.text, "8.3815");
    EXPECT_EQ(f.SideAngle.color, claBlue);
    EXPECT_EQ(f.SideLength.color, claBlue);
    for (const Edit* e : {&f.ConeTopDiameter, &f.ConeBottomDiameter, &f.ConeHeight})
        EXPECT_EQ(e->color, claBlack);
    EXPECT_EQ(f.ConeTopDiameter.text, "5");
    EXPECT_EQ(f.DimensionsTitle.text, "Regular Cone Dimensions");
    EXPECT_EQ(f.LargeRadius.text, "16.7631");
    EXPECT_EQ(f.AngleA.text, "107.379");
    EXPECT_EQ(ws.State.Updating, 0);
    EXPECT_EQ(ws.State.CircleDivisions, 40);
    EXPECT_EQ(GetPartKind(ws), PartKind::RegularCone);
}

TEST_F(DriverTest, SolvedValuesAreWrittenBackInTheUsersUnit)
{
    ws.Form.UnitsComboBox.index = 2;
    Cone("3*4", "", "254", "80");
    EXPECT_EQ(Calculate(ws), 0);
    EXPECT_EQ(ws.Form.ConeTopDiameter.text, "12");
    // B = 12 + 2 * 254 / tan 80 in millimetres.
    EXPECT_NEAR(std::stod(ws.Form.ConeBottomDiameter.text), 12 + 2 * 254 / std::tan(80 / 57.2957795131), 2e-3);
    EXPECT_EQ(ws.Form.ConeBottomDiameter.color, claBlue);
    EXPECT_EQ(ws.Form.SideAngle.text, "80");
    EXPECT_EQ(ws.Form.SideAngle.color, claBlack);
}

// A solver error solves nothing: every field stays as the user left it, an empty one empty.
TEST_F(DriverTest, SolverErrorLeavesEveryFieldAsTyped)
{
    Cone("10", "5", "8.123456");
    EXPECT_EQ(Calculate(ws), 0);
    EXPECT_EQ(ws.Form.StatusLabel.text, "ERROR: Top Dia is Larger Than Bottom Dia.");
    EXPECT_EQ(ws.Form.SideAngle.text, "");
    EXPECT_EQ(ws.Form.SideLength.text, "");
    EXPECT_EQ(ws.Form.ConeTopDiameter.text, "10");
    EXPECT_EQ(ws.Form.ConeHeight.text, "8.123456");
}

TEST_F(DriverTest, CylinderSwallowsTheNextStatusMessage)
{
    Cone("10", "10.1", "10");
    ws.Form.Overlap.text = "2";
    EXPECT_EQ(Calculate(ws), 0);
    EXPECT_EQ(ws.Solution.IsCylinder, 1);
    EXPECT_EQ(ws.Form.StatusLabel.text, "Cone taper is less than 0.5 degrees. Making Cylinder.");
    EXPECT_EQ(ws.Form.DimensionsTitle.text, "Cylinder Dimensions");
    // 10 pi plus the typed overlap: the developer adds half of it on each end.
    EXPECT_EQ(ws.Form.WidthX.text, "33.4159");
    EXPECT_EQ(ws.Form.ConeBottomDiameter.text, "10.1"); // given: not rewritten
    EXPECT_EQ(ws.State.Updating, 0);
    EXPECT_EQ(ws.State.SuppressNextStatus, 1);

    SetStatus(ws, "from a later command");
    EXPECT_EQ(ws.Form.StatusLabel.text, "Cone taper is less than 0.5 degrees. Making Cylinder.");
    SetStatus(ws, "shown");
    EXPECT_EQ(ws.Form.StatusLabel.text, "shown");
}

TEST_F(DriverTest, CylinderTypedOnPurposeIsNoWarningAndHidesNoLaterError)
{
    Cone("10", "10", "8");
    EXPECT_EQ(Calculate(ws), 0);
    EXPECT_EQ(ws.Solution.IsCylinder, 1);
    EXPECT_EQ(ws.Form.StatusLabel.text, "");
    SetStatus(ws, "shown");
    EXPECT_EQ(ws.Form.StatusLabel.text, "shown");
}

TEST_F(DriverTest, BendAngleStaysThroughRecalculationAndSeamChange)
{
    Cone("5", "10", "8");
    ws.Form.BendSpinBox.value = 8;
    EXPECT_EQ(Calculate(ws), 0);
    EXPECT_EQ(ws.Form.BendAngleLabel.text, "    40.0");
    ws.Form.SeamSpinBox.value = 90;
    OnSeamSpinChange(ws);
    EXPECT_EQ(ws.Form.BendAngleLabel.text, "    40.0");
    // The 3D grids stay too.
    EXPECT_TRUE(ws.Model3D.TopPlane.visible && ws.Model3D.BottomPlane.visible);
    MenuCalculate(ws);
    EXPECT_EQ(ws.Form.BendAngleLabel.text, "    40.0");
    ws.Form.BendSpinBox.value = 2; // too few bends: no angle
    EXPECT_EQ(Calculate(ws), 0);
    EXPECT_EQ(ws.Form.BendAngleLabel.text, "---");
}

// A top shift on a cylinder makes an oblique cylinder: the shift stays as typed and the part
// is developed (the geometry is checked with the developer).
TEST_F(DriverTest, ShiftedCylinderKeepsItsShiftAndIsDeveloped)
{
    Cone("10", "10", "8", "", "", "2");
    EXPECT_EQ(Calculate(ws), 0);
    EXPECT_EQ(ws.Cone.TopShift, 2);
    EXPECT_EQ(ws.Form.ConeTopXShift.text, "2");
    EXPECT_EQ(GetPartKind(ws), PartKind::ModifiedCylinder);
    EXPECT_GT(ws.CadDraw1.Count(), 0);
    EXPECT_GT(ws.Solution.HeightY, 8);
    EXPECT_FALSE(ws.Model3D.Vertices.empty());
}

TEST_F(DriverTest, OverlapIsReadWithTheLiveClamp)
{
    Cone("5", "10", "8");
    ws.Form.Overlap.text = "-1";
    EXPECT_EQ(Calculate(ws), 0);
    EXPECT_FLOAT_EQ(ws.Cone.HalfOverlap, 0.005f);
}

TEST_F(DriverTest, SquareTab)
{
    FormState& f = ws.Form;
    ClearData(ws);
    f.TabControl2.index = 1;
    f.BendsEdit.text = "6";
    // Nothing typed yet: the hint says what is needed, the status line stays quiet.
    EXPECT_EQ(Calculate(ws), 1);
    EXPECT_EQ(f.StatusLabel.text, "");
    f.SquareWidth.text = "10";
    f.SquareTopDiameter.text = "5";
    EXPECT_EQ(Calculate(ws), 1);
    EXPECT_EQ(f.StatusLabel.text, "Not Enough Dimensions");
    EXPECT_EQ(f.SideAngle.text, "");

    f.SquareHeight.text = "8";
    EXPECT_EQ(Calculate(ws), 0);
    EXPECT_EQ(f.StatusLabel.text, "");
    EXPECT_EQ(ws.State.CircleDivisions, 24);
    EXPECT_FLOAT_EQ(ws.Cone.SquareLength, 10);
    EXPECT_FALSE(f.SeamDisplay.visible);
    // No cone dimension was solved: the empty cone fields stay empty.
    for (const Edit* e : {&f.ConeTopDiameter, &f.ConeBottomDiameter, &f.ConeHeight, &f.SideAngle,
                          &f.SideLength})
        EXPECT_EQ(e->text, "");
}

TEST_F(DriverTest, EveryRunStartsFromAClearedStatusLine)
{
    ws.State.PrintMode = 1;
    ws.CadDraw1.CadSettings.current_layer = 4;
    ws.Form.StatusLabel.text = "old";
    Cone("5", "", "");
    EXPECT_EQ(CalculateCone(ws), 1);
    EXPECT_EQ(ws.Form.StatusLabel.text, "");
    EXPECT_EQ(ws.State.PrintMode, 0);
    EXPECT_EQ(ws.CadDraw1.CadSettings.current_layer, 1);
}

} // namespace
} // namespace frustik

namespace frustik {
namespace {

// A cone split into segments that turns out to be a cylinder: the cylinder panel puts the
// segment count back to 1, and the part is developed again whole, as the spin box's change
// event does in the program.
TEST(DriverSegments, ACylinderIsDevelopedWholeOnceThePanelResetsTheSegments)
{
    ScriptedUi ui;
    Workspace ws(ui);
    AssignFieldTags(ws);
    ws.Form.ConeTopDiameter.text = "10";
    ws.Form.ConeBottomDiameter.text = "10.1";
    ws.Form.ConeHeight.text = "10";
    ws.Form.NumSegments.value = 3;
    EXPECT_EQ(Calculate(ws), 0);
    EXPECT_EQ(ws.Form.NumSegments.value, 1);
    EXPECT_EQ(ws.Cone.SegmentCount, 1);
    EXPECT_EQ(ws.Form.WidthX.text, "31.4159");
    EXPECT_EQ(ws.Form.StatusLabel.text, "Cone taper is less than 0.5 degrees. Making Cylinder.");
    EXPECT_TRUE(ui.messages.empty());
}

} // namespace
} // namespace frustik
