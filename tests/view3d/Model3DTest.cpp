// The 3D part model: rims, projections, mesh, true lengths, camera and frame lines.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "app/Workspace.h"
#include "view3d/Model3D.h"

namespace frustik {
namespace {

// Degrees per radian. Angles in degrees are divided by it before tan, and atan2 results are
// multiplied by it.
constexpr double kRad = 57.2957795131;

// Each test gets a fresh Workspace bound to a ScriptedUi. Cone and Square only set inputs; a Build
// call must follow before Model3D holds anything.
struct ModelFixture : ::testing::Test {
    ScriptedUi ui;
    Workspace ws{ui};

    void Cone(float d, float D, float H)
    {
        ws.Cone.TopDiameter = d;
        ws.Cone.BottomDiameter = D;
        ws.Cone.Height = H;
    }
    void Square(int bends, float W, float L, float d, float H)
    {
        // Square sets tab index 1 before filling in the square-to-round inputs.
        ws.Form.TabControl2.index = 1;
        ws.Cone.BendsPerCorner = bends;
        ws.Cone.SquareWidth = W;
        ws.Cone.SquareLength = L;
        ws.Cone.SquareTopDiameter = d;
        ws.Cone.SquareHeight = H;
    }
    bool AllFinite() const
    {
        // Checks the rims, vertices, normals and view scale, and returns false at the first
        // coordinate that is infinite or NaN.
        auto ok = [](const TPoint3D& p) {
            return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
        };
        for (const auto* path : {&ws.Model3D.TopRim, &ws.Model3D.BottomRim,
                                 &ws.Model3D.Vertices, &ws.Model3D.Normals})
            for (const auto& p : *path)
                if (!ok(p))
                    return false;
        return std::isfinite(ws.State.ViewScale);
    }
};

TEST_F(ModelFixture, RegularConeMeshClosesTheBand)
{
    Cone(5, 10, 8);
    BuildConeModel(ws, 0);
    const PartModel3D& m = ws.Model3D;
    // 40 points per rim give 40 quads. Four vertices each make 160 vertices, and two triangles of
    // three indices each make 240 indices.
    ASSERT_EQ(m.TopRim.size(), 40u);
    ASSERT_EQ(m.BottomRim.size(), 40u);
    EXPECT_EQ(m.Vertices.size(), 160u);
    EXPECT_EQ(m.Indices.size(), 240u);
    EXPECT_EQ(ws.State.ViewScale, 1.0f);
    for (const auto& p : m.TopRim)
        EXPECT_FLOAT_EQ(p.y, -8);
    // With 40 points, point 10 lies at plan angle 90, where z equals the top radius 5 / 2 = 2.5.
    EXPECT_NEAR(m.TopRim[10].z, 2.5, 1e-6); // plan angle 90
    // The last quad joins rim point 39 back to rim point 0.
    EXPECT_FLOAT_EQ(m.Vertices[156].x, m.BottomRim[39].x);
    EXPECT_FLOAT_EQ(m.Vertices[158].x, m.TopRim[0].x);
    EXPECT_FLOAT_EQ(m.Vertices[159].z, m.BottomRim[0].z);
    const std::vector<int32_t> lastSix(m.Indices.end() - 6, m.Indices.end());
    // The two triangles of the last quad, 157-158-159 and 159-156-157, share the diagonal from 157
    // to 159.
    EXPECT_EQ(lastSix, (std::vector<int32_t>{157, 158, 159, 159, 156, 157}));
    // Smooth normals of a cone point outwards and away from the apex side.
    ASSERT_EQ(m.Normals.size(), m.Vertices.size());
    for (size_t i = 0; i < m.Vertices.size(); ++i) {
        const TPoint3D p = m.Vertices[i], nrm = m.Normals[i];
        EXPECT_NEAR(std::hypot(nrm.x, nrm.y, nrm.z), 1.0, 1e-5);
        // The horizontal part of each unit normal must not be perpendicular to the radius, so the
        // normals are not flat along the band.
        EXPECT_GT(std::fabs(p.x * nrm.x + p.z * nrm.z), 0) << i;
    }
}

TEST_F(ModelFixture, ViewScaleShrinksLargePartsAndGrowsTinyOnes)
{
    // The expected scale is 50 / largest size above 50 (e.g. 80 → 0.625) and 2 / largest size
    // below 2 (e.g. 1.5 → 1.333). Sizes in between stay at 1; {0.5, 10, 8} keeps 1 because 10 is
    // the largest.
    const struct { float d, D, H, scale; } rows[] = {
        {5, 10, 8, 1}, {5, 10, 60, 50.0f / 60}, {60, 80, 10, 50.0f / 80},
        {1, 1.5f, 1, 2 / 1.5f}, {0.5f, 10, 8, 1},
    };
    for (const auto& r : rows) {
        Cone(r.d, r.D, r.H);
        BuildConeModel(ws, 0);
        EXPECT_FLOAT_EQ(ws.State.ViewScale, r.scale) << r.H;
        // Scene coordinates are scaled, so the top rim lies at -H × scale and the bottom rim's
        // point 0 at radius D / 2 × scale.
        EXPECT_NEAR(ws.Model3D.TopRim[0].y, -r.H * r.scale, 1e-4);
        EXPECT_NEAR(ws.Model3D.BottomRim[0].x, r.D / 2 * r.scale, 1e-4);
    }
    // So small that 2 / size overflows a float: shown unscaled, not at infinity.
    EXPECT_EQ(ComputeViewScale(1e-39f, 1e-39f, 1e-39f), 1.0f);
}

TEST_F(ModelFixture, TopEllipseWithoutTiltStaysOnTheTopPlane)
{
    Cone(10, 12, 8);
    ws.Cone.TopShift = 1;
    ws.Cone.TopEllipseWidth = 6;
    BuildConeModel(ws, 0);
    const PartModel3D& m = ws.Model3D;
    // Shift 1 and top diameter 10 put point 0 at 1 + 5 = 6 and point 20 (plan angle 180) at 1 - 5
    // = -4. The ellipse width of 6 gives z = 3 at point 10.
    EXPECT_NEAR(m.TopRim[0].x, 6, 1e-5);
    EXPECT_NEAR(m.TopRim[10].z, 3, 1e-5);
    EXPECT_NEAR(m.TopRim[20].x, -4, 1e-5);
    for (const auto& p : m.TopRim)
        EXPECT_FLOAT_EQ(p.y, -8);
}

// Each rim point of a tilted oblique cone lies on its plane and on the generator from the
// apex through the untilted circle point.
TEST_F(ModelFixture, TiltedConeRimsLieOnTheirPlanesAlongTheGenerators)
{
    Cone(6, 12, 10);
    ws.Cone.TopShift = 2;
    ws.Cone.TopAngle = 20;
    ws.Cone.BottomAngle = -15;
    BuildConeModel(ws, 0);
    // Radii 3 and 6 halve over the height of 10, so the apex lies 20 above the base, at y = -20,
    // and the top shift of 2 doubles to x = 4.
    const auto apex = ConeApex(10, 2, 6, 12);
    ASSERT_TRUE(apex);
    EXPECT_NEAR(apex->y, -20, 1e-5);
    EXPECT_NEAR(apex->x, 4, 1e-5);
    // The untilted plan circles: radius 3 centred at x = 2 for the top, radius 6 centred at 0 for
    // the bottom, each with 40 points.
    const auto top = RimCircle(40, 3, 2), bottom = RimCircle(40, 6, 0);
    for (size_t i = 0; i < 40; ++i) {
        const TPoint3D t = ws.Model3D.TopRim[i], b = ws.Model3D.BottomRim[i];
        // h = H - tan a (x - sx) on the top plane, h = -tan a x on the bottom plane.
        EXPECT_NEAR(-t.y, 10 - std::tan(20 / kRad) * (t.x - 2), 1e-4) << i;
        EXPECT_NEAR(-b.y, -std::tan(-15 / kRad) * b.x, 1e-4) << i;
        // Collinear with the apex and the plan point: the z/x ratio of the offsets agrees.
        const double k = (t.y - apex->y) / (-10 - apex->y);
        EXPECT_NEAR(t.x - apex->x, k * (top[i].x - apex->x), 1e-4) << i;
        EXPECT_NEAR(t.z, k * top[i].z, 1e-4) << i;
        const double kb = (b.y - apex->y) / (0 - apex->y);
        EXPECT_NEAR(b.z, kb * bottom[i].z, 1e-4) << i;
    }
}

TEST(RimPlaneProject, ParallelDirectionsLeaveThePoint)
{
    // A plane at y = -5 with no tilt is horizontal.
    const TPlane3D flat = TiltedPlane({0, -5, 0}, 0);
    const TPoint3D p{1, 0, 2};
    // A projection straight down y reaches the plane at y = -5 and keeps x.
    const TPoint3D along = RimPlaneProject(p, {0, 1, 0}, flat);
    EXPECT_FLOAT_EQ(along.y, -5);
    EXPECT_FLOAT_EQ(along.x, 1);
    // A direction lying in the plane never meets it, so the point comes back unchanged, still at y
    // = 0.
    const TPoint3D parallel = RimPlaneProject(p, {1, 0, 0}, flat);
    EXPECT_FLOAT_EQ(parallel.x, 1);
    EXPECT_FLOAT_EQ(parallel.y, 0);
    // A y component of 1e-38 would make a huge or infinite step; the result must stay finite.
    const TPoint3D nearlyParallel = RimPlaneProject(p, {1, 1e-38f, 0}, flat);
    EXPECT_TRUE(std::isfinite(nearlyParallel.x));
    EXPECT_FALSE(ConeApex(8, 0, 10, 10)); // equal ends never meet
}

TEST_F(ModelFixture, SquareToRoundRimsAndTrueLengths)
{
    // 4 bends per corner: the base spans x from -10 to 10 and z from -8 to 8, the top circle has
    // diameter 10 at height 12, and the rim has 4 × 4 = 16 points.
    Square(4, 20, 16, 10, 12);
    ws.Cone.SquareTopXShift = 1;
    ws.Cone.SquareTopYShift = -2;
    BuildSquareModel(ws, 0);
    const PartModel3D& m = ws.Model3D;
    ASSERT_EQ(m.TopRim.size(), 16u);
    ASSERT_EQ(m.TrueLengths.size(), 16u);
    // Corner sequence 1 + 4 + 4 + 4 + 3: corners (+x,-z), (+x,+z), (-x,+z), (-x,-z), (+x,-z).
    const int corner[16] = {0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 0, 0, 0};
    const float cx[4] = {10, 10, -10, -10}, cz[4] = {-8, 8, 8, -8};
    for (int i = 0; i < 16; ++i) {
        const TSquarePoints& r = m.TrueLengths[i];
        EXPECT_FLOAT_EQ(r.bot_x, cx[corner[i]]) << i;
        EXPECT_FLOAT_EQ(r.bot_z, cz[corner[i]]) << i;
        EXPECT_FLOAT_EQ(r.top_y, -12) << i;
        // Each true length refers back to the top rim point with its own index.
        EXPECT_EQ(r.circle_array_index, i);
        EXPECT_NEAR(r.length, std::hypot(r.top_x - r.bot_x, r.top_y - r.bot_y, r.top_z - r.bot_z),
                    1e-5);
    }
    // Top points straddle plan angle 0 at -0.01 and +0.01 degrees.
    EXPECT_NEAR(std::atan2(m.TrueLengths[0].top_z + 2, m.TrueLengths[0].top_x - 1) * kRad, -0.01,
                1e-4);
    EXPECT_NEAR(std::atan2(m.TrueLengths[1].top_z + 2, m.TrueLengths[1].top_x - 1) * kRad, 0.01,
                1e-4);

    // With 10 bends the rim has 40 points, and the mesh again has 160 vertices.
    Square(10, 20, 16, 10, 12);
    BuildSquareModel(ws, 0);
    EXPECT_EQ(ws.Model3D.TrueLengths.size(), 40u);
    EXPECT_EQ(ws.Model3D.Vertices.size(), 160u);
}

TEST_F(ModelFixture, TiltedSquareTopLiesOnItsPlane)
{
    Square(5, 20, 16, 10, 12);
    ws.Cone.SquareTopAngle = 25;
    ws.Cone.SquareTopXShift = 2;
    BuildSquareModel(ws, 0);
    for (const auto& r : ws.Model3D.TrueLengths)
        EXPECT_NEAR(-r.top_y, 12 - std::tan(25 / kRad) * (r.top_x - 2), 1e-4);
}

TEST_F(ModelFixture, ModifiedCylinderWithCutsAtBothEndsKeepsThePreviousModel)
{
    Cone(10, 10, 12);
    // Equal diameters with IsCylinder set. A top angle of 30 tilts the top rim to height 12 -
    // tan(30°) × x.
    ws.Solution.IsCylinder = 1;
    ws.Cone.TopAngle = 30;
    BuildModifiedCylinderModel(ws, 0);
    ASSERT_EQ(ws.Model3D.Vertices.size(), 160u);
    for (const auto& p : ws.Model3D.TopRim)
        EXPECT_NEAR(-p.y, 12 - std::tan(30 / kRad) * p.x, 1e-4);
    // The rim is copied before the second build. With cuts at both ends that build must leave the
    // earlier model in place, top rim and vertex count alike.
    const TPathArray before = ws.Model3D.TopRim;
    ws.Cone.TopAngle = 10;
    ws.Cone.TopCutWidth = 1;
    ws.Cone.BottomCutWidth = 1;
    BuildModifiedCylinderModel(ws, 0);
    EXPECT_FLOAT_EQ(ws.Model3D.TopRim[0].y, before[0].y);
    EXPECT_EQ(ws.Model3D.Vertices.size(), 160u);
}

TEST_F(ModelFixture, DegenerateInputsLeaveNoNonFiniteNumber)
{
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct { float d, D, H, shift, top, bottom; } rows[] = {
        {10, 10, 8, 0, 30, 0},   // equal ends run through the cone builder
        {5, 10, 0, 0, 20, 10},   // no height
        {5, 10, 8, 0, 90, 0},    // top plane parallel to the generators
        {5, 10, 8, 0, 0, -90},
        {inf, 10, 8, 0, 0, 0}, {5, nan, 8, 1, 10, 0}, {0, 0, 0, 0, 0, 0},
    };
    // All rows reuse one fixture, so each build starts from whatever the previous row left behind.
    for (const auto& r : rows) {
        Cone(r.d, r.D, r.H);
        ws.Cone.TopShift = r.shift;
        ws.Cone.TopAngle = r.top;
        ws.Cone.BottomAngle = r.bottom;
        BuildConeModel(ws, 0);
        EXPECT_TRUE(AllFinite()) << r.d << " " << r.H << " " << r.top;
        // The view, the grid planes and the frame lines must also stay finite after a degenerate
        // build.
        SetView(ws, 3);
        SizeGridPlanes(ws);
        for (const auto& l : FrameLines(ws))
            EXPECT_TRUE(std::isfinite(l.a.x) && std::isfinite(l.b.y));
    }
}

TEST_F(ModelFixture, SetViewPlacesCameraAndPlanes)
{
    Cone(5, 10, 8);
    ws.Cone.TopShift = 1;
    ws.Cone.TopAngle = 12;
    BuildConeModel(ws, 0);
    // View kinds 1 to 3 with their expected pivot X angle and camera height. Kinds 2 and 3 look
    // from half the height, 8 / 2 = 4.
    const struct { int kind; float pivotX, y; } rows[] = {{1, -90, 0}, {2, 0, -4}, {3, -15, -4}};
    for (const auto& r : rows) {
        SetView(ws, r.kind);
        const Camera3D& c = ws.Model3D.Camera;
        EXPECT_FLOAT_EQ(c.pivotXAngle, r.pivotX);
        EXPECT_FLOAT_EQ(c.pivotYAngle, 0);
        EXPECT_FLOAT_EQ(c.y, r.y);
        EXPECT_NEAR(c.z, -2.0 * 10, 1e-4); // max(o = 8, l = 10): the part fills the view
        // The far limit is 8 times the size of 10 and the near limit 0.75 times it.
        EXPECT_NEAR(c.farLimit, -80, 1e-4);
        EXPECT_NEAR(c.nearLimit, -7.5, 1e-4);
    }
    EXPECT_FLOAT_EQ(ws.Model3D.TopPlane.position.x, 1);
    EXPECT_FLOAT_EQ(ws.Model3D.TopPlane.position.y, -8);
    EXPECT_FLOAT_EQ(ws.Model3D.TopPlane.tiltAngle, 12);
    EXPECT_FLOAT_EQ(ws.Model3D.BottomPlane.tiltAngle, 0);
    SizeGridPlanes(ws);
    // Grid size 5 and spacing 1 are what SizeGridPlanes sets for this cone.
    EXPECT_FLOAT_EQ(ws.Model3D.TopPlane.size, 5);
    EXPECT_FLOAT_EQ(ws.Model3D.BottomPlane.spacing, 1);
    EXPECT_TRUE(ws.Model3D.TopPlane.visible);

    // The wheel stops at the zoom limits; a drag turns the pivots.
    for (int i = 0; i < 10000; ++i)
        WheelCamera(ws, -120);
    EXPECT_FLOAT_EQ(ws.Model3D.Camera.z, -80);
    for (int i = 0; i < 10000; ++i)
        WheelCamera(ws, 120);
    EXPECT_FLOAT_EQ(ws.Model3D.Camera.z, -7.5);
    // A drag of (10, 20) turns pivot Y by +3 and pivot X by -6, i.e. 0.3 degrees per unit, with
    // the sign reversed for X.
    DragCamera(ws, 10, 20);
    EXPECT_FLOAT_EQ(ws.Model3D.Camera.pivotXAngle, -15 - 6);
    EXPECT_FLOAT_EQ(ws.Model3D.Camera.pivotYAngle, 3);

    // Without a height the camera stays where it is; the scene still repaints.
    const int repaints = ws.Model3D.RepaintCount;
    ws.Cone.Height = 0;
    SetView(ws, 1);
    // The pivot keeps -21 from the drag instead of taking view 1's -90.
    EXPECT_FLOAT_EQ(ws.Model3D.Camera.pivotXAngle, -21);
    EXPECT_EQ(ws.Model3D.RepaintCount, repaints + 1);

    // Clearing empties the mesh and rims and hides the planes. ResetTopRimMarker sets the marker's
    // x and z back to 0.
    ClearModel3D(ws);
    EXPECT_TRUE(ws.Model3D.Vertices.empty());
    EXPECT_TRUE(ws.Model3D.TopRim.empty());
    EXPECT_FALSE(ws.Model3D.TopPlane.visible);
    ws.Model3D.TopRimMarker = {3, -2, 4};
    ResetTopRimMarker(ws);
    EXPECT_FLOAT_EQ(ws.Model3D.TopRimMarker.x, 0);
    EXPECT_FLOAT_EQ(ws.Model3D.TopRimMarker.z, 0);
}

TEST_F(ModelFixture, FrameLinesShowSeamAndSideCutsOnTheirRimPoints)
{
    Cone(5, 10, 8);
    // With 360 divisions each rim point is one degree, so a rim of line segments gives 360 lines.
    ws.State.CircleDivisions = 360;
    BuildConeModel(ws, 0);
    SetView(ws, 3);
    auto count = [&](TAlphaColor c) {
        int k = 0;
        for (const auto& l : FrameLines(ws))
            k += l.color == c;
        return k;
    };
    EXPECT_EQ(count(0xFF0000FFu), 1 + 360); // x axis and bottom rim
    EXPECT_EQ(count(0xFFFFA500u), 360);
    // With the seam checkbox off, no line has the seam colour.
    EXPECT_EQ(count(0xFFFFFF00u), 0);

    // The checkbox, the spin box and SeamAngle are all set. An angle of 360 wraps around to rim
    // point 0.
    ws.Form.SeamLineCheckBox.checked = true;
    ws.Form.SeamSpinBox.value = 360;
    ws.Cone.SeamAngle = 360;
    const auto seamOf = [&]() {
        for (const auto& l : FrameLines(ws))
            if (l.color == 0xFFFFFF00u)
                return l;
        return ColouredLine3D{};
    };
    EXPECT_FLOAT_EQ(seamOf().a.x, ws.Model3D.TopRim[0].x); // 360 is point 0
    ws.Cone.SeamAngle = 90;
    // With one-degree points, a seam at 90 starts on rim point 90.
    EXPECT_FLOAT_EQ(seamOf().a.z, ws.Model3D.TopRim[90].z);

    ws.Form.SideCutsCheckBox.checked = true;
    // With side cuts shown, the angles yield exactly two lines of their colour. A top cut at
    // 168.463 degrees lands on the z of rim point 168.
    ws.Solution.TopCutAngle = 168.463f;
    ws.Solution.BottomCutAngle = 170.0f;
    std::vector<ColouredLine3D> cuts;
    for (const auto& l : FrameLines(ws))
        if (l.color == 0xFF00FFFFu)
            cuts.push_back(l);
    ASSERT_EQ(cuts.size(), 2u);
    // The two cuts are mirror images across the plane z = 0.
    EXPECT_NEAR(cuts[0].a.x, cuts[1].a.x, 1e-5);
    EXPECT_NEAR(cuts[0].a.z, -cuts[1].a.z, 1e-5);
    EXPECT_NEAR(cuts[0].b.z, -cuts[1].b.z, 1e-5);
    EXPECT_NEAR(cuts[0].a.z, ws.Model3D.TopRim[168].z, 1e-6);

    // Square-to-round: wire frame (3 edges per triangle), no cone marks.
    Square(4, 20, 16, 10, 12);
    BuildSquareModel(ws, 0);
    // The 16 rim points give 32 triangles, and each triangle adds its three edges.
    EXPECT_EQ(FrameLines(ws).size(), 3u * 32 + 3 + 16 + 16);
    // The square-to-round part draws no seam line and no side cuts, even with both checkboxes
    // still on.
    EXPECT_EQ(count(0xFFFFFF00u) + count(0xFF00FFFFu), 0);
}

} // namespace
} // namespace frustik
