// SPDX-License-Identifier: GPL-3.0-or-later
// frustik-cli against hostile values in every field and broken definition files: it must end
// with 0, 1 or 2 (never a signal, never a hang), print valid JSON, write no non-finite number
// into any file and leave a user's file alone when it could not write it.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <random>

#include <nlohmann/json.hpp>

#include "CliProcess.h"
#include "TestSupport.h"

namespace frustik {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

// Written into every output file before a run. A file that still holds exactly this text
// afterwards was not written.
const std::string kOld = "the user's old file\n";

// Processes at a time: the machine running the suite is shared, keep this small.
constexpr int kParallel = 3;

// Each base is a sound part for its kind. A hostile value put on top of it tests that one field
// and not a part that was already broken.
const std::vector<std::string> kConeBase = {"ConeTopDiameter=5", "ConeBottomDiameter=10",
                                            "ConeHeight=8"};
const std::vector<std::string> kSheetBase = {"ConeTopDiameter=5", "ConeBottomDiameter=10",
                                             "ConeHeight=8", "SheetWidth=48", "SheetHeight=96"};
// TabControl2=1 selects the square inputs these fields belong to.
const std::vector<std::string> kSquareBase = {"TabControl2=1", "SquareWidth=10", "SquareLength=12",
                                              "SquareHeight=8", "SquareTopDiameter=5"};
// An offset lateral with its main pipe's pattern: every input of the branch pipe in use.
const std::vector<std::string> kBranchBase = {"TabControl2=2",    "PipePart=1",
                                              "MainDiameter=10",  "BranchDiameter=6",
                                              "BranchAngle=60",   "BranchOffset=1",
                                              "BranchLength=15",  "MainLength=30",
                                              "BranchSeam=30"};

// base is a reference to one of the namespace-level lists above, which last for the whole program.
struct Field {
    const char* name;
    const std::vector<std::string>& base; // a sound part the hostile value lands in
};

const std::vector<Field>& Fields()
{
    // Built on first call; the base lists it refers to are defined earlier in this file, so they
    // already exist by then.
    static const std::vector<Field> fields = {
        {"ConeTopDiameter", kConeBase},    {"ConeBottomDiameter", kConeBase},
        {"ConeHeight", kConeBase},         {"SideAngle", kConeBase},
        {"SideLength", kConeBase},         {"ConeTopXShift", kConeBase},
        {"ConeTopAngle", kConeBase},       {"BottomAngle", kConeBase},
        {"TopEllipseWidth", kConeBase},    {"BottomEllipseWidth", kConeBase},
        {"Overlap", kConeBase},            {"SheetWidth", kSheetBase},
        {"SheetHeight", kSheetBase},       {"XClearenceEdit", kSheetBase},
        {"YClearenceEdit", kSheetBase},    {"TopCutWidthEdit", kSheetBase},
        {"BottomCutWidthEdit", kSheetBase}, {"TopArcLengthEdit", kSheetBase},
        {"BottomArcLengthEdit", kSheetBase}, {"SquareWidth", kSquareBase},
        {"SquareLength", kSquareBase},     {"SquareHeight", kSquareBase},
        {"SquareTopDiameter", kSquareBase}, {"SquareTopXShift", kSquareBase},
        {"SquareTopYShift", kSquareBase},  {"SquareTopAngle", kSquareBase},
        {"BendsEdit", kSquareBase},
        {"MainDiameter", kBranchBase},     {"BranchDiameter", kBranchBase},
        {"BranchAngle", kBranchBase},      {"BranchOffset", kBranchBase},
        {"BranchLength", kBranchBase},     {"MainLength", kBranchBase},
        {"BranchSeam", kBranchBase},
    };
    return fields;
}

std::string DeepParentheses()
{
    // 4999 opening brackets, "1", then 4999 closing brackets: 9999 bytes nested 4999 deep.
    return std::string(4999, '(') + "1" + std::string(4999, ')');
}

// Every hostile value; NUL cannot travel in argv and is covered through definition files.
const std::vector<std::string>& AllValues()
{
    static const std::vector<std::string> values = {
        "thirteen", "1E999", "1E308", "-5", "0", "1E9", "1E-9",
        std::string(10000, '9'), "SQRT(-1)", "2^999", DeepParentheses(),
        std::string("\xff\xfe\x80 5", 5), "1/0", "-1E308*10",
    };
    return values;
}

// The values every field gets; the rest go into a representative subset of fields.
const std::vector<std::string> kEveryFieldValues = {"thirteen", "1E999", "1E308", "-5", "0",
                                                    "1E9", "1E-9", "2^999"};

// True when the text holds "nan" or "inf" as a word of its own (any case), which is how
// printf-style and stream formatting spell non-finite numbers.
bool HasNonFiniteToken(const std::string& text)
{
    auto letter = [](unsigned char c) { return std::isalpha(c) != 0; };
    // A three-character window slides over the text and is compared without regard to case.
    for (size_t i = 0; i + 3 <= text.size(); ++i) {
        const char a = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
        const char b = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i + 1])));
        const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i + 2])));
        const bool nan = a == 'n' && b == 'a' && c == 'n';
        const bool inf = a == 'i' && b == 'n' && c == 'f';
        if (!nan && !inf)
            continue;
        // A letter before the match rejects it, as "nan" does in "banana". A letter after rejects
        // it too, except that "inf" followed by "inity" counts. So "infinity" matches, while
        // "Infill" and "/Info" do not.
        const bool before = i > 0 && letter(static_cast<unsigned char>(text[i - 1]));
        const bool after = i + 3 < text.size() && letter(static_cast<unsigned char>(text[i + 3]));
        // compare with fewer than five characters left compares the shorter rest, which cannot
        // equal "inity", so the end of the text needs no extra check.
        if (!before && (!after || (inf && text.compare(i + 3, 5, "inity") == 0) ||
                        (inf && text.compare(i + 3, 5, "INITY") == 0)))
            return true;
    }
    return false;
}

