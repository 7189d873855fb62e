// SPDX-License-Identifier: GPL-3.0-or-later
// frustik-cli: loads a definition, types into named controls, calculates as the Calculate
// command does and writes what the menu commands write, answering dialogs as a user who agrees.
#include "CliRun.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <fstream>
#include <ostream>

#include <CLI/CLI.hpp>

#include "ModelJson.h"
#include "app/Commands.h"
#include "app/Controls.h"
#include "app/DataFolder.h"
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

// The help footer, printed verbatim after the option list because DeclareOptions passes it to
// app.footer; it names the controls that --set accepts and the keys that --setting accepts, the
// exit statuses and two example runs.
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
          1 Mean, 2 Outside) for both pipe parts, BranchFit (0 set-on, 1 set-in),
          Material (0 none, 1 mild steel, 2 stainless, 3 aluminium, 4 copper, 5 brass,
          6 typed), Density (g/cm3, with Material 6)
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

// The cone and square-to-round results: each caption shown with a value.
void PrintRegularRows(const FormState& f, const std::string& unit, std::ostream& out)
{
    // Each row holds references to the form's labels. A null unit means the workspace's unit label
    // and an empty string means no unit at all: with unit "mm", a null-unit row prints "caption
    // value mm", and an empty-unit row prints "caption value" with no trailing space.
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
        // A row appears only when both its caption and its value are visible and the value has
        // text, so hidden or blank results leave no line behind.
        if (!r.caption.visible || !r.value.visible || r.value.text.empty())
            continue;
        // The row's own unit wins, so AngleA always reads in degrees whatever the unit system.
        const std::string u = r.unit ? r.unit : unit;
        out << r.caption.text << " " << r.value.text << (u.empty() ? "" : " ") << u << "\n";
    }
}

// Prints the elbow block and the branch block, each only while its display is visible; if both are
// visible, both print. Unlike the regular rows, captions are fixed strings and values are printed
// even when empty.
void PrintPipeRows(const FormState& f, const std::string& unit, std::ostream& out)
{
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
        // A null unit falls back to the workspace unit, so only Gore Angle reads in degrees.
        for (const auto& r : rows)
            out << r.caption << " " << r.value.text << " " << (r.unit ? r.unit : unit.c_str())
                << "\n";
        // The ordinate table is printed whole, after a header that names the length unit.
        out << "Ordinates (" << unit << "):\n" << f.OrdinateTable.text << "\n";
    }
    if (f.BranchDataDisplay.visible) {
        // All four branch values use the workspace unit. Heel Length reads the same label as the
        // elbow block's Heel Length row.
        for (const auto& [caption, value] :
             {std::pair<const char*, const Label*>{"Crotch Length:", &f.CrotchLength},
              {"Heel Length:", &f.HeelLength},
              {"Hole Length:", &f.HoleLength},
              {"Hole Width:", &f.HoleWidth}})
            out << caption << " " << value->text << " " << unit << "\n";
        out << "Ordinates (" << unit << ", angles deg; hole from its centre mark):\n"
            << f.OrdinateTable.text << "\n";
    }
}

// Builds the text report in a fixed order: title, then cone or square rows, pipe rows, bend angle,
// bounding box and sheet, each gated by its display's visibility. The status is printed whenever
// it has text, with no visibility check.
void PrintPanel(Workspace& ws, std::ostream& out)
{
    const FormState& f = ws.Form;
    const std::string unit = UnitLabel(ws);
    out << f.DimensionsTitle.text << "\n";
    if (f.RegularDataDisplay.visible)
        PrintRegularRows(f, unit, out);
    PrintPipeRows(f, unit, out);
    if (f.BendDisplay.visible && !f.BendAngleLabel.text.empty())
        out << "Bend Angle: " << f.BendAngleLabel.text << " deg\n";
    if (f.SeamDisplay.visible && !f.BoundingBoxLabel.text.empty())
        out << "Bounding Box: " << f.BoundingBoxLabel.text << " " << unit << "\n";
    if (f.SheetDataDisplay.visible && !f.SheetLabel.text.empty())
        out << "Sheet: " << f.SheetLabel.text << "\n";
    if (!f.StatusLabel.text.empty())
        out << "Status: " << f.StatusLabel.text << "\n";
}

