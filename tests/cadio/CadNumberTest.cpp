// SPDX-License-Identifier: GPL-3.0-or-later
// The number text and the colour numbers shared by the CAD writers.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "cadio/CadNumber.h"
#include "cadio/CdlWriter.h"
#include "cadio/DxfWriter.h"
#include "cadio/IgesWriter.h"

namespace frustik {
namespace {

TEST(CadRealToStr, FourDecimalsWithoutRedundantZeros)
{
    const struct { const char* name; double x; const char* text; } rows[] = {
        {"whole", 2, "2.0"},
        {"three", 3, "3.0"},
        {"rounded up", 1.23456, "1.2346"},
        {"rounded up 2", 12.345678, "12.3457"},
        {"below one", 0.25, ".25"},
        {"negative below one", -0.25, "-.25"},
        {"zero", 0, ".0"},
        {"negative zero", -0.0, ".0"},
        {"negative rounding to zero", -0.00004, ".0"},
        {"hundred", 100, "100.0"},
        {"one decimal", 10.5, "10.5"},
        {"millimetres", 25.4, "25.4"},
        {"carry into the whole part", 0.99996, "1.0"},
        {"carry negative", -9.99996, "-10.0"},
        // Decimal literals that look like halves are not halves in binary.
        {"just above a half", 0.00005, ".0001"},
        {"just below a half", 2.00045, "2.0004"},
        {"just below a half 2", 0.00015, ".0001"},
        {"just above a half 2", 0.99995, "1.0"},
        {"above a half", -2.00015, "-2.0002"},
        // Exact halves (multiples of 1/32) go away from zero.
        {"exact half", 0.03125, ".0313"},
        {"exact half negative", -0.03125, "-.0313"},
        {"exact half odd", 0.09375, ".0938"},
        {"exact half large", 1e9 + 0.03125, "1000000000.0313"},
        {"large", 123456789.12345, "123456789.1234"},
        {"huge", 1e20, "100000000000000000000.0"},
        {"tiny", 1e-300, ".0"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(CadRealToStr(r.x), r.text) << r.name;
}

TEST(CadRealToStr, RefusesNumbersThatAreNotFinite)
{
    for (double x : {std::numeric_limits<double>::quiet_NaN(),
                     std::numeric_limits<double>::infinity(),
                     -std::numeric_limits<double>::infinity()})
        EXPECT_THROW(CadRealToStr(x), CadWriteError) << x;
}

TEST(CadRealToStr, AgreesWithTheExactDecimalExpansionOnAGrid)
{
    // Steps of 1/64 mm and near-half products cover both the fast and the exact path.
    for (int i = -200000; i <= 200000; i += 7) {
        const double x = i / 64.0 + i * 1e-9;
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.4f", x);
        std::string expect = buf;
        // printf breaks exact halves to even; only multiples of 1/32 are exact halves, and
        // those have no i * 1e-9 part here unless i is 0.
        if (i != 0 && std::floor(x * 32) == x * 32)
            continue;
        while (expect.back() == '0')
            expect.pop_back();
        if (expect.back() == '.')
            expect += '0';
        if (expect[0] == '0')
            expect.erase(0, 1);
        else if (expect.rfind("-0", 0) == 0)
            expect.erase(1, 1);
        if (expect == "-.0")
            expect = ".0";
        ASSERT_EQ(CadRealToStr(x), expect) << i;
    }
}

TEST(CadColors, EachFormatHasItsOwnTable)
{
    const struct { TAlphaColor color; int dxf, cdl, iges; } rows[] = {
        {0x00000000u, 0, 10, 3},  {0xFFFF0000u, 1, 12, 2},  {0xFFFFFF00u, 2, 4, 5},
        {0xFF00FF00u, 3, 10, 3},  {0xFF008080u, 4, 5, 7},   {0xFF0000FFu, 5, 9, 4},
        {0xFFFF00FFu, 6, 13, 6},  {0xFFFFFFFFu, 7, 15, 8},  {0xFF808080u, 8, 7, 8},
        {0xFF800000u, 9, 2, 2},   {0xFF808000u, 10, 3, 5},  {0xFF00FFFFu, 11, 11, 7},
        {0xFF008000u, 12, 1, 3},  {0xFF000080u, 13, 8, 4},  {0xFF800080u, 14, 6, 6},
        {0xFFC0C0C0u, 15, 14, 8}, {0xFF000000u, 3, 0, 0},
        // Not in any table, and a table colour with another alpha.
        {0xFF32CD32u, 3, 10, 3},  {0x80FF0000u, 3, 10, 3},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(DxfColorNumber(r.color), r.dxf) << std::hex << r.color;
        EXPECT_EQ(CdlColorNumber(r.color), r.cdl) << std::hex << r.color;
        EXPECT_EQ(IgesColorNumber(r.color), r.iges) << std::hex << r.color;
    }
}

} // namespace
} // namespace frustik
