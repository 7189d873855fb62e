// SPDX-License-Identifier: GPL-3.0-or-later
// Side-cut angles, outline lines, and the layer and unit utilities of CAD export.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "pattern/PatternDraw.h"
#include "pattern/PatternMarks.h"
#include "pattern/PatternTestSupport.h"

namespace frustik {
namespace {

// The top cut angle is 180 minus the arcsine of width over diameter, in degrees. For 2 / 10, asin
// 0.2 = 11.537, so the angle is 168.463; the bottom's 3 / 6 gives 30, so 150. The cuts at p and
// 360 - p mirror each other about 180.
TEST(PatternMarks, SideCutAnglesLieSymmetricAboutTheBack)
{
    const struct {
        float width, diameter, angle;
    } rows[] = {{2, 10, 168.463f}, {9.99f, 10, 92.5625f}, {0.001f, 10, 179.9943f}};
    for (const auto& row : rows) {
        ScriptedUi ui;
        Workspace ws(ui);
        ws.Cone.TopCutWidth = row.width;
        ws.Cone.TopDiameter = row.diameter;
        ws.Cone.BottomCutWidth = 3;
        ws.Cone.BottomDiameter = 6;
        SideCutAngles(ws);
        EXPECT_NEAR(ws.Solution.TopCutAngle, row.angle, 2e-3) << row.width;
        EXPECT_NEAR(ws.Solution.BottomCutAngle, 150, 2e-3);
        // The two cuts at p and 360 - p are the cut width apart as a chord of the edge.
        const double p = ws.Solution.TopCutAngle / 57.2957795131;
        EXPECT_NEAR(row.diameter * std::sin(p), row.width, 1e-3);
    }
}

// The line joins the top and bottom outline points at index planAngle × points / 360, rounded and
// wrapped. With 40 points, 90° gives 10, and 359.9° gives 39.99, which rounds to 40 and wraps to
// 0. Kind 1 goes to the bends layer, kinds 2 and 3 to the seam and cuts layer.
TEST(PatternMarks, OutlineLinesJoinTheOutlinePointsAtAPlanAngle)
{
    const struct {
        size_t points;
        int kind;
        float planAngle;
        size_t index;
        int layer;
    } rows[] = {
        {360, 3, 168.463f, 168, kLayerSeamCuts}, {360, 3, 191.537f, 192, kLayerSeamCuts},
        {360, 2, 360, 0, kLayerSeamCuts},        {360, 1, 72, 72, kLayerBends},
        {40, 1, 90, 10, kLayerBends},            {40, 2, 359.9f, 0, kLayerSeamCuts},
        // Fifteen bends fall on halves: they round to even, so the pair mirrors about 180°.
        {360, 1, 22.5f, 22, kLayerBends},        {360, 1, 337.5f, 338, kLayerBends},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.planAngle);
        ScriptedUi ui;
        Workspace ws(ui);
        PatternOutlines outlines;
        // Each point carries its index: top point j has x = j and bottom point j has y = -100 - j,
        // so the line's ends show which pair was joined.
        for (size_t j = 0; j < row.points; ++j) {
            outlines.Top.push_back({double(j), 100.0 + j, 5});
            outlines.Bottom.push_back({-double(j), -100.0 - j, 5});
        }
        OutlineLine(ws, outlines, row.kind, row.planAngle);
        ASSERT_EQ(ws.CadDraw1.Count(), 1);
        const TElement& e = ws.CadDraw1.Elements[0];
        EXPECT_EQ(e.Layer, row.layer);
        EXPECT_DOUBLE_EQ(e.Coord[1], double(row.index));
        EXPECT_DOUBLE_EQ(e.Coord[5], -100.0 - row.index);
        // The outline points lie at z = 5, yet the line starts at z = 0.
        EXPECT_DOUBLE_EQ(e.Coord[3], 0);
    }
    ScriptedUi ui;
    Workspace ws(ui);
    // Outlines of unequal length, and empty ones, draw no line.
    PatternOutlines uneven;
    uneven.Top.resize(360);
    uneven.Bottom.resize(359);
    OutlineLine(ws, uneven, 1, 10);
    OutlineLine(ws, PatternOutlines{}, 1, 10);
    EXPECT_EQ(ws.CadDraw1.Count(), 0);
}

TEST(PatternMarks, ExportUtilitiesTouchOnlyTheirLayers)
{
    ScriptedUi ui;
    Workspace ws(ui);
    ws.Form.UnitsComboBox.index = 2; // millimetres
    auto& st = ws.CadDraw1.CadSettings;
    // Element pairs 0–1, 2–3 and 4–5 are the line and arc on layers 1, 5 and 8 of the first
    // drawing; the second drawing holds one line on layer 3.
    for (int layer : {1, 5, 8}) {
        st.current_layer = layer;
        ws.CadDraw1.MakeLine(1, 2, 0, 3, 4, 0);
        ws.CadDraw1.MakeArc(1, 1, 1, 0, 2, 10, 80);
    }
    ws.CadDraw2.CadSettings.current_layer = 3;
    ws.CadDraw2.MakeLine(1, 1, 0, 2, 2, 0);

    // After both drawings are converted to millimetres, layers 1 and 8 of the first drawing scale
    // by 25.4: 3 becomes 76.2 and a radius of 2 becomes 50.8. Its layer 5, the arc's start angle
    // and the second drawing's layer 3 line keep their values.
    ConvertExportUnits(ws, 1);
    ConvertExportUnits(ws, 2);
    const auto& items = ws.CadDraw1.Elements;
    EXPECT_NEAR(items[0].Coord[4], 76.2, 1e-9);  // layer 1 line
    EXPECT_NEAR(items[1].Coord[4], 50.8, 1e-9);  // arc radius
    EXPECT_DOUBLE_EQ(items[1].Coord[5], 10);     // angles stay
    EXPECT_DOUBLE_EQ(items[2].Coord[4], 3);      // layer 5 annotations stay
    EXPECT_NEAR(items[4].Coord[1], 25.4, 1e-9);  // layer 8 extents box
    EXPECT_DOUBLE_EQ(ws.CadDraw2.Elements[0].Coord[4], 2);

    // In the first drawing, hiding clears layers 5 to 7 but leaves 8 and 4 visible; in the second
    // it clears 8. Showing turns 5 to 8 back on in both.
    HideAnnotationLayers(ws, 1);
    HideAnnotationLayers(ws, 2);
    for (int l = 5; l <= 7; ++l) EXPECT_FALSE(st.visible_layer[l]);
    EXPECT_TRUE(st.visible_layer[8]);
    EXPECT_TRUE(st.visible_layer[4]);
    EXPECT_FALSE(ws.CadDraw2.CadSettings.visible_layer[8]);
    ShowAnnotationLayers(ws, 1);
    ShowAnnotationLayers(ws, 2);
    for (int l = 5; l <= 8; ++l) {
        EXPECT_TRUE(st.visible_layer[l]);
        EXPECT_TRUE(ws.CadDraw2.CadSettings.visible_layer[l]);
    }

    // Deleting layer 5 removes its line and arc from the first drawing and keeps the two layer 1
    // elements.
    DeleteLayer(ws, 5);
    EXPECT_EQ(test::OnLayer(ws.CadDraw1, 5).size(), 0u);
    EXPECT_EQ(test::OnLayer(ws.CadDraw1, 1).size(), 2u);
}

} // namespace
} // namespace frustik