// ordered_json keeps insertion order, so keys always come out as code, kind, units, status,
// messages, fields, labels, model. Each message's type is written as the integer of its enum.
void PrintJson(Workspace& ws, const ScriptedUi& ui, int code, std::ostream& out)
{
    nlohmann::ordered_json j;
    j["code"] = code;
    j["kind"] = PartKindName(GetPartKind(ws));
    j["units"] = UnitName(ws);
    j["status"] = ws.Form.StatusLabel.text;
    j["messages"] = nlohmann::ordered_json::array();
    for (const auto& m : ui.messages)
        j["messages"].push_back({{"title", m.title}, {"body", m.body}, {"type", static_cast<int>(m.type)}});
    j["fields"] = FieldsToJson(ws);
    j["labels"] = LabelsToJson(ws);
    j["model"] = ModelToJson(ws);
    // Texts typed by a user may hold bytes that are not UTF-8; replace them, never fail.
    out << j.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << "\n";
}

// The outputs in the order they are written, each by the menu command that writes it.
struct OutputCommand {
    // The command-line option name, also the key WriteOutputs uses to find the command again.
    const char* option;
    const char* what;
    // The menu command run with the scripted user; its SaveResult says whether and where the file
    // was written.
    SaveResult (*command)(Workspace&);
};
// The table's order sets both the option order in --help and the write order. ParseCli collects
// outputs by walking this table, so "--pdf a.pdf --flat b.dxf" still writes the flat pattern
// first.
const OutputCommand kOutputs[] = {
    {"--flat", "flat pattern CAD file (DXF, CDL or IGES by extension)", MenuSaveFlatPatternCad},
    {"--sheet", "sheet layout CAD file", OnSheetSaveCad},
    {"--wire", "3D wire model CAD file", MenuSave3DCad},
    {"--pdf", "full-size 1:1 pattern PDF", MenuSaveFlatPatternPdf},
    {"--dim", "dimension file (coordinate listing)", MenuDimensionFile},
    {"--save", "definition file (.cone)", MenuSaveDefinitionAs},
};
// Sizes the string array that ParseCli binds to the output options, one slot per table entry.
constexpr size_t kOutputCount = std::size(kOutputs);

// Splits at the first '=', so the value may itself hold '=' and may be empty. "ConeHeight=8" gives
// "ConeHeight" and "8", "Expr=a=b" gives "Expr" and "a=b", "A=" gives an empty value, and "=8" or
// "ConeHeight" are refused with key and value untouched.
bool SplitAssignment(const std::string& arg, std::string& key, std::string& value)
{
    const auto eq = arg.find('=');
    if (eq == std::string::npos || eq == 0)
        return false;
    key = arg.substr(0, eq);
    value = arg.substr(eq + 1);
    return true;
}

void PrintNames(const CLI::App& app, const std::string& what, std::ostream& out)
{
    // "controls" lists control-table entries that are not settings and "settings" those that are;
    // any other accepted value, in practice "options", falls through to the option list.
    if (what == "controls" || what == "settings") {
        for (const ControlEntry& e : ControlTable())
            if (e.IsSetting() == (what == "settings"))
                out << e.name << "\n";
        return;
    }
    for (const CLI::Option* o : app.get_options()) {
        // Options in the empty group, such as the hidden --list-names itself, are left out. Short
        // names are printed with one dash and long names with two.
        if (o->get_group().empty())
            continue;
        for (const auto& s : o->get_snames())
            out << "-" << s << "\n";
        for (const auto& l : o->get_lnames())
            out << "--" << l << "\n";
    }
}

