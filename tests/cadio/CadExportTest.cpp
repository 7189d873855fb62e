// SPDX-License-Identifier: GPL-3.0-or-later
// The CAD save commands: file dialog, format by extension, units, recalculation, failures.
#include <gtest/gtest.h>

#include <filesystem>

#include "TestSupport.h"
#include "cadio/CadFile.h"
#include "app/Driver.h"
#include "app/Workspace.h"
#include "app/CadExport.h"

namespace frustik {
namespace {

// A regular cone (top 10, bottom 20, height 8 inches) on a 48 x 96 sheet, typed in the
// given unit.
void TypeCone(Workspace& ws, UnitSystem units)
{
    // f turns inches into the typed unit, so 10 inches becomes 254 in millimetres; std::to_string
    // writes six decimals.
    const double f = units == UnitSystem::Millimeters ? 25.4 : 1.0;
    auto text = [f](double inches) { return std::to_string(inches * f); };
    // The combo index is the integer value of the UnitSystem enumerator.
    ws.Form.UnitsComboBox.index = static_cast<int>(units);
    ws.Form.ConeTopDiameter.text = text(10);
    ws.Form.ConeBottomDiameter.text = text(20);
    ws.Form.ConeHeight.text = text(8);
    ws.Form.SheetWidth.text = text(48);
    ws.Form.SheetHeight.text = text(96);
    // The result of Calculate is not checked here; each test checks the drawings or the saved
    // files instead.
    Calculate(ws);
}

// The coordinates of what the files hold; the annotation layers 5 to 7 are left out (their
// label positions are not the save's business).
std::vector<double> Coordinates(const TCadDraw& draw)
{
    std::vector<double> v;
    // Coord is read from index 1 to 6, so every element gives six numbers whatever its kind.
    for (const TElement& e : draw.Elements)
        if (e.Layer < 5 || e.Layer > 7)
            for (int i = 1; i <= 6; ++i)
                v.push_back(e.Coord[i]);
    return v;
}

TEST(CadExport, SheetSavedTwiceInMillimetresWritesTheSameFile)
{
    test::TempDir dir;
    ScriptedUi ui;
    Workspace ws(ui);
    TypeCone(ws, UnitSystem::Millimeters);
    ASSERT_GT(ws.CadDraw2.Count(), 0);
    // Taken before the saves, this is compared again after them to show that saving in millimetres
    // leaves the drawing in its original coordinates.
    const auto before = Coordinates(ws.CadDraw2);
    ASSERT_TRUE(SaveSheetCad(ws, (dir / "a.dxf").string()));
    ASSERT_TRUE(SaveSheetCad(ws, (dir / "b.dxf").string()));
    // Identical bytes from two saves show that the first save did not leave the drawing scaled,
    // since a second scaling would change every number.
    EXPECT_EQ(test::ReadFileBytes(dir / "a.dxf"), test::ReadFileBytes(dir / "b.dxf"));
    EXPECT_EQ(Coordinates(ws.CadDraw2), before) << "the sheet is back in inches";
}

TEST(CadExport, FlatPatternInMillimetresIsTheInchPatternTimes25Point4)
{
    test::TempDir dir;
    ScriptedUi ui;
    // Both workspaces share one scripted UI, which is safe here because no dialog or message is
    // expected.
    Workspace inches(ui), mm(ui);
    TypeCone(inches, UnitSystem::Inches);
    TypeCone(mm, UnitSystem::Millimeters);
    ASSERT_TRUE(SaveFlatCad(inches, (dir / "in.cdl").string()));
    ASSERT_TRUE(SaveFlatCad(mm, (dir / "mm.cdl").string()));
    // The outline's first line, read back from the CDL records.
    const std::string in = test::ReadFileBytes(dir / "in.cdl");
    const std::string out = test::ReadFileBytes(dir / "mm.cdl");
    const auto firstLine = [](const std::string& s) {
        // The record tag is seven characters, so the numbers start at at + 7 and run up to the
        // CRLF.
        const size_t at = s.find("LINE   ");
        return s.substr(at + 7, s.find("\r\n", at) - at - 7);
    };
    std::vector<double> a, b;
    for (auto [text, v] : {std::pair{firstLine(in), &a}, std::pair{firstLine(out), &b}}) {
        std::stringstream ss(text);
        std::string field;
        // At most six comma-separated fields are read, which are the two end points of the line.
        for (int i = 0; i < 6 && std::getline(ss, field, ','); ++i)
            v->push_back(std::stod(field));
    }
    ASSERT_EQ(a.size(), 6u);
    ASSERT_EQ(b.size(), 6u);
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(b[i], a[i] * 25.4, 2e-3) << i;
}

TEST(CadExport, IgesOfAMillimetrePatternNamesMillimetres)
{
    test::TempDir dir;
    ScriptedUi ui;
    Workspace ws(ui);
    TypeCone(ws, UnitSystem::Millimeters);
    const auto path = dir / "pattern.igs"; // lower case still chooses IGES
    ASSERT_TRUE(SaveFlatCad(ws, path.string()));
    const std::string bytes = test::ReadFileBytes(path);
    ASSERT_GT(bytes.size(), 162u);
    // In IGES each 80-column card ends with a section letter and sequence number, so the first
    // card must be start card 1.
    EXPECT_EQ(bytes.substr(72, 8), "S0000001");
    // In the global section, the units flag 2 followed by the Hollerith string 2HMM marks
    // millimetres.
    EXPECT_NE(bytes.find(",1.,2,2HMM,1,0.01,"), std::string::npos);
}

TEST(CadExport, MenuCommandsAskForTheFileAndDoNothingWhenCancelled)
{
    test::TempDir dir;
    ScriptedUi ui;
    Workspace ws(ui);
    TypeCone(ws, UnitSystem::Inches);
    const std::string path = (dir / "sheet.DXF").string();
    // The three file dialogs get these answers in order; an empty name acts as a cancel, so only
    // the sheet command gets a path.
    ui.fileNames = {path, "", ""};
    SaveCADSheetClick(ws);
    MenuSaveFlatCADClick(ws);
    MenuSave3DCADClick(ws);
    // The sheet and flat-pattern commands share the same 2D title.
    EXPECT_EQ(ui.dialogTitles,
              (std::vector<std::string>{"Save 2D CAD", "Save 2D CAD", "Save 3D CAD"}));
    // A DXF opens with group code 0 and SECTION on CRLF lines, so the upper-case .DXF extension
    // still chose DXF.
    EXPECT_EQ(test::ReadFileBytes(path).substr(0, 12), "  0\r\nSECTION");
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        ++files;
    // A single file shows that the two cancelled commands wrote nothing.
    EXPECT_EQ(files, 1);
    EXPECT_TRUE(ui.messages.empty());
}

TEST(CadExport, AFailedSaveIsShownAndThePatternReturnsToInches)
{
    ScriptedUi ui;
    Workspace ws(ui);
    TypeCone(ws, UnitSystem::Millimeters);
    const auto before = Coordinates(ws.CadDraw1);
    EXPECT_FALSE(SaveFlatCad(ws, "/nonexistent-folder/pattern.dxf"));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "CAD File Not Saved");
    EXPECT_NE(ui.messages[0].body.find("/nonexistent-folder"), std::string::npos);
    // Even after a failed write, the pattern must go back from millimetres to the coordinates it
    // had.
    EXPECT_EQ(Coordinates(ws.CadDraw1), before);
    // Layer 5 must be visible again, which shows the save turns annotation back on after writing.
    EXPECT_TRUE(ws.CadDraw1.CadSettings.visible_layer[5]) << "annotation shown again";
}

TEST(CadExport, WireModelHoldsRimsGeneratorsPointsAndSideCuts)
{
    // With side cuts the model holds two more lines than without.
    const struct { const char* name; bool sideCuts; int lines; } rows[] = {
        {"plain", false, 120},
        {"side cuts", true, 122},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        ScriptedUi ui;
        Workspace ws(ui);
        ws.Form.SideCutsCheckBox.checked = r.sideCuts;
        // The cut widths are set before TypeCone so the Calculate it runs sees them.
        ws.Form.TopCutWidthEdit.text.assign(1, '4');
        ws.Form.BottomCutWidthEdit.text.assign(1, '6');
        TypeCone(ws, UnitSystem::Inches);
        TCadDraw draw;
        Build3DWireModel(ws, draw);
        int lines = 0, points = 0;
        // z is read from Coord 3 and 6, the z of each end point.
        double maxZ = 0;
        for (const TElement& e : draw.Elements) {
            lines += e.Etype == kLine;
            points += e.Etype == kPoint;
            if (e.Etype == kLine)
                maxZ = std::max({maxZ, e.Coord[3], e.Coord[6]});
        }
        EXPECT_EQ(lines, r.lines);
        EXPECT_EQ(points, 2);
        EXPECT_NEAR(maxZ, 8.0, 1e-5) << "the CAD z axis is the height";
        // The last element added is in aqua with side cuts and in lime without.
        EXPECT_EQ(draw.Elements[draw.Elements.Count() - 1].LineColor, r.sideCuts ? 0xFF00FFFFu : 0xFF00FF00u);
    }
}

} // namespace
} // namespace frustik