// Recurses through arrays and objects. The test treats any null inside the model as a non-finite
// number that was serialised.
bool JsonHasNull(const nlohmann::json& j)
{
    if (j.is_null())
        return true;
    if (j.is_structured())
        for (const auto& v : j)
            if (JsonHasNull(v))
                return true;
    return false;
}

struct OutputFile {
    const char* option;
    std::string name;
};

// The label names the case in failure messages. Output names are relative to the case's own
// folder.
struct Case {
    std::string label;
    std::vector<std::string> args; // after --data-dir
    std::vector<OutputFile> outputs;
};

// Builds the command line of a case: its arguments, --json, and every output, each output
// file first filled with a user's old contents.
std::vector<std::string> Prepare(const Case& c, const fs::path& dir)
{
    std::vector<std::string> args = c.args;
    // --json is always added so that stdout can be parsed for the model.
    args.push_back("--json");
    for (const auto& o : c.outputs) {
        const fs::path p = dir / o.name;
        // Each output first gets the old contents, so the check afterwards can tell whether it was
        // written.
        std::ofstream(p, std::ios::binary) << kOld;
        args.push_back(o.option);
        args.push_back(p.string());
    }
    return test::CliCommand(dir / "data", args);
}

// gtest's ASSERT macros return only from this helper, so one failing case does not stop the cases
// after it from being checked.
void CheckResult(const Case& c, const fs::path& dir, const std::vector<std::string>& argv,
                 const test::ProcessResult& r)
{
    const std::string what = c.label + "\n" + test::Describe(argv, r);
    ASSERT_FALSE(r.timedOut) << what;
    ASSERT_EQ(r.signal, 0) << what;
    ASSERT_GE(r.exitCode, 0) << what;
    ASSERT_LE(r.exitCode, 2) << what;
    // A usage error, status 2, is not required to print JSON. Statuses 0 and 1 must print a
    // parsable object.
    if (r.exitCode != 2) {
        nlohmann::json j;
        ASSERT_NO_THROW(j = nlohmann::json::parse(r.out)) << what;
        EXPECT_FALSE(JsonHasNull(j["model"])) << "a non-finite number in the model\n" << what;
    }
    for (const auto& o : c.outputs) {
        const fs::path p = dir / o.name;
        const std::string bytes = test::ReadFileBytes(p);
        // A file named in a "was not written" message, and every file after a usage error, must
        // still hold kOld. Any other output must have changed.
        const bool reportedFailed =
            r.err.find(std::string(o.option) + ": " + p.string() + " was not written") !=
            std::string::npos;
        if (reportedFailed || r.exitCode == 2)
            EXPECT_EQ(bytes, kOld) << o.option << " changed a file it did not write\n" << what;
        else
            EXPECT_NE(bytes, kOld) << o.option << " reported as written but unchanged\n" << what;
        // The non-finite scan also runs on unchanged files, which hold only kOld and contain no
        // such word.
        EXPECT_FALSE(HasNonFiniteToken(bytes)) << o.option << " wrote a non-finite number\n" << what;
    }
}

