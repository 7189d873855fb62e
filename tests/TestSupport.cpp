// Golden-file comparison and temporary folders for the tests.
#include <gtest/gtest.h>

#include "TestSupport.h"

#include "app/Workspace.h"

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

namespace frustik::test {

std::filesystem::path DataPath(const std::string& name)
{
    return std::filesystem::path(FRUSTIK_TEST_DATA) / name;
}

std::string ReadFileBytes(const std::filesystem::path& path)
{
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
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line == "True length of each generator - bottom rim to top rim") {
            inBlock = true;
            continue;
        }
        if (!inBlock)
            continue;
        const std::string prefix = "(" + std::to_string(lengths.size()) + ") L=";
        EXPECT_EQ(line.rfind(prefix, 0), 0u) << line;
        if (line.rfind(prefix, 0) != 0)
            break;
        lengths.push_back(std::stod(line.substr(prefix.size())));
    }
    return lengths;
}

::testing::AssertionResult MatchesGolden(const std::string& name, const std::string& actual)
{
    const auto path = DataPath(name);
    const char* accept = std::getenv("FRUSTIK_ACCEPT");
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
    std::error_code ec;
    std::filesystem::remove_all(FPath, ec);
}

void TypeSquareToRound(Workspace& ws, const std::string& bends)
{
    FormState& f = ws.Form;
    f.TabControl2.index = 1;
    f.SquareWidth.text = "20";
    f.SquareLength.text = "16";
    f.SquareHeight.text = "12";
    f.SquareTopDiameter.text = "10";
    f.BendsEdit.text = bends;
}

} // namespace frustik::test
