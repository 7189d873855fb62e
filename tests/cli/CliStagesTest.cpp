// frustik-cli's stages on their own: what the parser asks for, what the check refuses before
// any work, and how the report turns command results into messages and exit status.
#include <gtest/gtest.h>

#include <sstream>

#include "CliRun.h"
#include "util/Ui.h"
#include "app/Workspace.h"

namespace frustik {
namespace {

// args is taken by value so the char pointers point into strings that live until ParseCli returns.
// The program name is added as argv[0], as on a real command line.
CliParse Parse(std::vector<std::string> args, std::ostream& out, std::ostream& err)
{
    args.insert(args.begin(), "frustik-cli");
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    return ParseCli(static_cast<int>(argv.size()), argv.data(), false, out, err);
}

TEST(CliStages, ParseKeepsTheWritingOrderAndEndsEarlyForHelpNamesAndUsageErrors)
{
    std::ostringstream out, err;
    const CliParse p = Parse({"--pdf", "a.pdf", "--set", "X=1", "--flat", "a.dxf", "--json"}, out, err);
    // An empty exitStatus means parsing did not end early and the request is complete; a value
    // means the program would exit with that status.
    ASSERT_FALSE(p.exitStatus);
    ASSERT_EQ(p.request.outputs.size(), 2u);
    // The flat pattern is written before the PDF whatever the order on the line.
    EXPECT_EQ(p.request.outputs[0].option, "--flat");
    EXPECT_EQ(p.request.outputs[1].option, "--pdf");
    EXPECT_EQ(p.request.sets, std::vector<std::string>{"X=1"});
    EXPECT_TRUE(p.request.json);

    // Every row must end parsing early. Status 0 prints its text on out and status 2 on err, and
    // each row checks for a substring.
    const struct {
        std::vector<std::string> args;
        int status;
        const char* printed; // on out for 0, on err for 2
    } rows[] = {
        {{"--help"}, 0, "--setting"},
        {{"--list-names", "settings"}, 0, "Units\nPDFSize\n"},
        {{"--list-names", "controls"}, 0, "ConeTopDiameter\n"},
        {{"--no-such-option"}, 2, "Run frustik-cli --help for usage."},
        {{"--list-names", "colours"}, 2, "frustik-cli: "},
    };
    for (const auto& r : rows) {
        std::ostringstream o, e;
        const CliParse early = Parse(r.args, o, e);
        SCOPED_TRACE(r.args.front());
        ASSERT_TRUE(early.exitStatus);
        EXPECT_EQ(*early.exitStatus, r.status);
        // The stream to search is chosen by the expected status.
        EXPECT_NE((r.status == 0 ? o : e).str().find(r.printed), std::string::npos);
    }
}

TEST(CliStages, CheckRefusesBeforeAnyWork)
{
    const struct {
        std::vector<std::string> sets;
        std::vector<std::string> settings;
        const char* file;
        // error is the expected start of the message, and "" means the request is accepted.
        const char* error; // "" when accepted
    } rows[] = {
        {{"ConeHeight=8", "NumSegments=3"}, {"Units=2"}, "", ""},
        {{"ConeHeight"}, {}, "", "--set takes CONTROL=TEXT, not 'ConeHeight'"},
        {{}, {"=2"}, "", "--setting takes KEY=VALUE, not '=2'"},
        {{}, {"Units=9"}, "", "Units takes 0, 1 or 2"},
        // A misspelt name is reported before a value out of range that comes first.
        {{"NumSegments=40", "ConeHieght=8"}, {}, "", "unknown control 'ConeHieght'"},
        {{"NumSegments=40"}, {}, "", "NumSegments takes a whole number from 1 to 12"},
        {{}, {}, "/no/such/part.cone", "cannot read /no/such/part.cone"},
    };
    for (const auto& r : rows) {
        // Only sets, settings and file are filled in, so each row tests the check alone, without
        // running anything.
        CliRequest request;
        request.sets = r.sets;
        request.settings = r.settings;
        request.file = r.file;
        const CliChecked c = CheckCli(request);
        const std::string expected = r.error;
        // A prefix match lets the real message carry more text after the expected part, such as a
        // list of names.
        EXPECT_EQ(c.error.substr(0, expected.size()), expected);
        // An accepted row must produce no error at all, which the prefix comparison on its own
        // would not catch.
        EXPECT_EQ(c.error.empty(), expected.empty()) << c.error;
    }
}

TEST(CliStages, ReportTurnsCommandResultsIntoMessagesAndExitStatus)
{
    const struct {
        // Each row gives the save result, the status text that came with it, run.code, the
        // expected exit status and the exact stderr.
        SaveResult result;
        std::string status;
        int code;
        int exitStatus;
        const char* err;
    } rows[] = {
        {SaveResult::Written("/t/a.dxf"), "Saved a.dxf", 0, 0, ""},
        {SaveResult::Refused("not calculated"), "", 0, 1, "frustik-cli: --flat: /t/a.dxf was not written\n"},
        {SaveResult::Failed("/t/a.dxf", "disk full"), "Can't write", 0, 1,
         "frustik-cli: --flat: /t/a.dxf was not written (Can't write)\n"},
        {SaveResult::Written("/t/a.dxf"), "", 3, 1, ""},
    };
    for (const auto& r : rows) {
        ScriptedUi ui;
        Workspace ws(ui);
        CliRunResult run;
        run.code = r.code;
        // The record holds the option, its path, the save result and the status text.
        run.outputs.push_back({"--flat", "/t/a.dxf", r.result, r.status});
        std::ostringstream out, err;
        EXPECT_EQ(ReportCli(ws, ui, run, false, out, err), r.exitStatus) << r.err;
        EXPECT_EQ(err.str(), r.err);
    }
}

} // namespace
} // namespace frustik
