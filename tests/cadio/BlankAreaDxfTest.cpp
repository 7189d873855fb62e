// The blank area the program reports against the outline of its own DXF, measured by an
// independent reader (ezdxf, through tests/tools/blank_area.py).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "TestSupport.h"
#include "app/Driver.h"
#include "model/Input.h"
#include "app/Workspace.h"
#include "app/CadExport.h"

namespace frustik {
namespace {

// Builds six plates through the same form, calculation and flat-pattern save the program uses,
// then checks each reported blank area against the area an external Python reader measures on the
// saved DXF. Every DXF is written first into one temporary folder, and Measure runs the reader
// once over all of them, so its results come back in row order. For a row marked oneFace the
// drawing holds more than the blank, so the face nearest the reported area is compared instead of
// the total. kTool is the reader script in the build's test tools folder.
const std::string kTool = std::string(FRUSTIK_TEST_TOOLS) + "/blank_area.py";

// The outline layer of every file, measured in one run of the reader: one JSON per line.
std::vector<nlohmann::json> Measure(const std::vector<std::string>& paths)
{
    std::string command = "/usr/bin/python3 " + kTool + " 1";
    for (const auto& p : paths)
        command += " '" + p + "'";
    std::string output;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return {};
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0)
        output.append(buf, n);
    ::pclose(pipe);
    std::vector<nlohmann::json> out;
    size_t start = 0;
    // Each newline-terminated line becomes one JSON value; text after the last newline is not
    // parsed, and a line that is not valid JSON gives a discarded value instead of an exception,
    // which the is_object check below then fails on.
    for (size_t end; (end = output.find('\n', start)) != std::string::npos; start = end + 1)
        out.push_back(nlohmann::json::parse(output.substr(start, end - start), nullptr, false));
    return out;
}

TEST(BlankAreaDxf, ReportedAreaIsTheAreaOfTheCutOutline)
{
    FRUSTIK_REQUIRE_READER(test::HaveEzdxf(), "ezdxf (python3-ezdxf)");
    const struct {
        const char* name;
        bool square;
        std::vector<std::pair<const char*, const char*>> fields;
        // The blank is one face of the drawing (a modified cylinder is drawn inside the
        // rectangle of plate it is cut from) rather than all of it.
        bool oneFace;
    } rows[] = {
        {"regular cone", false,
         {{"ConeTopDiameter", "200"}, {"ConeBottomDiameter", "400"}, {"ConeHeight", "300"},
          {"ConeThickness", "5"}},
         false},
        {"cone in three segments", false,
         {{"ConeTopDiameter", "50"}, {"ConeBottomDiameter", "900"}, {"ConeHeight", "200"}},
         false},
        {"cylinder", false,
         {{"ConeTopDiameter", "300"}, {"ConeBottomDiameter", "300"}, {"ConeHeight", "250"}},
         false},
        {"shifted elliptic cone", false,
         {{"ConeTopDiameter", "200"}, {"ConeBottomDiameter", "400"}, {"ConeHeight", "300"},
          {"ConeTopXShift", "60"}, {"TopEllipseWidth", "150"}, {"ConeThickness", "3"}},
         false},
        {"tilted cylinder", false,
         {{"ConeTopDiameter", "400"}, {"ConeBottomDiameter", "400"}, {"ConeHeight", "300"},
          {"ConeTopAngle", "25"}, {"BottomAngle", "-10"}},
         true},
        {"offset square to round", true,
         {{"SquareWidth", "400"}, {"SquareLength", "300"}, {"SquareHeight", "300"},
          {"SquareTopDiameter", "200"}, {"SquareTopXShift", "30"}, {"SquareThickness", "4"}},
         false},
    };
    test::TempDir dir;
    std::vector<std::string> paths;
    std::vector<double> areas;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        ScriptedUi ui;
        Workspace ws(ui);
        AssignFieldTags(ws);
        ws.Form.UnitsComboBox.index = 2;
        ws.Form.TabControl2.index = r.square ? 1 : 0;
        ws.Form.ConeThicknessRef.index = 0;
        ws.Form.SquareThicknessRef.index = 2;
        for (const auto& [name, text] : r.fields)
            ws.Form.FindEdit(name)->text = text;
        // Only this row sets a segment count, and it is picked by the row's name, not by a field
        // in the table.
        if (std::string(r.name) == "cone in three segments")
            ws.Form.NumSegments.value = 3;
        ASSERT_EQ(Calculate(ws), 0);
        // The factor 25.4 squared treats BlankArea as square inches and turns it into square
        // millimetres to match the DXF; 10 square inches becomes 6451.6.
        const double area = ws.Plate.BlankArea * 25.4 * 25.4;
        ASSERT_GT(area, 0);
        paths.push_back((dir / (std::string(r.name) + ".dxf")).string());
        ASSERT_TRUE(SaveFlatCad(ws, paths.back()));
        areas.push_back(area);
    }
    const auto measured = Measure(paths);
    // A failed popen returns no values, so it stops here before any index is read.
    ASSERT_EQ(measured.size(), paths.size());
    for (size_t i = 0; i < paths.size(); ++i) {
        SCOPED_TRACE(rows[i].name);
        const nlohmann::json& j = measured[i];
        ASSERT_TRUE(j.is_object());
        double found = j["area"].get<double>();
        // found starts at 0, so only a face nearer than the whole expected area replaces it; with
        // expected 100 and faces {250, 98}, 250 is skipped and 98 is kept.
        if (rows[i].oneFace) {
            found = 0;
            for (double f : j["faces"])
                if (std::fabs(f - areas[i]) < std::fabs(found - areas[i]))
                    found = f;
        }
        // The tolerance is relative: for 50000 mm² the two areas may differ by 5 mm².
        EXPECT_NEAR(found, areas[i], 1e-4 * areas[i]) << j.dump().substr(0, 200);
    }
}

} // namespace
} // namespace frustik
