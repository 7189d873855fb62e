// SPDX-License-Identifier: GPL-3.0-or-later
// frustik-cli: loads a definition, types into named controls, calculates as the Calculate
// command does and writes what the menu commands write, answering dialogs as a user who agrees.
#include "CliRun.h"

#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <fstream>
#include <ostream>
#include <sstream>

#include <CLI/CLI.hpp>

#include "ModelJson.h"
#include "app/DataFolder.h"
#include "app/Commands.h"
#include "app/Settings.h"
#include "util/Ui.h"
#include "app/Driver.h"
#include "model/Input.h"
#include "model/Status.h"
#include "model/Units.h"
#include "app/Workspace.h"

namespace frustik {

namespace {

namespace fs = std::filesystem;

const char* const kHelpFooter = R"(Controls for --set (edits take any number or expression, as typed in the program):
  Cone:   ConeTopDiameter ConeBottomDiameter ConeHeight SideAngle SideLength ConeTopXShift
          ConeTopAngle BottomAngle TopEllipseWidth BottomEllipseWidth Overlap
  Sheet:  SheetWidth SheetHeight XClearenceEdit YClearenceEdit TopCutWidthEdit
          BottomCutWidthEdit TopArcLengthEdit BottomArcLengthEdit
  Square: SquareWidth SquareLength SquareHeight SquareTopDiameter SquareTopXShift
          SquareTopYShift SquareTopAngle
  Elbow:  ElbowDiameter ElbowRadius ElbowAngle (deg) ElbowPieces ElbowTangent
          ElbowSeam (Throat, Heel or an angle from the throat)
  Branch: MainDiameter BranchDiameter BranchAngle (15..90 deg, empty 90) BranchOffset
          BranchLength (from where the axes cross) MainLength (optional) BranchSeam (deg)
  Other:  NumSegments (1..12) SeamSpinBox (0..360) BendSpinBox BendsEdit (4..10)
          HalfPatternCheckBox (0/1) TabControl2 (0 Cone, 1 Square, 2 Pipe)
          PipePart (0 segmented elbow, 1 branch pipe)
  Plate:  ConeThickness SquareThickness (lengths), ConeThicknessRef SquareThicknessRef
          (0 Inside, 1 Mean, 2 Outside), PipeThickness (length) PipeThicknessRef (0 Inside,
          1 Mean, 2 Outside) for both pipe parts, BranchFit (0 set-on, 1 set-in), Material (0 none, 1 mild steel, 2 stainless,
          3 aluminium, 4 copper, 5 brass, 6 typed), Density (g/cm3, with Material 6)
Settings for --setting: Units (0 in, 1 cm, 2 mm), PDFSize (0..14: Letter A0 A1 A2 A3 A4
  A5 B1 B2 B3 B4 B5 Legal 11x17, 14 Fit pattern: one page), PDFLineThickness (0 thin,
  1 medium, 2 thick), PDFPrintAids (0..15, the sum of 1 scale check, 2 alignment marks,
  4 assembly map, 8 line styles; 15 all, 0 none), ShowBends, ShowSeam, ShowSideCut
  (0/1), ChordTolerance (a length in the Units setting's unit; empty or 0 for the classic
  divisions), DxfStyle (0 classic DXF, 1 DXF for cutting: AutoCAD 2000, closed outlines on
  layer CUT, marks on MARK-*). They apply to this run only unless --save-settings is given.

Exit status: 0 calculated without a problem; 1 the calculation reported a problem or an
output could not be written; 2 usage error or unreadable FILE.

Examples:
  frustik-cli --set ConeTopDiameter=5 --set ConeBottomDiameter=10 --set ConeHeight=8 --json
  frustik-cli part.cone --setting Units=2 --flat part.dxf --pdf part.pdf
)";

const char* const kTypedEdits[] = {
    "ConeTopDiameter", "ConeBottomDiameter", "ConeHeight", "SideAngle", "SideLength",
    "ConeTopXShift", "ConeTopAngle", "BottomAngle", "TopEllipseWidth", "BottomEllipseWidth",
    "Overlap", "SheetWidth", "SheetHeight", "XClearenceEdit", "YClearenceEdit",
    "TopCutWidthEdit", "BottomCutWidthEdit", "TopArcLengthEdit", "BottomArcLengthEdit",
    "SquareWidth", "SquareLength", "SquareHeight", "SquareTopDiameter", "SquareTopXShift",
    "SquareTopYShift", "SquareTopAngle", "BendsEdit", "ConeThickness", "SquareThickness",
    "Density",
    "ElbowDiameter", "ElbowRadius", "ElbowAngle", "ElbowPieces", "ElbowTangent", "ElbowSeam",
    "MainDiameter", "BranchDiameter", "BranchAngle", "BranchOffset", "BranchLength", "MainLength",
    "BranchSeam", "PipeThickness",
};

// Controls that take a whole number rather than typed text.
const char* const kNumberControls[] = {
    "NumSegments", "SeamSpinBox", "BendSpinBox", "HalfPatternCheckBox", "TabControl2", "PipePart",
    "ConeThicknessRef", "SquareThicknessRef", "Material", "PipeThicknessRef", "BranchFit",
};

// Every key --setting accepts. A key missing here is refused, so this list, the manual page
// and the shell completion (both made from --list-names) cannot drift apart.
const char* const kSettingNames[] = {
    "Units", "PDFSize", "PDFLineThickness", "PDFPrintAids", "ShowBends", "ShowSeam",
    "ShowSideCut", "ChordTolerance", "DxfStyle",
};

template <size_t N>
bool Listed(const char* const (&names)[N], const std::string& name)
{
    for (const char* n : names)
        if (name == n)
            return true;
    return false;
}

template <size_t N>
std::string Joined(const char* const (&names)[N])
{
    std::string s;
    for (const char* n : names)
        s += (s.empty() ? "" : " ") + std::string(n);
    return s;
}

std::string ValidControlNames()
{
    return Joined(kTypedEdits) + " " + Joined(kNumberControls);
}

bool SplitAssignment(const std::string& arg, std::string& key, std::string& value)
{
    const auto eq = arg.find('=');
    if (eq == std::string::npos || eq == 0)
        return false;
    key = arg.substr(0, eq);
    value = arg.substr(eq + 1);
    return true;
}

// A whole number in [lo, hi] written plainly, or false.
bool ParseInt(const std::string& text, int lo, int hi, int& out)
{
    if (text.empty() || text.size() > 9)
        return false;
    size_t pos = 0;
    int v = 0;
    try {
        v = std::stoi(text, &pos);
    } catch (...) {
        return false;
    }
    if (pos != text.size() || v < lo || v > hi)
        return false;
    out = v;
    return true;
}

// Types a value into a control as a user would. Returns an error text, or "".
std::string TypeInto(Workspace& ws, const std::string& name, const std::string& text)
{
    if (!Listed(kTypedEdits, name) && !Listed(kNumberControls, name))
        return "unknown control '" + name + "'; valid controls: " + ValidControlNames();
    for (const char* n : kTypedEdits) {
        if (name == n) {
            Edit* e = ws.Form.FindEdit(name);
            e->SetTyped(text);
            if (name != "BendsEdit")
                OnFieldChange(ws, *e);
            return {};
        }
    }
    int v = 0;
    if (name == "NumSegments") {
        if (!ParseInt(text, 1, 12, v))
            return "NumSegments takes a whole number from 1 to 12";
        ws.Form.NumSegments.value = v;
    } else if (name == "SeamSpinBox") {
        if (!ParseInt(text, 0, 360, v))
            return "SeamSpinBox takes a whole number from 0 to 360";
        ws.Form.SeamSpinBox.value = v;
    } else if (name == "BendSpinBox") {
        if (!ParseInt(text, 0, 360, v))
            return "BendSpinBox takes a whole number from 0 to 360";
        ws.Form.BendSpinBox.value = v;
    } else if (name == "HalfPatternCheckBox") {
        if (!ParseInt(text, 0, 1, v))
            return "HalfPatternCheckBox takes 0 or 1";
        ws.Form.HalfPatternCheckBox.checked = v == 1;
    } else if (name == "TabControl2") {
        if (!ParseInt(text, 0, 2, v))
            return "TabControl2 takes 0 (Cone), 1 (Square) or 2 (Pipe)";
        ws.Form.TabControl2.index = v;
    } else if (name == "ConeThicknessRef" || name == "SquareThicknessRef") {
        if (!ParseInt(text, 0, 2, v))
            return name + " takes 0 (Inside), 1 (Mean) or 2 (Outside)";
        (name == "ConeThicknessRef" ? ws.Form.ConeThicknessRef : ws.Form.SquareThicknessRef).index = v;
    } else if (name == "PipeThicknessRef") {
        if (!ParseInt(text, 0, 2, v))
            return name + " takes 0 (Inside), 1 (Mean) or 2 (Outside)";
        ws.Form.PipeThicknessRef.index = v;
    } else if (name == "BranchFit") {
        if (!ParseInt(text, 0, 1, v))
            return "BranchFit takes 0 (set-on) or 1 (set-in)";
        ws.Form.BranchFit.index = v;
    } else if (name == "Material") {
        if (!ParseInt(text, 0, 6, v))
            return "Material takes a whole number from 0 (none) to 6 (typed density)";
        ws.Form.Material.index = v;
    } else if (name == "PipePart") {
        const int last = static_cast<int>(ws.Form.PipePart.items.size()) - 1;
        if (!ParseInt(text, 0, last, v))
            return "PipePart takes 0 (segmented elbow) or 1 (branch pipe)";
        ws.Form.PipePart.index = v;
    } else {
        return "unknown control '" + name + "'; valid controls: " + ValidControlNames();
    }
    return {};
}

std::string ApplySetting(Workspace& ws, const std::string& key, const std::string& value)
{
    if (!Listed(kSettingNames, key))
        return "unknown setting '" + key + "'; valid settings: " + Joined(kSettingNames);
    int v = 0;
    FormState& f = ws.Form;
    if (key == "Units") {
        if (!ParseInt(value, 0, 2, v))
            return "Units takes 0, 1 or 2";
        f.UnitsComboBox.index = v;
        f.UnitLabel.text = UnitLabel(ws);
    } else if (key == "PDFSize") {
        if (!ParseInt(value, 0, 14, v))
            return "PDFSize takes a whole number from 0 to 14";
        f.PDFCombo.index = v;
    } else if (key == "PDFLineThickness") {
        if (!ParseInt(value, 0, 2, v))
            return "PDFLineThickness takes 0, 1 or 2";
        f.LineThin.checked = v == 0;
        f.LineMedium.checked = v == 1;
        f.LineThick.checked = v == 2;
    } else if (key == "PDFPrintAids") {
        if (!ParseInt(value, 0, kAllPrintAids, v))
            return "PDFPrintAids takes a whole number from 0 to 15 (1 scale check, 2 alignment "
                   "marks, 4 assembly map, 8 line styles)";
        SetPdfPrintAids(ws, v);
    } else if (key == "ShowBends" || key == "ShowSeam" || key == "ShowSideCut") {
        if (!ParseInt(value, 0, 1, v))
            return key + " takes 0 or 1";
        CheckBox& box = key == "ShowBends" ? f.BendLinesCheckBox
                        : key == "ShowSeam" ? f.SeamLineCheckBox
                                            : f.SideCutsCheckBox;
        box.checked = v == 1;
    } else if (key == "ChordTolerance") {
        f.ChordTolerance.text = value;
    } else if (key == "DxfStyle") {
        if (!ParseInt(value, 0, 1, v))
            return "DxfStyle takes 0 (classic) or 1 (for cutting)";
        ws.State.DxfStyle = v;
    } else {
        return "unknown setting '" + key + "'; valid settings: " + Joined(kSettingNames);
    }
    return {};
}

struct Output {
    const char* option;
    const char* what;
    void (*command)(Workspace&);
    std::string path;
};

// What tells a new file from the old one: every save writes a new file and renames it into
// place, so the inode changes even when the clock is too coarse to change the time.
struct FileIdentity {
    ino_t inode = 0;
    struct timespec modified {};
    bool operator==(const FileIdentity& o) const
    {
        return inode == o.inode && modified.tv_sec == o.modified.tv_sec &&
               modified.tv_nsec == o.modified.tv_nsec;
    }
};

std::optional<FileIdentity> IdentityOf(const std::string& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    return FileIdentity{st.st_ino, st.st_mtim};
}

void PrintNames(const CLI::App& app, const std::string& what, std::ostream& out)
{
    if (what == "controls") {
        for (const char* n : kTypedEdits)
            out << n << "\n";
        for (const char* n : kNumberControls)
            out << n << "\n";
    } else if (what == "settings") {
        for (const char* n : kSettingNames)
            out << n << "\n";
    } else {
        for (const CLI::Option* o : app.get_options()) {
            if (o->get_group().empty())
                continue;
            for (const auto& s : o->get_snames())
                out << "-" << s << "\n";
            for (const auto& l : o->get_lnames())
                out << "--" << l << "\n";
        }
    }
}

void PrintPanel(Workspace& ws, std::ostream& out)
{
    const FormState& f = ws.Form;
    const std::string unit = UnitLabel(ws);
    out << f.DimensionsTitle.text << "\n";
    if (f.RegularDataDisplay.visible) {
        const struct {
            const Label& caption;
            const Label& value;
            const char* unit;
        } rows[] = {
            {f.LargeRadiusCaption, f.LargeRadius, nullptr},
            {f.SmallRadiusCaption, f.SmallRadius, nullptr},
            {f.AngleACaption, f.AngleA, "deg"},
            {f.WidthXCaption, f.WidthX, nullptr},
            {f.HeightYCaption, f.HeightY, nullptr},
            {f.InnerCordCaption, f.InnerCord, nullptr},
            {f.OuterCordCaption, f.OuterCord, nullptr},
            {f.MeanTopDiameterCaption, f.MeanTopDiameter, nullptr},
            {f.MeanBottomDiameterCaption, f.MeanBottomDiameter, nullptr},
            {f.MeanWidthCaption, f.MeanWidth, nullptr},
            {f.MeanLengthCaption, f.MeanLength, nullptr},
            {f.BlankAreaCaption, f.BlankArea, ""},
            {f.BlankWeightCaption, f.BlankWeight, ""},
            {f.SheetUseCaption, f.SheetUse, ""},
            {f.ChordErrorCaption, f.ChordError, ""},
        };
        for (const auto& r : rows) {
            if (!r.caption.visible || !r.value.visible || r.value.text.empty())
                continue;
            const std::string u = r.unit ? r.unit : unit;
            out << r.caption.text << " " << r.value.text << (u.empty() ? "" : " ") << u << "\n";
        }
    }
    if (f.ElbowDataDisplay.visible) {
        const struct {
            const char* caption;
            const Label& value;
            const char* unit;
        } rows[] = {
            {"Gore Angle:", f.GoreAngle, "deg"},
            {"Throat Length:", f.ThroatLength, nullptr},
            {"Heel Length:", f.HeelLength, nullptr},
            {"End Throat Length:", f.EndThroatLength, nullptr},
            {"End Heel Length:", f.EndHeelLength, nullptr},
        };
        for (const auto& r : rows)
            out << r.caption << " " << r.value.text << " " << (r.unit ? r.unit : unit.c_str())
                << "\n";
        out << "Ordinates (" << unit << "):\n" << f.OrdinateTable.text << "\n";
    }
    if (f.BranchDataDisplay.visible) {
        for (const auto& [caption, value] :
             {std::pair<const char*, const Label*>{"Crotch Length:", &f.CrotchLength},
              {"Heel Length:", &f.HeelLength},
              {"Hole Length:", &f.HoleLength},
              {"Hole Width:", &f.HoleWidth}})
            out << caption << " " << value->text << " " << unit << "\n";
        out << "Ordinates (" << unit << ", angles deg; hole from its centre mark):\n"
            << f.OrdinateTable.text << "\n";
    }
    if (f.BendDisplay.visible && !f.BendAngleLabel.text.empty())
        out << "Bend Angle: " << f.BendAngleLabel.text << " deg\n";
    if (f.SeamDisplay.visible && !f.BoundingBoxLabel.text.empty())
        out << "Bounding Box: " << f.BoundingBoxLabel.text << " " << unit << "\n";
    if (f.SheetDataDisplay.visible && !f.SheetLabel.text.empty())
        out << "Sheet: " << f.SheetLabel.text << "\n";
    if (!f.StatusLabel.text.empty())
        out << "Status: " << f.StatusLabel.text << "\n";
}

// The main window's start-up without a window: tags, cleared data, the user's settings
// (but never the last file: a script says what it loads).
void CliStartUp(Workspace& ws, std::ostream& err)
{
    if (ws.State.DataFolder.empty()) {
        const DataFolderChoice data = PrepareDataFolder(SystemEnvironment());
        ws.State.DataFolder = data.Folder;
        if (!data.Problem.empty())
            err << "frustik-cli: " << data.Problem << "\n";
    }
    ClearData(ws);
    AssignFieldTags(ws);
    ReadSettings(ws, false);
}

// The Calculate command (F2), keeping the driver's result code.
int CalculateCommand(Workspace& ws)
{
    ClearStatus(ws);
    ClearViews(ws);
    ws.State.Updating = 0;
    return Calculate(ws);
}

} // namespace

