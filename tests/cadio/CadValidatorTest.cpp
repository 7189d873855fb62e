// SPDX-License-Identifier: GPL-3.0-or-later
// Our DXF and IGES files read back by independent readers (ezdxf, OpenCASCADE).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "CadTestDrawings.h"
#include "TestSupport.h"
#include "cadio/CadFile.h"
#include "cadio/IgesWriter.h"
#include "app/Driver.h"
#include "app/Workspace.h"
#include "app/CadExport.h"

namespace frustik {
namespace {

// The file path is appended directly after --json, so dxf_check receives it as its last argument
// and prints its summary as JSON.
const std::string kDxfCheck = "/usr/bin/python3 " + test::ReadersDir() + "/dxf_check.py --json ";

// Runs a validator and returns its JSON summary (null when it printed none).
nlohmann::json RunValidator(const std::string& command, int& status)
{
    // Collects everything the command writes to standard output, which is the whole summary the
    // parser sees.
    std::string output;
    // Standard error is sent to /dev/null so that warnings from the readers never reach the JSON
    // parser.
    FILE* pipe = ::popen((command + " 2>/dev/null").c_str(), "r");
    // When the command cannot be started, the function returns a null value and leaves status as
    // the caller set it.
    if (!pipe)
        return nullptr;
    char buf[4096];
    size_t n;
    // Reads in 4096-byte chunks until fread returns 0 at end of output.
    while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0)
        output.append(buf, n);
    // pclose returns the wait status of the command, which is 0 only when the script exited with
    // 0; the tests compare it with 0.
    status = ::pclose(pipe);
    // With exceptions turned off, text that is not JSON gives a discarded value instead of
    // throwing. is_object() is false for that value, and every caller checks is_object() before it
    // reads a field.
    return nlohmann::json::parse(output, nullptr, false);
}

// scale multiplies every length of the pattern. unit is the IGES unit code handed to WriteIGES;
// the IGES test expects 2 to read back as MM and any other code as INCH.
struct Case {
    const char* name;
    double scale;
    int unit;
};
// The millimetre case is the inch pattern multiplied by 25.4, so both files describe the same
// part.
const Case kCases[] = {{"inches", 1.0, 0}, {"millimetres", 25.4, 2}};

// Compares the min_x, min_y, max_x and max_y fields of a reader's box with the expected extents,
// each within tol.
void ExpectBox(const nlohmann::json& box, const test::Extents& x, double tol)
{
    EXPECT_NEAR(box["min_x"].get<double>(), x.minX, tol);
    EXPECT_NEAR(box["min_y"].get<double>(), x.minY, tol);
    EXPECT_NEAR(box["max_x"].get<double>(), x.maxX, tol);
    EXPECT_NEAR(box["max_y"].get<double>(), x.maxY, tol);
}

// For each unit, the test draws the pattern, hides its annotation, saves it as DXF and checks that
// ezdxf finds the expected entity counts and box with no audit errors.
TEST(CadValidator, EzdxfReadsTheConeLikePattern)
{
    FRUSTIK_REQUIRE_READER(test::HaveEzdxf(), "ezdxf (python3-ezdxf)");
    test::TempDir dir;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        TCadDraw draw;
        test::DrawConeLikePattern(draw, c.scale);
        test::HideAnnotation(draw);
        // SaveToFile is given the format through the drawing's settings rather than through the
        // path.
        draw.CadSettings.cad_type = kCadTypeDxf;
        const std::string path = (dir / (std::string(c.name) + ".dxf")).string();
        ASSERT_TRUE(SaveToFile(draw, path));
        int status = -1;
        const auto j = RunValidator(kDxfCheck + path,
                                    status);
        // The test stops here without a summary, because the field reads below would throw on a
        // value that is not an object.
        ASSERT_TRUE(j.is_object()) << "no summary from dxf_check";
        EXPECT_EQ(status, 0);
        EXPECT_TRUE(j["ok"].get<bool>());
        EXPECT_EQ(j["audit"]["errors"].get<int>(), 0);
        const auto counts = test::ConeLikePatternCounts();
        // value() gives 0 when the reader found no entity of a kind, so a missing kind fails the
        // count instead of throwing.
        EXPECT_EQ(j["entities"].value("LINE", 0), counts.lines);
        EXPECT_EQ(j["entities"].value("ARC", 0), counts.arcs);
        EXPECT_EQ(j["entities"].value("POINT", 0), counts.points);
        EXPECT_EQ(j["entities"].value("CIRCLE", 0), counts.circles);
        // Any entity of another kind, such as the label or the deleted copy, would make the total
        // larger than this sum.
        EXPECT_EQ(j["entity_total"].get<int>(),
                  counts.lines + counts.arcs + counts.points + counts.circles);
        // The tolerance of 1e-4 is in file units for both scales.
        ExpectBox(j["bbox"], test::ConeLikePatternExtents(c.scale), 1e-4);
    }
}