// The options of the command line, bound to the request's fields.
void DeclareOptions(CLI::App& app, CliRequest& r, std::string (&outputs)[kOutputCount],
                    bool withDataSheet, std::string& listNames)
{
    // The output paths are bound to the caller's array rather than to the request; ParseCli turns
    // the non-empty ones into request.outputs after parsing.
    app.footer(kHelpFooter);
    app.add_option("FILE", r.file, "definition file (.cone) to load first");
    app.add_option("--set", r.sets, "type TEXT into CONTROL, as a user would (repeatable, in order)")
        ->type_name("CONTROL=TEXT");
    app.add_option("--setting", r.settings, "set a setting for this run (repeatable)")
        ->type_name("KEY=VALUE");
    app.add_flag("--json", r.json, "print the result as one JSON object");
    app.add_flag("--save-settings", r.saveSettings, "also write the settings into the settings file");
    app.add_option("--data-dir", r.dataDir, "data folder (default: the user's Frustik data folder)");
    for (size_t i = 0; i < kOutputCount; ++i)
        app.add_option(kOutputs[i].option, outputs[i], kOutputs[i].what)->type_name("PATH");
    // --datasheet exists only when a writer was supplied, so without one CLI11 rejects it as
    // unknown and the run exits with status 2.
    if (withDataSheet)
        app.add_option("--datasheet", r.dataSheetPath, "data sheet PDF (long tables go on over further pages)")->type_name("PATH");
    // One name a line, for the manual page's check and the shell completion; not in --help.
    app.add_option("--list-names", listNames)
        ->check(CLI::IsMember({"options", "controls", "settings"}))
        ->group("");
}

// The main window's start-up without a window: tags, cleared data, the user's settings
// (but never the last file: a script says what it loads).
void CliStartUp(Workspace& ws, const std::string& dataDir, std::ostream& err)
{
    // An explicit folder is created first, with errors held in ec and not thrown, then made
    // absolute and given a trailing '/'. For example, "data" run from /tmp becomes "/tmp/data/".
    if (!dataDir.empty()) {
        std::error_code ec;
        fs::create_directories(dataDir, ec);
        std::string d = fs::absolute(dataDir, ec).string();
        if (d.empty() || d.back() != '/')
            d += '/';
        ws.State.DataFolder = d;
    }
    // Without --data-dir, the system's data folder is chosen; a problem it reports goes to err,
    // but the run carries on.
    if (ws.State.DataFolder.empty()) {
        const DataFolderChoice data = PrepareDataFolder(SystemEnvironment());
        ws.State.DataFolder = data.Folder;
        if (!data.Problem.empty())
            err << "frustik-cli: " << data.Problem << "\n";
    }
    // Settings are read last, onto cleared data with field tags assigned.
    ClearData(ws);
    AssignFieldTags(ws);
    ReadSettings(ws, false);
}

// The Calculate command (F2), keeping the driver's result code.
int CalculateCommand(Workspace& ws)
{
    // Status and views are cleared and Updating is reset to 0 before Calculate runs; its return
    // value is passed straight back as the run's code.
    ClearStatus(ws);
    ClearViews(ws);
    ws.State.Updating = 0;
    return Calculate(ws);
}

// Splits each CONTROL=TEXT or KEY=VALUE; false, with the refusal, at the first that is not.
bool SplitAll(const std::vector<std::string>& args, const char* option, const char* form,
              std::vector<std::pair<std::string, std::string>>& pairs, std::string& error)
{
    // Pairs are appended in argument order, so later assignments to the same control act later. On
    // the first malformed argument, pairs keeps those already split and error reads e.g. "--set
    // takes CONTROL=TEXT, not 'ConeHeight'".
    for (const auto& s : args) {
        std::string k, v;
        if (!SplitAssignment(s, k, v)) {
            error = std::string(option) + " takes " + form + ", not '" + s + "'";
            return false;
        }
        pairs.emplace_back(k, v);
    }
    return true;
}