void RunCases(const std::vector<Case>& cases)
{
    // Each case gets its own folder: outputs of parallel runs never collide.
    std::vector<std::unique_ptr<TempDir>> dirs;
    std::vector<std::vector<std::string>> commands;
    for (const auto& c : cases) {
        // Folders are held through unique_ptr so each TempDir lives until the checks have run.
        dirs.push_back(std::make_unique<TempDir>());
        commands.push_back(Prepare(c, dirs.back()->Path()));
    }
    // The work folder receives only the capture files, apart from the case folders that the checks
    // read.
    TempDir work;
    const auto results = test::RunProcesses(commands, work.Path(), kParallel);
    // Results line up with cases by index, because RunProcesses returns them in input order.
    for (size_t i = 0; i < cases.size(); ++i)
        CheckResult(cases[i], dirs[i]->Path(), commands[i], results[i]);
}

// The hostile value comes last, after the base's own setting of the same name when it has one,
// e.g. ConeHeight=8 and then ConeHeight=-5.
std::vector<std::string> WithValue(const Field& f, const std::string& value)
{
    std::vector<std::string> args;
    for (const auto& b : f.base) {
        args.push_back("--set");
        args.push_back(b);
    }
    args.push_back("--set");
    args.push_back(std::string(f.name) + "=" + value);
    return args;
}

TEST(HostileCli, EveryFieldTakesOutOfRangeNumbersAndText)
{
    std::vector<Case> cases;
    // 34 fields times 8 values gives 272 cases with no outputs; only the exit status and the JSON
    // are checked.
    for (const auto& f : Fields())
        for (const auto& v : kEveryFieldValues)
            cases.push_back({std::string(f.name) + "=" + v, WithValue(f, v), {}});
    RunCases(cases);
}

// Every hostile value in the fields that lead into different developers and the sheet,
// writing every output; the CAD formats rotate so each value reaches each writer.
TEST(HostileCli, HostileValuesReachEveryOutput)
{
    // 10 fields times the 14 values of AllValues gives 140 cases, each writing all six outputs.
    const char* fields[] = {"ConeTopDiameter", "ConeTopXShift", "BottomAngle", "Overlap",
                            "SheetWidth", "XClearenceEdit", "SquareTopDiameter",
                            "SquareTopYShift", "BranchOffset", "BranchSeam"};
    const char* cad[] = {"dxf", "cdl", "igs"};
    std::vector<Case> cases;
    size_t n = 0;
    for (const char* name : fields) {
        const Field* f = nullptr;
        // Every name in the list is present in Fields(), so f is never left null.
        for (const auto& g : Fields())
            if (std::string(g.name) == name)
                f = &g;
        for (const auto& v : AllValues()) {
            // The formats rotate with n: case 0 writes flat dxf, sheet cdl and wire igs, and case
            // 1 writes cdl, igs and dxf. Each writer meets each format once every three cases.
            const std::string a = cad[n % 3], b = cad[(n + 1) % 3], c = cad[(n + 2) % 3];
            ++n;
            // The value in the label is cut to 30 characters. Describe still prints the full,
            // shortened argument list.
            cases.push_back({std::string(name) + "=" + v.substr(0, 30), WithValue(*f, v),
                             {{"--flat", "flat." + a}, {"--sheet", "sheet." + b},
                              {"--wire", "wire." + c}, {"--pdf", "part.pdf"},
                              {"--dim", "dims.txt"}, {"--save", "part.cone"}}});
        }
    }
    RunCases(cases);
}

