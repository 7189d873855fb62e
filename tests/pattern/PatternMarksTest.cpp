// SPDX-License-Identifier: GPL-3.0-or-later
// Side-cut angles, outline lines, and the layer and unit utilities of CAD export.
#include <gtest/gtest.h>

#include <cmath>

#include "pattern/PatternDraw.h"
#include "pattern/PatternMarks.h"
#include "pattern/PatternTestSupport.h"

namespace frustik {
namespace {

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
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.planAngle);
        ScriptedUi ui;
        Workspace ws(ui);
        PatternOutlines outlines;
        for (size_t j = 0; j < row.points; ++j) {
            outlines.Top.push_back({double(j), 100.0 + j, 5});
            outlines.Bottom.push_back({-double(j), -100.0 - j, 5});
        }
        OutlineLine(ws, outlines, row.kind, row.planAngle);
        ASSERT_EQ(ws.CadDraw1.Count(), 1);
        const TElement& e = ws.CadDraw1.Items[0];
        EXPECT_EQ(e.Layer, row.layer);
        EXPECT_DOUBLE_EQ(e.Coord[1], double(row.index));
        EXPECT_DOUBLE_EQ(e.Coord[5], -100.0 - row.index);
        EXPECT_DOUBLE_EQ(e.Coord[3], 0);
    }
    ScriptedUi ui;
    Workspace ws(ui);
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
    for (int layer : {1, 5, 8}) {
        st.current_layer = layer;
        ws.CadDraw1.MakeLine(1, 2, 0, 3, 4, 0);
        ws.CadDraw1.MakeArc(1, 1, 1, 0, 2, 10, 80);
    }
    ws.CadDraw2.CadSettings.current_layer = 3;
    ws.CadDraw2.MakeLine(1, 1, 0, 2, 2, 0);

    ConvertExportUnits(ws, 1);
    ConvertExportUnits(ws, 2);
    const auto& items = ws.CadDraw1.Items;
    EXPECT_NEAR(items[0].Coord[4], 76.2, 1e-9);  // layer 1 line
    EXPECT_NEAR(items[1].Coord[4], 50.8, 1e-9);  // arc radius
    EXPECT_DOUBLE_EQ(items[1].Coord[5], 10);     // angles stay
    EXPECT_DOUBLE_EQ(items[2].Coord[4], 3);      // layer 5 annotations stay
    EXPECT_NEAR(items[4].Coord[1], 25.4, 1e-9);  // layer 8 extents box
    EXPECT_DOUBLE_EQ(ws.CadDraw2.Items[0].Coord[4], 2);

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

    DeleteLayer(ws, 5);
    EXPECT_EQ(test::OnLayer(ws.CadDraw1, 5).size(), 0u);
    EXPECT_EQ(test::OnLayer(ws.CadDraw1, 1).size(), 2u);
}

} // namespace
} // namespace frustik
