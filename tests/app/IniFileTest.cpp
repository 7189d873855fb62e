// The INI reader/writer and safe file replacement.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "AppTestSupport.h"
#include "app/IniFile.h"
#include "util/ReplaceFile.h"

namespace frustik {
namespace {

using test::ReadFileBytes;
using test::TempDir;
using test::WriteText;

// Updating an existing key rewrites only its value, in place. A new key in an existing section
// goes after that section's last key line, before the blank line that separates it from the next
// section. A section that does not exist yet is appended at the end. In the expected text, C=added
// follows Extra=keep and [Fresh] follows Z=9.
TEST(IniFile, UpdatingKeepsOtherLinesAndOrder)
{
    IniFile ini;
    ini.Parse("; note\r\n[Other]\r\nA = 1\r\n\r\n[VELDRA]\r\nB=old\r\nExtra=keep\r\n\r\n[Tail]\r\nZ=9\r\n");
    ini.Write("VELDRA", "B", "new");
    ini.Write("VELDRA", "C", "added");
    ini.Write("Fresh", "K", "v");
    EXPECT_EQ(ini.Text(), "; note\r\n[Other]\r\nA = 1\r\n\r\n[VELDRA]\r\nB=new\r\nExtra=keep\r\nC=added\r\n"
                          "\r\n[Tail]\r\nZ=9\r\n[Fresh]\r\nK=v\r\n");
    EXPECT_EQ(ini.Read("other", "a"), "1"); // names compare without regard to case
}

// Line ends for added lines follow the parsed text. A file read with bare \n gets "B=2\n". An
// IniFile that never parsed anything writes \r\n.
TEST(IniFile, LineEndsFollowTheFileAndNewFilesUseCrLf)
{
    IniFile unix;
    unix.Parse("[S]\nA=1\n");
    unix.Write("S", "B", "2");
    EXPECT_EQ(unix.Text(), "[S]\nA=1\nB=2\n");
    IniFile fresh;
    fresh.Write("S", "A", "1");
    EXPECT_EQ(fresh.Text(), "[S]\r\nA=1\r\n");
}

// Line-break characters are dropped from a written value. This keeps the value from starting a new
// line that a later Parse would take as a section or key. The whole value reads back as one joined
// string with no B key.
TEST(IniFile, ValueWithLineBreaksCannotAddKeys)
{
    IniFile ini;
    ini.Write("S", "A", "1\r\n[S]\r\nB=evil\n\0x");
    IniFile back;
    back.Parse(ini.Text());
    EXPECT_EQ(back.Read("S", "B"), std::nullopt);
    EXPECT_EQ(back.Read("S", "A"), "1[S]B=evil");
}

// Each row parses one damaged or unusual text and checks what Read("S", "A") gives; nullopt means
// the key was not found. A last line without a line end still counts. A key before any section, or
// under an unclosed "[S", is not in S. The first of duplicate keys or sections wins. Spaces around
// names and values are trimmed. An empty value reads as "" rather than nullopt.
TEST(IniFile, BrokenTextsReadWhatTheyCan)
{
    // The explicit length keeps the embedded NULs, which the char-pointer constructor alone would
    // stop at.
    const std::string binary("\x00\xff\xfe[S\x00]\x01=\x02\n\x80\x81", 12);
    const struct {
        const char* name;
        std::string text;
        std::optional<std::string> a;
    } rows[] = {
        {"binary", binary, std::nullopt},
        {"truncated mid-value", "[S]\r\nA=12", "12"},
        {"truncated mid-key", "[S]\r\nA=1\r\nB", "1"},
        {"no section", "A=1\r\n", std::nullopt},
        {"unclosed section", "[S\r\nA=1\r\n", std::nullopt},
        {"duplicate keys: first wins", "[S]\r\nA=1\r\nA=2\r\n", "1"},
        {"duplicate sections: first wins", "[S]\r\nA=1\r\n[S]\r\nA=2\r\n", "1"},
        {"spaces around", "  [ S ]  \r\n  A  =  7  \r\n", "7"},
        {"empty key", "[S]\r\n=5\r\nA=\r\n", ""},
        {"NUL in value", std::string("[S]\nA=1\0002\n", 9), "12"},
    };
    for (const auto& r : rows) {
        IniFile ini;
        ini.Parse(r.text);
        // The row name is streamed into the failure message so a failing row can be told apart.
        EXPECT_EQ(ini.Read("S", "A"), r.a) << r.name;
    }
}

// A too-long value is shortened, not rejected. The 100000-character value reads back with exactly
// kMaxIniValueChars characters.
TEST(IniFile, LongValuesAreCut)
{
    IniFile ini;
    ini.Parse("[S]\nA=" + std::string(100000, '9') + "\n");
    EXPECT_EQ(ini.Read("S", "A")->size(), kMaxIniValueChars);
}

// ParseIniInteger accepts decimal digits with an optional sign and surrounding spaces. A decimal
// comma or point, an exponent, a hex prefix, empty text, and a value outside int range all give
// nullopt; 99999999999 is above 2147483647.
TEST(IniFile, IntegersAreWholeDecimalNumbers)
{
    const struct { const char* text; std::optional<int> value; } rows[] = {
        {"45", 45}, {" -3 ", -3}, {"+2", 2}, {"22,5", std::nullopt}, {"22.5", std::nullopt},
        {"", std::nullopt}, {"1e3", std::nullopt}, {"99999999999", std::nullopt}, {"0x10", std::nullopt},
    };
    for (const auto& r : rows)
        EXPECT_EQ(ParseIniInteger(r.text), r.value) << r.text;
}

// ReadSmallFile reports why it cannot read before reading. A folder gives NotAFile, an absent path
// Missing, and the file of 50 MiB plus one byte TooLarge. Seeking past the end and writing one
// byte makes that length without writing the bytes in between.
TEST(SmallFile, RefusesFoldersAndHugeFiles)
{
    TempDir dir;
    const auto huge = dir / "huge.cone";
    {
        std::ofstream out(huge, std::ios::binary);
        out.seekp(50 * 1024 * 1024);
        out.put('x');
    }
    EXPECT_EQ(ReadSmallFile(huge.string()).status, FileReadStatus::TooLarge);
    EXPECT_EQ(ReadSmallFile(dir.Path().string()).status, FileReadStatus::NotAFile);
    EXPECT_EQ(ReadSmallFile((dir / "none").string()).status, FileReadStatus::Missing);
    WriteText((dir / "ok").string(), "[S]\n");
    const auto ok = ReadSmallFile((dir / "ok").string());
    EXPECT_EQ(ok.status, FileReadStatus::Ok);
    EXPECT_EQ(ok.text, "[S]\n");
}

// Counts every entry of the folder, files and subfolders alike, without descending. Used to check
// that ReplaceFileContents leaves nothing next to its target.
std::size_t EntryCount(const std::filesystem::path& folder)
{
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder))
        ++n;
    return n;
}

