// SPDX-License-Identifier: GPL-3.0-or-later
// The data sheet through Qt's PDF writer: a readable one-page PDF with the part's texts.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "DataSheetCanvas.h"
#include "TestSupport.h"
#include "model/Driver.h"
#include "model/Workspace.h"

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