TEST(HostileCli, SpinControlsRejectHostileValuesAsUsageErrors)
{
    std::vector<Case> cases;
    // 5 controls times 6 values gives 30 cases. The empty value and 7.5 are included, and each
    // case also asks for a flat file.
    for (const char* name : {"NumSegments", "SeamSpinBox", "BendSpinBox", "HalfPatternCheckBox",
                             "TabControl2"})
        for (const std::string v : {"1E999", "-5", "2147483648", "SQRT(-1)", "7.5", ""})
            cases.push_back({std::string(name) + "=" + v,
                             {"--set", std::string(name) + "=" + v},
                             {{"--flat", "flat.dxf"}}});
    RunCases(cases);
    // A value outside a spin box's range is a usage error, not a calculation.
    TempDir dir;
    // Beyond the 0 to 2 range checked above, this run must give exactly 2.
    const auto r = test::RunProcess(test::CliCommand(dir / "data", {"--set", "NumSegments=99"}),
                                    dir.Path());
    EXPECT_EQ(r.exitCode, 2);
}

// --- broken definition files ---

std::string FullDefinition()
{
    return test::ReadFileBytes(test::DataPath("app/full-definition.cone"));
}

// The definition with one key's value replaced (the key must be present).
std::string WithKey(std::string text, const std::string& key, const std::string& value)
{
    // Searching for a newline plus the key plus '=' matches only whole keys at the start of a
    // line. "TopDiameter" therefore cannot match inside "ConeTopDiameter", and the first line is
    // never matched.
    const auto at = text.find("\n" + key + "=");
    if (at == std::string::npos)
        return text;
    // The +2 skips the leading newline and the '=': in "\nUnits=1\n" the match is at 0, and the
    // value starts at 0 + 5 + 2 = 7.
    const auto start = at + key.size() + 2;
    const auto end = text.find('\n', start);
    // On a last line without a newline, end is npos. replace then takes the whole rest, because
    // std::string clamps the count.
    return text.replace(start, end - start, value);
}

std::vector<std::string> KeysOf(const std::string& text)
{
    std::vector<std::string> keys;
    size_t pos = 0;
    // Every line after a newline is examined, so the first line, the section header, is never
    // taken as a key.
    while ((pos = text.find('\n', pos)) != std::string::npos) {
        ++pos;
        const auto eq = text.find('=', pos);
        // The '=' must come before the next newline; with npos on the last line any found '='
        // qualifies. Lines without '=' are skipped.
        if (eq != std::string::npos && text.find('\n', pos) > eq)
            keys.push_back(text.substr(pos, eq - pos));
    }
    return keys;
}

struct BrokenFile {
    std::string label;
    std::string bytes;
};

void RunDefinitionFiles(const std::vector<BrokenFile>& files, const std::vector<OutputFile>& outputs)
{
    TempDir inputs;
    std::vector<Case> cases;
    for (size_t i = 0; i < files.size(); ++i) {
        // Input files share one folder with distinct names partN.cone; each case's outputs still
        // get their own folder in RunCases.
        const fs::path p = inputs / ("part" + std::to_string(i) + ".cone");
        std::ofstream(p, std::ios::binary) << files[i].bytes;
        cases.push_back({files[i].label, {p.string()}, outputs});
    }
    RunCases(cases);
}

