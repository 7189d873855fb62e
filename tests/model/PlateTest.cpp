// Real plate: the mean surface that is developed, refusals, blank area, weight, sheet use.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "TestSupport.h"
#include "app/Driver.h"
#include "model/Input.h"
#include "model/Plate.h"
#include "model/Units.h"
#include "app/Workspace.h"
#include "pattern/DimensionFile.h"
#include "app/Commands.h"
#include "app/CadExport.h"

namespace frustik {
namespace {

constexpr double kPi = 3.14159265358979323846;

struct Part {
    ScriptedUi ui;
    Workspace ws{ui};
    explicit Part(int units = 2)
    {
        AssignFieldTags(ws);
        ws.Form.UnitsComboBox.index = units;
    }
    // Writes the text of the edit found by its control name and returns the part, so several
    // fields can be set in one chained statement.
    Part& Set(const char* control, const std::string& text)
    {
        ws.Form.FindEdit(control)->text = text;
        return *this;
    }
    // Sets the cone and the square thickness references to the same index, so one call serves
    // whichever tab is active. The rows of ThickCylinderUnrollsTheMeanCircumference show that 0 is
    // inside, 1 is mean and 2 is outside.
    Part& Ref(int index)
    {
        ws.Form.ConeThicknessRef.index = index;
        ws.Form.SquareThicknessRef.index = index;
        return *this;
    }
    // Tab index 1 selects the square-to-round part, and every Square* field is read from that tab.
    Part& Square()
    {
        ws.Form.TabControl2.index = 1;
        return *this;
    }
    int Run() { return Calculate(ws); }
    // Passes a model value through FromInches into the part's unit. With the default index this
    // lets checks compare against plain millimetre numbers such as pi times 510.
    double Mm(float inches) const { return FromInches(ws, inches); }
};

// Frustum end diameters of the mean surface, worked from the typed frustum alone.
double MeanDiameter(double typed, double other, double h, double t, int ref, bool top)
{
    // The run is half the difference of the diameters, and sinSide is height over slant. The mean
    // surface lies t/2 from the typed face, measured square to the side, which moves each end
    // radius by t/2 / sinSide and each diameter by t / sinSide.
    const double run = std::fabs(other - typed) / 2;
    const double sinSide = h / std::hypot(h, run);
    // Inside (0) grows the diameter to reach the mean, outside (2) shrinks it, and mean (1) leaves
    // it as typed. Example: T 200, B 400, H 300, t 6, inside gives run 100, sinSide 0.94868, top
    // 206.3246.
    const double sign = ref == 0 ? 1 : ref == 2 ? -1 : 0;
    (void)top;
    return typed + sign * t / sinSide;
}

// A cylinder has sinSide 1. Inside 500 plus 10, mean 510, and outside 520 minus 10 all reach a
// mean diameter of 510, so all three rows must unroll the same circumference.
TEST(Plate, ThickCylinderUnrollsTheMeanCircumference)
{
    const struct {
        const char* name;
        int ref;
        const char* diameter;
    } rows[] = {
        {"inside", 0, "500"},  // D_mean = D_inside + t
        {"mean", 1, "510"},
        {"outside", 2, "520"}, // D_mean = D_outside - t
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        Part p;
        p.Set("ConeTopDiameter", r.diameter).Set("ConeBottomDiameter", r.diameter);
        p.Set("ConeHeight", "300").Set("ConeThickness", "10").Ref(r.ref);
        EXPECT_EQ(p.Run(), 0);
        ASSERT_TRUE(p.ws.Solution.IsCylinder);
        // The unrolled width is the circumference of the mean diameter, pi times 510, about
        // 1602.21 mm.
        EXPECT_NEAR(p.Mm(p.ws.Solution.WidthX), kPi * 510, 1e-3);
        EXPECT_EQ(p.ws.Form.MeanTopDiameter.text, "510");
        EXPECT_TRUE(p.ws.Form.MeanTopDiameter.visible);
        // The typed part is kept: fields, model and what a part file would store.
        EXPECT_EQ(p.ws.Form.ConeTopDiameter.text, r.diameter);
        EXPECT_NEAR(p.Mm(p.ws.Cone.TopDiameter), std::stod(r.diameter), 1e-3);
        EXPECT_TRUE(p.ui.messages.empty());
    }
}

// Builds a thick frustum for the inside and outside references. It then types a thin frustum at
// the mean diameters worked out here, and both must develop the same sector.
TEST(Plate, ThickFrustumDevelopsTheMeanFrustum)
{
    const double T = 200, B = 400, H = 300, t = 6;
    for (int ref : {0, 2}) {
        SCOPED_TRACE(ref);
        Part thick;
        thick.Set("ConeTopDiameter", "200").Set("ConeBottomDiameter", "400");
        thick.Set("ConeHeight", "300").Set("ConeThickness", "6").Ref(ref);
        ASSERT_EQ(thick.Run(), 0);
        // For ref 0 the mean ends are about 206.3246 and 406.3246. For ref 2 they are about
        // 193.6754 and 393.6754, since both ends move by the same t / sinSide.
        const double mt = MeanDiameter(T, B, H, t, ref, true);
        const double mb = MeanDiameter(B, T, H, t, ref, false);
        EXPECT_NEAR(thick.Mm(thick.ws.Plate.MeanTopDiameter), mt, 1e-3);
        EXPECT_NEAR(thick.Mm(thick.ws.Plate.MeanBottomDiameter), mb, 1e-3);
        // A surface of revolution is developed with the parallel rule, where the side is offset
        // square to itself rather than each size being moved by t.
        EXPECT_EQ(thick.ws.Plate.Rule, MeanRule::Parallel);

        // The mean part is typed with six decimals and no thickness. The tolerances below
        // therefore cover only that rounding, not a difference of method.
        Part mean;
        mean.Set("ConeTopDiameter", fmt::format("{:.6f}", mt));
        mean.Set("ConeBottomDiameter", fmt::format("{:.6f}", mb)).Set("ConeHeight", "300");
        ASSERT_EQ(mean.Run(), 0);
        const ConeSolution &a = thick.ws.Solution, &b = mean.ws.Solution;
        EXPECT_NEAR(a.LargeRadius, b.LargeRadius, 1e-4);
        EXPECT_NEAR(a.SmallRadius, b.SmallRadius, 1e-4);
        EXPECT_NEAR(a.AngleA, b.AngleA, 1e-4);
        EXPECT_NEAR(a.WidthX, b.WidthX, 1e-4);
        // The side of the mean frustum is parallel to the typed one: same angle and length.
        EXPECT_EQ(thick.ws.Form.SideAngle.text, mean.ws.Form.SideAngle.text);
        EXPECT_EQ(thick.ws.Form.SideLength.text, mean.ws.Form.SideLength.text);
    }
}

// Parts that are not surfaces of revolution take each dimension plus or minus t; their
// pattern is the one of the part typed with those sizes.
TEST(Plate, OtherPartsTakeEachDimensionPlusOrMinusT)
{
    // Each row lists the sizes that move by the thickness and the fields that stay as typed. The
    // thick part gets t = 4, and the mean part is typed with each moving size already changed by
    // 4.
    const struct {
        const char* name;
        bool square;
        std::vector<std::pair<const char*, double>> dims; // typed sizes that move by t
        std::vector<std::pair<const char*, const char*>> fixed;
    } rows[] = {
        {"shifted cone", false, {{"ConeTopDiameter", 200}, {"ConeBottomDiameter", 400}},
         {{"ConeHeight", "300"}, {"ConeTopXShift", "40"}}},
        {"tilted cylinder", false, {{"ConeTopDiameter", 300}, {"ConeBottomDiameter", 300}},
         {{"ConeHeight", "300"}, {"ConeTopAngle", "20"}}},
        {"square to round", true,
         {{"SquareWidth", 400}, {"SquareLength", 300}, {"SquareTopDiameter", 200}},
         {{"SquareHeight", "300"}}},
    };
    for (const auto& r : rows) {
        for (int ref : {0, 2}) {
            SCOPED_TRACE(std::string(r.name) + (ref == 0 ? " inside" : " outside"));
            Part thick, mean;
            if (r.square) {
                thick.Square();
                mean.Square();
            }
            // Fixed fields such as height, shift and tilt are copied unchanged to both parts,
            // because the trade rule moves only the listed sizes.
            for (const auto& [name, text] : r.fixed) {
                thick.Set(name, text);
                mean.Set(name, text);
            }
            // Inside (ref 0) adds t and outside subtracts it. For example, a 200 top becomes 204
            // or 196 on the mean part.
            for (const auto& [name, v] : r.dims) {
                thick.Set(name, FormatNumber(v));
                mean.Set(name, FormatNumber(v + (ref == 0 ? 4 : -4)));
            }
            thick.Set(r.square ? "SquareThickness" : "ConeThickness", "4").Ref(ref);
            ASSERT_EQ(thick.Run(), 0);
            ASSERT_EQ(mean.Run(), 0);
            // Parts that are not surfaces of revolution use the trade rule. They must still draw
            // something, and their widths, heights and blank area must match the part typed at the
            // moved sizes.
            EXPECT_EQ(thick.ws.Plate.Rule, MeanRule::Trade);
            EXPECT_GT(thick.ws.CadDraw1.Count(), 0);
            EXPECT_NEAR(thick.ws.Solution.WidthX, mean.ws.Solution.WidthX, 1e-4);
            EXPECT_NEAR(thick.ws.Solution.HeightY, mean.ws.Solution.HeightY, 1e-4);
            EXPECT_NEAR(thick.ws.Plate.BlankArea, mean.ws.Plate.BlankArea,
                        1e-6 * mean.ws.Plate.BlankArea);
            // The mean top diameter shown is the first listed cone size, or the last listed square
            // size (SquareTopDiameter), moved by t. Example: 200 shows as 204 for inside.
            const double top = r.square ? r.dims.back().second : r.dims.front().second;
            EXPECT_EQ(thick.ws.Form.MeanTopDiameter.text, FormatNumber(top + (ref == 0 ? 4 : -4)));
            if (r.square) {
                // A square part shows its mean width, 400 plus or minus 4. It hides the mean
                // bottom diameter, because it has no round bottom.
                EXPECT_EQ(thick.ws.Form.MeanWidth.text, FormatNumber(ref == 0 ? 404 : 396));
                EXPECT_FALSE(thick.ws.Form.MeanBottomDiameter.visible);
            }
        }
    }
}

// Mean, or a thickness of 0, leaves the geometry as typed: the same drawing to the bit.
TEST(Plate, MeanReferenceAndNoThicknessDrawTheTypedPart)
{
    // Builds one part and hands it back through a unique_ptr, so the Part is never moved after ws
    // was constructed from its own ui member.
    auto draw = [](const char* thickness, int ref, bool square) {
        auto p = std::make_unique<Part>();
        if (square)
            p->Square().Set("SquareWidth", "400").Set("SquareHeight", "300").Set("SquareTopDiameter", "200");
        else
            p->Set("ConeTopDiameter", "200").Set("ConeBottomDiameter", "400").Set("ConeHeight", "300");
        p->Set(square ? "SquareThickness" : "ConeThickness", thickness).Ref(ref);
        EXPECT_EQ(p->Run(), 0);
        return p;
    };
    for (bool square : {false, true}) {
        // The reference is drawn with no thickness text and the mean reference.
        const auto plain = draw("", 1, square);
        // Three variants must give the same drawing: 8 with the mean reference, and 0 with the
        // inside or outside reference. Coordinates 1 to 6 of every element are compared exactly,
        // not within a tolerance.
        for (const auto& [t, ref] : {std::pair{"8", 1}, {"0", 0}, {"0", 2}}) {
            const auto other = draw(t, ref, square);
            ASSERT_EQ(other->ws.CadDraw1.Count(), plain->ws.CadDraw1.Count());
            for (int i = 0; i < plain->ws.CadDraw1.Count(); ++i)
                for (int k = 1; k <= 6; ++k)
                    ASSERT_EQ(other->ws.CadDraw1.Elements[i].Coord[k],
                              plain->ws.CadDraw1.Elements[i].Coord[k]);
            // The mean fields show whenever a nonzero thickness is typed, even though the mean
            // reference leaves the geometry as typed. A thickness of 0 hides them.
            EXPECT_EQ(other->ws.Form.MeanTopDiameter.visible, std::string(t) != "0");
        }
        // An empty thickness shows neither mean sizes nor a blank weight.
        EXPECT_FALSE(plain->ws.Form.MeanTopDiameter.visible);
        EXPECT_FALSE(plain->ws.Form.BlankWeight.visible);
    }
}

// Each row must produce a message box whose title names the field, and the message text must
// contain the given fragment. An empty fragment always matches, so the unreadable-thickness row
// checks only the title.
TEST(Plate, RefusesAThicknessThatLeavesNoMeanSurface)
{
    const struct {
        const char* name;
        bool square;
        std::vector<std::pair<const char*, const char*>> fields;
        int ref;
        const char* title; // of the message box
        const char* bodyHas;
    } rows[] = {
        {"outside cylinder under 2t", false,
         {{"ConeTopDiameter", "15"}, {"ConeBottomDiameter", "15"}, {"ConeHeight", "30"},
          {"ConeThickness", "10"}},
         2, "Thickness Too Large for ConeTopDiameter", "ConeThickness 10 mm"},
        {"outside cone top under 2t / sin", false,
         {{"ConeTopDiameter", "10.4"}, {"ConeBottomDiameter", "400"}, {"ConeHeight", "300"},
          {"ConeThickness", "5"}},
         2, "Thickness Too Large for ConeTopDiameter", "inside would measure -1.5232 mm"},
        {"outside square width", true,
         {{"SquareWidth", "6"}, {"SquareLength", "400"}, {"SquareHeight", "300"},
          {"SquareTopDiameter", "100"}, {"SquareThickness", "4"}},
         2, "Thickness Too Large for SquareWidth", "SquareThickness"},
        {"negative thickness", false,
         {{"ConeTopDiameter", "100"}, {"ConeBottomDiameter", "200"}, {"ConeHeight", "300"},
          {"ConeThickness", "-2"}},
         1, "Bad number in ConeThickness", "0 or more"},
        {"unreadable thickness", true,
         {{"SquareWidth", "400"}, {"SquareHeight", "300"}, {"SquareTopDiameter", "100"},
          {"SquareThickness", "4x"}},
         1, "Bad number in SquareThickness", ""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        Part p;
        if (r.square)
            p.Square();
        for (const auto& [name, text] : r.fields)
            p.Set(name, text);
        p.Ref(r.ref);
        // The return value is not checked here. A refusal shows only through the message, the
        // empty drawing and the hidden mean fields.
        p.Run();
        ASSERT_FALSE(p.ui.messages.empty());
        EXPECT_EQ(p.ui.messages[0].title, r.title);
        EXPECT_NE(p.ui.messages[0].body.find(r.bodyHas), std::string::npos) << p.ui.messages[0].body;
        EXPECT_EQ(p.ws.CadDraw1.Count(), 0);
        EXPECT_FALSE(p.ws.Form.MeanTopDiameter.visible);
        // A refused calculation must leave every typed text as it was, including the bad
        // thickness.
        for (const auto& [name, text] : r.fields)
            EXPECT_EQ(p.ws.Form.FindEdit(name)->text, text) << name; // nothing lost
    }
}

TEST(Plate, BlankAreaWeightAndSheetUse)
{
    // Regular cone 200/400/300 mm with a 10 mm overlap: the annular sector plus one tab of
    // half the overlap along each straight edge.
    const double run = 100, slant = std::hypot(300.0, run);
    // R and r are the slant distances from the apex to the bottom and top edges. Here slant is
    // about 316.228, R about 632.456, r about 316.228, and A about 1.987 radians.
    const double R = 200 * slant / run, r = 100 * slant / run;
    const double A = 2 * kPi * 200 / R;
    // This is the annular sector area, which equals the cone's side area pi(100+200)·316.228,
    // about 298,040 mm².
    const double sector = A / 2 * (R * R - r * r);
    const struct {
        const char* name;
        int units;
        std::vector<std::pair<const char*, const char*>> fields;
        int material;
        int ref;
        double area;   // in the user's square unit
        double weight; // kg or lb
        const char* weightUnit;
    } rows[] = {
        {"cone, overlap, mild steel", 2,
         {{"ConeTopDiameter", "200"}, {"ConeBottomDiameter", "400"}, {"ConeHeight", "300"},
          {"Overlap", "10"}, {"ConeThickness", "2"}},
         1, 1, sector + 10 * (R - r), (sector + 10 * (R - r)) * 2 * 1e-3 * 7.85e-3, "kg"},
        {"cylinder, aluminium, inches", 0,
         {{"ConeTopDiameter", "10"}, {"ConeBottomDiameter", "10"}, {"ConeHeight", "20"},
          {"ConeThickness", "0.1"}},
         3, 0, kPi * 10.1 * 20, kPi * 10.1 * 20 * 0.1 * 16.387064 * 2.70e-3 / 0.45359237, "lb"},
        {"cylinder, typed density, cm", 1,
         {{"ConeTopDiameter", "50"}, {"ConeBottomDiameter", "50"}, {"ConeHeight", "100"},
          {"ConeThickness", "0.5"}, {"Density", "2"}},
         6, 0, kPi * 50.5 * 100, kPi * 50.5 * 100 * 0.5 * 2e-3, "kg"},
        {"no material: area only", 2,
         {{"ConeTopDiameter", "300"}, {"ConeBottomDiameter", "300"}, {"ConeHeight", "100"}},
         2, 0, kPi * 300 * 100, 0, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Part p(row.units);
        for (const auto& [name, text] : row.fields)
            p.Set(name, text);
        p.ws.Form.Material.index = row.material;
        p.Ref(row.ref);
        ASSERT_EQ(p.Run(), 0);
        // BlankArea is held in square inches, so it is scaled by the square of the user's unit per
        // inch before comparing.
        const double upi = row.units == 2 ? 25.4 : row.units == 1 ? 2.54 : 1;
        EXPECT_NEAR(p.ws.Plate.BlankArea * upi * upi, row.area, row.area * 1e-5);
        const std::string area = p.ws.Form.BlankArea.text;
        EXPECT_NEAR(std::stod(area), row.area, row.area * 1e-5) << area;
        if (row.weight > 0) {
            const std::string w = p.ws.Form.BlankWeight.text;
            EXPECT_NEAR(std::stod(w), row.weight, row.weight * 1e-4) << w;
            // The weight text must end with its two-letter unit.
            EXPECT_EQ(w.substr(w.size() - 2), row.weightUnit);
        } else {
            EXPECT_FALSE(p.ws.Form.BlankWeight.visible);
        }
    }

    // Sheet use: the pieces the preferred orientation nests, over the sheet.
    Part p;
    p.Set("ConeTopDiameter", "200").Set("ConeBottomDiameter", "400").Set("ConeHeight", "300");
    p.Set("SheetWidth", "2000").Set("SheetHeight", "1000");
    ASSERT_EQ(p.Run(), 0);
    // The better of the two nesting orientations is the one counted.
    const int pieces = std::max(p.ws.Solution.NestCount1, p.ws.Solution.NestCount2);
    ASSERT_GT(pieces, 0);
    EXPECT_NEAR(p.ws.Plate.SheetUse, 100 * pieces * sector / 2e6, 1e-3);
    // The label shows one decimal followed by " %".
    EXPECT_EQ(p.ws.Form.SheetUse.text, fmt::format("{:.1f} %", 100 * pieces * sector / 2e6));
}

// Output commands develop again: they must give the blank of the thick calculation.
TEST(Plate, FilesHoldTheMeanSurface)
{
    test::TempDir dir;
    // Writes both the DXF and the dimension file for one part. The dimension file's name comes
    // from the scripted UI's queued file names.
    auto make = [&](bool thick, const std::string& name) {
        auto p = std::make_unique<Part>();
        // The thick part is a shifted cone, so it uses the trade rule. With t 6 on the inside, 200
        // and 400 become 206 and 406, which are exactly the thin part's sizes.
        p->Set("ConeTopDiameter", thick ? "200" : "206").Set("ConeBottomDiameter", thick ? "400" : "406");
        p->Set("ConeHeight", "300").Set("ConeTopXShift", "40");
        if (thick)
            p->Set("ConeThickness", "6").Ref(0);
        p->ws.State.PartName = "hood";
        EXPECT_EQ(p->Run(), 0);
        EXPECT_TRUE(SaveFlatCad(p->ws, (dir / (name + ".dxf")).string()));
        p->ui.fileNames = {(dir / (name + ".txt")).string()};
        MenuDimensionFile(p->ws);
        // The output commands develop the part again but leave the typed top diameter in the
        // field.
        EXPECT_EQ(p->ws.Form.ConeTopDiameter.text, thick ? "200" : "206");
        return p;
    };
    make(true, "thick");
    make(false, "thin");
    // The DXF of the thick part must be byte-for-byte the thin one's.
    EXPECT_EQ(test::ReadFileBytes(dir / "thick.dxf"), test::ReadFileBytes(dir / "thin.dxf"));
    const std::string thick = test::ReadFileBytes(dir / "thick.txt");
    const std::string thin = test::ReadFileBytes(dir / "thin.txt");
    // These exact lines, each ending in CRLF, are present only for the thick part.
    const std::string header = "Thickness: 6 mm (dimensions are Inside)\r\n"
                               "Mean Top Diameter: 206  Mean Bottom Diameter: 406\r\n"
                               "Developed on the mean surface: each dimension +/- t (trade rule)\r\n";
    ASSERT_NE(thick.find(header), std::string::npos) << thick.substr(0, 300);
    std::string stripped = thick;
    stripped.erase(stripped.find(header), header.size());
    // With a thickness the header also tells how good the pattern is.
    const auto chord = stripped.find("Chord error: ");
    ASSERT_NE(chord, std::string::npos);
    EXPECT_EQ(thin.find("Chord error: "), std::string::npos);
    // Removes the chord error line together with its CRLF. After that, only the coordinates shared
    // with the thin file remain.
    stripped.erase(chord, stripped.find("\r\n", chord) + 2 - chord);
    EXPECT_EQ(stripped, thin); // the coordinates are those of the mean part
}

} // namespace
} // namespace frustik
