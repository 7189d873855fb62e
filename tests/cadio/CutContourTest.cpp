// Cutting outlines from pattern drawings, and the DXF for cutting written from them.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <set>
#include <sstream>

#include <fmt/format.h>

#include "CadTestDrawings.h"
#include "TestSupport.h"
#include "app/Driver.h"
#include "app/Workspace.h"
#include "model/Input.h"
#include "cadio/CutContour.h"
#include "cadio/DxfCutWriter.h"

namespace frustik {
namespace {

using test::AddElement;
constexpr TAlphaColor kWhite = 0xFFFFFFFFu;
constexpr TAlphaColor kYellow = 0xFFFFFF00u;

void Line(TCadDraw& d, int layer, TAlphaColor c, double x1, double y1, double x2, double y2)
{
    AddElement(d, kLine, layer, c, x1, y1, 0, x2, y2, 0);
}

// A 10 x 4 rectangle from (0, 0) drawn as four lines on the outline layer.
void Rectangle(TCadDraw& d)
{
    Line(d, 1, kWhite, 0, 0, 10, 0);
    Line(d, 1, kWhite, 10, 0, 10, 4);
    Line(d, 1, kWhite, 10, 4, 0, 4);
    Line(d, 1, kWhite, 0, 4, 0, 0);
}

double TotalArea(const std::vector<CutPath>& paths)
{
    double a = 0;
    for (const auto& p : paths)
        a += PathArea(p);
    return a;
}

TEST(CutContour, TabsJoinTheirPieceAndSideCutsTakeTheirSlotOut)
{
    struct Case {
        const char* name;
        void (*draw)(TCadDraw&);
        size_t pieces;
        double area;
        size_t overlaps;
    };
    const Case cases[] = {
        {"rectangle", [](TCadDraw& d) { Rectangle(d); }, 1, 40, 0},
        // The tab's outer edge alone is drawn; its sides are implied, the piece edge becomes
        // the line the tab is bent along.
        {"tab", [](TCadDraw& d) { Rectangle(d); Line(d, 2, test::kRed, 11, 0, 11, 4); }, 1, 44, 1},
        // Two cut lines ending on the long edges (T-junctions) leave two pieces, 4 and 5 wide.
        {"side cuts", [](TCadDraw& d) {
             Rectangle(d);
             Line(d, 3, test::kAqua, 4, 0, 4, 4);
             Line(d, 3, test::kAqua, 5, 0, 5, 4);
         }, 2, 36, 0},
        // A seam and a bend mark the piece; neither cuts it.
        {"marks", [](TCadDraw& d) {
             Rectangle(d);
             Line(d, 3, kYellow, 2, 0, 2, 4);
             Line(d, 4, test::kLime, 6, 0, 6, 4);
             Line(d, 8, test::kGray, -1, -1, 11, -1); // extents box: left out
         }, 1, 40, 0},
    };
    for (const auto& c : cases) {
        TCadDraw d;
        c.draw(d);
        const CutDrawing cut = BuildCutDrawing(d, false);
        ASSERT_EQ(cut.problem, "") << c.name;
        EXPECT_EQ(cut.cut.size(), c.pieces) << c.name;
        EXPECT_NEAR(TotalArea(cut.cut), c.area, 1e-9) << c.name;
        EXPECT_EQ(cut.overlaps.size(), c.overlaps) << c.name;
        for (const auto& p : cut.cut)
            EXPECT_TRUE(p.closed);
    }
    TCadDraw marked;
    Rectangle(marked);
    Line(marked, 3, kYellow, 2, 0, 2, 4);
    Line(marked, 4, test::kLime, 6, 0, 6, 4);
    const CutDrawing m = BuildCutDrawing(marked, false);
    EXPECT_EQ(m.seams.size(), 1u);
    EXPECT_EQ(m.bends.size(), 1u);
}

TEST(CutContour, ArcsStayTrueArcs)
{
    // Annular sector, radii 4 and 10, 30 to 150 degrees, as a cone pattern draws it.
    TCadDraw d;
    const double pi = std::acos(-1.0);
    AddElement(d, kArc, 1, kWhite, 0, 0, 0, 10, 30, 150);
    AddElement(d, kArc, 1, kWhite, 0, 0, 0, 4, 30, 150);
    for (const double a : {30.0, 150.0}) {
        const double c = std::cos(a * pi / 180), s = std::sin(a * pi / 180);
        Line(d, 1, kWhite, 4 * c, 4 * s, 10 * c, 10 * s);
    }
    const CutDrawing cut = BuildCutDrawing(d, false);
    ASSERT_EQ(cut.problem, "");
    ASSERT_EQ(cut.cut.size(), 1u);
    const CutPath& p = cut.cut[0];
    ASSERT_EQ(p.vertices.size(), 4u); // two arcs and two lines: no chords
    const double sweep = 2 * pi / 3;
    EXPECT_NEAR(PathArea(p), sweep / 2 * (100 - 16), 1e-9);
    EXPECT_NEAR(PathLength(p), 12 + sweep * 14, 1e-9);
    int arcs = 0;
    for (const auto& v : p.vertices)
        if (v.bulge != 0) {
            ++arcs;
            EXPECT_NEAR(std::fabs(v.bulge), std::tan(sweep / 4), 1e-12);
        }
    EXPECT_EQ(arcs, 2);
}

TEST(CutContour, AnOutlineThatDoesNotCloseIsRefusedAndNothingIsWritten)
{
    struct Case {
        const char* name;
        void (*draw)(TCadDraw&);
        const char* problem;
    };
    const Case cases[] = {
        {"open", [](TCadDraw& d) {
             Line(d, 1, kWhite, 0, 0, 10, 0);
             Line(d, 1, kWhite, 10, 0, 10, 4);
             Line(d, 1, kWhite, 10, 4, 0, 4);
         }, "does not close"},
        {"empty", [](TCadDraw& d) { Line(d, 5, kWhite, 0, 0, 1, 1); }, "no piece"},
        {"not finite", [](TCadDraw& d) {
             Rectangle(d);
             Line(d, 1, kWhite, 0, 0, std::numeric_limits<double>::infinity(), 0);
         }, "not finite"},
    };
    for (const auto& c : cases) {
        TCadDraw d;
        c.draw(d);
        EXPECT_NE(BuildCutDrawing(d, false).problem.find(c.problem), std::string::npos) << c.name;
        test::TempDir dir;
        const auto path = dir / "part.dxf";
        std::ofstream(path) << "old";
        std::string error;
        EXPECT_FALSE(SaveCuttingDxf(d, false, 0, path.string(), &error)) << c.name;
        EXPECT_NE(error.find(c.problem), std::string::npos) << error;
        EXPECT_EQ(test::ReadFileBytes(path), "old") << c.name;
    }
}

// Every calculated pattern can be cut: its outline closes. The drawing's coordinates are
// worked out in single precision in places, so the ends of a line and the arc it meets may be
// a few millionths apart on a part some tens of units across; a tolerance of 1e-7 of the
// drawing's size refused a plain 10 / 20 / 15 cone, and one part in nine of these.
TEST(CutContour, EveryCalculatedPatternCloses)
{
    struct Part {
        double top, bottom, height, shift = 0, topAngle = 0, bottomAngle = 0, overlap = 0;
    };
    std::vector<Part> parts;
    for (const double top : {0.5, 1.0, 3.3, 10.0, 17.7, 60.0, 250.0})
        for (const double ratio : {1.5, 2.0, 4.1})
            for (const double height : {0.5, 8.0, 15.0, 33.3, 400.0})
                parts.push_back({top, top * ratio, height});
    for (const double top : {10.0, 250.0})
        for (const double height : {15.0, 400.0}) {
            parts.push_back({top, top * 2, height, top / 4});
            parts.push_back({top, top * 2, height, 0, 10});
            parts.push_back({top, top * 2, height, 0, -12, 7});
            parts.push_back({top, top, height, 0, 20});
            parts.push_back({top, top * 2, height, 0, 0, 0, top / 20});
        }
    // And a few hundred more of any size and slope, some shifted or tilted. Not ones so flat
    // that the pattern is a whole disc but for a slit thinner than the tolerance.
    std::mt19937 random(11);
    std::uniform_real_distribution<double> top(0.2, 300.0), ratio(1.05, 6.0), slope(0.02, 3.0),
        angle(-30.0, 30.0);
    for (int i = 0; i < 400; ++i) {
        const double t = top(random), b = t * ratio(random);
        parts.push_back({t, b, b * slope(random), i % 3 == 0 ? t / 5 : 0,
                         i % 4 == 1 ? angle(random) : 0, i % 5 == 2 ? angle(random) : 0});
    }
    ScriptedUi ui;
    Workspace ws(ui);
    AssignFieldTags(ws);
    auto text = [](double v) { return v == 0 ? std::string() : fmt::format("{:.9g}", v); };
    int cut = 0;
    for (const Part& p : parts) {
        SCOPED_TRACE(fmt::format("{} / {} / {} shift {} angles {} {} overlap {}", p.top, p.bottom,
                                 p.height, p.shift, p.topAngle, p.bottomAngle, p.overlap));
        ClearData(ws);
        ws.Form.ConeTopDiameter.text = text(p.top);
        ws.Form.ConeBottomDiameter.text = text(p.bottom);
        ws.Form.ConeHeight.text = text(p.height);
        ws.Form.ConeTopXShift.text = text(p.shift);
        ws.Form.ConeTopAngle.text = text(p.topAngle);
        ws.Form.BottomAngle.text = text(p.bottomAngle);
        ws.Form.Overlap.text = text(p.overlap);
        Calculate(ws);
        if (ws.CadDraw1.Count() == 0)
            continue; // a part the calculation refused draws nothing to cut
        const CutDrawing d = BuildCutDrawing(ws.CadDraw1, false);
        EXPECT_EQ(d.problem, "");
        EXPECT_FALSE(d.cut.empty());
        ++cut;
    }
    EXPECT_GT(cut, static_cast<int>(parts.size()) * 9 / 10);
}

// Group code / value pairs of a DXF text.
std::vector<std::pair<std::string, std::string>> Pairs(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::pair<std::string, std::string>> out;
    std::string code, value;
    while (std::getline(in, code) && std::getline(in, value)) {
        code.erase(0, code.find_first_not_of(' '));
        out.emplace_back(code, value);
    }
    return out;
}

TEST(DxfCutWriter, HeaderUnitsAgreeAndHandlesAreUnique)
{
    TCadDraw d;
    Rectangle(d);
    const CutDrawing cut = BuildCutDrawing(d, false);
    const struct { int units, insunits, measurement; } rows[] = {{0, 1, 0}, {1, 5, 1}, {2, 4, 1}};
    for (const auto& r : rows) {
        std::ostringstream out;
        WriteCuttingDxf(out, cut, r.units);
        const auto pairs = Pairs(out.str());
        auto headerInt = [&](const std::string& name) {
            for (size_t i = 0; i + 1 < pairs.size(); ++i)
                if (pairs[i] == std::pair<std::string, std::string>{"9", name})
                    return std::stoi(pairs[i + 1].second);
            return -1;
        };
        EXPECT_EQ(headerInt("$INSUNITS"), r.insunits);
        EXPECT_EQ(headerInt("$MEASUREMENT"), r.measurement);
        std::set<std::string> handles;
        for (const auto& [code, value] : pairs)
            if (code == "5" || code == "105")
                EXPECT_TRUE(handles.insert(value).second) << "handle " << value << " twice";
        // Only the part: one closed polyline on CUT, no annotation.
        int polylines = 0;
        for (const auto& [code, value] : pairs)
            polylines += code == "0" && value == "LWPOLYLINE";
        EXPECT_EQ(polylines, 1);
        EXPECT_EQ(out.str().find("nan"), std::string::npos);
        EXPECT_EQ(out.str().find("\n-0\n"), std::string::npos);
    }
}

} // namespace
} // namespace frustik
