// Numbers a calculation must get right whichever way a part is given: elliptic ends, end
// tilts, a side shorter than the height, and the box of what is cut.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "app/Driver.h"
#include "model/Input.h"
#include "model/Units.h"
#include "app/Workspace.h"

namespace frustik {
namespace {

constexpr double kDeg = 57.2957795131;

class PartGeometryTest : public ::testing::Test {
protected:
    ScriptedUi ui;
    Workspace ws{ui};
    void SetUp() override { AssignFieldTags(ws); }

    struct Typed {
        double t = 0, b = 0, h = 0, a = 0, l = 0;
        double topEllipse = 0, bottomEllipse = 0, topAngle = 0, bottomAngle = 0;
        double overlap = 0;
    };
    static std::string Text(double v) { return v == 0 ? "" : fmt::format("{:.9g}", v); }
    // Puts the texts into the fields as a loaded part file does, then calculates.
    int Calculate(const Typed& p)
    {
        ClearData(ws);
        ui.messages.clear();
        FormState& f = ws.Form;
        f.ConeTopDiameter.text = Text(p.t);
        f.ConeBottomDiameter.text = Text(p.b);
        f.ConeHeight.text = Text(p.h);
        f.SideAngle.text = Text(p.a);
        f.SideLength.text = Text(p.l);
        f.TopEllipseWidth.text = Text(p.topEllipse);
        f.BottomEllipseWidth.text = Text(p.bottomEllipse);
        f.ConeTopAngle.text = Text(p.topAngle);
        f.BottomAngle.text = Text(p.bottomAngle);
        f.Overlap.text = Text(p.overlap);
        return frustik::Calculate(ws);
    }
};

// Every way of giving an elliptic (or plain) part's dimensions describes the part typed with
// both diameters and its height: the same kind, diameters and flat width. Diameters are the
// long axes; the side angle and length are those of the long-axis outline.
TEST_F(PartGeometryTest, EveryWayOfGivingAPartMatchesBothDiametersTyped)
{
    const struct {
        const char* name;
        double t, b, h, topEllipse, bottomEllipse;
        double widthX; // of the reference, 0 when not checked
    } parts[] = {
        {"elliptic cylinder", 10, 10, 10, 5, 5, 24.2211},
        {"oval top on a round bottom", 10, 10, 10, 5, 0, 0},
        {"elliptic cone", 6, 10, 8, 4, 0, 0},
        {"elliptic bottom", 5, 12, 8, 0, 9, 0},
        {"both ends elliptic cone", 6, 12, 9, 4, 7, 0},
        {"plain cone", 5, 10, 8, 0, 0, 27.016},
        {"plain cylinder", 10, 10, 20, 0, 0, 31.4159},
    };
    for (const auto& part : parts) {
        SCOPED_TRACE(part.name);
        const double run = (part.b - part.t) / 2;
        const double a = std::atan2(part.h, run) * kDeg, l = std::hypot(part.h, run);
        Typed ref{part.t, part.b, part.h};
        ref.topEllipse = part.topEllipse;
        ref.bottomEllipse = part.bottomEllipse;
        ASSERT_EQ(Calculate(ref), 0);
        ASSERT_TRUE(ui.messages.empty());
        const ConeDefinition want = ws.Cone;
        const ConeSolution wantSolution = ws.Solution;
        const PartKind kind = GetPartKind(ws);
        if (part.widthX != 0) {
            EXPECT_NEAR(wantSolution.WidthX, part.widthX, 1e-3);
        }

        const struct {
            const char* given;
            Typed typed;
        } ways[] = {
            {"a B T", {part.t, part.b, 0, a, 0}}, {"a B H", {0, part.b, part.h, a, 0}},
            {"a T H", {part.t, 0, part.h, a, 0}}, {"a B L", {0, part.b, 0, a, l}},
            {"a T L", {part.t, 0, 0, a, l}},      {"H B L", {0, part.b, part.h, 0, l}},
            {"H T L", {part.t, 0, part.h, 0, l}}, {"B T L", {part.t, part.b, 0, 0, l}},
        };
        for (auto way : ways) {
            SCOPED_TRACE(way.given);
            // Both diameters and an upright side leave the height open.
            if (run == 0 && std::string(way.given) == "a B T")
                continue;
            way.typed.topEllipse = part.topEllipse;
            way.typed.bottomEllipse = part.bottomEllipse;
            ASSERT_EQ(Calculate(way.typed), 0);
            EXPECT_TRUE(ui.messages.empty());
            EXPECT_EQ(GetPartKind(ws), kind);
            EXPECT_NEAR(ws.Cone.TopDiameter, want.TopDiameter, 2e-4 * part.b);
            EXPECT_NEAR(ws.Cone.BottomDiameter, want.BottomDiameter, 2e-4 * part.b);
            EXPECT_NEAR(ws.Cone.Height, want.Height, 2e-4 * part.h);
            EXPECT_NEAR(ws.Solution.WidthX, wantSolution.WidthX, 1e-3 * wantSolution.WidthX);
            EXPECT_NEAR(ws.Solution.LargeRadius, wantSolution.LargeRadius,
                        1e-3 * wantSolution.LargeRadius + 1e-4);
        }
    }
}

// A tilt that leaves a real part is developed; one at which the ends would meet inside the
// part, or within a degree of 90, is refused with a message naming the field by its caption.
TEST_F(PartGeometryTest, EndTiltsThatDescribeNoPartAreRefused)
{
    const struct {
        const char* name;
        double t, b, h, top, bottom;
        const char* refusal; // "" when the part is developed
    } rows[] = {
        {"pipe end cut at 45", 10, 10, 10, 0, 45, ""},
        {"both ends at 45, parallel", 10, 10, 5, 45, 45, ""},
        {"long pipe at 88.9", 10, 10, 1000, 0, 88.9, ""},
        {"cone with tilted bottom", 5, 10, 8, 0, 30, ""},
        {"cone with tilted top", 2, 10, 4, 30, 0, ""},
        {"bottom upright", 10, 10, 10, 0, 90, "Bottom Angle is too steep"},
        {"bottom within a degree", 10, 10, 1000, 0, -89.5, "Bottom Angle is too steep"},
        {"top within a degree", 10, 10, 1000, 89.2, 0, "Top Angle is too steep"},
        {"bottom reaching the top", 10, 10, 10, 0, 70, "Bottom Angle is too steep"},
        {"ends crossing", 10, 10, 5, -45, 45, "Top Angle or Bottom Angle is too steep"},
        {"top past the apex", 2, 10, 4, 60, 0, "Top Angle is too steep"},
        {"tilted cone bottom past the top", 5, 10, 8, 0, 75, "Bottom Angle is too steep"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        Typed p{r.t, r.b, r.h};
        p.topAngle = r.top;
        p.bottomAngle = r.bottom;
        ASSERT_EQ(Calculate(p), 0);
        if (*r.refusal) {
            ASSERT_EQ(ui.messages.size(), 1u);
            EXPECT_EQ(ui.messages[0].title, r.refusal);
            EXPECT_EQ(ws.CadDraw1.Count(), 0);
            EXPECT_TRUE(ws.Model3D.Vertices.empty());
            EXPECT_EQ(ws.Form.WidthX.text, "0"); // no size of a part that does not exist
        } else {
            EXPECT_TRUE(ui.messages.empty());
            EXPECT_GT(ws.CadDraw1.Count(), 0);
            EXPECT_TRUE(std::isfinite(ws.Solution.HeightY));
            EXPECT_LT(ws.Solution.HeightY, 2 * (r.h + r.b));
        }
    }
    // The 45 degree pipe end: the cut rises by the diameter across the pipe.
    Typed pipe{10, 10, 10};
    pipe.bottomAngle = 45;
    ASSERT_EQ(Calculate(pipe), 0);
    EXPECT_NEAR(ws.Solution.HeightY, 15, 1e-3);
}

TEST_F(PartGeometryTest, SideShorterThanHeightIsNamed)
{
    for (const Typed& p : {Typed{0, 10, 8, 0, 5}, Typed{5, 0, 8, 0, 7.99}}) {
        Calculate(p);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].title, "Side Length is shorter than Height");
        EXPECT_EQ(ws.CadDraw1.Count(), 0);
    }
}

// The Bounding Box gives the cut piece, tabs included, in both directions: the sizes the
// Width X and Height Y labels show.
TEST_F(PartGeometryTest, BoundingBoxIsTheCutPieceInBothDirections)
{
    const struct {
        const char* name;
        Typed p;
        const char* box;
    } rows[] = {
        {"cone with overlap", {5, 10, 8, 0, 0, 0, 0, 0, 0, 1}, "27.61 X 12.20"},
        {"cone without overlap", {5, 10, 8}, "27.02 X 11.80"},
        {"modified cone with overlap", {5, 10, 8, 0, 0, 0, 0, 10, 0, 1}, nullptr},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        ASSERT_EQ(Calculate(r.p), 0);
        const std::string box = ws.Form.BoundingBoxLabel.text;
        EXPECT_EQ(box, fmt::format("{:.2f} X {:.2f}", std::stod(ws.Form.WidthX.text),
                                   std::stod(ws.Form.HeightY.text)));
        if (r.box) {
            EXPECT_EQ(box, r.box);
        }
    }
}

} // namespace
} // namespace frustik
