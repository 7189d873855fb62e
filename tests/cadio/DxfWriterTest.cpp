// SPDX-License-Identifier: GPL-3.0-or-later
// The DXF writer: exact bytes of small drawings and of a whole pattern.
#include <gtest/gtest.h>

#include <limits>
#include <sstream>

#include "CadTestDrawings.h"
#include "TestSupport.h"
#include "cadio/CadNumber.h"
#include "cadio/DxfWriter.h"

namespace frustik {
namespace {

using test::AddElement;

// Writes the drawing through WriteDXF and returns the text.
std::string Dxf(const TCadDraw& draw)
{
    std::ostringstream out;
    WriteDXF(out, draw);
    return out.str();
}

// Ends every line with CRLF, including the last one, as the writer does.
std::string CrLf(std::initializer_list<const char*> lines)
{
    std::string s;
    for (const char* l : lines)
        (s += l) += "\r\n";
    return s;
}

// An empty drawing gives an ENTITIES section with nothing in it and EOF, with no header section.
const std::string kEmpty =
    CrLf({"  0", "SECTION", "  2", "ENTITIES", "  0", "ENDSEC", "0", "EOF"});

// Group 8 holds the layer and group 62 the colour index, which is 1 for red. Zeros are written as
// ".0".
TEST(DxfWriter, OneRedLineIsTheTwentySixLineFile)
{
    TCadDraw draw;
    AddElement(draw, kLine, 1, test::kRed, 0, 0, 0, 2.5, 0, 0);
    EXPECT_EQ(Dxf(draw), CrLf({"  0", "SECTION", "  2", "ENTITIES", "  0", "LINE", "8", "1",
                               "10", ".0", "20", ".0", "30", ".0", "11", "2.5", "21", ".0",
                               "31", ".0", "62", "1", "0", "ENDSEC", "0", "EOF"}));
}

TEST(DxfWriter, EachKindHasItsRecordAndOtherKindsAreLeftOut)
{
    TCadDraw draw;
    AddElement(draw, kPoint, 3, test::kBlack, 1, -2, 0.5);
    AddElement(draw, kArc, 4, 0xFF0000FFu, 1, 2, 0, 3, 10, 350).view = 2;
    AddElement(draw, kCircle, 254, 0x12345678u, -1, -1, 0, 0.75);
    AddElement(draw, kText, 1, test::kBlack, 1, 1).text = "LABEL";
    AddElement(draw, kRectangle, 1, test::kBlack, 1, 1, 0, 2, 2);
    AddElement(draw, kStoredLine9, 1, test::kBlack, 1, 1, 0, 2, 2);
    AddElement(draw, kNoKind, 1, test::kBlack);
    // Only the point, the arc and the circle produce records; text, the rectangle, kStoredLine9
    // and kNoKind are left out. The arc's view does not change its record.
    EXPECT_EQ(Dxf(draw),
              CrLf({"  0", "SECTION", "  2", "ENTITIES", "  0",
                    "POINT", "8", "3", "10", "1.0", "20", "-2.0", "30", ".5", "62", "3", "0",
                    "ARC", "8", "4", "10", "1.0", "20", "2.0", "30", ".0", "40", "3.0", "50",
                    "10.0", "51", "350.0", "62", "5", "0",
                    "CIRCLE", "8", "254", "10", "-1.0", "20", "-1.0", "30", ".0", "40", ".75",
                    "62", "3", "0",
                    "ENDSEC", "0", "EOF"}));
}

TEST(DxfWriter, DeletedElementsAndHiddenLayersGiveTheEmptyFile)
{
    TCadDraw draw;
    EXPECT_EQ(Dxf(draw), kEmpty);
    AddElement(draw, kLine, 1, test::kRed, 0, 0, 0, 1, 1, 0).Deleted = true;
    AddElement(draw, kLine, 6, test::kRed, 0, 0, 0, 1, 1, 0);
    draw.CadSettings.visible_layer[6] = false;
    EXPECT_EQ(Dxf(draw), kEmpty);
    // Showing the layer again brings its element back; the deleted one stays out.
    draw.CadSettings.visible_layer[6] = true;
    // The search pattern matches a line record on layer 6 and on no other layer.
    EXPECT_NE(Dxf(draw).find("LINE\r\n8\r\n6\r\n"), std::string::npos);
    // The deleted line on layer 1 stays out even though its layer is visible.
    EXPECT_EQ(Dxf(draw).find("LINE\r\n8\r\n1\r\n"), std::string::npos);
}

TEST(DxfWriter, ANumberThatIsNotFiniteStopsTheWriter)
{
    TCadDraw draw;
    AddElement(draw, kLine, 1, test::kRed, 0, 0, 0, std::numeric_limits<double>::quiet_NaN(), 0, 0);
    // A NaN coordinate throws CadWriteError instead of being written into the file.
    EXPECT_THROW(Dxf(draw), CadWriteError);
}

TEST(DxfWriter, ConeLikePatternInInchesAndMillimetres)
{
    // The stored file for each scale must match the writer's output byte for byte.
    for (auto [scale, name] : {std::pair{1.0, "cadio/cone-pattern-in.dxf"},
                               std::pair{25.4, "cadio/cone-pattern-mm.dxf"}}) {
        TCadDraw draw;
        test::DrawConeLikePattern(draw, scale);
        test::HideAnnotation(draw);
        EXPECT_TRUE(test::MatchesGolden(name, Dxf(draw)));
    }
}

} // namespace
} // namespace frustik
