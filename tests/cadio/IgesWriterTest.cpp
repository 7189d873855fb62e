// SPDX-License-Identifier: GPL-3.0-or-later
// The IGES writer: fixed columns, sequence numbers, pointers and the terminate record.
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "CadTestDrawings.h"
#include "TestSupport.h"
#include "cadio/CadNumber.h"
#include "cadio/IgesWriter.h"

namespace frustik {
namespace {

using test::AddElement;

// Writes the drawing with WriteIGES into memory and splits the text at each CR LF. A last piece
// without CR LF is reported as a failure and dropped. Every line must be exactly 80 columns, so
// each test that uses this helper also checks the fixed record width.
std::vector<std::string> IgesLines(const TCadDraw& draw, const std::string& name = "part.igs",
                                   int unit = 0)
{
    std::ostringstream out;
    WriteIGES(out, draw, name, unit);
    const std::string text = out.str();
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < text.size()) {
        const size_t end = text.find("\r\n", at);
        EXPECT_NE(end, std::string::npos) << "last line without CR LF";
        if (end == std::string::npos)
            break;
        lines.push_back(text.substr(at, end - at));
        // Skips both characters of the CR LF pair, so the next search starts at the first column
        // of the following record.
        at = end + 2;
    }
    for (const auto& l : lines)
        EXPECT_EQ(l.size(), 80u) << l;
    return lines;
}

// Builds n spaces, used to pad expected records out to their fixed columns.
std::string Sp(int n) { return std::string(static_cast<size_t>(n), ' '); }

// Even an empty drawing has 7 lines: 1 start line, 2 global lines, 2 directory lines and 1
// parameter line, then the terminate record. That record holds those counts (S1, G2, D2, P1) in
// its first 32 columns, then 40 spaces, then T0000001.
TEST(IgesWriter, EmptyDrawingIsTheSevenLineFile)
{
    TCadDraw draw;
    std::ostringstream out;
    // The golden comparison uses a full path as the name; the line-count check below uses
    // IgesLines' default name.
    WriteIGES(out, draw, "/home/user/empty.igs", 0);
    EXPECT_TRUE(test::MatchesGolden("cadio/empty.igs", out.str()));
    const auto lines = IgesLines(draw);
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[6], "S0000001G0000002D0000002P0000001" + Sp(40) + "T0000001");
}

// Unit numbers 2 and 1 give the millimetre and centimetre fields. Both 0 and the unlisted 7 give
// the inch fields, so an unknown unit falls back to inches.
TEST(IgesWriter, UnitFieldsFollowTheNumberUnit)
{
    const struct { int unit; const char* data; } rows[] = {
        {2, "1H,,1H;,,,6HOSTREL,1H1,16,8,24,8,56,,1.,2,2HMM,1,0.01,"},
        {1, "1H,,1H;,,,6HOSTREL,1H1,16,8,24,8,56,,1.,10,2HCM,1,0.01,"},
        {0, "1H,,1H;,,,6HOSTREL,1H1,16,8,24,8,56,,1.,1,4HINCH,1,0.01,"},
        {7, "1H,,1H;,,,6HOSTREL,1H1,16,8,24,8,56,,1.,1,4HINCH,1,0.01,"},
    };
    for (const auto& r : rows) {
        const auto lines = IgesLines(TCadDraw(), "a.igs", r.unit);
        ASSERT_GE(lines.size(), 3u);
        // A find result of 0 means the first global line starts with the expected text within its
        // 72 data columns.
        EXPECT_EQ(lines[1].substr(0, 72).find(r.data), 0u) << r.unit;
        // The second global line is the same whatever the unit.
        EXPECT_EQ(lines[2], "13H850101.010000,1.000000000E-04,100.,,,11,0,13H850101.010000;" +
                                Sp(10) + "G0000002");
    }
}

TEST(IgesWriter, LineElementDirectoryAndParameterLines)
{
    TCadDraw draw;
    AddElement(draw, kLine, 1, test::kRed, 0, 0, 0, 2.5, 0, 0);
    const auto lines = IgesLines(draw);
    ASSERT_EQ(lines.size(), 10u);
    // The layer is the level (fifth field of the first line); the form stays 0.
    EXPECT_EQ(lines[5], "     110       2       1       0       1       0       0" + Sp(8) +
                            "00000000D0000003");
    // Second directory line: entity type, then 0, colour number 2 for kRed, 1 parameter line, and
    // form 0.
    EXPECT_EQ(lines[6], "     110       0       2       1       0" + Sp(32) + "D0000004");
    EXPECT_EQ(lines[8], "110,.0,.0,.0,2.5,.0,.0;" + Sp(41) + "       3P0000002");
    EXPECT_EQ(lines[9].substr(0, 32), "S0000001G0000002D0000004P0000002");
}