int RunCli(int argc, char** argv, std::ostream& out, std::ostream& err,
           DataSheetPdfWriter dataSheet)
{
    CLI::App app{"frustik-cli: develop the flat pattern of a conical sheet-metal part"};
    app.footer(kHelpFooter);
    std::string file;
    std::vector<std::string> sets;
    std::vector<std::string> settings;
    bool json = false;
    bool saveSettings = false;
    std::string dataDir;
    std::vector<Output> outputs = {
        {"--flat", "flat pattern CAD file (DXF, CDL or IGES by extension)", MenuSaveFlatPatternCad, {}},
        {"--sheet", "sheet layout CAD file", OnSheetSaveCad, {}},
        {"--wire", "3D wire model CAD file", MenuSave3DCad, {}},
        {"--pdf", "full-size 1:1 pattern PDF", MenuSaveFlatPatternPdf, {}},
        {"--dim", "dimension file (coordinate listing)", MenuDimensionFile, {}},
        {"--save", "definition file (.cone)", MenuSaveDefinitionAs, {}},
    };
    app.add_option("FILE", file, "definition file (.cone) to load first");
    app.add_option("--set", sets, "type TEXT into CONTROL, as a user would (repeatable, in order)")
        ->type_name("CONTROL=TEXT");
    app.add_option("--setting", settings, "set a setting for this run (repeatable)")
        ->type_name("KEY=VALUE");
    app.add_flag("--json", json, "print the result as one JSON object");
    app.add_flag("--save-settings", saveSettings, "also write the settings into the settings file");
    app.add_option("--data-dir", dataDir, "data folder (default: the user's Frustik data folder)");
    for (auto& o : outputs)
        app.add_option(o.option, o.path, o.what)->type_name("PATH");
    std::string dataSheetPath;
    if (dataSheet)
        app.add_option("--datasheet", dataSheetPath, "one-page data sheet PDF")->type_name("PATH");

    std::string listNames;
    // One name a line, for the manual page's check and the shell completion; not in --help.
    app.add_option("--list-names", listNames)
        ->check(CLI::IsMember({"options", "controls", "settings"}))
        ->group("");

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        out << app.help();
        return 0;
    } catch (const CLI::ParseError& e) {
        err << "frustik-cli: " << e.what() << "\n" << "Run frustik-cli --help for usage.\n";
        return 2;
    }

    if (!listNames.empty()) {
        PrintNames(app, listNames, out);
        return 0;
    }

    ScriptedUi ui;
    Workspace ws(ui);
    if (!dataDir.empty()) {
        std::error_code ec;
        fs::create_directories(dataDir, ec);
        std::string d = fs::absolute(dataDir, ec).string();
        if (d.empty() || d.back() != '/')
            d += '/';
        ws.State.DataFolder = d;
    }
    CliStartUp(ws, err);

    if (!file.empty()) {
        std::ifstream probe(file, std::ios::binary);
        std::error_code ec;
        if (!probe || fs::is_directory(file, ec)) {
            err << "frustik-cli: cannot read " << file << "\n";
            return 2;
        }
    }

    // Check every assignment before anything runs, so a typo costs no work.
    std::vector<std::pair<std::string, std::string>> typed, chosen;
    for (const auto& s : sets) {
        std::string k, v;
        if (!SplitAssignment(s, k, v)) {
            err << "frustik-cli: --set takes CONTROL=TEXT, not '" << s << "'\n";
            return 2;
        }
        typed.emplace_back(k, v);
    }
    for (const auto& s : settings) {
        std::string k, v;
        if (!SplitAssignment(s, k, v)) {
            err << "frustik-cli: --setting takes KEY=VALUE, not '" << s << "'\n";
            return 2;
        }
        chosen.emplace_back(k, v);
    }
    {
        ScriptedUi probeUi;
        Workspace probe(probeUi);
        for (const auto& [k, v] : chosen)
            if (auto e = ApplySetting(probe, k, v); !e.empty()) {
                err << "frustik-cli: " << e << "\n";
                return 2;
            }
        for (const auto& [k, v] : typed)
            if (auto e = TypeInto(probe, k, std::string()); !e.empty() &&
                                                            e.rfind("unknown control", 0) == 0) {
                err << "frustik-cli: " << e << "\n";
                return 2;
            }
    }

    if (!file.empty()) {
        ui.fileNames.push_back(fs::absolute(file).string());
        MenuLoadDefinition(ws);
    }
    for (const auto& [k, v] : chosen)
        ApplySetting(ws, k, v);
    for (const auto& [k, v] : typed)
        if (auto e = TypeInto(ws, k, v); !e.empty()) {
            err << "frustik-cli: " << e << "\n";
            return 2;
        }

    const int code = CalculateCommand(ws);

    bool outputFailed = false;
    for (auto& o : outputs) {
        if (o.path.empty())
            continue;
        const std::string path = fs::absolute(o.path).string();
        const auto before = IdentityOf(path);
        ui.fileNames = {path};
        o.command(ws);
        ui.fileNames.clear();
        // Judged by the file alone: a command may warn about the part (a bad number in an
        // unused field) and still write it, and a failed save never touches the old file.
        const auto after = IdentityOf(path);
        const bool failed = !after || (before && *before == *after);
        if (failed) {
            outputFailed = true;
            err << "frustik-cli: " << o.option << ": " << path << " was not written";
            if (!ws.Form.StatusLabel.text.empty())
                err << " (" << ws.Form.StatusLabel.text << ")";
            err << "\n";
        }
    }
    if (!dataSheetPath.empty()) {
        const std::string path = fs::absolute(dataSheetPath).string();
        if (!dataSheet(ws, path)) {
            outputFailed = true;
            err << "frustik-cli: --datasheet: " << path << " was not written\n";
        }
    }
    if (saveSettings && !WriteSettings(ws))
        outputFailed = true;

    for (const auto& m : ui.messages)
        err << m.title << (m.body.empty() ? "" : ": ") << m.body << "\n";

    const bool problem = code != 0 || !ui.messages.empty() || outputFailed;
    if (json) {
        nlohmann::ordered_json j;
        j["code"] = code;
        j["kind"] = PartKindName(GetPartKind(ws));
        j["units"] = UnitName(ws);
        j["status"] = ws.Form.StatusLabel.text;
        j["messages"] = nlohmann::ordered_json::array();
        for (const auto& m : ui.messages)
            j["messages"].push_back({{"title", m.title}, {"body", m.body}, {"type", m.type}});
        j["fields"] = FieldsToJson(ws);
        j["labels"] = LabelsToJson(ws);
        j["model"] = ModelToJson(ws);
        // Texts typed by a user may hold bytes that are not UTF-8; replace them, never fail.
        out << j.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << "\n";
    } else {
        PrintPanel(ws, out);
    }
    return problem ? 1 : 0;
}

} // namespace frustik
