// The branch pipe from typed fields: driver codes and messages naming the field, the result
// band in the user's unit, the 3D pieces, the part file, the listing and the CAD files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>

#include "TestSupport.h"
#include "app/DefinitionFile.h"
#include "app/Driver.h"
#include "model/Input.h"
#include "app/PipeDriver.h"
#include "model/Units.h"
#include "app/Workspace.h"
#include "pattern/BranchPipe.h"
#include "pdf/PatternPrint.h"
#include "app/CadExport.h"

namespace frustik {
namespace {

class BranchDriverTest : public ::testing::Test {
protected:
    ScriptedUi ui;
    Workspace ws{ui};
    void SetUp() override
    {
        AssignFieldTags(ws);
        ws.Form.TabControl2.index = kPipeTabIndex;
        ws.Form.PipePart.index = static_cast<int>(PipePartKind::BranchPipe);
    }
    void Branch(const char* D, const char* d, const char* angle, const char* L,
                const char* offset = "", const char* mainLength = "", const char* seam = "")
    {
        FormState& f = ws.Form;
        f.MainDiameter.text = D;
        f.BranchDiameter.text = d;
        f.BranchAngle.text = angle;
        f.BranchLength.text = L;
        f.BranchOffset.text = offset;
        f.MainLength.text = mainLength;
        f.BranchSeam.text = seam;
    }
};

TEST_F(BranchDriverTest, CodesAndMessagesNameTheField)
{
    const struct {
        const char* name;
        const char *D, *d, *angle, *L, *offset, *mainLength;
        int code;
        const char* status; // start of the status line
    } rows[] = {
        {"empty", "", "", "", "", "", "", 1, "Not Enough Dimensions"},
        {"no length", "10", "6", "90", "", "", "", 1, "Not Enough Dimensions"},
        {"empty angle is a tee", "10", "6", "", "12", "", "", 0, ""},
        {"expressions", "2*5", "12/2", "45+45", "10+2", "1-1", "", 0, ""},
        {"branch wider than main", "10", "12", "90", "12", "", "", kPipeInputsRefused, "BranchDiameter: "},
        {"angle too small", "10", "6", "10", "12", "", "", kPipeInputsRefused, "BranchAngle: "},
        {"outside the main", "10", "6", "90", "12", "2.5", "", kPipeInputsRefused, "BranchOffset: "},
        {"tangent to the side", "10", "6", "90", "12", "-2", "", 0, ""},
        {"free end inside the main", "10", "6", "90", "4", "", "", kPipeInputsRefused, "BranchLength: "},
        {"main too short for the hole", "10", "6", "90", "12", "", "5", kPipeInputsRefused, "MainLength: "},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        Branch(r.D, r.d, r.angle, r.L, r.offset, r.mainLength);
        EXPECT_EQ(Calculate(ws), r.code);
        EXPECT_EQ(ws.Form.StatusLabel.text.rfind(r.status, 0), 0u) << ws.Form.StatusLabel.text;
        EXPECT_EQ(ws.Form.BranchDataDisplay.visible, r.code == 0);
        EXPECT_FALSE(ws.Form.ElbowDataDisplay.visible);
        // A refused part leaves no pattern or model of an earlier one behind.
        EXPECT_EQ(ws.CadDraw1.Elements.empty(), r.code != 0);
        EXPECT_EQ(ws.Model3D.Pieces.size(), r.code == 0 ? 2u : 0u);
        EXPECT_TRUE(ui.messages.empty());
    }
    Branch("10", "abc", "90", "12");
    EXPECT_EQ(Calculate(ws), 3);
    EXPECT_EQ(ui.messages.size(), 1u);
}

// A 10 in main, 6 in branch tee typed in millimetres: the same part, shown in millimetres.
TEST_F(BranchDriverTest, ResultBandShowsTheUserUnit)
{
    for (const auto& [units, D, d, L, crotch, heel, hole, width] :
         {std::tuple{0, "10", "6", "12", "7", "8", "6", "6.435"},
          std::tuple{2, "254", "152.4", "304.8", "177.8", "203.2", "152.4", "163.4493"}}) {
        SCOPED_TRACE(units);
        ws.Form.UnitsComboBox.index = units;
        Branch(D, d, "90", L);
        ASSERT_EQ(Calculate(ws), 0) << ws.Form.StatusLabel.text;
        const FormState& f = ws.Form;
        EXPECT_EQ(f.CrotchLength.text, crotch);
        EXPECT_EQ(f.HeelLength.text, heel);
        EXPECT_EQ(f.HoleLength.text, hole);
        EXPECT_EQ(f.HoleWidth.text, width);
        EXPECT_EQ(f.DimensionsTitle.text, "Branch Pipe Dimensions");
        EXPECT_EQ(PartKindName(GetPartKind(ws)), std::string("BranchPipe"));
        // The table: a heading and 25 ordinates (0 and 24 both at the seam).
        EXPECT_EQ(std::count(f.OrdinateTable.text.begin(), f.OrdinateTable.text.end(), '\n'), 25);
        // Only the branch's inputs and hint are shown on the pipe tab.
        EXPECT_TRUE(f.BranchInput.visible && f.BranchHint.visible);
        EXPECT_FALSE(f.ElbowInput.visible || f.ElbowHint.visible);
    }
    // Back to the elbow: its inputs return, the branch's results go.
    ws.Form.PipePart.index = 0;
    Calculate(ws);
    EXPECT_TRUE(ws.Form.ElbowInput.visible);
    EXPECT_FALSE(ws.Form.BranchInput.visible || ws.Form.BranchDataDisplay.visible);
    EXPECT_TRUE(ws.Form.CrotchLength.text.empty());
}

TEST_F(BranchDriverTest, PartFileKeepsTheBranchAfterTheOriginalKeys)
{
    test::TempDir dir;
    ws.State.DataFolder = dir.Path().string() + "/";
    Branch("10", "6", "60", "15", "1", "30", "90");
    ASSERT_EQ(Calculate(ws), 0);
    const std::string path = (dir / "branch.cone").string();
    ASSERT_TRUE(SaveDefinition(ws, path));
    const std::string bytes = test::ReadFileBytes(path);
    EXPECT_NE(bytes.find("InputTab=2\r\nPipePart=1\r\n"), std::string::npos) << bytes;
    EXPECT_NE(bytes.find("MainDiameter=10\r\nBranchDiameter=6\r\nBranchAngle=60\r\nBranchOffset=1\r\n"
                         "BranchLength=15\r\nMainLength=30\r\nBranchSeam=90\r\n"),
              std::string::npos)
        << bytes;

    ScriptedUi ui2;
    Workspace other(ui2);
    AssignFieldTags(other);
    ASSERT_TRUE(LoadDefinition(other, path));
    EXPECT_EQ(other.Form.TabControl2.index, kPipeTabIndex);
    EXPECT_EQ(other.Form.PipePart.index, 1);
    EXPECT_TRUE(other.Form.BranchInput.visible);
    for (Label FormState::*l : {&FormState::CrotchLength, &FormState::HeelLength,
                                &FormState::HoleLength, &FormState::HoleWidth,
                                &FormState::OrdinateTable})
        EXPECT_EQ((other.Form.*l).text, (ws.Form.*l).text);
}

TEST_F(BranchDriverTest, DimensionFileListsBothTablesNumberedAsDrawn)
{
    test::TempDir dir;
    Branch("10", "6", "90", "12");
    ASSERT_EQ(Calculate(ws), 0);
    ASSERT_TRUE(WriteBranchDimensionFile(ws, (dir / "dims.txt").string()));
    const std::string text = test::ReadFileBytes(dir / "dims.txt");
    // Branch: 12 - sqrt(25 - 9 sin^2) at every 15 degrees; ordinate 6 at 90 degrees.
    EXPECT_NE(text.find("(0) X=0.00, Y=7.00\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("(6) X=4.71, Y=8.00\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("(24) X=18.85, Y=7.00\r\n"), std::string::npos) << text;
    // Hole: 3 along the main at the crotch, 5 asin(0.6) round it at the side.
    EXPECT_NE(text.find("(0) X=3.00, Y=0.00\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("(6) X=0.00, Y=3.22\r\n"), std::string::npos) << text;

    Branch("10", "6", "90", "12", "3");
    Calculate(ws);
    EXPECT_FALSE(WriteBranchDimensionFile(ws, (dir / "refused.txt").string()));
    EXPECT_FALSE(std::filesystem::exists(dir / "refused.txt"));
    EXPECT_EQ(ws.Form.StatusLabel.text.rfind("BranchOffset: ", 0), 0u);
}

struct DxfLines {
    int count = 0, zeroLength = 0;
    double minX = HUGE_VAL, maxX = -HUGE_VAL, minY = HUGE_VAL, maxY = -HUGE_VAL;
};

// The LINE entities of an R12 DXF file: group codes 10/20 and 11/21.
DxfLines ReadDxfLines(const std::string& text)
{
    DxfLines r;
    std::istringstream in(text);
    std::string code, value;
    double c[4] = {0, 0, 0, 0};
    bool inLine = false;
    int have = 0;
    auto finish = [&] {
        if (inLine && have == 4) {
            ++r.count;
            r.zeroLength += c[0] == c[2] && c[1] == c[3];
            r.minX = std::min({r.minX, c[0], c[2]});
            r.maxX = std::max({r.maxX, c[0], c[2]});
            r.minY = std::min({r.minY, c[1], c[3]});
            r.maxY = std::max({r.maxY, c[1], c[3]});
        }
    };
    while (std::getline(in, code) && std::getline(in, value)) {
        const int g = std::stoi(code);
        if (!value.empty() && value.back() == '\r')
            value.pop_back();
        if (g == 0) {
            finish();
            inLine = value == "LINE";
            have = 0;
        } else if (inLine && (g == 10 || g == 20 || g == 11 || g == 21)) {
            c[g == 10 ? 0 : g == 20 ? 1 : g == 11 ? 2 : 3] = std::stod(value);
            ++have;
        }
    }
    finish();
    return r;
}

TEST_F(BranchDriverTest, CadFilesAndPrintHoldBothTemplatesInTheUserUnit)
{
    test::TempDir dir;
    for (const auto& [units, D, d, L, scale] :
         {std::tuple{0, "10", "6", "12", 1.0}, std::tuple{2, "254", "152.4", "304.8", 25.4}}) {
        SCOPED_TRACE(units);
        ws.Form.UnitsComboBox.index = units;
        Branch(D, d, "90", L);
        ASSERT_EQ(Calculate(ws), 0);
        const std::string widthShown = ws.Form.WidthX.text;
        const auto flat = dir / ("flat" + std::to_string(units) + ".dxf");
        ASSERT_TRUE(SaveFlatCad(ws, flat.string()));
        const DxfLines l = ReadDxfLines(test::ReadFileBytes(flat));
        EXPECT_GT(l.count, 2 * 360);
        EXPECT_EQ(l.zeroLength, 0);
        // The branch template starts at -pi r and stands from the heel (0) to the free end.
        EXPECT_NEAR(l.minX, -M_PI * 3 * scale, 1e-4 * scale);
        EXPECT_NEAR(l.maxY, 8 * scale, 1e-4 * scale);
        EXPECT_NEAR(l.minY, 0, 1e-4 * scale); // the heel is the lowest point of both
        // The drawing is back in inches for the screen.
        EXPECT_EQ(ws.Form.WidthX.text, widthShown);

        EXPECT_TRUE(Save3DCad(ws, (dir / ("wire" + std::to_string(units) + ".igs")).string()));
        // A branch pipe has no sheet layout: nothing is written, and the user is told.
        const auto sheet = dir / "sheet.dxf";
        ui.messages.clear();
        EXPECT_FALSE(SaveSheetCad(ws, sheet.string()));
        EXPECT_FALSE(std::filesystem::exists(sheet));
        EXPECT_EQ(ui.messages.size(), 1u);

        const auto pdf = dir / ("flat" + std::to_string(units) + ".pdf");
        EXPECT_TRUE(SaveFlatPatternPdf(ws, pdf.string()));
        EXPECT_EQ(test::ReadFileBytes(pdf).rfind("%PDF-1.4", 0), 0u);
    }
}

} // namespace
} // namespace frustik
