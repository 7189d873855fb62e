// SPDX-License-Identifier: GPL-3.0-or-later
// The data sheet through Qt's PDF writer: a readable one-page PDF with the part's texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "DataSheetPdf.h"
#include "TestSupport.h"
#include "app/Driver.h"
#include "app/Workspace.h"

namespace frustik {
namespace {

TEST(DataSheetPdf, WritesTheConesTextsIntoAPdf)
{
    test::TempDir dir;
    ScriptedUi ui;
    Workspace ws(ui);
    const std::string top = "5", bottom = "10", height = "8";
    ws.Form.ConeTopDiameter.text = top;
    ws.Form.ConeBottomDiameter.text = bottom;
    ws.Form.ConeHeight.text = height;
    Calculate(ws);
    const std::string path = (dir / "sheet.pdf").string();
    std::ofstream(path) << "old";
    ASSERT_TRUE(WriteDataSheetPdf(ws, path));
    const std::string bytes = test::ReadFileBytes(path);
    ASSERT_EQ(bytes.rfind("%PDF-", 0), 0u);
    EXPECT_EQ(ws.Form.StatusLabel.text, "Saved sheet.pdf");
    EXPECT_TRUE(ws.Form.StatusLabel.information);

    FRUSTIK_REQUIRE_READER(test::HavePdfReaders(), "qpdf and poppler-utils");
    const std::string text = (dir / "sheet.txt").string();
    ASSERT_EQ(std::system(("pdftotext -layout '" + path + "' '" + text + "'").c_str()), 0);
    const std::string got = test::ReadFileBytes(text);
    const std::vector<std::string> wanted = {
        "Cone Dimensions:", "Top Diameter: 5", "Cone Height: 8", "Full Cone",
        "Large Radius: " + ws.Form.LargeRadius.text, "Angle A: " + ws.Form.AngleA.text};
    for (const std::string& want : wanted)
        EXPECT_NE(got.find(want), std::string::npos) << want << "\n" << got;
}

// A square-to-round's true-length table through the real PDF writer: a long one goes on over
// a second page, every row once and in order; a short one stays on the first page.
TEST(DataSheetPdf, LongTrueLengthTableGoesOnOverMorePages)
{
    FRUSTIK_REQUIRE_READER(test::HavePdfReaders(), "qpdf and poppler-utils");
    struct Row {
        const char* bends;
        int pages;
    };
    for (const Row& r : {Row{"4", 1}, Row{"10", 2}}) {
        SCOPED_TRACE(r.bends);
        test::TempDir dir;
        ScriptedUi ui;
        Workspace ws(ui);
        test::TypeSquareToRound(ws, r.bends);
        ASSERT_EQ(Calculate(ws), 0);
        const std::string path = (dir / "sheet.pdf").string();
        ASSERT_TRUE(WriteDataSheetPdf(ws, path));
        const std::string text = (dir / "sheet.txt").string();
        ASSERT_EQ(std::system(("pdftotext -layout '" + path + "' '" + text + "'").c_str()), 0);
        const std::string got = test::ReadFileBytes(text);
        // pdftotext ends every page with a form feed.
        EXPECT_EQ(std::count(got.begin(), got.end(), '\f'), r.pages) << got;
        const int rows = 4 * std::stoi(r.bends); // one line per record of the table
        size_t at = 0;
        for (int i = 1; i <= rows; ++i) {
            const std::string row = "(" + std::to_string(i) + ") corner ";
            const size_t found = got.find(row, at);
            ASSERT_NE(found, std::string::npos) << row << "\n" << got;
            EXPECT_EQ(got.find(row, found + 1), std::string::npos) << row; // once only
            at = found;
        }
        EXPECT_EQ(got.find("(" + std::to_string(rows + 1) + ") corner "), std::string::npos);
    }
}

TEST(DataSheetPdf, UnwritablePathIsReported)
{
    test::TempDir dir;
    ScriptedUi ui;
    Workspace ws(ui);
    EXPECT_FALSE(WriteDataSheetPdf(ws, (dir / "no-such-folder" / "sheet.pdf").string()));
    // A failed write leaves the old file whole: the new one is made aside and put in place.
    const auto folder = dir / "taken.pdf";
    std::filesystem::create_directory(folder);
    std::ofstream(folder / "inside") << "x";
    EXPECT_FALSE(WriteDataSheetPdf(ws, folder.string()));
    EXPECT_EQ(test::ReadFileBytes(folder / "inside"), "x");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

TEST(DataSheetPdf, PrintToFileIsProposedInTheDataFolderUnderThePartsName)
{
    ScriptedUi ui;
    Workspace ws(ui);
    ws.State.DataFolder = "/data/";
    ws.State.CurrentConeFile = "/tmp/x.cone";
    EXPECT_EQ(DataSheetFilePath(ws), "/data/untitled-datasheet.pdf");
    ws.State.PartName = "hood";
    // Not hood.pdf: that is the full-size pattern's default name.
    EXPECT_EQ(DataSheetFilePath(ws), "/data/hood-datasheet.pdf");
}

} // namespace
} // namespace frustik
