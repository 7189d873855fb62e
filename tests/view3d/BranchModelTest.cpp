// Branch pipe 3D model: both meshes on their cylinders, the curve on both, the axes, the wire model.
#include <gtest/gtest.h>

#include <cmath>

#include "pattern/BranchPipe.h"
#include "view3d/BranchModel.h"

namespace frustik {
namespace {

constexpr double kRad = 57.29577951308232;

// Scene points (x, -y, -z) back in the part's frame: distance to the main axis (x) and to
// the branch axis through (0, 0, offset) in direction (cos a, sin a, 0).
double ToMainAxis(const TPoint3D& p, float s) { return std::hypot(p.y, p.z) / s; }
double ToBranchAxis(const TPoint3D& p, float s, double a, double e)
{
    const double x = p.x / s, y = -p.y / s, z = -p.z / s - e;
    const double ux = std::cos(a / kRad), uy = std::sin(a / kRad);
    const double along = x * ux + y * uy;
    return std::sqrt(std::max(0.0, x * x + y * y + z * z - along * along));
}

TEST(BranchModelTest, MeshesLieOnTheirCylindersAndMeetOnTheCurve)
{
    const struct { float D, d, a, e, L, mainLength, scale; } rows[] = {
        {10, 6, 90, 0, 12, 0, 1}, {10, 4, 45, 3, 20, 40, 1}, {200, 100, 60, -40, 300, 0, 0.25f},
    };
    for (const auto& row : rows) {
        BranchPipeDefinition d;
        d.MainDiameter = row.D;
        d.BranchDiameter = row.d;
        d.BranchAngle = row.a;
        d.BranchOffset = row.e;
        d.BranchLength = row.L;
        d.MainLength = row.mainLength;
        d.BranchSeam = 30;
        const BranchPipeGeometry g = ComputeBranchPipe(d, 12);
        ASSERT_TRUE(g.ok);
        const BranchPipeModel3D m = BuildBranchPipeModel(g, 48, row.scale);
        const double R = row.D / 2, r = row.d / 2, tol = 1e-5 * row.D;
        ASSERT_EQ(m.Main.Vertices.size(), 4u * 48);
        ASSERT_EQ(m.Branch.Vertices.size(), 4u * 48);
        ASSERT_EQ(m.Main.Normals.size(), m.Main.Vertices.size());
        for (const TPoint3D& p : m.Main.Vertices) {
            EXPECT_NEAR(ToMainAxis(p, row.scale), R, tol);
            EXPECT_NEAR(std::fabs(p.x), ShownMainHalfLength(g) * row.scale, tol);
        }
        for (const TPoint3D& p : m.Branch.Vertices)
            EXPECT_NEAR(ToBranchAxis(p, row.scale, row.a, row.e), r, tol);
        ASSERT_EQ(m.Curve.size(), 48u);
        for (const TPoint3D& p : m.Curve) {
            EXPECT_NEAR(ToMainAxis(p, row.scale), R, tol);
            EXPECT_NEAR(ToBranchAxis(p, row.scale, row.a, row.e), r, tol);
            EXPECT_LE(p.y, 1e-6); // above the main axis: the branch comes from the top
            EXPECT_LE(std::fabs(p.x), m.MainHalfLength);
        }
        // The branch axis starts at the crossing point and leaves past the free end.
        EXPECT_NEAR(ToBranchAxis(m.BranchAxisA, row.scale, row.a, row.e), 0, tol);
        EXPECT_NEAR(ToBranchAxis(m.BranchAxisB, row.scale, row.a, row.e), 0, tol);
        EXPECT_GT(std::hypot(m.BranchAxisB.x, m.BranchAxisB.y) / row.scale, row.L);
        EXPECT_GT(m.MainAxisB.x, m.MainHalfLength);

        // Wire model: four closed rings, generators every 4th point of both pipes, two axes.
        const auto wire = BranchPipeWireLines(m, 4);
        EXPECT_EQ(wire.size(), 4u * 48 + 2 * 12 + 2);
        for (const auto& l : wire)
            EXPECT_TRUE(l.a.x != l.b.x || l.a.y != l.b.y || l.a.z != l.b.z);
    }
}

TEST(BranchModelTest, RefusedPartHasNoModel)
{
    BranchPipeDefinition d; // nothing typed yet
    const BranchPipeModel3D m = BuildBranchPipeModel(ComputeBranchPipe(d, 12), 48);
    EXPECT_TRUE(m.Main.Vertices.empty());
    EXPECT_TRUE(m.Curve.empty());
    EXPECT_TRUE(BranchPipeWireLines(m, 4).empty());
}

} // namespace
} // namespace frustik