// Text, the rectangle, the circle, the deleted line and the line on hidden layer 6 all produce
// nothing. Only the point and the arc are left, so there are 7 + 4 directory lines + 2 parameter
// lines = 13 lines.
TEST(IgesWriter, PointsAndArcsAndWhatIsLeftOut)
{
    TCadDraw draw;
    AddElement(draw, kText, 1, test::kBlack, 0, 0).text = "T"; // no record, no counter
    AddElement(draw, kRectangle, 1, test::kBlack, 1, 1, 0, 2, 2);
    AddElement(draw, kCircle, 1, test::kBlack, 0, 0, 0, 1);     // circles are not IGES entities here
    AddElement(draw, kPoint, 3, test::kLime, 1, 2, 3).linetype = 23;
    AddElement(draw, kArc, 4, 0xFF0000FFu, 1, 1, 0.5, 2, 0, 90);
    AddElement(draw, kLine, 1, test::kRed, 0, 0, 0, 1, 1, 0).Deleted = true;
    AddElement(draw, kLine, 6, test::kRed, 0, 0, 0, 1, 1, 0);
    draw.CadSettings.visible_layer[6] = false;
    const auto lines = IgesLines(draw);
    ASSERT_EQ(lines.size(), 13u);
    // The point's linetype 23 comes out as 3 in the fourth field, and its layer 3 as the level.
    EXPECT_EQ(lines[5], "     116       2       1       3       3       0       0" + Sp(8) +
                            "00000000D0000003");
    EXPECT_EQ(lines[6], "     116       0       3       1       0" + Sp(32) + "D0000004");
    EXPECT_EQ(lines[7], "     100       3       1       0       4       0       0" + Sp(8) +
                            "00000000D0000005");
    // Colour 0xFF0000FFu is written as colour number 4.
    EXPECT_EQ(lines[8], "     100       0       4       1       0" + Sp(32) + "D0000006");
    EXPECT_EQ(lines[10], "116,1.0,2.0,3.0;" + Sp(48) + "       3P0000002");
    // Centre z first, then centre, start and end points.
    EXPECT_EQ(lines[11], "100,.5,1.0,1.0,3.0,1.0,1.0,3.0;" + Sp(33) + "       5P0000003");
    EXPECT_EQ(lines[12].substr(0, 32), "S0000001G0000002D0000006P0000003");
}

// The line's parameters overflow 64 columns. They break after a comma and continue on the next P
// line with the same directory pointer 3. This makes the line's count 2 and moves the point's
// parameter pointer to 4.
TEST(IgesWriter, LongParameterRecordsContinueOnTheNextLine)
{
    TCadDraw draw;
    AddElement(draw, kLine, 1, test::kRed, -12345.6789, -23456.789, -1000.5, -34567.891, 45678.9123,
               -1000.5);
    AddElement(draw, kPoint, 1, test::kRed, 1, 1, 1);
    const auto lines = IgesLines(draw);
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_EQ(lines[6], "     110       0       2       2       0" + Sp(32) + "D0000004");
    EXPECT_EQ(lines[7], "     116       4       1       0       1       0       0" + Sp(8) +
                            "00000000D0000005");
    const std::string first = "110,-12345.6789,-23456.789,-1000.5,-34567.891,45678.9123,";
    EXPECT_EQ(lines[10], first + Sp(64 - static_cast<int>(first.size())) + "       3P0000002");
    EXPECT_EQ(lines[11], "-1000.5;" + Sp(56) + "       3P0000003");
    EXPECT_EQ(lines[12], "116,1.0,1.0,1.0;" + Sp(48) + "       5P0000004");
    EXPECT_EQ(lines[13].substr(0, 32), "S0000001G0000002D0000006P0000004");
}

// A coordinate of 1e70 makes WriteIGES throw CadWriteError instead of returning a file.
TEST(IgesWriter, RefusesWhatFixedColumnsCannotHold)
{
    TCadDraw draw;
    AddElement(draw, kPoint, 1, test::kRed, 1e70, 0, 0);
    EXPECT_THROW(IgesLines(draw), CadWriteError);
}

TEST(IgesWriter, StartSectionKeepsTheLastSeventyCharactersOfTheName)
{
    const std::string name = "/a/very/long/folder/name/that/goes/on/and/on/for/more/than/"
                             "seventy/characters/part.igs";
    const auto lines = IgesLines(TCadDraw(), name);
    ASSERT_FALSE(lines.empty());
    // The start line holds the last 70 characters of the name, then two spaces up to column 72,
    // then S0000001.
    EXPECT_EQ(lines[0], name.substr(name.size() - 70) + "  S0000001");
}

TEST(IgesWriter, ConeLikePatternInInchesAndMillimetres)
{
    // The same pattern at 25.4 times the size with unit 2 is checked against its own golden file.
    for (auto [scale, unit, name] : {std::tuple{1.0, 0, "cadio/cone-pattern-in.igs"},
                                     std::tuple{25.4, 2, "cadio/cone-pattern-mm.igs"}}) {
        TCadDraw draw;
        test::DrawConeLikePattern(draw, scale);
        test::HideAnnotation(draw);
        std::ostringstream out;
        WriteIGES(out, draw, "C:\\parts\\cone.igs", unit);
        EXPECT_TRUE(test::MatchesGolden(name, out.str()));
    }
}

} // namespace
} // namespace frustik