TEST(CadValidator, OpenCascadeReadsTheConeLikePattern)
{
    FRUSTIK_REQUIRE_READER(test::HaveIgesReader(), "the OpenCASCADE IGES reader");
    test::TempDir dir;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        TCadDraw draw;
        test::DrawConeLikePattern(draw, c.scale);
        test::HideAnnotation(draw);
        const std::string path = (dir / (std::string(c.name) + ".igs")).string();
        // ReplaceFileWith hands the stream to the callback, which writes the IGES data into it;
        // the assertion checks that the file was written.
        ASSERT_TRUE(ReplaceFileWith(
            path, [&](std::ostream& out) { WriteIGES(out, draw, path, c.unit); }));
        int status = -1;
        const auto j = RunValidator(test::IgesCheckCommand() + path, status);
        ASSERT_TRUE(j.is_object()) << "no summary from iges_check";
        EXPECT_EQ(status, 0);
        EXPECT_TRUE(j["ok"].get<bool>()) << j.dump();
        EXPECT_EQ(j["load_check"]["fails"].get<int>(), 0);
        EXPECT_EQ(j["structure"]["errors"].size(), 0u) << j["structure"]["errors"].dump();
        // Unit code 2 must be recorded as MM, and the other case as INCH.
        EXPECT_EQ(j["file_unit"]["name"].get<std::string>(), c.unit == 2 ? "MM" : "INCH");
        // Circles have no IGES record; every line must be a bounded line (form 0).
        const auto counts = test::ConeLikePatternCounts();
        // Keys have the form "type/form", so "110/0" counts type-110 entities of form 0 only.
        EXPECT_EQ(j["entities_by_form"].value("110/0", 0), counts.lines);
        EXPECT_EQ(j["entities_by_form"].value("100/0", 0), counts.arcs);
        EXPECT_EQ(j["entities_by_form"].value("116/0", 0), counts.points);
        // Exactly one type-124 entity is expected, whatever the scale.
        EXPECT_EQ(j["entities"].value("124", 0), 1);
        // edges_by_curve counts the edges that OpenCASCADE built. Each line must give an edge on a
        // line and each arc an edge on a circle, so every entity was turned into geometry.
        EXPECT_EQ(j["edges_by_curve"].value("line", 0), counts.lines);
        EXPECT_EQ(j["edges_by_curve"].value("circle", 0), counts.arcs);
        ExpectBox(j["bbox_file_unit"], test::ConeLikePatternExtents(c.scale), 1e-4);
    }
}

// Parts set up through the form, as a user types them (lengths in inches, scaled to mm).
struct PartCase {
    const char* name;
    std::function<void(Workspace&, double)> type;
    bool modified;  // the save develops the pattern again, finer
};

// Multiplies an inch value by f and formats it with to_string, which writes six decimals; for
// example, Len(0.5, 25.4) gives "12.700000".
std::string Len(double v, double f) { return std::to_string(v * f); }

// Fills in a 10 / 20 / 8 inch regular cone with an overlap, seam and bend counts, bend lines, a
// seam line, side cuts with their widths, and a sheet size.
void RegularWithOptions(Workspace& ws, double f)
{
    ws.Form.ConeTopDiameter.text = Len(10, f);
    ws.Form.ConeBottomDiameter.text = Len(20, f);
    ws.Form.ConeHeight.text = Len(8, f);
    ws.Form.Overlap.text = Len(0.5, f);
    // The seam and bend counts are not lengths, so they are not scaled.
    ws.Form.SeamSpinBox.value = 30;
    ws.Form.BendSpinBox.value = 6;
    ws.Form.BendLinesCheckBox.checked = true;
    ws.Form.SeamLineCheckBox.checked = true;
    ws.Form.SideCutsCheckBox.checked = true;
    ws.Form.TopCutWidthEdit.text = Len(4, f);
    ws.Form.BottomCutWidthEdit.text = Len(6, f);
    ws.Form.SheetWidth.text = Len(48, f);
    ws.Form.SheetHeight.text = Len(96, f);
}