// Writes each requested output by its menu command, the scripted user naming the file.
void WriteOutputs(Workspace& ws, ScriptedUi& ui, const CliRequest& request,
                  DataSheetPdfWriter dataSheet, CliRunResult& run)
{
    for (const CliOutput& o : request.outputs) {
        // request.outputs built by ParseCli holds only options taken from kOutputs, so this lookup
        // matches an entry for those.
        const auto* command = std::find_if(std::begin(kOutputs), std::end(kOutputs),
                                           [&](const OutputCommand& c) { return o.option == c.option; });
        const std::string path = fs::absolute(o.path).string();
        // The absolute path is the one file name the scripted user will give when the command
        // asks. It is cleared afterwards so a later dialog cannot reuse it.
        ui.fileNames = {path};
        SaveResult result = command->command(ws);
        ui.fileNames.clear();
        // The status label is captured right after each command, so each output's report carries
        // the status that command left.
        run.outputs.push_back({o.option, path, std::move(result), ws.Form.StatusLabel.text});
    }
    // The data sheet is written only when both a path and a writer exist; the writer's bool
    // becomes a Written or Failed result.
    if (!request.dataSheetPath.empty() && dataSheet) {
        const std::string path = fs::absolute(request.dataSheetPath).string();
        SaveResult result = dataSheet(ws, path) ? SaveResult::Written(path)
                                                : SaveResult::Failed(path, "the data sheet was not written");
        // The data sheet's report names no status: its own dialog never sets one.
        run.outputs.push_back({"--datasheet", path, std::move(result), {}});
    }
}

} // namespace

// Help goes to out with status 0 and a CLI11 parse error goes to err with status 2. A --list-names
// request prints its names and ends with 0. Otherwise exitStatus stays empty and the run goes on
// with the request.
CliParse ParseCli(int argc, char** argv, bool withDataSheet, std::ostream& out, std::ostream& err)
{
    CLI::App app{"frustik-cli: develop the flat pattern of a conical sheet-metal part"};
    CliParse parse;
    std::string outputs[kOutputCount];
    std::string listNames;
    DeclareOptions(app, parse.request, outputs, withDataSheet, listNames);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        out << app.help();
        parse.exitStatus = 0;
        return parse;
    } catch (const CLI::ParseError& e) {
        err << "frustik-cli: " << e.what() << "\n" << "Run frustik-cli --help for usage.\n";
        parse.exitStatus = 2;
        return parse;
    }
    if (!listNames.empty()) {
        PrintNames(app, listNames, out);
        parse.exitStatus = 0;
        return parse;
    }
    // Outputs are gathered in kOutputs order, not command-line order, and an empty path means the
    // option was not given.
    for (size_t i = 0; i < kOutputCount; ++i)
        if (!outputs[i].empty())
            parse.request.outputs.push_back({kOutputs[i].option, outputs[i]});
    return parse;
}

// Refuses, in order: a FILE that cannot be opened or is a directory, a malformed assignment, a
// setting value SetControlValue refuses, a typed name that is unknown or names a setting, then a
// typed value. Each refusal stops at the first problem with the error set.
CliChecked CheckCli(const CliRequest& request)
{
    CliChecked c;
    if (!request.file.empty()) {
        std::ifstream probe(request.file, std::ios::binary);
        std::error_code ec;
        if (!probe || fs::is_directory(request.file, ec)) {
            c.error = "cannot read " + request.file;
            return c;
        }
    }
    if (!SplitAll(request.sets, "--set", "CONTROL=TEXT", c.typed, c.error) ||
        !SplitAll(request.settings, "--setting", "KEY=VALUE", c.chosen, c.error))
        return c;
    // The values are checked on a workspace of their own: nothing is loaded or calculated.
    ScriptedUi probeUi;
    Workspace probe(probeUi);
    // Settings are applied to the probe before typed values are checked, so a check sees this
    // run's settings, such as Units.
    for (const auto& [k, v] : c.chosen)
        if (c.error = SetControlValue(probe, k, v, true); !c.error.empty())
            return c;
    // Every name before any value, so that a misspelt name is the one reported.
    for (const auto& [k, v] : c.typed) {
        // A name that is unknown or belongs to a setting ends the check here, with whatever error
        // CheckControlValue gives for it.
        if (const ControlEntry* e = FindControl(k); !e || e->IsSetting()) {
            c.error = CheckControlValue(probe, k, v, false);
            return c;
        }
    }
    for (const auto& [k, v] : c.typed)
        if (c.error = CheckControlValue(probe, k, v, false); !c.error.empty())
            return c;
    return c;
}

