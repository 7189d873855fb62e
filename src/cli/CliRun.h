// SPDX-License-Identifier: GPL-3.0-or-later
// frustik-cli as functions: parse the command line, check it, run it, report the result.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/SaveResult.h"

namespace frustik {

class Workspace;
class ScriptedUi;

// Writes the data sheet of the calculated part as a PDF file; false when it was not written.
// frustik-cli offers --datasheet only when it is built with one.
using DataSheetPdfWriter = bool (*)(Workspace& ws, const std::string& path);

// Exit status: 0 the calculation ran with code 0 and showed no message; 1 it reported a
// problem or an output could not be written; 2 a usage error or an unreadable FILE.
int RunCli(int argc, char** argv, std::ostream& out, std::ostream& err,
           DataSheetPdfWriter dataSheet = nullptr);

// One output option with the file it names.
struct CliOutput {
    std::string option; // "--flat"
    std::string path;   // as given
};

// What the command line asks for.
struct CliRequest {
    std::string file;
    std::vector<std::string> sets;     // CONTROL=TEXT, in order
    std::vector<std::string> settings; // KEY=VALUE, in order
    bool json = false;
    bool saveSettings = false;
    std::string dataDir;
    std::vector<CliOutput> outputs; // in the order the files are written
    std::string dataSheetPath;
};

// Parse: the request, or the exit status when the run ends here (help, the name lists, a
// usage error), with what it printed.
struct CliParse {
    CliRequest request;
    std::optional<int> exitStatus;
};
CliParse ParseCli(int argc, char** argv, bool withDataSheet, std::ostream& out,
                  std::ostream& err);

// Check: the assignments split and every name and value checked before anything runs, so a
// typo costs no work. On a refusal, error holds the text after "frustik-cli: ".
struct CliChecked {
    std::vector<std::pair<std::string, std::string>> typed;  // --set
    std::vector<std::pair<std::string, std::string>> chosen; // --setting
    std::string error;
};
CliChecked CheckCli(const CliRequest& request);

// Run: what happened, for the report.
struct CliOutputResult {
    std::string option;
    std::string path;   // absolute
    SaveResult result;
    std::string status; // the status line right after the command
};
struct CliRunResult {
    int code = 0; // the calculation's result code
    std::vector<CliOutputResult> outputs;
    bool settingsFailed = false;
    std::string error; // a control refused its text: exit status 2
};
CliRunResult RunChecked(Workspace& ws, ScriptedUi& ui, const CliRequest& request,
                        const CliChecked& checked, DataSheetPdfWriter dataSheet);

// Report: the outputs not written and the messages on err, the panel or the JSON on out;
// returns the exit status.
int ReportCli(Workspace& ws, const ScriptedUi& ui, const CliRunResult& run, bool json,
              std::ostream& out, std::ostream& err);

} // namespace frustik