// modified marks the parts whose flat save is written with finer divisions than the drawing shows.
// For those parts the comparison with the shown drawing is skipped.
const PartCase kParts[] = {
    {"regular cone", RegularWithOptions, false},
    {"oblique cone",
     [](Workspace& ws, double f) {
         ws.Form.ConeTopDiameter.text = Len(10, f);
         ws.Form.ConeBottomDiameter.text = Len(20, f);
         ws.Form.ConeHeight.text = Len(8, f);
         ws.Form.ConeTopXShift.text = Len(3, f);
     },
     true},
    {"tilted cylinder",
     [](Workspace& ws, double f) {
         ws.Form.ConeTopDiameter.text = Len(12, f);
         ws.Form.ConeBottomDiameter.text = Len(12, f);
         ws.Form.ConeHeight.text = Len(10, f);
         // The angle is in degrees and stays the same in both unit systems.
         ws.Form.ConeTopAngle.text = "15";
     },
     true},
    {"square to round",
     [](Workspace& ws, double f) {
         // Selects tab 1 before the square fields are filled in.
         ws.Form.TabControl2.index = 1;
         ws.Form.SquareWidth.text = Len(20, f);
         ws.Form.SquareLength.text = Len(16, f);
         ws.Form.SquareTopDiameter.text = Len(10, f);
         ws.Form.SquareHeight.text = Len(8, f);
     },
     false},
};

// counts are keyed by DXF entity name. box stays all zeros when a reader reports none.
struct Summary {
    std::map<std::string, int> counts; // by DXF entity name
    test::Extents box{};
};

// What a CAD file of the drawing holds: kinds written and their exact extents.
Summary Expected(const TCadDraw& draw)
{
    Summary s;
    // The box starts inverted at ±1e300 so that the first point sets it; a drawing with nothing
    // visible keeps these values.
    s.box = {1e300, 1e300, -1e300, -1e300};
    auto grow = [&](double x, double y) {
        s.box.minX = std::min(s.box.minX, x);
        s.box.minY = std::min(s.box.minY, y);
        s.box.maxX = std::max(s.box.maxX, x);
        s.box.maxY = std::max(s.box.maxY, y);
    };
    for (const TElement& e : draw.Elements) {
        // Layers 255 and above are counted without a visibility check, and so is a negative layer,
        // which converts to a very large size_t.
        const size_t layer = static_cast<size_t>(e.Layer);
        if (e.Deleted || (layer < 255 && !draw.CadSettings.visible_layer[layer]))
            continue;
        // Coord is indexed from 1.
        const TCoords& c = e.Coord;
        switch (e.Etype) {
        case kPoint: ++s.counts["POINT"]; grow(c[1], c[2]); break;
        // A line's ends are (c[1], c[2]) and (c[4], c[5]); z is ignored.
        case kLine: ++s.counts["LINE"]; grow(c[1], c[2]); grow(c[4], c[5]); break;
        case kArc: {
            ++s.counts["ARC"];
            // The arc has centre (c[1], c[2]), radius c[4], start c[5] and end c[6], in degrees.
            // An end below the start is unwrapped by 360: a 350 to 10 arc becomes 350 to 370.
            const double a0 = c[5], a1 = c[6] < c[5] ? c[6] + 360 : c[6];
            // 57.2957795131 is the number of degrees in a radian.
            grow(c[1] + c[4] * std::cos(a0 / 57.2957795131), c[2] + c[4] * std::sin(a0 / 57.2957795131));
            grow(c[1] + c[4] * std::cos(a1 / 57.2957795131), c[2] + c[4] * std::sin(a1 / 57.2957795131));
            // q goes up to 8 because an unwrapped end can pass 360. Each multiple of 90 degrees
            // strictly inside the sweep adds its extreme point: a 30 to 150 arc of radius 10 about
            // the origin adds (0, 10).
            for (int q = 0; q <= 8; ++q)
                if (q * 90.0 > a0 && q * 90.0 < a1)
                    grow(c[1] + c[4] * std::cos(q * M_PI / 2), c[2] + c[4] * std::sin(q * M_PI / 2));
            break;
        }
        case kCircle:
            ++s.counts["CIRCLE"];
            // A circle's box is its centre plus or minus its radius on both axes.
            grow(c[1] - c[4], c[2] - c[4]);
            grow(c[1] + c[4], c[2] + c[4]);
            break;
        // Text, rectangles and other kinds add nothing to the counts or the box, as the DXF writer
        // leaves them out.
        default: break;
        }
    }
    return s;
}

