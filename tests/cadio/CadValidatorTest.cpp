// SPDX-License-Identifier: GPL-3.0-or-later
// Our DXF and IGES files read back by independent readers (ezdxf, OpenCASCADE).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "CadTestDrawings.h"
#include "TestSupport.h"
#include "cadio/CadFile.h"
#include "cadio/IgesWriter.h"

namespace frustik {
namespace {

const std::string kValidate = FRUSTIK_VALIDATE_DIR;

bool HaveEzdxf()
{
    return std::filesystem::exists("/usr/bin/python3") &&
           std::system("/usr/bin/python3 -c 'import ezdxf' >/dev/null 2>&1") == 0;
}

bool HaveOcct()
{
    return std::filesystem::exists("/usr/include/opencascade/IGESControl_Reader.hxx") &&
           std::filesystem::exists(kValidate + "/iges_check");
}

// Runs a validator and returns its JSON summary (null when it printed none).
nlohmann::json RunValidator(const std::string& command, int& status)
{
    std::string output;
    FILE* pipe = ::popen((command + " 2>/dev/null").c_str(), "r");
    if (!pipe)
        return nullptr;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0)
        output.append(buf, n);
    status = ::pclose(pipe);
    return nlohmann::json::parse(output, nullptr, false);
}

struct Case {
    const char* name;
    double scale;
    int unit;
};
const Case kCases[] = {{"inches", 1.0, 0}, {"millimetres", 25.4, 2}};

void ExpectBox(const nlohmann::json& box, const test::Extents& x, double tol)
{
    EXPECT_NEAR(box["min_x"].get<double>(), x.minX, tol);
    EXPECT_NEAR(box["min_y"].get<double>(), x.minY, tol);
    EXPECT_NEAR(box["max_x"].get<double>(), x.maxX, tol);
    EXPECT_NEAR(box["max_y"].get<double>(), x.maxY, tol);
}

TEST(CadValidator, EzdxfReadsTheConeLikePattern)
{
    if (!HaveEzdxf())
        GTEST_SKIP() << "/usr/bin/python3 with ezdxf is not installed";
    test::TempDir dir;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        TCadDraw draw;
        test::DrawConeLikePattern(draw, c.scale);
        test::HideAnnotation(draw);
        draw.CadSettings.cad_type = kCadTypeDxf;
        const std::string path = (dir / (std::string(c.name) + ".dxf")).string();
        ASSERT_TRUE(SaveToFile(draw, path));
        int status = -1;
        const auto j = RunValidator("/usr/bin/python3 " + kValidate + "/dxf_check.py --json " + path,
                                    status);
        ASSERT_TRUE(j.is_object()) << "no summary from dxf_check";
        EXPECT_EQ(status, 0);
        EXPECT_TRUE(j["ok"].get<bool>());
        EXPECT_EQ(j["audit"]["errors"].get<int>(), 0);
        const auto counts = test::ConeLikePatternCounts();
        EXPECT_EQ(j["entities"].value("LINE", 0), counts.lines);
        EXPECT_EQ(j["entities"].value("ARC", 0), counts.arcs);
        EXPECT_EQ(j["entities"].value("POINT", 0), counts.points);
        EXPECT_EQ(j["entities"].value("CIRCLE", 0), counts.circles);
        EXPECT_EQ(j["entity_total"].get<int>(),
                  counts.lines + counts.arcs + counts.points + counts.circles);
        ExpectBox(j["bbox"], test::ConeLikePatternExtents(c.scale), 1e-4);
    }
}

TEST(CadValidator, OpenCascadeReadsTheConeLikePattern)
{
    if (!HaveOcct())
        GTEST_SKIP() << "the OpenCASCADE headers are not installed";
    test::TempDir dir;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        TCadDraw draw;
        test::DrawConeLikePattern(draw, c.scale);
        test::HideAnnotation(draw);
        const std::string path = (dir / (std::string(c.name) + ".igs")).string();
        ASSERT_TRUE(ReplaceFileWith(
            path, [&](std::ostream& out) { WriteIGES(out, draw, path, c.unit); }));
        int status = -1;
        const auto j = RunValidator(kValidate + "/iges_check " + path, status);
        ASSERT_TRUE(j.is_object()) << "no summary from iges_check";
        EXPECT_EQ(status, 0);
        EXPECT_TRUE(j["ok"].get<bool>()) << j.dump();
        EXPECT_EQ(j["load_check"]["fails"].get<int>(), 0);
        EXPECT_EQ(j["structure"]["errors"].size(), 0u) << j["structure"]["errors"].dump();
        EXPECT_EQ(j["file_unit"]["name"].get<std::string>(), c.unit == 2 ? "MM" : "INCH");
        // Circles have no IGES record; every line must be a bounded line (form 0).
        const auto counts = test::ConeLikePatternCounts();
        EXPECT_EQ(j["entities_by_form"].value("110/0", 0), counts.lines);
        EXPECT_EQ(j["entities_by_form"].value("100/0", 0), counts.arcs);
        EXPECT_EQ(j["entities_by_form"].value("116/0", 0), counts.points);
        EXPECT_EQ(j["entities"].value("124", 0), 1);
        EXPECT_EQ(j["edges_by_curve"].value("line", 0), counts.lines);
        EXPECT_EQ(j["edges_by_curve"].value("circle", 0), counts.arcs);
        ExpectBox(j["bbox_file_unit"], test::ConeLikePatternExtents(c.scale), 1e-4);
    }
}

} // namespace
} // namespace frustik
