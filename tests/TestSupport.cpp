// Golden-file comparison and temporary folders for the tests.
#include <gtest/gtest.h>

#include "TestSupport.h"

#include "app/Workspace.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>

namespace frustik::test {

// Joins the compile-time FRUSTIK_TEST_DATA folder with the name; whether the file exists is not
// checked here, so callers like MatchesGolden test that themselves.
std::filesystem::path DataPath(const std::string& name)
{
    return std::filesystem::path(FRUSTIK_TEST_DATA) / name;
}

std::string ReadersDir()
{
    return FRUSTIK_READERS_DIR;
}

bool HaveEzdxf()
{
    // A function-local static, so the probe runs once per test process and every later call reuses
    // the answer; both the interpreter at its fixed path and a zero exit status from importing
    // ezdxf are needed.
    static const bool have = std::filesystem::exists("/usr/bin/python3") &&
                             std::system("/usr/bin/python3 -c 'import ezdxf' >/dev/null 2>&1") == 0;
    return have;
}

bool HavePdfReaders()
{
    // The braces group all five lookups under one redirection, and && stops at the first tool not
    // found on PATH, so a single missing tool makes the whole answer false.
    static const bool have =
        std::system("{ command -v qpdf && command -v pdfinfo && command -v pdffonts && "
                    "command -v pdftoppm && command -v pdftotext; } >/dev/null 2>&1") == 0 &&
        std::filesystem::exists("/usr/bin/python3");
    return have;
}

bool HaveIgesReader()
{
    const std::string reader = FRUSTIK_IGES_READER;
    // Unlike the two checks above this is not cached; an empty configured reader path counts as no
    // reader.
    return !reader.empty() && std::filesystem::exists(reader) && std::filesystem::exists("/usr/bin/python3");
}

std::string IgesCheckCommand()
{
    // Both paths are wrapped in single quotes and the result ends in a space, so a caller writes
    // IgesCheckCommand() + path to get a complete shell command.
    return "FRUSTIK_IGES_READER='" + std::string(FRUSTIK_IGES_READER) + "' '" + ReadersDir() +
           "/iges_check' ";
}

bool InCi()
{
    const char* ci = std::getenv("CI");
    // Only the exact text "true" counts; CI=1 or CI=TRUE is treated as a local run.
    return ci && std::string(ci) == "true";
}

void ReaderMissing(const std::string& what)
{
    // ADD_FAILURE records a non-fatal failure and returns, so the caller (the macro) still goes on
    // to skip the rest of the test.
    if (InCi())
        ADD_FAILURE() << "READER MISSING under CI=true: " << what << " must be installed";
    else
        std::cerr << "*** READER MISSING: " << what << " - this check does not run ***\n";
}

std::string ReadFileBytes(const std::filesystem::path& path)
{
    // Binary mode keeps CRLF line ends as they are on disk, which the byte-for-byte golden
    // comparisons depend on.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<double> ListedGeneratorLengths(const std::string& listing)
{
    std::vector<double> lengths;
    std::istringstream in(listing);
    std::string line;
    bool inBlock = false;
    while (std::getline(in, line)) {
        // Dropping a trailing carriage return lets CRLF listings match the header and prefixes
        // exactly.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line == "True length of each generator - bottom rim to top rim") {
            inBlock = true;
            continue;
        }
        if (!inBlock)
            continue;
        // Each block line must start with its own index, e.g. the third line "(2) L=14.25" yields
        // 14.25; any line after the block, even unrelated text, also fails the EXPECT, so the
        // block has to end the listing.
        const std::string prefix = "(" + std::to_string(lengths.size()) + ") L=";
        EXPECT_EQ(line.rfind(prefix, 0), 0u) << line;
        if (line.rfind(prefix, 0) != 0)
            break;
        // stod reads the leading number and ignores any text after it.
        lengths.push_back(std::stod(line.substr(prefix.size())));
    }
    return lengths;
}

::testing::AssertionResult MatchesGolden(const std::string& name, const std::string& actual)
{
    const auto path = DataPath(name);
    const char* accept = std::getenv("FRUSTIK_ACCEPT");
    // Accept mode writes the golden file and succeeds without comparing at all.
    if (accept && std::string(accept) == "1") {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << actual;
        return ::testing::AssertionSuccess();
    }
    if (!std::filesystem::exists(path))
        return ::testing::AssertionFailure()
               << "golden file " << path << " is missing; run with FRUSTIK_ACCEPT=1 to create it";
    const std::string expected = ReadFileBytes(path);
    if (expected == actual)
        return ::testing::AssertionSuccess();
    std::ofstream(path.string() + ".actual", std::ios::binary) << actual;
    std::istringstream e(expected), a(actual);
    std::string le, la;
    int line = 1;
    while (true) {
        const bool ge = static_cast<bool>(std::getline(e, le));
        const bool ga = static_cast<bool>(std::getline(a, la));
        if (!ge || !ga || le != la)
            return ::testing::AssertionFailure()
                   << name << " differs at line " << line << ":\n  expected: " << (ge ? le : "<end>")
                   << "\n  actual:   " << (ga ? la : "<end>") << "\n(actual written to " << path
                   << ".actual)";
        ++line;
    }
}

TempDir::TempDir()
{
    std::random_device rd;
    // create_directory returns false when the random name already exists, so a collision just
    // tries another name, up to 100 times.
    for (int i = 0; i < 100; ++i) {
        auto p = std::filesystem::temp_directory_path() / ("frustik-test-" + std::to_string(rd()));
        if (std::filesystem::create_directory(p)) {
            FPath = p;
            return;
        }
    }
    throw std::runtime_error("cannot create a temporary folder");
}

TempDir::~TempDir()
{
    // The error_code overload keeps the destructor from throwing; a folder that cannot be removed
    // is left behind silently.
    std::error_code ec;
    std::filesystem::remove_all(FPath, ec);
}

void TypeSquareToRound(Workspace& ws, const std::string& bends)
{
    FormState& f = ws.Form;
    // Tab index 1 is the Square tab; only texts are set, so no calculation runs.
    f.TabControl2.index = 1;
    f.SquareWidth.text = "20";
    f.SquareLength.text = "16";
    f.SquareHeight.text = "12";
    f.SquareTopDiameter.text = "10";
    f.BendsEdit.text = bends;
}

} // namespace frustik::test