// Copies every entity count reported by dxf_check and its box into a Summary.
Summary FromDxfCheck(const nlohmann::json& j)
{
    Summary s;
    for (auto& [k, v] : j["entities"].items())
        s.counts[k] = v.get<int>();
    const auto& b = j["bbox"];
    s.box = {b["min_x"].get<double>(), b["min_y"].get<double>(), b["max_x"].get<double>(),
             b["max_y"].get<double>()};
    return s;
}

// Scales a by factor before comparing it with b. The tolerance also scales, so the inch against
// millimetre check allows 2e-3 inch, which is 0.0508 mm.
void ExpectSameBox(const test::Extents& a, const test::Extents& b, double factor)
{
    const double tol = 2e-3 * factor;
    EXPECT_NEAR(a.minX * factor, b.minX, tol);
    EXPECT_NEAR(a.minY * factor, b.minY, tol);
    EXPECT_NEAR(a.maxX * factor, b.maxX, tol);
    EXPECT_NEAR(a.maxY * factor, b.maxY, tol);
}

// Saves through the command's path-taking function in the unit and reads the DXF back.
Summary SaveAndRead(const PartCase& part, const char* what, UnitSystem units,
                    const std::filesystem::path& path, Summary* expected)
{
    ScriptedUi ui;
    Workspace ws(ui);
    // f converts the inch lengths of the part into the chosen unit.
    const double f = units == UnitSystem::Millimeters ? 25.4 : 1.0;
    // The combo index is taken to be the UnitSystem value.
    ws.Form.UnitsComboBox.index = static_cast<int>(units);
    part.type(ws, f);
    // The calculation fills in the drawings that the expected summaries and the saves read below.
    Calculate(ws);
    bool ok = false;
    const std::string w = what;
    if (w == "flat") {
        // Only the caller that passes expected, which is the inch save, pays for working out the
        // summary.
        if (expected) {
            auto& shown = ws.CadDraw1.CadSettings.visible_layer;
            // The visibility is copied and then restored, so that hiding layers 5 to 7 for the
            // expected summary leaves the drawing unchanged for the save, which hides them itself.
            const auto before = shown;
            for (int l = 5; l <= 7; ++l)
                shown[static_cast<size_t>(l)] = false;
            *expected = Expected(ws.CadDraw1);
            shown = before;
        }
        ok = SaveFlatCad(ws, path.string()).IsWritten();
    } else if (w == "sheet") {
        if (expected) {
            auto& shown = ws.CadDraw2.CadSettings.visible_layer;
            const auto before = shown;
            // The sheet layout also hides layer 8, one more layer than the flat pattern.
            for (int l = 5; l <= 8; ++l)
                shown[static_cast<size_t>(l)] = false;
            *expected = Expected(ws.CadDraw2);
            shown = before;
        }
        ok = SaveSheetCad(ws, path.string()).IsWritten();
    } else {
        if (expected) {
            TCadDraw wire;
            // The 3D save has no shown drawing to read, so the expected summary comes from a wire
            // model built into a drawing of its own.
            Build3DWireModel(ws, wire);
            *expected = Expected(wire);
        }
        ok = Save3DCad(ws, path.string()).IsWritten();
    }
    // If the save fails, the first message the UI received is shown.
    EXPECT_TRUE(ok) << (ui.messages.empty() ? "" : ui.messages[0].body);
    int status = -1;
    // IGES files are checked by the OpenCASCADE reader and return early; everything else goes to
    // dxf_check.
    if (path.extension() == ".igs") {
        const auto j = RunValidator(test::IgesCheckCommand() + path.string(), status);
        EXPECT_TRUE(j.is_object() && j.value("ok", false)) << path << (j.is_object() ? j.dump() : "");
        EXPECT_EQ(status, 0);
        // Every entity must become a shape: a line of no length, say, is refused on transfer.
        if (j.is_object() && j.contains("transfer_check")) {
            EXPECT_EQ(j["transfer_check"]["fails"].get<int>(), 0) << path << j["transfer_check"].dump();
        }
        Summary s;
        // IGES type numbers are mapped to DXF names so that this summary can be compared with a
        // DXF one; there is no circle entry.
        if (j.is_object() && j.contains("entities"))
            for (auto [type, name] : {std::pair{"110", "LINE"}, {"100", "ARC"}, {"116", "POINT"}})
                if (j["entities"].contains(type))
                    s.counts[name] = j["entities"][type].get<int>();
        if (j.is_object() && j.contains("bbox_file_unit")) {
            const auto& b = j["bbox_file_unit"];
            s.box = {b["min_x"].get<double>(), b["min_y"].get<double>(), b["max_x"].get<double>(),
                     b["max_y"].get<double>()};
        }
        // The box stays all zeros when the validator reports no box in file units.
        return s;
    }
    const auto j = RunValidator(kDxfCheck + path.string(), status);
    EXPECT_TRUE(j.is_object() && j.value("ok", false)) << path;
    EXPECT_EQ(status, 0);
    // A failed read gives an empty Summary. For the inch save, the caller's ASSERT_FALSE on empty
    // counts then stops the case.
    return j.is_object() && j.value("ok", false) ? FromDxfCheck(j) : Summary{};
}

