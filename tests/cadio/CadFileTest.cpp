// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing the format, dispatching on cad_type and replacing files only when complete.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include "CadTestDrawings.h"
#include "TestSupport.h"
#include "cadio/CadFile.h"

namespace frustik {
namespace {

using test::AddElement;

TEST(CadFile, ExtensionChoosesTheFormatWithoutRegardToCase)
{
    // Only the extension of the last path part counts, case-insensitively; a folder named .igs, a
    // second extension, no extension or an empty name all fall back to DXF.
    const struct { const char* name; int type; } rows[] = {
        {"/p/a.dxf", kCadTypeDxf},   {"/p/a.DXF", kCadTypeDxf},  {"/p/a.Dxf", kCadTypeDxf},
        {"/p/a.cdl", kCadTypeCdl},   {"/p/a.CDL", kCadTypeCdl},  {"/p/a.igs", kCadTypeIges},
        {"/p/a.IGS", kCadTypeIges},  {"/p/a.iges", kCadTypeIges}, {"/p/a.IgEs", kCadTypeIges},
        {"/p/a.txt", kCadTypeDxf},   {"/p/a", kCadTypeDxf},      {"/p.igs/a", kCadTypeDxf},
        {"/p/a.igs.bak", kCadTypeDxf}, {"", kCadTypeDxf},
    };
    for (const auto& r : rows)
        EXPECT_EQ(CadTypeForFileName(r.name), r.type) << r.name;
}

TEST(CadFile, SaveToFileDispatchesOnCadTypeNotOnTheName)
{
    test::TempDir dir;
    // Only cad_type picks the writer, even though every path ends in .dxf: 2 writes DXF, 3 writes
    // IGES, and 0, 1 and 7 all write the CDL view record.
    const struct { int cadType; const char* starts; } rows[] = {
        {2, "  0\r\nSECTION"}, {1, "VIEW   1,"}, {0, "VIEW   1,"}, {7, "VIEW   1,"},
        {3, ""}, // IGES starts with the file name
    };
    for (const auto& r : rows) {
        TCadDraw draw;
        AddElement(draw, kLine, 1, test::kRed, 0, 0, 0, 1, 0, 0);
        draw.CadSettings.cad_type = r.cadType;
        const std::string path = (dir / "drawing.dxf").string();
        std::string error;
        ASSERT_TRUE(SaveToFile(draw, path, &error)) << error;
        // A successful save also records the path in the drawing's settings.
        EXPECT_EQ(draw.CadSettings.cdl_filename, path);
        const std::string bytes = test::ReadFileBytes(path);
        // The IGES output starts with the file's own path, so the expected prefix is built from
        // it.
        const std::string expected = r.cadType == 3 ? path : std::string(r.starts);
        EXPECT_EQ(bytes.substr(0, expected.size()), expected) << r.cadType;
    }
}

TEST(CadFile, AFailedSaveLeavesThePreviousFileAsItWas)
{
    test::TempDir dir;
    const auto path = dir / "pattern.dxf";
    TCadDraw good;
    AddElement(good, kLine, 1, test::kRed, 0, 0, 0, 1, 0, 0);
    good.CadSettings.cad_type = kCadTypeDxf;
    ASSERT_TRUE(SaveToFile(good, path.string()));
    const std::string before = test::ReadFileBytes(path);

    for (int cadType : {1, 2, 3}) {
        TCadDraw bad;
        AddElement(bad, kLine, 1, test::kRed, 0, 0, 0, 1, 0, 0);
        // An infinite end coordinate must make each of the three writers fail and report "not
        // finite".
        AddElement(bad, kLine, 1, test::kRed, 0, 0, 0, std::numeric_limits<double>::infinity(), 0, 0);
        bad.CadSettings.cad_type = cadType;
        std::string error;
        EXPECT_FALSE(SaveToFile(bad, path.string(), &error)) << cadType;
        EXPECT_NE(error.find("not finite"), std::string::npos) << error;
        // The old bytes survive, so each writer builds the output somewhere else and replaces the
        // file only once it is complete.
        EXPECT_EQ(test::ReadFileBytes(path), before) << cadType;
    }
    // No temporary file is left behind.
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        ++files;
    // Only the first good file remains, so a failed save removes its temporary file.
    EXPECT_EQ(files, 1);
}

TEST(CadFile, AFolderThatCannotBeWrittenIsReported)
{
    test::TempDir dir;
    TCadDraw draw;
    std::string error;
    // The parent folder does not exist, and the error must name that folder.
    const std::string path = (dir / "missing" / "a.dxf").string();
    EXPECT_FALSE(SaveToFile(draw, path, &error));
    EXPECT_NE(error.find((dir / "missing").string()), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(path));
    // An empty path must also fail, not write to some default place.
    EXPECT_FALSE(SaveToFile(draw, "", &error));
}

TEST(CadFile, ReplacingKeepsThePermissionsOfTheOldFile)
{
    test::TempDir dir;
    const auto path = dir / "a.cdl";
    // The old file is given owner read-write and group read permissions, which the replacement
    // must keep.
    std::ofstream(path) << "old";
    std::filesystem::permissions(path, std::filesystem::perms::owner_read |
                                           std::filesystem::perms::owner_write |
                                           std::filesystem::perms::group_read);
    TCadDraw draw;
    draw.CadSettings.cad_type = kCadTypeCdl;
    // An empty drawing is still a complete CDL file, so the replacement goes ahead.
    ASSERT_TRUE(SaveToFile(draw, path.string()));
    // Masking with perms::all leaves only the permission bits, so the check ignores any other
    // status bits.
    EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                  std::filesystem::perms::group_read);
}

} // namespace
} // namespace frustik
