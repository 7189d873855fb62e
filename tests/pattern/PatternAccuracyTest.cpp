// The chord and closure errors reported for patterns developed from divided rims, and the
// division count a chord tolerance chooses.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "TestSupport.h"
#include "app/Driver.h"
#include "model/Input.h"
#include "model/Units.h"
#include "app/Workspace.h"
#include "pattern/ModifiedDevelopers.h"
#include "pattern/PatternAccuracy.h"
#include "app/CadExport.h"

namespace frustik {
namespace {

constexpr double kPi = 3.14159265358979323846;

struct Part {
    ScriptedUi ui;
    Workspace ws{ui};
    Part(std::initializer_list<std::pair<const char*, const char*>> fields, const char* tolerance = "")
    {
        AssignFieldTags(ws);
        ws.Form.UnitsComboBox.index = 2;
        ws.Form.ChordTolerance.text = tolerance;
        for (const auto& [name, text] : fields)
            ws.Form.FindEdit(name)->text = text;
        EXPECT_EQ(Calculate(ws), 0);
    }
    double Mm(double inches) const { return inches * 25.4; }
};

double DistanceToLine(const TDPoint& p, const TDPoint& a, const TDPoint& b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    return std::fabs((p.x - a.x) * dy - (p.y - a.y) * dx) / std::hypot(dx, dy);
}

// The largest chord height of the development as drawn: each chord of the n-point edges
// against the curve point halfway along it, taken from the same part developed at 2n.
double MeasuredConeChord(const Workspace& ws, int n)
{
    const ModifiedConeEdges coarse = DevelopModifiedConeEdges(ws, n);
    const ModifiedConeEdges fine = DevelopModifiedConeEdges(ws, 2 * n);
    double worst = 0;
    for (const auto& [c, f] : {std::pair{&coarse.top, &fine.top}, {&coarse.bottom, &fine.bottom}}) {
        auto at = [](const DevelopedEdge& e, size_t i) { return i < e.outline.size() ? e.outline[i] : e.last; };
        for (size_t k = 0; k < c->outline.size(); ++k)
            worst = std::max(worst, DistanceToLine(at(*f, 2 * k + 1), at(*c, k), at(*c, k + 1)));
    }
    return worst;
}

TEST(PatternAccuracy, ReportedChordErrorIsTheLargestChordHeightOfThePattern)
{
    // A tilted top: the bottom rim lies on a circle about the apex, the top does not.
    Part cone({{"ConeTopDiameter", "300"}, {"ConeBottomDiameter", "600"}, {"ConeHeight", "400"},
               {"ConeTopAngle", "20"}});
    ASSERT_TRUE(cone.ws.Plate.HasAccuracy);
    EXPECT_EQ(cone.ws.Plate.Divisions, 40);
    const double measured = MeasuredConeChord(cone.ws, 40);
    EXPECT_NEAR(cone.ws.Plate.ChordError, measured, 1e-9);
    EXPECT_GT(cone.Mm(cone.ws.Plate.ChordError), 0.3); // 40 divisions of a 600 mm rim are coarse
    // Both edges are laid out from the same apex over the same rim points: they end
    // within a small gap, which is reported as the closure.
    EXPECT_LT(cone.Mm(cone.ws.Plate.ClosureError), 0.5);
    EXPECT_EQ(cone.ws.Form.ChordError.text.substr(0, 6),
              FormatNumber(cone.Mm(cone.ws.Plate.ChordError)).substr(0, 6));
    EXPECT_TRUE(cone.ws.Form.ChordError.visible);

    // A cylinder with a tilted top unrolls it as a cosine of amplitude r tan(a): the chord
    // nearest its crest is r tan(a) cos(pi / n) (1 - cos(pi / n)) high.
    Part cyl({{"ConeTopDiameter", "400"}, {"ConeBottomDiameter", "400"}, {"ConeHeight", "300"},
              {"ConeTopAngle", "25"}});
    ASSERT_TRUE(cyl.ws.Plate.HasAccuracy);
    const double expected =
        200 * std::tan(25 * kPi / 180) * std::cos(kPi / 40) * (1 - std::cos(kPi / 40));
    EXPECT_NEAR(cyl.Mm(cyl.ws.Plate.ChordError), expected, 1e-3 * expected);
    EXPECT_NEAR(cyl.ws.Plate.ClosureError, 0, 1e-9);

    // Parts drawn with true arcs report none.
    Part plain({{"ConeTopDiameter", "300"}, {"ConeBottomDiameter", "600"}, {"ConeHeight", "400"}});
    EXPECT_FALSE(plain.ws.Plate.HasAccuracy);
    EXPECT_FALSE(plain.ws.Form.ChordError.visible);
}

TEST(PatternAccuracy, ToleranceChoosesTheSmallestDivisionCountWithinIt)
{
    const struct {
        const char* name;
        std::initializer_list<std::pair<const char*, const char*>> fields;
        const char* tolerance; // mm
        bool cylinder;
    } rows[] = {
        {"tilted cone, 0.05 mm",
         {{"ConeTopDiameter", "300"}, {"ConeBottomDiameter", "600"}, {"ConeHeight", "400"},
          {"ConeTopAngle", "20"}},
         "0.05", false},
        {"shifted cone, 0.2 mm",
         {{"ConeTopDiameter", "200"}, {"ConeBottomDiameter", "500"}, {"ConeHeight", "300"},
          {"ConeTopXShift", "60"}},
         "0.2", false},
        {"tilted cylinder, 0.01 mm",
         {{"ConeTopDiameter", "400"}, {"ConeBottomDiameter", "400"}, {"ConeHeight", "300"},
          {"ConeTopAngle", "25"}},
         "0.01", true},
        {"beyond the finest count",
         {{"ConeTopDiameter", "400"}, {"ConeBottomDiameter", "400"}, {"ConeHeight", "300"},
          {"ConeTopAngle", "25"}},
         "0.000001", true},
    };
    test::TempDir dir;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        Part p(r.fields, r.tolerance);
        const double tol = std::stod(r.tolerance) / 25.4;
        const int n = p.ws.Plate.Divisions;
        auto chord = [&](int k) {
            return r.cylinder ? ModifiedCylinderAccuracy(p.ws, k).chord
                              : ModifiedConeAccuracy(p.ws, k).chord;
        };
        if (n == kMaxToleranceDivisions) {
            EXPECT_GT(p.ws.Plate.ChordError, tol);
        } else {
            EXPECT_LE(p.ws.Plate.ChordError, tol);
            EXPECT_GT(chord(n - 1), tol) << n;
        }
        EXPECT_NEAR(p.ws.Plate.ChordError, chord(n), 1e-12);
        // The CAD file is developed with the same count: as many outline chords.
        const std::string path = (dir / "p.dxf").string();
        ASSERT_TRUE(SaveFlatCad(p.ws, path));
        const std::string dxf = test::ReadFileBytes(path);
        size_t lines = 0;
        for (size_t at = 0; (at = dxf.find("LINE\r\n8\r\n1\r\n", at)) != std::string::npos; ++at)
            ++lines;
        EXPECT_EQ(lines, static_cast<size_t>(2 * n + (r.cylinder ? 4 : 2))) << n;
    }
}

} // namespace
} // namespace frustik