TEST(HostileCli, BrokenDefinitionFiles)
{
    const std::string full = FullDefinition();
    ASSERT_FALSE(full.empty());
    // The fixed seed 7 gives the same binary bytes on every run, so a failure can be repeated.
    std::mt19937 rng(7);
    std::string binary(8192, '\0');
    for (auto& ch : binary)
        ch = static_cast<char>(rng());
    std::string noSection = full;
    // Drops the first line, the section header.
    noSection.erase(0, noSection.find('\n') + 1);
    std::string bigLines = "[VELDRA]\n";
    // 50 << 20 is 52,428,800 bytes, about four million 13-byte lines. reserve avoids reallocating
    // as the text grows.
    bigLines.reserve(50u << 20);
    while (bigLines.size() < (50u << 20))
        bigLines += "ConeHeight=8\n";
    // 1 << 20 gives a value of 1,048,576 digits.
    std::string longValue = "[VELDRA]\nTopDiameter=" + std::string(1u << 20, '1') + "\n";

    const std::vector<BrokenFile> files = {
        {"empty", ""},
        {"binary", binary},
        {"binary after the section", "[VELDRA]\n" + binary},
        {"truncated", full.substr(0, full.size() / 2)},
        {"truncated inside a key", full.substr(0, full.find("BottomDiameter") + 7)},
        {"missing section", noSection},
        {"other section", "[OTHER]\n" + noSection},
        {"50 MB of lines", bigLines},
        {"a one-megabyte value", longValue},
        {"duplicate keys", full + "TopDiameter=1E999\nUnits=9\nInputTab=5\n[VELDRA]\nTopDiameter=x\n"},
        {"only the section", "[VELDRA]\n"},
        {"CR line ends", [&] {
             std::string s;
             for (char ch : full)
                 s += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
             return s;
         }()},
    };
    RunDefinitionFiles(files, {{"--flat", "flat.dxf"}, {"--dim", "dims.txt"}, {"--save", "out.cone"}});
}

// NUL and bytes that are not UTF-8 in every key, and numbers out of range in the keys read
// as whole numbers (unit, tab, bends, seam).
TEST(HostileCli, HostileValuesInEveryDefinitionKey)
{
    const std::string full = FullDefinition();
    std::vector<BrokenFile> files;
    for (const auto& key : KeysOf(full)) {
        // The literal is split after \0 so the 7 is not read as part of an octal escape. The
        // length 3 keeps the NUL and the 7.
        files.push_back({key + " with NUL", WithKey(full, key, std::string("5\0" "7", 3))});
        files.push_back({key + " not UTF-8", WithKey(full, key, "\xff\xfe\xc3")});
    }
    // 6 keys times 6 values gives 36 files. This covers values past the int range, a negative
    // value, and text where a whole number is read.
    for (const char* key : {"Units", "InputTab", "Bends", "BendsPerCorner", "SeamAngle",
                            "SquareHalfPattern"})
        for (const char* v : {"99", "-1", "1E999", "2147483648", "nan", "abc"})
            files.push_back({std::string(key) + "=" + v, WithKey(full, key, v)});
    RunDefinitionFiles(files, {{"--flat", "flat.igs"}, {"--save", "out.cone"}});
}

TEST(HostileCli, NonFiniteTokenDetection)
{
    // Each of these must be detected: a lone word, a sign before it, mixed case, a newline after
    // it, the spelled-out form, and a negative "nan".
    for (const char* bad : {"x nan y", "-inf", "1.0 INF", "NaN\n", "infinity", "10 -nan 20"})
        EXPECT_TRUE(HasNonFiniteToken(bad)) << bad;
    // None of these may be detected, since each has a letter touching "inf" or "nan", or the text
    // has neither.
    for (const char* good : {"/Info 3 0 R", "Infill", "banana", "1E308", "Seam angle"})
        EXPECT_FALSE(HasNonFiniteToken(good)) << good;
}

} // namespace
} // namespace frustik