// Every part is saved through the commands as flat pattern and 3D model, and the regular cone also
// as sheet layout. Each is saved in both units, read back, and compared across units, with the
// IGES file, and with what the drawing shows.
TEST(CadValidator, EzdxfReadsEveryPartSavedByTheCommands)
{
    FRUSTIK_REQUIRE_READER(test::HaveEzdxf(), "ezdxf (python3-ezdxf)");
    // Without the IGES reader, this is only reported and the DXF checks still run.
    if (!test::HaveIgesReader())
        test::ReaderMissing("the OpenCASCADE IGES reader (the IGES files are not read back)");
    test::TempDir dir;
    for (const PartCase& part : kParts) {
        for (const char* what : {"flat", "3d", "sheet"}) {
            if (std::string(what) == "sheet" && std::string(part.name) != "regular cone")
                continue;
            SCOPED_TRACE(std::string(part.name) + " " + what);
            auto base = std::string(part.name) + "-" + what;
            // Spaces become dashes so that the names stay single words in the validator command.
            std::replace(base.begin(), base.end(), ' ', '-');
            Summary expected;
            // Only the inch save works out the expected summary.
            const Summary in = SaveAndRead(part, what, UnitSystem::Inches,
                                           dir / (base + "-in.dxf"), &expected);
            const Summary mm = SaveAndRead(part, what, UnitSystem::Millimeters,
                                           dir / (base + "-mm.dxf"), nullptr);
            ASSERT_FALSE(in.counts.empty());
            EXPECT_EQ(mm.counts, in.counts);
            // The inch box times 25.4 must match the millimetre box.
            ExpectSameBox(in.box, mm.box, 25.4);
            if (test::HaveIgesReader()) {
                // IGES has no circle record; everything else is there, in the same place.
                const Summary igs = SaveAndRead(part, what, UnitSystem::Millimeters,
                                                dir / (base + "-mm.igs"), nullptr);
                std::map<std::string, int> noCircles = mm.counts;
                noCircles.erase("CIRCLE");
                EXPECT_EQ(igs.counts, noCircles);
                // The boxes are compared only when there are no circles, because a circle missing
                // from the IGES file can leave its box smaller.
                if (!mm.counts.count("CIRCLE"))
                    ExpectSameBox(mm.box, igs.box, 1.0);
            }
            // A modified pattern is written with finer divisions than it is shown.
            if (!(part.modified && std::string(what) == "flat")) {
                EXPECT_EQ(in.counts, expected.counts);
                ExpectSameBox(expected.box, in.box, 1.0);
            }
        }
    }
}

} // namespace
} // namespace frustik
