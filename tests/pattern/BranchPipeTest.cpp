// Branch pipe: both templates checked by wrapping them back onto the two cylinders, the
// measures against closed forms, refused inputs, the drawing and the ordinate tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "TestSupport.h"
#include "util/Ui.h"
#include "model/Units.h"
#include "app/Workspace.h"
#include "pattern/BranchPipe.h"
#include "pattern/PatternDraw.h"

namespace frustik {
namespace {

constexpr double kRad = 57.29577951308232;

struct V {
    double x, y, z;
};
V Sub(V a, V b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
V Cross(V a, V b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double Norm(V a) { return std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z); }
V Scale(V a, double s) { return {a.x * s, a.y * s, a.z * s}; }
V Add(V a, V b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }

// The part as the user describes it: main axis along x, branch leaning towards +x at the
// angle a, its axis shifted by the offset along z. Built here from the words alone.
struct Part {
    double D, d, angle, offset, L, mainLength = 0, seam = 0;

    BranchPipeDefinition Def() const
    {
        BranchPipeDefinition b;
        b.MainDiameter = static_cast<float>(D);
        b.BranchDiameter = static_cast<float>(d);
        b.BranchAngle = static_cast<float>(angle);
        b.BranchOffset = static_cast<float>(offset);
        b.BranchLength = static_cast<float>(L);
        b.MainLength = static_cast<float>(mainLength);
        b.BranchSeam = static_cast<float>(seam);
        return b;
    }
    V Axis() const { return {std::cos(angle / kRad), std::sin(angle / kRad), 0}; }
    V Origin() const { return {0, 0, offset}; }
    // Crotch side: the direction across the branch, in the plane of the axes, towards +x.
    V Crotch() const
    {
        const V u = Axis();
        const V a = Sub({1, 0, 0}, Scale(u, u.x));
        return Scale(a, 1 / Norm(a));
    }
    // A branch template point (x from -pi r at the seam, y up to the free end) put back
    // on the branch cylinder.
    V WrapBranch(const BranchPipeGeometry& g, const TDPoint& p) const
    {
        const double r = d / 2;
        const double phi = seam / kRad + (p.x + M_PI * r) / r;
        const double t = L - (g.freeEndY - p.y);
        const V u = Axis(), a = Crotch(), b = Cross(u, a);
        return Add(Add(Origin(), Scale(u, t)),
                   Add(Scale(a, r * std::cos(phi)), Scale(b, r * std::sin(phi))));
    }
    // A hole template point (x along the main, y round it, drawn downwards for +z) put back
    // on the main cylinder.
    V WrapHole(const TDPoint& p) const
    {
        const double R = D / 2, theta = -p.y / R;
        return {p.x, R * std::cos(theta), R * std::sin(theta)};
    }
    double DistanceToMainAxis(V p) const { return std::hypot(p.y, p.z); }
    double DistanceToBranchAxis(V p) const { return Norm(Cross(Sub(p, Origin()), Axis())); }
};

double PathLength(const std::vector<V>& p)
{
    double s = 0;
    for (size_t i = 1; i < p.size(); ++i)
        s += Norm(Sub(p[i], p[i - 1]));
    return s;
}

// The cases a shop meets: equal tee, small branch, lateral, an offset branch touching the
// main's side, and a part typed in millimetres (converted the way the fields are).
std::vector<std::pair<const char*, Part>> Cases()
{
    const double mm = 1 / 25.4;
    return {
        {"equal tee", {10, 10, 90, 0, 12}},
        {"small branch", {20, 4, 90, 0, 15, 0, 90}},
        {"45 lateral", {10, 6, 45, 0, 20, 0, 30}},
        {"tangent offset", {10, 4, 90, 3, 9, 0, 200}},
        {"offset lateral", {12, 5, 30, -2.5, 25}},
        {"mm pipe", {219.1 * mm, 114.3 * mm, 60, 20 * mm, 300 * mm, 0, 45}},
        {"shallow", {8, 8, 15, 0, 40}},
    };
}

TEST(BranchPipeGeometryTest, TemplatesWrapBackOntoTheOtherPipe)
{
    for (const auto& [name, part] : Cases()) {
        SCOPED_TRACE(name);
        const BranchPipeGeometry g = ComputeBranchPipe(part.Def(), 24, 480);
        ASSERT_TRUE(g.ok);
        const double R = part.D / 2, r = part.d / 2;
        std::vector<V> fromBranch, fromHole;
        for (const TDPoint& p : g.branchCurve) {
            const V q = part.WrapBranch(g, p);
            EXPECT_NEAR(part.DistanceToMainAxis(q), R, 1e-4 * R);
            EXPECT_GE(q.y, -1e-9); // on the side of the main the branch comes from
            fromBranch.push_back(q);
        }
        for (const TDPoint& p : g.holeCurve) {
            const V q = part.WrapHole(p);
            EXPECT_NEAR(part.DistanceToBranchAxis(q), r, 1e-4 * r);
            fromHole.push_back(q);
        }
        // Both templates carry the same curve: the same 3D points, hence the same length.
        ASSERT_EQ(fromBranch.size(), fromHole.size());
        for (size_t i = 0; i < fromBranch.size(); i += 7)
            EXPECT_NEAR(Norm(Sub(fromBranch[i], fromHole[i])), 0, 1e-6 * R) << i;
        EXPECT_NEAR(PathLength(fromBranch), PathLength(fromHole), 1e-6 * PathLength(fromHole));
        // The template's width is the branch's circumference, its free end straight.
        EXPECT_NEAR(g.branchCurve.back().x - g.branchCurve.front().x, M_PI * part.d, 1e-9);
        EXPECT_NEAR(g.branchCurve.back().y, g.branchCurve.front().y, 1e-12);
        // The extremes of the measures bound every point of the templates.
        double lo = HUGE_VAL, hi = -HUGE_VAL, xlo = HUGE_VAL, xhi = -HUGE_VAL, ylo = HUGE_VAL,
               yhi = -HUGE_VAL;
        for (size_t i = 0; i < g.branchCurve.size(); ++i) {
            const double len = g.freeEndY - g.branchCurve[i].y;
            lo = std::min(lo, len);
            hi = std::max(hi, len);
            xlo = std::min(xlo, g.holeCurve[i].x);
            xhi = std::max(xhi, g.holeCurve[i].x);
            ylo = std::min(ylo, g.holeCurve[i].y);
            yhi = std::max(yhi, g.holeCurve[i].y);
        }
        const BranchPipeSolution& s = g.solution;
        const double tol = 1e-5 * part.L;
        EXPECT_LE(s.CrotchLength, lo + tol);
        EXPECT_GE(s.HeelLength, hi - tol);
        // The drawn curves reach the measures shown, also where they end in a kink (the
        // branch tangent to the main's side meets it in a V between two even samples).
        EXPECT_NEAR(s.CrotchLength, lo, 1e-5 * part.L);
        EXPECT_NEAR(s.HeelLength, hi, 1e-5 * part.L);
        EXPECT_NEAR(s.HoleLength, xhi - xlo, 1e-5 * part.L);
        EXPECT_NEAR(s.HoleWidth, yhi - ylo, 1e-5 * part.L);
    }
}

// With a plate, each template is unrolled on its pipe's mean diameter but its curve lies
// where the chosen surfaces meet: set-on, branch inside on main outside for both; set-in,
// branch outside on main inside for the branch and branch outside on main outside for the
// hole. Wrapped back on the mean circumference and the chosen radius, every point lands on
// the other surface.
TEST(BranchPipeGeometryTest, PlateTemplatesMeetTheChosenSurfaces)
{
    const double t = 0.4;
    const std::pair<const char*, Part> parts[] = {
        {"small branch", {20, 4, 90, 0, 15, 0, 90}},
        {"45 lateral", {10, 6, 45, 0, 20, 0, 30}},
        {"offset lateral", {12, 5, 30, -2.5, 25}},
    };
    for (const auto& [name, part] : parts)
        for (int ref : {0, 1, 2})
            for (int fit : {kBranchSetOn, kBranchSetIn}) {
                SCOPED_TRACE(std::string(name) + " ref " + std::to_string(ref) + " fit " +
                             std::to_string(fit));
                BranchPipeDefinition def = part.Def();
                def.Thickness = static_cast<float>(t);
                def.DiameterRef = ref;
                def.Fit = fit;
                const BranchPipeGeometry g = ComputeBranchPipe(def, 24, 480);
                ASSERT_TRUE(g.ok);
                const double shift = ref == 0 ? t : ref == 2 ? -t : 0;
                const double Rm = (part.D + shift) / 2, rm = (part.d + shift) / 2;
                const double sideB = fit == kBranchSetIn ? 1 : -1;
                const double rCut = rm + sideB * t / 2, RCut = Rm - sideB * t / 2;
                const double rHole = rm + sideB * t / 2, RHole = Rm + t / 2;
                const V u = part.Axis(), a = part.Crotch(), b = Cross(u, a);
                for (const TDPoint& p : g.branchCurve) {
                    const double phi = part.seam / kRad + (p.x + M_PI * rm) / rm;
                    const double along = part.L - (g.freeEndY - p.y);
                    const V q = Add(Add(part.Origin(), Scale(u, along)),
                                    Add(Scale(a, rCut * std::cos(phi)), Scale(b, rCut * std::sin(phi))));
                    EXPECT_NEAR(part.DistanceToMainAxis(q), RCut, 1e-5 * Rm);
                }
                for (const TDPoint& p : g.holeCurve) {
                    const double theta = -p.y / Rm;
                    const V q{p.x, RHole * std::cos(theta), RHole * std::sin(theta)};
                    EXPECT_NEAR(part.DistanceToBranchAxis(q), rHole, 1e-5 * rm);
                }
                EXPECT_NEAR(g.branchCurve.back().x - g.branchCurve.front().x, 2 * M_PI * rm, 1e-6);
                EXPECT_NEAR(g.R, Rm, 1e-6);
                EXPECT_NEAR(g.r, rm, 1e-6);
            }

    // Without a thickness the fit and the reference change nothing.
    const Part lateral{10, 6, 45, 0, 20, 0, 30};
    const BranchPipeGeometry plain = ComputeBranchPipe(lateral.Def(), 24, 480);
    BranchPipeDefinition def = lateral.Def();
    def.Fit = kBranchSetIn;
    def.DiameterRef = 2;
    const BranchPipeGeometry same = ComputeBranchPipe(def, 24, 480);
    ASSERT_TRUE(plain.ok && same.ok);
    ASSERT_EQ(plain.branchCurve.size(), same.branchCurve.size());
    for (size_t i = 0; i < plain.branchCurve.size(); ++i) {
        EXPECT_EQ(plain.branchCurve[i].y, same.branchCurve[i].y);
        EXPECT_EQ(plain.holeCurve[i].y, same.holeCurve[i].y);
    }
}

// Closed forms: a centred tee, the hole of a centred lateral (d / sin a long), the width of
// any hole round the main.
TEST(BranchPipeGeometryTest, MeasuresMatchClosedForms)
{
    const struct {
        const char* name;
        Part part;
        double crotch, heel, holeLength, holeWidth;
    } rows[] = {
        // Equal tee: the deepest points of the curve lie on the main's sides, so the heel
        // is the whole branch length and the hole reaches half way round the main.
        {"equal tee", {10, 10, 90, 0, 12}, 12 - 5, 12, 10, M_PI * 5},
        {"small branch", {20, 4, 90, 0, 15}, 15 - 10, 15 - std::sqrt(96.0), 4, 20 * std::asin(0.2)},
        {"45 lateral", {10, 6, 45, 0, 20},
         20 - (5 + 3 * M_SQRT1_2) / M_SQRT1_2, 20 - (5 - 3 * M_SQRT1_2) / M_SQRT1_2,
         6 / M_SQRT1_2, 10 * std::asin(0.6)},
        {"tangent offset", {10, 4, 90, 3, 9}, 9 - std::sqrt(25 - 1.0), 9, 4,
         5 * (M_PI / 2 - std::asin(0.2))},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const BranchPipeGeometry g = ComputeBranchPipe(row.part.Def(), 12);
        ASSERT_TRUE(g.ok);
        EXPECT_NEAR(g.solution.CrotchLength, row.crotch, 2e-5);
        EXPECT_NEAR(g.solution.HeelLength, row.heel, 2e-5);
        EXPECT_NEAR(g.solution.HoleLength, row.holeLength, 2e-5);
        EXPECT_NEAR(g.solution.HoleWidth, row.holeWidth, 2e-5);
    }
}

// A centred tee: the branch's length at plan angle phi is L - sqrt(R^2 - r^2 sin^2 phi),
// whatever the seam; ordinates are evenly spaced and at least 12.
TEST(BranchPipeGeometryTest, TeeOrdinatesFollowTheTeeFormula)
{
    const struct { double D, d, L, seam; int asked, got; } rows[] = {
        {10, 6, 12, 0, 16, 16}, {8, 8, 10, 90, 4, 12}, {30, 12, 40, 33, 24, 24},
    };
    for (const auto& row : rows) {
        const Part part{row.D, row.d, 90, 0, row.L, 0, row.seam};
        const BranchPipeGeometry g = ComputeBranchPipe(part.Def(), row.asked);
        ASSERT_TRUE(g.ok);
        ASSERT_EQ(g.branchOrdinates.size(), static_cast<size_t>(row.got + 1));
        ASSERT_EQ(g.holeOrdinates.size(), g.branchOrdinates.size());
        const double R = row.D / 2, r = row.d / 2;
        for (int k = 0; k <= row.got; ++k) {
            const BranchOrdinate& o = g.branchOrdinates[k];
            const double phi = (row.seam + 360.0 * k / row.got) / kRad;
            const double s = std::sin(phi);
            EXPECT_NEAR(o.length, row.L - std::sqrt(R * R - r * r * s * s), 1e-9) << k;
            EXPECT_NEAR(o.curve.x, -M_PI * r + 2 * M_PI * r * k / row.got, 1e-9) << k;
            EXPECT_NEAR(g.freeEndY - o.curve.y, o.length, 1e-9) << k;
            // On the hole: along the main r cos(phi) from the centre line.
            EXPECT_NEAR(g.holeOrdinates[k].length, r * std::cos(phi), 1e-9) << k;
        }
    }
}

// Positive offsets move the branch towards the front of the main, drawn below its top line.
TEST(BranchPipeGeometryTest, OffsetMovesTheHoleRoundTheMain)
{
    const Part part{10, 4, 90, 2.5, 10};
    const BranchPipeGeometry g = ComputeBranchPipe(part.Def(), 12);
    ASSERT_TRUE(g.ok);
    EXPECT_NEAR(g.holeCentre.y, -5 * std::asin(0.5), 1e-9);
    EXPECT_NEAR(g.holeCentre.x, 0, 1e-9);
    EXPECT_NEAR(g.holeMaxY, -5 * std::asin(0.1), 1e-9);
    const BranchPipeGeometry mirrored = ComputeBranchPipe(Part{10, 4, 90, -2.5, 10}.Def(), 12);
    EXPECT_NEAR(mirrored.holeCentre.y, -g.holeCentre.y, 1e-9);
}

TEST(BranchPipeCheckTest, RefusedInputsNameTheirField)
{
    const auto tee = [] { return Part{10, 6, 90, 0, 12}.Def(); };
    const struct {
        const char* field;
        const char* message;
        void (*change)(BranchPipeDefinition&);
    } rows[] = {
        {"MainDiameter", "Main Diameter must be greater than 0", [](BranchPipeDefinition& d) { d.MainDiameter = 0; }},
        {"MainDiameter", "Main Diameter must be greater than 0", [](BranchPipeDefinition& d) { d.MainDiameter = NAN; }},
        {"BranchDiameter", "Branch Diameter must be greater than 0", [](BranchPipeDefinition& d) { d.BranchDiameter = -1; }},
        {"BranchDiameter", "Branch Diameter must not be larger than Main Diameter", [](BranchPipeDefinition& d) { d.BranchDiameter = 10.01f; }},
        {"BranchAngle", "Branch Angle must be between 15 and 90 degrees", [](BranchPipeDefinition& d) { d.BranchAngle = 14.9f; }},
        {"BranchAngle", "Branch Angle must be between 15 and 90 degrees", [](BranchPipeDefinition& d) { d.BranchAngle = 90.5f; }},
        {"BranchOffset", "Branch Offset too large", [](BranchPipeDefinition& d) { d.BranchOffset = 2.01f; }},
        {"BranchOffset", "Branch Offset too large", [](BranchPipeDefinition& d) { d.BranchOffset = -2.01f; }},
        {"BranchOffset", "Branch Offset too large", [](BranchPipeDefinition& d) { d.BranchOffset = INFINITY; }},
        {"BranchLength", "Branch Length must be greater than 0", [](BranchPipeDefinition& d) { d.BranchLength = 0; }},
        // The crotch meets the main 5 above the crossing point: a branch of 5 has no length there.
        {"BranchLength", "Branch Length too short", [](BranchPipeDefinition& d) { d.BranchLength = 5; }},
        {"MainLength", "Main Length must be 0", [](BranchPipeDefinition& d) { d.MainLength = -1; }},
        // The hole is 6 long, centred: a main of 5.9 cannot hold it.
        {"MainLength", "Main Length too short", [](BranchPipeDefinition& d) { d.MainLength = 5.9f; }},
        {"BranchSeam", "Branch Seam must be a number", [](BranchPipeDefinition& d) { d.BranchSeam = NAN; }},
        {"PipeThickness", "Thickness must be 0 or more", [](BranchPipeDefinition& d) { d.Thickness = -1; }},
        // Outside 6 with a 3 wall: no bore left.
        {"PipeThickness", "The thickness leaves no inside surface", [](BranchPipeDefinition& d) { d.Thickness = 3; d.DiameterRef = 2; }},
        // Equal pipes: a set-in branch's outside cannot pass the main's inside.
        {"BranchFit", "A set-in branch must pass", [](BranchPipeDefinition& d) { d.BranchDiameter = 10; d.Thickness = 0.2f; d.Fit = kBranchSetIn; }},
    };
    for (const auto& row : rows) {
        BranchPipeDefinition d = tee();
        row.change(d);
        const BranchPipeProblem p = CheckBranchPipe(d);
        EXPECT_EQ(p.field, row.field) << row.message;
        EXPECT_EQ(p.message.rfind(row.message, 0), 0u) << p.message;
        EXPECT_FALSE(ComputeBranchPipe(d, 12).ok) << row.message;
    }
    // The limits themselves are accepted: equal diameters, 15 and 90 degrees, a branch
    // touching the main's side, a main just long enough, a branch just clear of the main.
    const struct { void (*change)(BranchPipeDefinition&); } limits[] = {
        {[](BranchPipeDefinition& d) { d.BranchDiameter = 10; }},
        {[](BranchPipeDefinition& d) { d.BranchAngle = 15; d.BranchLength = 60; }},
        {[](BranchPipeDefinition& d) { d.BranchOffset = -2; }},
        {[](BranchPipeDefinition& d) { d.MainLength = 6.001f; }},
        {[](BranchPipeDefinition& d) { d.BranchLength = 5.001f; }},
        {[](BranchPipeDefinition& d) { d.BranchSeam = -400; }},
    };
    for (const auto& l : limits) {
        BranchPipeDefinition d = tee();
        l.change(d);
        EXPECT_FALSE(CheckBranchPipe(d)) << CheckBranchPipe(d).message;
        EXPECT_TRUE(ComputeBranchPipe(d, 12).ok);
    }
}

// A branch tangent to the main's side typed in millimetres: the float rounding of the unit
// conversion must not turn the limit into a refusal.
TEST(BranchPipeCheckTest, TangentBranchInMillimetresIsAccepted)
{
    ScriptedUi ui;
    Workspace ws{ui};
    for (const auto& [D, d, e] : {std::tuple{219.1f, 114.3f, 52.4f}, {100.0f, 30.0f, -35.0f},
                                  {33.7f, 21.3f, 6.2f}}) {
        BranchPipeDefinition b;
        b.MainDiameter = ToInches(UnitSystem::Millimeters, D);
        b.BranchDiameter = ToInches(UnitSystem::Millimeters, d);
        b.BranchOffset = ToInches(UnitSystem::Millimeters, e);
        b.BranchAngle = 90;
        b.BranchLength = ToInches(UnitSystem::Millimeters, 2 * D);
        EXPECT_FALSE(CheckBranchPipe(b)) << D << " " << d << " " << e;
    }
}

struct BranchDrawFixture : ::testing::Test {
    ScriptedUi ui;
    Workspace ws{ui};

    int Lines(int layer) const
    {
        int n = 0;
        for (const auto& e : ws.CadDraw1.Elements)
            n += !e.Deleted && e.Etype == kLine && e.Layer == layer;
        return n;
    }
};

TEST_F(BranchDrawFixture, DrawsBothTemplatesApartWithOrdinatesAndMarks)
{
    for (double mainLength : {0.0, 30.0}) {
        SCOPED_TRACE(mainLength);
        ws.CadDraw1.Clear();
        const Part part{10, 6, 60, 1, 15, mainLength, 0};
        const BranchPipeGeometry g = ComputeBranchPipe(part.Def(), 16, 160);
        ASSERT_TRUE(g.ok);
        DrawBranchPipe(ws, g);
        // Outline: both curves (160 even segments and a few at their extremes), the free end
        // and two edges, the main's rectangle.
        const int curve = static_cast<int>(g.branchCurve.size()) - 1;
        EXPECT_GE(curve, 160);
        EXPECT_LE(curve, 166);
        EXPECT_EQ(Lines(kLayerOutline), 2 * curve + 3 + (mainLength > 0 ? 4 : 0));
        // Ordinates: 15 inside the branch template, 16 on the hole; two centre marks.
        EXPECT_EQ(Lines(kLayerBends), 15 + 16);
        EXPECT_EQ(Lines(kLayerSeamCuts), 2);
        const TDPoint shift = HoleTemplateShift(g);
        double branchRight = -HUGE_VAL, holeLeft = HUGE_VAL;
        for (const auto& e : ws.CadDraw1.Elements) {
            if (e.Deleted || e.Etype != kLine)
                continue;
            for (int c : {1, 2, 4, 5})
                ASSERT_TRUE(std::isfinite(e.Coord[c]));
            const double x = std::min(e.Coord[1], e.Coord[4]), x2 = std::max(e.Coord[1], e.Coord[4]);
            if (x2 <= M_PI * 3 + 1e-9)
                branchRight = std::max(branchRight, x2);
            else
                holeLeft = std::min(holeLeft, x);
        }
        EXPECT_GT(holeLeft, branchRight);
        if (mainLength > 0) {
            // The hole lies inside the main's unrolled rectangle.
            for (const TDPoint& p : g.holeCurve) {
                EXPECT_GE(p.x, -15);
                EXPECT_LE(p.x, 15);
                EXPECT_LE(std::fabs(p.y), M_PI * 5);
            }
            EXPECT_NEAR(holeLeft, -15 + shift.x, 1e-9);
        }
    }
}

// Both tables, numbered as drawn, two decimals in the display unit.
TEST_F(BranchDrawFixture, ListingHoldsBothOrdinateTables)
{
    ws.State.PartName = "tee";
    const Part part{10, 6, 90, 0, 12};
    const BranchPipeGeometry g = ComputeBranchPipe(part.Def(), 12);
    ASSERT_TRUE(g.ok);
    for (const int units : {0, 2}) {
        SCOPED_TRACE(units);
        ws.Form.UnitsComboBox.index = units;
        const double f = units == 2 ? 25.4 : 1;
        const std::vector<std::string> lines = BranchPipeListing(ws, g);
        ASSERT_EQ(lines.size(), 4u + 3 + 1 + 13 + 2 + 13);
        EXPECT_EQ(lines[0], "tee");
        EXPECT_EQ(lines[2], units == 2 ? "Millimeters" : "Inches");
        const size_t branch = 8;
        EXPECT_EQ(lines[branch - 1].rfind("Branch template", 0), 0u);
        EXPECT_EQ(lines[branch].rfind("(0) X=", 0), 0u);
        char want[96];
        // Ordinate 3 at 90 degrees: a quarter of 6 pi along the template, 12 - 4 = 8 long.
        std::snprintf(want, sizeof want, "(3) X=%.2f, Y=%.2f", 1.5 * M_PI * f, 8 * f);
        EXPECT_EQ(lines[branch + 3], want);
        std::snprintf(want, sizeof want, "(12) X=%.2f, Y=%.2f", 6 * M_PI * f, 7 * f);
        EXPECT_EQ(lines[branch + 12], want);
        // Hole ordinate 0 at the crotch: 3 along the main from the centre mark, on it round.
        const size_t hole = branch + 15;
        EXPECT_EQ(lines[hole - 1].rfind("Hole template", 0), 0u);
        std::snprintf(want, sizeof want, "(0) X=%.2f, Y=0.00", 3 * f);
        EXPECT_EQ(lines[hole], want);
        // Ordinate 3: half way round the branch, on the cross centre line, round the main by
        // R asin(r / R) towards the back (drawn above the mark).
        std::snprintf(want, sizeof want, "(3) X=0.00, Y=%.2f", 5 * std::asin(0.6) * f);
        EXPECT_EQ(lines[hole + 3], want);
    }
}

} // namespace
} // namespace frustik
