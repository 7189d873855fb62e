// SPDX-License-Identifier: GPL-3.0-or-later
// The CDL writer: view records and one record per point, line, arc and circle.
#include <gtest/gtest.h>

#include <sstream>

#include "CadTestDrawings.h"
#include "TestSupport.h"
#include "cadio/CadNumber.h"
#include "cadio/CdlWriter.h"

namespace frustik {
namespace {

using test::AddElement;

// Writes the drawing through WriteCDL with its default view planes and returns the text.
std::string Cdl(const TCadDraw& draw)
{
    std::ostringstream out;
    WriteCDL(out, draw);
    return out.str();
}

// An empty drawing still gets these four VIEW records, each ending in CRLF.
const std::string kViews = "VIEW   1,1,0,0,0,1,0,0,0,1\r\n"
                           "VIEW   2,1,0,0,0,0,-1,0,1,0\r\n"
                           "VIEW   3,0,0,1,1,0,0,0,1,0\r\n"
                           "VIEW   4,0,0,0,0,0,0,0,0,0\r\n";

TEST(CdlWriter, EmptyDrawingHoldsTheFourViewPlanes)
{
    EXPECT_EQ(Cdl(TCadDraw()), kViews);
}

TEST(CdlWriter, RecordsOfEachKind)
{
    TCadDraw draw;
    AddElement(draw, kLine, 1, test::kRed, 0, 0, 0, 2.5, 1, 0);
    AddElement(draw, kCircle, 3, test::kBlack, 0, 0, 0, 2).linetype = 1;
    AddElement(draw, kPoint, 2, test::kLime, 1, -1, 0.25).linetype = 21;
    auto& arc = AddElement(draw, kArc, 7, 0xFF123456u, 1, 2, 3, 4, 45, 270);
    arc.view = 2;
    arc.linetype = 2;
    AddElement(draw, kText, 1, test::kBlack, 0, 0).text = "TEXT";
    AddElement(draw, kRectangle, 1, test::kBlack, 0, 0, 0, 1, 1);
    AddElement(draw, kLine, 1, test::kRed, 0, 0, 0, 1, 1, 0).Deleted = true;
    AddElement(draw, kLine, 9, test::kRed, 0, 0, 0, 1, 1, 0);
    draw.CadSettings.visible_layer[9] = false;
    // Text, the rectangle, the deleted line and the line on hidden layer 9 write nothing. Numbers
    // drop a leading zero, so 0 is written as ".0" and 0.25 as ".25".
    EXPECT_EQ(Cdl(draw), kViews + "LINE   .0,.0,.0,2.5,1.0,.0,12,1,0,1\r\n"
                                  "CIRCLE .0,.0,.0,2.0,1,0,3,1,,1\r\n"
                                  "POINT  1.0,-1.0,.25,10,2,21\r\n"
                                  "ARC    1.0,2.0,3.0,4.0,45.0,270.0,2,10,7,2,1\r\n");
}

TEST(CdlWriter, ViewPlanesAreWrittenColumnByColumnAndUndefinedOnesLeftOut)
{
    CdlViewPlanes views = DefaultCdlViewPlanes();
    // m is given row by row and written column by column. The first record therefore begins 0.5,
    // 1e-07, 0, and -0.0 is written as 0.
    views[0].m = {0.5, -0.25, 0, 1e-7, 2.0 / 3.0, 0, 0, 0, -0.0};
    // Views 2 and 4 are marked undefined and must be absent from the output.
    views[1].defined = false;
    views[3].defined = false;
    std::ostringstream out;
    WriteCDL(out, TCadDraw(), views);
    EXPECT_EQ(out.str(), "VIEW   1,0.5,1e-07,0,-0.25,0.666666666666667,0,0,0,0\r\n"
                         "VIEW   3,0,0,1,1,0,0,0,1,0\r\n");
}

TEST(CdlWriter, ConeLikePatternInInchesAndMillimetres)
{
    // Each scale is compared with its own stored file.
    for (auto [scale, name] : {std::pair{1.0, "cadio/cone-pattern-in.cdl"},
                               std::pair{25.4, "cadio/cone-pattern-mm.cdl"}}) {
        TCadDraw draw;
        test::DrawConeLikePattern(draw, scale);
        test::HideAnnotation(draw);
        EXPECT_TRUE(test::MatchesGolden(name, Cdl(draw)));
    }
}

} // namespace
} // namespace frustik
