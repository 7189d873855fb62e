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

// The numbers of a dimension listing's block of generator true lengths, in listed order;
// empty when the listing has no such block. A line out of sequence fails the test.
std::vector<double> ListedGeneratorLengths(const std::string& listing);

// Types a 20 x 16 x 12 square to round with a 10 top and the given corner bends on the
// Square tab, as a user would, without calculating.
void TypeSquareToRound(Workspace& ws, const std::string& bends);

} // namespace frustik::test
