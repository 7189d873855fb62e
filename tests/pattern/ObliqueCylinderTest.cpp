// Oblique cylinder (a shifted top): the parallel-line development against independent
// geometry, its listing and the pieces the calculation makes of it.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>

#include "TestSupport.h"
#include "app/Driver.h"
#include "model/Input.h"
#include "model/Units.h"
#include "app/Workspace.h"
#include "pattern/Developers.h"
#include "pattern/ModifiedDevelopers.h"

namespace frustik {
namespace {

struct ObliqueCylinderTest : ::testing::Test {
    ScriptedUi ui;
    Workspace ws{ui};

    void Part(float d, float H, float shift, float top, float bottom)
    {
        ws.Cone.TopDiameter = ws.Cone.BottomDiameter = d;
        ws.Cone.Height = H;
        ws.Cone.TopShift = shift;
        ws.Cone.TopAngle = top;
        ws.Cone.BottomAngle = bottom;
        ws.Solution.IsCylinder = 1;
    }
};

double Distance(const TPoint3D& a, const TPoint3D& b)
{
    return std::sqrt(double(a.x - b.x) * (a.x - b.x) + double(a.y - b.y) * (a.y - b.y) +
                     double(a.z - b.z) * (a.z - b.z));
}

// Every developed generator is as long as the generator of the 3D part, and the unrolled
// width is the perimeter of the right section: the circle seen along the generators, an
// ellipse with the axes d and d cos(lean).
TEST_F(ObliqueCylinderTest, GeneratorsKeepTheirTrueLengthAndTheWidthIsTheRightSection)
{
    const struct { float d, H, shift, top, bottom; int n; } rows[] = {
        {10, 10, 3, 0, 0, 40},    // offset duct, square ends
        {10, 8, -4, 0, 0, 40},    // shifted the other way
        {6, 20, 12, 0, 0, 150},   // steep lean, fine division
        {10, 12, 3, 20, 0, 40},   // with a tilted top
        {10, 12, 3, 0, -15, 360}, // with a tilted bottom
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.d << " " << r.H << " " << r.shift << " " << r.top
                                        << " " << r.bottom);
        Part(r.d, r.H, r.shift, r.top, r.bottom);
        const ModifiedCylinderEdges e = DevelopModifiedCylinderEdges(ws, r.n);
        ASSERT_TRUE(e.ok);

        ConeRimInputs in;
        in.n = r.n;
        in.H = r.H;
        in.d = in.D = r.d;
        in.sx = r.shift;
        in.topAngle = r.top;
        in.bottomAngle = r.bottom;
        const RimPair rims = ModifiedCylinderModelRims(in);
        ASSERT_EQ(e.top.size(), static_cast<size_t>(r.n + 1));
        for (int i = 0; i <= r.n; ++i) {
            const int k = i % r.n;
            EXPECT_NEAR(e.top[i].y - e.bottom[i].y, Distance(rims.top[k], rims.bottom[k]), 1e-4)
                << i;
            EXPECT_DOUBLE_EQ(e.top[i].x, e.bottom[i].x) << i; // generators stand upright
        }
        const double lean = std::atan2(double(r.shift), double(r.H));
        const float section = EllipsePerimeter(static_cast<float>(r.d * std::cos(lean)), r.d);
        EXPECT_NEAR(e.perimeter, section, 1e-3 * section);
        EXPECT_NEAR(e.top.back().x - e.top.front().x, e.perimeter, 1e-4);
        // Square ends: every generator has the length of the axis.
        if (r.top == 0 && r.bottom == 0) {
            for (int i = 0; i <= r.n; ++i)
                EXPECT_NEAR(e.top[i].y - e.bottom[i].y, std::hypot(r.H, r.shift), 1e-4);
        }
    }
}

// Without a shift nothing changes: the upright development is the one the tilted cylinders
// always had.
TEST_F(ObliqueCylinderTest, NoShiftKeepsTheUprightDevelopment)
{
    Part(10, 12, 0, 30, 0);
    const ModifiedCylinderEdges e = DevelopModifiedCylinderEdges(ws, 40);
    ASSERT_TRUE(e.ok);
    EXPECT_NEAR(e.perimeter, M_PI * 10, 1e-4);
    EXPECT_NEAR(e.ybot, 0, 1e-6);
}

// The calculation develops the oblique cylinder like any modified cylinder: pattern,
// Width X and Height Y from the pattern, the 3D model leaning by the shift, and a listing
// whose top edge of a square-cut oblique top is a curve, point by point.
TEST_F(ObliqueCylinderTest, CalculationDevelopsItAndListsTheCurvedEdges)
{
    AssignFieldTags(ws);
    FormState& f = ws.Form;
    f.ConeTopDiameter.text = "10";
    f.ConeBottomDiameter.text = "10";
    f.ConeHeight.text = "10";
    f.ConeTopXShift.text = "3";
    ASSERT_EQ(Calculate(ws), 0);
    EXPECT_EQ(GetPartKind(ws), PartKind::ModifiedCylinder);
    const double lean = std::atan2(3.0, 10.0);
    EXPECT_NEAR(ws.Solution.WidthX, EllipsePerimeter(float(10 * std::cos(lean)), 10), 1e-2);
    // From the lowest point of the bottom edge to the highest of the top edge.
    EXPECT_NEAR(ws.Solution.HeightY, std::hypot(10.0, 3.0) + 10 * std::sin(lean), 1e-3);
    EXPECT_EQ(f.WidthX.text, FormatNumber(ws, ws.Solution.WidthX));
    ASSERT_EQ(ws.Model3D.TopRim.size(), ws.Model3D.BottomRim.size());
    for (size_t i = 0; i < ws.Model3D.TopRim.size(); ++i) {
        EXPECT_NEAR(ws.Model3D.TopRim[i].x - ws.Model3D.BottomRim[i].x, 3, 1e-4);
        EXPECT_NEAR(ws.Model3D.TopRim[i].y - ws.Model3D.BottomRim[i].y, -10, 1e-4);
    }

    test::TempDir dir;
    const std::string path = (dir / "oblique.txt").string();
    ws.State.CircleDivisions = 40;
    ws.State.DimensionFileRequested = true;
    ws.State.DimensionFilePath = path;
    DevelopModifiedCylinder(ws);
    std::ifstream in(path);
    std::string line;
    int top = -1, bottom = -1, rows = 0, lengths = 0;
    for (int k = 0; std::getline(in, line); ++k) {
        if (line.rfind("Top edge", 0) == 0) top = k;
        if (line.rfind("Bottom edge", 0) == 0) bottom = k;
        // Point rows, then one true length per generator in a block of their own.
        const bool numbered = line.rfind("(", 0) == 0;
        rows += numbered && line.find(" X=") != std::string::npos;
        lengths += numbered && line.find(" L=") != std::string::npos;
    }
    EXPECT_EQ(lengths, 40);
    ASSERT_GT(top, 0);
    EXPECT_EQ(bottom - top - 2, 41); // every top point, not the two lines of a straight edge
    EXPECT_EQ(rows, 82);
}

} // namespace
} // namespace frustik
