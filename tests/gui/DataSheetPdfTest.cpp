// SPDX-License-Identifier: GPL-3.0-or-later
// The data sheet through Qt's PDF writer: a readable one-page PDF with the part's texts.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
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
    ASSERT_TRUE(WriteDataSheetPdf(ws, path));
    const std::string bytes = test::ReadFileBytes(path);
    ASSERT_EQ(bytes.rfind("%PDF-", 0), 0u);

    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "pdftotext missing";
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
}

} // namespace
} // namespace frustik