// Steps run in a fixed order: load FILE through the scripted file name, apply settings, type
// values, calculate, write outputs, then save settings only if asked. Setting errors are ignored
// here because CheckCli already tried them. A typed value refused here stops the run before
// calculating, with run.error set.
CliRunResult RunChecked(Workspace& ws, ScriptedUi& ui, const CliRequest& request,
                        const CliChecked& checked, DataSheetPdfWriter dataSheet)
{
    CliRunResult run;
    if (!request.file.empty()) {
        ui.fileNames.push_back(fs::absolute(request.file).string());
        MenuLoadDefinition(ws);
    }
    for (const auto& [k, v] : checked.chosen)
        SetControlValue(ws, k, v, true);
    for (const auto& [k, v] : checked.typed)
        if (run.error = SetControlValue(ws, k, v, false); !run.error.empty())
            return run;
    run.code = CalculateCommand(ws);
    WriteOutputs(ws, ui, request, dataSheet, run);
    // settingsFailed can be true only when --save-settings was given and WriteSettings returned
    // false.
    run.settingsFailed = request.saveSettings && !WriteSettings(ws);
    return run;
}

// Failures and dialog messages go to err, and the panel or JSON goes to out. The status is 1 when
// the code is non-zero, any message was shown, or any output or the settings write failed. For
// example, code 0 with one message still gives 1.
int ReportCli(Workspace& ws, const ScriptedUi& ui, const CliRunResult& run, bool json,
              std::ostream& out, std::ostream& err)
{
    bool outputFailed = run.settingsFailed;
    for (const CliOutputResult& o : run.outputs) {
        if (o.result.IsWritten())
            continue;
        outputFailed = true;
        err << "frustik-cli: " << o.option << ": " << o.path << " was not written";
        if (!o.status.empty())
            err << " (" << o.status << ")";
        err << "\n";
    }
    for (const auto& m : ui.messages)
        err << m.title << (m.body.empty() ? "" : ": ") << m.body << "\n";
    if (json)
        PrintJson(ws, ui, run.code, out);
    else
        PrintPanel(ws, out);
    const bool problem = run.code != 0 || !ui.messages.empty() || outputFailed;
    return problem ? 1 : 0;
}

// The data folder is prepared before CheckCli runs, so --data-dir is created even when the check
// then refuses the request with status 2.
int RunCli(int argc, char** argv, std::ostream& out, std::ostream& err,
           DataSheetPdfWriter dataSheet)
{
    const CliParse parse = ParseCli(argc, argv, dataSheet != nullptr, out, err);
    if (parse.exitStatus)
        return *parse.exitStatus;
    ScriptedUi ui;
    Workspace ws(ui);
    CliStartUp(ws, parse.request.dataDir, err);
    const CliChecked checked = CheckCli(parse.request);
    if (!checked.error.empty()) {
        err << "frustik-cli: " << checked.error << "\n";
        return 2;
    }
    const CliRunResult run = RunChecked(ws, ui, parse.request, checked, dataSheet);
    if (!run.error.empty()) {
        err << "frustik-cli: " << run.error << "\n";
        return 2;
    }
    return ReportCli(ws, ui, run, parse.request.json, out, err);
}

} // namespace frustik