namespace frustik {
namespace {

// Moves the text in: assigning a literal to an edit's text trips a false GCC 12 warning.
void SetText(Edit& edit, std::string text) { edit.text = std::move(text); }

// One row of options for a regular cone's marks. It gives the expected bend and cut line counts,
// the layer the seam line should land on and the status text.
struct MarkCase {
    const char* name;
    double bends;
    bool showBends, showSeam, showCuts;
    float seamAngle;
    std::string topWidth, bottomWidth, topArc;
    size_t bendLines, seamCutLines;
    int seamLayer; // 0: no seam line
    std::string status;
};

TEST(PatternMarks, RegularConeMarksByOptions)
{
    // A half-circle sector (A = 180, R = 20, r = 10), top diameter 10, bottom 20.
    const MarkCase rows[] = {
        {"five bends", 5, true, false, false, 0, "", "", "", 5, 0, 0, ""},
        {"three is no bends", 3, true, false, false, 0, "", "", "", 0, 0, 0, ""},
        {"bends hidden", 5, false, false, false, 0, "", "", "", 0, 0, 0, ""},
        {"seam alone", 0, false, true, false, 90, "", "", "", 0, 0, 1, ""},
        {"seam after bends", 5, true, true, false, 90, "", "", "", 5, 0, 4, ""},
        {"side cuts", 0, false, false, true, 0, "2", "3", "", 0, 2, 0, ""},
        {"cut too wide", 5, true, true, true, 90, "10", "3", "", 5, 0, 4,
         "Side Cut Width is Too Big"},
        {"no bottom width", 0, false, false, true, 0, "2", "", "", 0, 0, 0, ""},
    };
    for (const MarkCase& row : rows) {
        SCOPED_TRACE(row.name);
        ScriptedUi ui;
        Workspace ws(ui);
        test::SetSector(ws, 20, 10, 180);
        ws.Cone.TopDiameter = 10;
        ws.Cone.BottomDiameter = 20;
        ws.Cone.SeamAngle = row.seamAngle;
        ws.Form.BendSpinBox.value = row.bends;
        ws.Form.BendLinesCheckBox.checked = row.showBends;
        ws.Form.SeamLineCheckBox.checked = row.showSeam;
        ws.Form.SideCutsCheckBox.checked = row.showCuts;
        ws.Form.TopCutWidthEdit.text = row.topWidth;
        ws.Form.TopArcLengthEdit.text = row.topArc;
        ws.Form.BottomCutWidthEdit.text = row.bottomWidth;
        MarkSeamBendsSideCuts(ws);

        std::vector<double> bendAngles;
        size_t seamLines = 0;
        for (const TElement& e : ws.CadDraw1.Elements) {
            // The angle of each line's start point about the origin, in degrees.
            const double angle = std::atan2(e.Coord[2], e.Coord[1]) * 57.2957795131;
            // The seam at plan angle 90 lies at 45 degrees in a half-circle pattern.
            const bool seam = std::fabs(angle - 45) < 1e-3;
            // A line at 45° is taken for the seam, so seam and bends are told apart by angle, not
            // layer. The table expects the seam on layer 1 when alone and on layer 4 when bends
            // are shown.
            if (e.Layer == kLayerBends && !seam) bendAngles.push_back(angle);
            if (e.Layer == row.seamLayer && seam) ++seamLines;
            if (e.Layer == kLayerSeamCuts) {
                // Cut lines run from the small to the large arc.
                EXPECT_NEAR(std::hypot(e.Coord[1], e.Coord[2]), 10, 1e-4);
                EXPECT_NEAR(std::hypot(e.Coord[4], e.Coord[5]), 20, 1e-4);
            }
        }
        EXPECT_EQ(bendAngles.size(), row.bendLines);
        // The bends split the 180° sector evenly: five bends make six parts, giving lines at 30,
        // 60, 90, 120 and 150 degrees.
        for (size_t i = 0; i < bendAngles.size(); ++i)
            EXPECT_NEAR(bendAngles[i], 30.0 * (i + 1), 1e-3);
        // Cut lines need both widths: with the bottom width empty none are drawn.
        EXPECT_EQ(test::OnLayer(ws.CadDraw1, kLayerSeamCuts).size(), row.seamCutLines);
        EXPECT_EQ(seamLines, row.seamLayer ? 1u : 0u);
        // A cut width of 10 on a top diameter of 10 sets the status message and draws no cut
        // lines, while bends and seam are still drawn.
        EXPECT_EQ(ws.Form.StatusLabel.text, row.status);
    }
}

TEST(PatternMarks, SideCutsLandAtTheirPatternAngles)
{
    // Under a comma locale the width written back from the arc length holds a comma and
    // must still be read as the cut width.
    for (const char separator : {'.', ','}) {
    SCOPED_TRACE(separator);
    ScriptedUi ui;
    Workspace ws(ui);
    ws.State.DecimalSeparator = separator;
    test::SetSector(ws, 20, 10, 180);
    ws.Cone.TopDiameter = 10;
    ws.Cone.BottomDiameter = 20;
    ws.Form.SideCutsCheckBox.checked = true;
    // A top arc length of 3 on diameter 10 spans 0.6 radians, so the cut width is the chord 10 sin
    // 0.3 = 2.9552, written back with the current separator.
    SetText(ws.Form.TopArcLengthEdit, std::string("3") + separator + "0");
    SetText(ws.Form.BottomCutWidthEdit, "2*2");
    MarkSeamBendsSideCuts(ws);
    EXPECT_EQ(ws.Form.TopCutWidthEdit.text, std::string("2") + separator + "9552");
    EXPECT_NEAR(ws.Cone.TopCutWidth, 2.9552, 1e-4);
    EXPECT_NEAR(ws.Solution.TopCutAngle, 180 - std::asin(0.29552) * 57.2957795131, 1e-3);
    const auto cuts = test::OnLayer(ws.CadDraw1, kLayerSeamCuts);
    ASSERT_EQ(cuts.size(), 2u);
    // Plan angle p lies at p / 2 in a half-circle pattern; the second cut mirrors the first.
    const double top = ws.Solution.TopCutAngle / 2, bottom = ws.Solution.BottomCutAngle / 2;
    EXPECT_NEAR(std::atan2(cuts[0]->Coord[2], cuts[0]->Coord[1]) * 57.2957795131, top, 1e-3);
    EXPECT_NEAR(std::atan2(cuts[0]->Coord[5], cuts[0]->Coord[4]) * 57.2957795131, bottom, 1e-3);
    // The second cut is the first reflected across the pattern's vertical axis: x negated, y kept.
    EXPECT_NEAR(cuts[1]->Coord[1], -cuts[0]->Coord[1], 1e-4);
    EXPECT_NEAR(cuts[1]->Coord[5], cuts[0]->Coord[5], 1e-4);
    }
}

TEST(PatternMarks, CylinderBendsAndCutsAreVertical)
{
    ScriptedUi ui;
    Workspace ws(ui);
    ws.Solution.IsCylinder = 1;
    ws.Solution.WidthX = 35;
    ws.Solution.PatternY1 = -4;
    ws.Solution.PatternY2 = 6;
    ws.Cone.TopDiameter = ws.Cone.BottomDiameter = 10;
    ws.Cone.SeamAngle = 90;
    ws.Form.BendSpinBox.value = 6;
    ws.Form.BendLinesCheckBox.checked = false; // a cylinder is bent whatever the option says
    ws.Form.SeamLineCheckBox.checked = true;   // and has no seam line
    ws.Form.SideCutsCheckBox.checked = true;
    SetText(ws.Form.TopCutWidthEdit, "2");
    SetText(ws.Form.BottomCutWidthEdit, "2");
    MarkSeamBendsSideCuts(ws);
    const auto bends = test::OnLayer(ws.CadDraw1, kLayerBends);
    ASSERT_EQ(bends.size(), 6u);
    for (size_t i = 0; i < bends.size(); ++i) {
        // Six bends divide the width of 35 into seven steps of 5, centred on zero, from -12.5 to
        // 12.5. Each runs straight from PatternY1 to PatternY2.
        EXPECT_NEAR(bends[i]->Coord[1], 5.0 * (i + 1) - 17.5, 1e-4);
        EXPECT_EQ(bends[i]->Coord[1], bends[i]->Coord[4]);
        EXPECT_EQ(bends[i]->Coord[2], -4);
        EXPECT_EQ(bends[i]->Coord[5], 6);
    }
    const auto cuts = test::OnLayer(ws.CadDraw1, kLayerSeamCuts);
    ASSERT_EQ(cuts.size(), 2u);
    // The top cut at plan angle 168.463 maps linearly onto the width: 168.463 × 35 / 360 - 17.5 ≈
    // -1.122, with its mirror at +1.122.
    EXPECT_NEAR(cuts[0]->Coord[1], 168.463 * 35 / 360 - 17.5, 1e-3);
    EXPECT_NEAR(cuts[1]->Coord[1], -cuts[0]->Coord[1], 1e-3);
}

} // namespace
} // namespace frustik
