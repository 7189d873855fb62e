// Completing a cone: rule choice, missing dimensions, taper test, flat sector and cylinder.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "model/Solver.h"
#include "model/Units.h"
#include "app/Workspace.h"

namespace frustik {
namespace {

class SolverTest : public ::testing::Test {
protected:
    ScriptedUi ui;
    Workspace ws{ui};

    void SetCone(float t, float b, float h, float a = 0, float l = 0, float s = 0)
    {
        ws.Cone.TopDiameter = t;
        ws.Cone.BottomDiameter = b;
        ws.Cone.Height = h;
        ws.Cone.SideAngle = a;
        ws.Cone.SideLength = l;
        ws.Cone.TopShift = s;
    }
    std::string Flags() const
    {
        const ConeSolution& s = ws.Solution;
        return std::string{char('0' + s.TopDiameterGiven), char('0' + s.BottomDiameterGiven),
                           char('0' + s.HeightGiven), char('0' + s.SideAngleGiven),
                           char('0' + s.SideLengthGiven)};
    }
    std::string LastMessage() const { return ui.messages.empty() ? "" : ui.messages.back().title; }
};

// The reference cone: T 5, B 10, H 8, so run 2.5, side angle 72.646, side length 8.3815.
constexpr float kA = 72.64597f;
constexpr float kL = 8.381527f;

// Which three dimensions are taken as given (flags in the order T B H a L) when a set is typed.
TEST_F(SolverTest, RulesChooseTheFirstCompleteTriple)
{
    const struct {
        const char* name;
        float t, b, h, a, l;
        const char* flags;
    } rows[] = {
        {"1 H B T, all typed", 5, 10, 8, kA, kL, "11100"},
        {"2 a B T", 5, 10, 0, kA, kL, "11010"},
        {"3 a B H", 0, 10, 8, kA, kL, "01110"},
        {"4 a T H", 5, 0, 8, kA, kL, "10110"},
        {"5 a B L", 0, 10, 0, kA, kL, "01011"},
        {"6 a T L", 5, 0, 0, kA, kL, "10011"},
        {"7 H B L", 0, 10, 8, 0, kL, "01101"},
        {"8 H T L", 5, 0, 8, 0, kL, "10101"},
        {"9 B T L", 5, 10, 0, 0, kL, "11001"},
        {"none", 5, 0, 0, kA, 0, "00000"},
    };
    for (const auto& r : rows) {
        SetCone(r.t, r.b, r.h, r.a, r.l);
        EXPECT_TRUE(SolveConeDimensions(ws)) << r.name;
        EXPECT_EQ(Flags(), r.flags) << r.name;
        if (std::string(r.flags) != "00000") {
            EXPECT_NEAR(ws.Cone.TopDiameter, 5, 2e-4) << r.name;
            EXPECT_NEAR(ws.Cone.BottomDiameter, 10, 2e-4) << r.name;
            EXPECT_NEAR(ws.Cone.Height, 8, 2e-4) << r.name;
        }
    }
}

TEST_F(SolverTest, MissingDimensionCasesIncludingTopShift)
{
    // With a top shift s = 1 and B = 10 the run is 3.5 and the side angle 66.3706.
    const float a1 = 66.37062f, l1 = 8.732125f;
    const struct {
        const char* name;
        float t, b, h, a, l, s;
        float wantT, wantB, wantH, wantA;
    } rows[] = {
        {"1 a T H", 5, 0, 8, kA, 0, 0, 5, 10, 8, kA},
        {"1 a T H shifted", 5, 0, 8, a1, 0, 1, 5, 10, 8, a1},
        {"2 a B H", 0, 10, 8, kA, 0, 0, 5, 10, 8, kA},
        {"2 a B H shifted", 0, 10, 8, a1, 0, 1, 5, 10, 8, a1},
        {"3 a B T", 5, 10, 0, kA, 0, 0, 5, 10, 8, kA},
        {"3 a B T shifted", 5, 10, 0, a1, 0, 1, 5, 10, 8, a1},
        {"4 a B L", 0, 10, 0, kA, kL, 0, 5, 10, 8, kA},
        {"5 a T L", 5, 0, 0, kA, kL, 0, 5, 10, 8, kA},
        {"5 a T L shifted", 5, 0, 0, a1, l1, 1, 5, 10, 8, a1},
        {"6 H B L", 0, 10, 8, 0, kL, 0, 5, 10, 8, kA},
        {"6 H B L shifted", 0, 10, 8, 0, l1, 1, 5, 10, 8, a1},
        {"7 H T L", 5, 0, 8, 0, kL, 0, 5, 10, 8, kA},
        {"8 B T L", 5, 10, 0, 0, kL, 0, 5, 10, 8, 0},
        {"8 B T L shifted", 5, 10, 0, 0, l1, 1, 5, 10, 8, 0},
        {"rule 4 example", 4, 0, 6, 60, 0, 0, 4, 10.9282f, 6, 60},
    };
    for (const auto& r : rows) {
        SetCone(r.t, r.b, r.h, r.a, r.l, r.s);
        SolveMissingDimension(ws);
        EXPECT_NEAR(ws.Cone.TopDiameter, r.wantT, 2e-4) << r.name;
        EXPECT_NEAR(ws.Cone.BottomDiameter, r.wantB, 2e-4) << r.name;
        EXPECT_NEAR(ws.Cone.Height, r.wantH, 2e-4) << r.name;
        EXPECT_NEAR(ws.Cone.SideAngle, r.wantA, 2e-4) << r.name;
    }
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(SolverTest, ASideThatCannotReachSolvesNothing)
{
    // Run 2.5 with a side of 2: no height; the cone step then reports the missing height.
    SetCone(5, 10, 0, 0, 2);
    EXPECT_TRUE(SolveConeDimensions(ws));
    EXPECT_EQ(LastMessage(), "Length does not reach bottom dia and top dia");
    EXPECT_EQ(ws.Cone.Height, 0);
    EXPECT_FALSE(SolveRegularCone(ws));
    EXPECT_EQ(LastMessage(), "Not Enough Data Input");

    // A side shorter than the height has no angle: the diameter stays unsolved.
    for (const bool fromBottom : {true, false}) {
        ui.messages.clear();
        SetCone(fromBottom ? 0 : 5, fromBottom ? 10 : 0, 8, 0, 7);
        SolveMissingDimension(ws);
        EXPECT_EQ(ws.Cone.SideAngle, 0);
        EXPECT_EQ(ws.Cone.TopDiameter, fromBottom ? 0 : 5);
        EXPECT_EQ(ws.Cone.BottomDiameter, fromBottom ? 10 : 0);
        EXPECT_FALSE(SolveRegularCone(ws));
        EXPECT_EQ(LastMessage(), fromBottom ? "Calculated Top Dia is <= 0"
                                            : "Calculated Bottom Dia is <= 0");
    }
}

TEST_F(SolverTest, TopLargerThanBottomStopsBeforeSolving)
{
    SetCone(10, 5, 8);
    EXPECT_FALSE(SolveConeDimensions(ws));
    EXPECT_EQ(ws.Form.StatusLabel.text, "ERROR: Top Dia is Larger Than Bottom Dia.");
    EXPECT_EQ(Flags(), "00000");
    EXPECT_EQ(ws.Cone.SideAngle, 0);

    // A solved bottom smaller than the top is caught when the sector is developed.
    SetCone(10, 0, 8, 120);
    EXPECT_TRUE(SolveConeDimensions(ws));
    EXPECT_LT(ws.Cone.BottomDiameter, 10);
    EXPECT_FALSE(SolveRegularCone(ws));
    EXPECT_EQ(ws.Form.StatusLabel.text, "Error: Top Dia is Larger than Bottom Dia");
}

TEST_F(SolverTest, TaperWithinHalfADegreeMakesACylinder)
{
    const struct {
        float b;
        char separator;
        bool cylinder;
        const char* status;
    } rows[] = {
        {10.1f, '.', true, "Cone taper is less than 0.5 degrees. Making Cylinder."},
        {10.1f, ',', true, "Cone taper is less than 0,5 degrees. Making Cylinder."},
        {10.2f, '.', false, ""},
        {10.0f, '.', true, ""}, // equal diameters: a cylinder on purpose, no warning
    };
    for (const auto& r : rows) {
        ws.Form.StatusLabel.text.clear();
        ws.State.DecimalSeparator = r.separator;
        ws.State.SuppressNextStatus = 1; // the taper message is never swallowed
        SetCone(10, r.b, 10);
        EXPECT_TRUE(SolveConeDimensions(ws)) << r.b;
        EXPECT_EQ(ws.Solution.IsCylinder, r.cylinder ? 1 : 0) << r.b;
        EXPECT_EQ(ws.Form.StatusLabel.text, r.status) << r.b;
        EXPECT_FLOAT_EQ(ws.Cone.BottomDiameter, r.cylinder ? 10.0f : r.b);
    }
}

TEST_F(SolverTest, WorkedRegularCone)
{
    SetCone(5, 10, 8);
    ASSERT_TRUE(SolveConeDimensions(ws));
    ASSERT_TRUE(SolveRegularCone(ws));
    const ConeSolution& s = ws.Solution;
    EXPECT_NEAR(ws.Cone.SideAngle, 72.646, 1e-3);
    EXPECT_NEAR(ws.Cone.SideLength, 8.3815, 1e-4);
    EXPECT_NEAR(s.LargeRadius, 16.7631, 1e-3);
    EXPECT_NEAR(s.SmallRadius, 8.3815, 1e-3);
    EXPECT_NEAR(s.AngleA, 107.379, 1e-3);
    EXPECT_NEAR(s.WidthX, 27.016, 2e-3);
    EXPECT_EQ(ws.Form.SideAngle.text, "72.646");
    EXPECT_EQ(ws.Form.SideLength.text, "8.3815");
    EXPECT_EQ(ws.State.Updating, 0);
    EXPECT_EQ(ws.Form.ConeTopDiameter.color, claBlack);
    EXPECT_EQ(ws.Form.SideAngle.color, claBlue);
    EXPECT_EQ(ws.Form.SideLength.color, claBlue);
}

TEST_F(SolverTest, SectorVariants)
{
    // Side texts below 1 lose their leading zero; lengths are written in the user's unit.
    SetCone(0.5f, 1, 0.8f);
    ASSERT_TRUE(SolveRegularCone(ws));
    EXPECT_EQ(ws.Form.SideLength.text, ".8382");
    ws.Form.UnitsComboBox.index = 2;
    SetCone(ToInches(ws, 5), ToInches(ws, 10), ToInches(ws, 8));
    ASSERT_TRUE(SolveRegularCone(ws));
    EXPECT_EQ(ws.Form.SideLength.text, "8.3815");
    ws.Form.UnitsComboBox.index = 0;

    // Three segments: a third of the sector angle.
    ws.Form.NumSegments.value = 3;
    SetCone(5, 10, 8);
    ASSERT_TRUE(SolveRegularCone(ws));
    EXPECT_EQ(ws.Cone.SegmentCount, 3);
    EXPECT_NEAR(ws.Solution.AngleA, 107.379 / 3, 1e-3);
    ws.Form.NumSegments.value = 1;

    // A sector of half a turn or more is as wide as its diameter.
    SetCone(2, 12, 2);
    ASSERT_TRUE(SolveRegularCone(ws));
    EXPECT_GE(ws.Solution.AngleA, 180);
    EXPECT_FLOAT_EQ(ws.Solution.WidthX, 2 * ws.Solution.LargeRadius);

    // A modified cone keeps the sector angle its developer set.
    ws.Solution.AngleA = 12.5f;
    SetCone(5, 10, 8, 0, 0, 1);
    ASSERT_TRUE(SolveRegularCone(ws));
    EXPECT_EQ(ws.Solution.AngleA, 12.5f);
}

TEST_F(SolverTest, OverlapLineLiesBesideTheSeamEdge)
{
    SetCone(5, 10, 8);
    ws.Cone.HalfOverlap = 0.5f;
    ASSERT_TRUE(SolveRegularCone(ws));
    const ConeSolution& s = ws.Solution;
    const double e = (90 - s.AngleA / 2) / 57.2957795131;
    const double ox = 0.5 * std::cos(e - M_PI / 2), oy = 0.5 * std::sin(e - M_PI / 2);
    EXPECT_NEAR(s.OverlapLineStart.x, s.LargeRadius * std::cos(e) + ox, 1e-4);
    EXPECT_NEAR(s.OverlapLineStart.y, s.LargeRadius * std::sin(e) + oy, 1e-4);
    EXPECT_NEAR(s.OverlapLineEnd.x, s.SmallRadius * std::cos(e) + ox, 1e-4);
    EXPECT_NEAR(s.OverlapLineEnd.y, s.SmallRadius * std::sin(e) + oy, 1e-4);
}

TEST_F(SolverTest, MissingDimensionsAreReportedTopFirst)
{
    const struct {
        float t, b, h;
        const char* message;
    } rows[] = {
        {0, 10, 8, "Calculated Top Dia is <= 0"},
        {5, 0, 8, "Calculated Bottom Dia is <= 0"},
        {0, 0, 8, "Calculated Top Dia is <= 0"},
        {5, 10, 0, "Not Enough Data Input"},
        {5, -10, 8, "Calculated Bottom Dia is <= 0"},
    };
    for (const bool cylinder : {false, true}) {
        for (const auto& r : rows) {
            ui.messages.clear();
            SetCone(r.t, r.b, r.h);
            EXPECT_FALSE(cylinder ? SolveCylinder(ws) : SolveRegularCone(ws));
            ASSERT_EQ(ui.messages.size(), 1u);
            EXPECT_EQ(ui.messages[0].title, r.message) << cylinder;
            EXPECT_EQ(ui.messages[0].type, MessageKind::WarningOk);
        }
    }
}

TEST_F(SolverTest, CylinderUnrollsItsCircumference)
{
    ws.Form.NumSegments.value = 3;
    ws.Form.ConeTopXShift.text = "2";
    SetCone(10, 10, 8, 0, 0, 2);
    ws.Cone.HalfOverlap = 1;
    ASSERT_TRUE(SolveCylinder(ws));
    EXPECT_NEAR(ws.Solution.WidthX, 31.4159 / 3, 1e-3);
    // The shift makes an oblique cylinder: kept, and its side line leans by it.
    EXPECT_EQ(ws.Cone.TopShift, 2);
    EXPECT_EQ(ws.Form.ConeTopXShift.text, "2");
    EXPECT_EQ(ws.State.SuppressNextStatus, 0); // no taper message on the line to keep
    EXPECT_EQ(ws.State.Updating, 1); // cleared by the driver's fill-in step
    EXPECT_NEAR(ws.Cone.SideAngle, std::atan2(8.0, 2.0) * 57.2957795131, 1e-3);
    EXPECT_NEAR(ws.Cone.SideLength, std::hypot(8.0, 2.0), 1e-5);
    EXPECT_NEAR(ws.Solution.OverlapLineStart.x, 0.5 + ws.Solution.WidthX / 2, 1e-5);
    EXPECT_EQ(ws.Solution.OverlapLineStart.y, 4);
    EXPECT_EQ(ws.Solution.OverlapLineEnd.y, -4);
    EXPECT_NEAR(ws.Solution.WidthXWithOverlap, ws.Solution.WidthX + 1, 1e-5);
}

// The ellipse is replaced once by the diameter of the same perimeter; a 10 x 5 section
// unrolls to that perimeter, not to the ellipse perimeter of the replaced diameter.
TEST_F(SolverTest, EllipticCylinderUnrollsToTheEllipsePerimeter)
{
    SetCone(10, 10, 8);
    ws.Cone.TopEllipseWidth = 5;
    ws.Cone.BottomEllipseWidth = 5;
    ASSERT_TRUE(SolveConeDimensions(ws));
    EXPECT_NEAR(ws.Cone.TopDiameter, 7.7098, 1e-4);
    ASSERT_EQ(ws.Solution.IsCylinder, 1);
    ASSERT_TRUE(SolveCylinder(ws));
    EXPECT_NEAR(ws.Solution.WidthX, 24.2211, 1e-3);
}

// A diameter solved from the other dimensions is the long axis of its end like a typed one:
// both take their equivalent diameter.
TEST_F(SolverTest, SolvedDiametersTakeTheirEllipseEquivalentToo)
{
    SetCone(10, 0, 8, 80);
    ws.Cone.TopEllipseWidth = 5;
    ws.Cone.BottomEllipseWidth = 5;
    ASSERT_TRUE(SolveConeDimensions(ws));
    EXPECT_EQ(Flags(), "10110");
    EXPECT_NEAR(ws.Cone.TopDiameter, 7.7098, 1e-4);
    const float longAxis = static_cast<float>(10 + 2 * 8 / std::tan(80 / 57.2957795131));
    EXPECT_NEAR(ws.Cone.BottomDiameter, EquivalentDiameter(5, longAxis), 1e-4);
}

// A slope too shallow for any sheet gives radii beyond the model's floats.
TEST_F(SolverTest, SectorBeyondFloatRangeIsRefused)
{
    SetCone(5, 10, 3e38f);
    EXPECT_FALSE(SolveRegularCone(ws));
    EXPECT_EQ(LastMessage(), "Angle is too big");
    EXPECT_TRUE(std::isfinite(ws.Solution.LargeRadius));
}

bool AllFinite(const Workspace& ws)
{
    const ConeDefinition& c = ws.Cone;
    const ConeSolution& s = ws.Solution;
    for (double v : {double(c.TopDiameter), double(c.BottomDiameter), double(c.Height),
                     double(c.SideAngle), double(c.SideLength), double(c.TopShift),
                     double(s.AngleA), double(s.LargeRadius), double(s.SmallRadius),
                     double(s.WidthX), double(s.WidthXWithOverlap), s.OverlapLineStart.x,
                     s.OverlapLineStart.y, s.OverlapLineEnd.x, s.OverlapLineEnd.y})
        if (!std::isfinite(v))
            return false;
    return true;
}

// Whatever the numbers, the solver ends (through a message when it must) and leaves no
// infinity or NaN in the part.
TEST_F(SolverTest, BadNumbersNeverLeaveNonFiniteValues)
{
    const float inf = std::numeric_limits<float>::infinity();
    const float values[] = {0, -5, 5, 10, 90, 1e30f, 3.4e38f, std::nanf(""), inf, -inf};
    int runs = 0;
    for (float t : values)
        for (float b : values)
            for (float h : values)
                for (float a : {0.0f, 45.0f, 90.0f, 180.0f, -inf, 1e30f})
                    for (float l : {0.0f, 2.0f, 1e30f, inf}) {
                        ui.messages.clear();
                        ws.Solution = {};
                        const float shifts[] = {-1, 0, 1, 3e38f};
                        const float overlaps[] = {0, 0.5f, 3.4e38f};
                        SetCone(t, b, h, a, l, shifts[runs % 4]);
                        ws.Cone.HalfOverlap = overlaps[runs % 3];
                        if (SolveConeDimensions(ws)) {
                            if (ws.Solution.IsCylinder)
                                SolveCylinder(ws);
                            else
                                SolveRegularCone(ws);
                        }
                        ASSERT_TRUE(AllFinite(ws))
                            << t << ' ' << b << ' ' << h << ' ' << a << ' ' << l;
                        ++runs;
                    }
}

} // namespace
} // namespace frustik
