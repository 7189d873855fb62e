// Helpers shared by the tests: golden files, temporary folders, a scripted Ui.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace frustik {
class Workspace;
}

namespace frustik::test {

// Path of a file under tests/data.
std::filesystem::path DataPath(const std::string& name);

// Compares text with the golden file tests/data/<name>. With FRUSTIK_ACCEPT=1 in the
// environment the golden file is (re)written instead. On a mismatch the actual text is
// written beside the golden file as <name>.actual and the first differing line is reported.
::testing::AssertionResult MatchesGolden(const std::string& name, const std::string& actual);

// A fresh empty folder below the system's temporary folder, removed by the destructor.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& Path() const { return FPath; }
    std::filesystem::path operator/(const std::string& name) const { return FPath / name; }

private:
    std::filesystem::path FPath;
};

std::string ReadFileBytes(const std::filesystem::path& path);

// The independent readers in tests/readers that our DXF, IGES and PDF files are read back with.
std::string ReadersDir();
bool HaveEzdxf();      // /usr/bin/python3 with ezdxf
bool HavePdfReaders(); // qpdf and poppler, for readers/pdf_check.sh
bool HaveIgesReader(); // the OpenCASCADE reader the build makes
// The command reading an IGES file with OpenCASCADE; append the file's path.
std::string IgesCheckCommand();
// True with CI=true in the environment.
bool InCi();
// A check cannot run for want of a reader: a failure under CI, a loud note otherwise.
void ReaderMissing(const std::string& what);

// The numbers of a dimension listing's block of generator true lengths, in listed order;
// empty when the listing has no such block. A line out of sequence fails the test.
std::vector<double> ListedGeneratorLengths(const std::string& listing);

// Types a 20 x 16 x 12 square to round with a 10 top and the given corner bends on the
// Square tab, as a user would, without calculating.
void TypeSquareToRound(Workspace& ws, const std::string& bends);

} // namespace frustik::test

// Skips the test when a reader is missing, saying so loudly; under CI the test fails instead:
// a CI run must not check less than it says.
#define FRUSTIK_REQUIRE_READER(have, what)                                                   \
    do {                                                                                     \
        if (!(have)) {                                                                       \
            ::frustik::test::ReaderMissing(what);                                            \
            GTEST_SKIP() << "READER MISSING: " << (what) << " (./dev.sh test installs it)"; \
        }                                                                                    \
    } while (0)
