// File replacement: what the POSIX and the plain C++ implementations both promise.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "TestSupport.h"
#include "app/AppTestSupport.h"
#include "util/ReplaceFile.h"

namespace frustik {
namespace {

namespace fs = std::filesystem;
using test::ReadFileBytes;
using test::TempDir;
using test::WriteText;

using Replace = std::string (*)(const std::string&, std::string_view);

// Pairs a label for SCOPED_TRACE with the function, so every test runs both implementations and a
// failure names which one it was.
struct Implementation {
    const char* name;
    Replace replace;
};

// Both take a path and the contents and return a string. The tests treat an empty string as
// success and any other text as failure.
const Implementation kImplementations[] = {
    {"system", &ReplaceFileContents},
    {"plain", &ReplaceFileContentsPlain},
};

std::size_t EntryCount(const fs::path& folder)
{
    std::size_t n = 0;
    // Counts only the direct entries of the folder, without recursion, so a leftover temporary
    // file or folder raises the count.
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder))
        ++n;
    return n;
}

TEST(ReplaceFileBoth, NewAndOldFilesGetTheWholeContentsAndKeepTheirMode)
{
    for (const auto& impl : kImplementations) {
        SCOPED_TRACE(impl.name);
        TempDir dir;
        const auto fresh = dir / "new.dxf";
        // The target does not exist yet, so this checks that the call creates it with all 100000
        // bytes.
        EXPECT_EQ(impl.replace(fresh.string(), std::string(100000, 'a')), "");
        EXPECT_EQ(ReadFileBytes(fresh), std::string(100000, 'a'));

        const auto old = dir / "a.ini";
        WriteText(old.string(), "old contents, longer than the new");
        // The mode is set before the replacement and compared after masking off non-permission
        // bits, so a replacement that made a fresh file with default permissions would fail.
        fs::permissions(old, fs::perms(0640));
        EXPECT_EQ(impl.replace(old.string(), "new"), "");
        EXPECT_EQ(ReadFileBytes(old), "new");
        EXPECT_EQ(fs::status(old).permissions() & fs::perms::mask, fs::perms(0640));
        // The two entries are new.dxf and a.ini.
        EXPECT_EQ(EntryCount(dir.Path()), 2u); // no temporary file left behind
    }
}

TEST(ReplaceFileBoth, ALinkStaysALinkToTheNewContents)
{
    for (const auto& impl : kImplementations) {
        SCOPED_TRACE(impl.name);
        TempDir dir;
        const auto target = dir / "target.cone";
        const auto link = dir / "link.cone";
        WriteText(target.string(), "old");
        fs::create_symlink(target, link);
        // Writing through the link must change the target and leave the link itself in place as a
        // symlink.
        EXPECT_EQ(impl.replace(link.string(), "new"), "");
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link)));
        EXPECT_EQ(ReadFileBytes(target), "new");

        const auto dangling = dir / "dangling.cone";
        // The link points into a folder that does not exist, so the call must report an error.
        fs::create_symlink(dir / "none" / "x", dangling);
        EXPECT_NE(impl.replace(dangling.string(), "new"), "");
    }
}

TEST(ReplaceFileBoth, FailuresLeaveEverythingAsItWas)
{
    for (const auto& impl : kImplementations) {
        SCOPED_TRACE(impl.name);
        TempDir dir;
        const auto folder = dir / "taken.cone";
        fs::create_directory(folder);
        WriteText((folder / "inside").string(), "x");
        const auto plain = dir / "plain";
        WriteText(plain.string(), "old");

        // Each of these must fail: an existing folder, a path below a regular file, a path in a
        // missing folder, and an empty path.
        EXPECT_NE(impl.replace(folder.string(), "new"), "");
        EXPECT_NE(impl.replace((plain / "below.cone").string(), "new"), "");
        EXPECT_NE(impl.replace((dir / "none" / "a.cone").string(), "new"), "");
        EXPECT_NE(impl.replace("", "new"), "");
        EXPECT_EQ(ReadFileBytes(folder / "inside"), "x");
        EXPECT_EQ(ReadFileBytes(plain), "old");
        // The two entries are taken.cone and plain, so the failed calls created nothing in the
        // folder.
        EXPECT_EQ(EntryCount(dir.Path()), 2u);
    }
}

} // namespace
} // namespace frustik