// An empty string from ReplaceFileContents means success. The old file's permission bits, 0640
// here, carry over to the new contents, and the folder still holds only the one file afterwards.
TEST(ReplaceFile, ReplacesContentsAndKeepsTheFileMode)
{
    TempDir dir;
    const auto path = dir / "a.ini";
    WriteText(path.string(), "old");
    std::filesystem::permissions(path, std::filesystem::perms(0640));
    EXPECT_EQ(ReplaceFileContents(path.string(), "new"), "");
    EXPECT_EQ(ReadFileBytes(path), "new");
    EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::mask,
              std::filesystem::perms(0640));
    EXPECT_EQ(EntryCount(dir.Path()), 1u);
}

// A file that did not exist gets its mode from the umask: 027 leads to 0640. Restoring the mask
// returns the one in force during the call. That value still being 027 shows ReplaceFileContents
// did not change the process umask.
TEST(ReplaceFile, NewFileTakesTheUmaskAndLeavesItAlone)
{
    TempDir dir;
    const mode_t before = ::umask(027);
    const auto path = dir / "new.dxf";
    const auto problem = ReplaceFileContents(path.string(), "x");
    const mode_t during = ::umask(before);
    EXPECT_EQ(problem, "");
    EXPECT_EQ(during, 027u);
    EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::mask,
              std::filesystem::perms(0640));
}

// A non-empty return is the reason for failure. A target that is a folder is refused, and its
// contents stay as they were. A target under a regular file (plain/below.cone) fails because its
// parent is not a folder. Afterwards the temp folder still holds only taken.cone and plain.
TEST(ReplaceFile, FailuresLeaveEverythingAsItWas)
{
    TempDir dir;
    const auto folder = dir / "taken.cone";
    std::filesystem::create_directory(folder);
    WriteText((folder / "inside").string(), "x");
    EXPECT_NE(ReplaceFileContents(folder.string(), "new"), "");
    EXPECT_EQ(ReadFileBytes(folder / "inside"), "x");

    const auto plain = dir / "plain";
    WriteText(plain.string(), "old");
    EXPECT_NE(ReplaceFileContents((plain / "below.cone").string(), "new"), "");
    EXPECT_EQ(ReadFileBytes(plain), "old");
    EXPECT_EQ(EntryCount(dir.Path()), 2u); // no temporary file left behind
}

// With the folder at 0555, no new entry can be made beside the file, so the replacement fails and
// the old contents remain.
TEST(ReplaceFile, ReadOnlyFolderKeepsTheOldFile)
{
    // The superuser could write into the 0555 folder, so the replacement would succeed and the
    // check would be meaningless.
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind the superuser";
    TempDir dir;
    const auto path = dir / "a.cone";
    WriteText(path.string(), "old");
    std::filesystem::permissions(dir.Path(), std::filesystem::perms(0555));
    const auto problem = ReplaceFileContents(path.string(), "new");
    // The folder is made writable again right after the call, before any check, so TempDir can
    // remove it.
    std::filesystem::permissions(dir.Path(), std::filesystem::perms(0755));
    EXPECT_NE(problem, "");
    EXPECT_EQ(ReadFileBytes(path), "old");
}

} // namespace
} // namespace frustik
