// SPDX-License-Identifier: GPL-3.0-or-later
// The whole flat-pattern store of a marked regular cone, element by element.
#include <gtest/gtest.h>

#include <string>

#include <fmt/format.h>

#include "TestSupport.h"
#include "pattern/Developers.h"
#include "pattern/PatternTestSupport.h"

namespace frustik {
namespace {

std::string DumpStore(const TCadDraw& cad)
{
    std::string out;
    for (int i = 0; i < cad.Count(); ++i) {
        const TElement& e = cad.Elements[i];
        if (e.Deleted) continue;
        out += fmt::format("{} L{} {:08X} t{}", ElementKindNumber(e.Etype), e.Layer, e.LineColor,
                           e.linetype);
        for (int c = 1; c <= 6; ++c) out += fmt::format(" {:.4f}", e.Coord[c] + 0.0);
        out += '\n';
    }
    return out;
}

TEST(PatternGolden, MarkedConeWithOverlap)
{
    ScriptedUi ui;
    Workspace ws(ui);
    test::SetRegularCone(ws, 5, 10, 8, 0.25);
    ws.Solution.HeightY = 12; // as a previous run left it: sizes the arrowheads
    ws.Cone.SeamAngle = 90;
    ws.Form.BendSpinBox.value = 5;
    ws.Form.BendLinesCheckBox.checked = true;
    ws.Form.SeamLineCheckBox.checked = true;
    ws.Form.SideCutsCheckBox.checked = true;
    ws.Form.TopCutWidthEdit.text = std::string("2");
    ws.Form.BottomCutWidthEdit.text = std::string("3");
    DevelopRegularCone(ws);
    EXPECT_TRUE(test::MatchesGolden("pattern-cone-5-10-8-marked.txt", DumpStore(ws.CadDraw1)));
}

} // namespace
} // namespace frustik
