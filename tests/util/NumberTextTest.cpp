// Number texts: the {fmt} and fast_float versions give the standard library's bytes.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "util/NumberText.h"

namespace frustik {
namespace {

namespace fallback = numbertext_fallback;

// The reference text: to_chars without a format gives the shortest form that reads back to the
// same double. The text runs from buf to the returned end pointer.
std::string StdShortest(double v)
{
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

std::string StdFixed(double v, int decimals)
{
    // 400 bytes hold the longest fixed text these tests ask for. The largest double has 309
    // integer digits; adding a sign, a point and 5 decimals gives 316.
    char buf[400];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
    return std::string(buf, r.ptr);
}

template <class F>
std::string Text(F append)
{
    // Starting from a non-empty string means an appender that overwrote instead of appending would
    // lose the "x", and the comparison would fail. substr(1) drops the marker again.
    std::string s = "x"; // appending keeps what is there
    append(s);
    return s.substr(1);
}

// The values where the layouts differ or the digits are hard: the switch between fixed and
// scientific, whole numbers beyond 2^53 (written exactly), ties, the ends of the range.
std::vector<double> EdgeValues()
{
    std::vector<double> v = {0.0, -0.0, 1, -1, 0.1, 0.5, 1.5, 2.5, 0.125, 0.375, 0.03125,
                             0.00005, 0.00015, 1.00005, 12345.00005, 0.001, 0.0001, 1e-5,
                             1e4, 1e5, 123456, 1e15, 1e16, 1e21, 1e22, 1e23, 1.2e21,
                             1.2345678901234568e20, 9007199254740993.0 * 1024, 3.0e21,
                             1.5e300, 1e100, 1e-100, 5e-324, 2.2250738585072014e-308,
                             std::numeric_limits<double>::max(), -123.456, 1.0 / 3,
                             2.0 / 3 * 1e-7, 299792458, 6.02214076e23};
    // 1.7 times each power of ten from 1e-30 to 1e30 walks across the switch between fixed and
    // scientific layouts in both directions.
    for (int e = -30; e <= 30; ++e)
        v.push_back(std::pow(10.0, e) * 1.7);
    return v;
}

// Random doubles of every magnitude, and random coordinates of a drawing's size.
std::vector<double> RandomValues(int count)
{
    // A fixed seed yields the same values on every run, so a reported failing value can be
    // reproduced.
    std::mt19937_64 random(20240611);
    std::vector<double> v;
    for (int i = 0; i < count; ++i) {
        // Random raw bits reinterpreted as a double reach every exponent and sign. Infinities and
        // NaNs are skipped by the isfinite test.
        const uint64_t bits = random();
        double d = 0;
        std::memcpy(&d, &bits, sizeof d);
        if (std::isfinite(d))
            v.push_back(d);
        // The top 53 bits scaled by 2^-53 give a uniform value in [0, 1). Times 20000 minus 10000,
        // it becomes a coordinate in [-10000, 10000).
        v.push_back(std::ldexp(static_cast<double>(random() >> 11), -53) * 20000 - 10000);
        // For example 1.03125 needs exactly five decimals, so writing it with four is an exact
        // halfway case.
        v.push_back(std::round(v.back() * 32) / 32); // ties at four and five decimals
    }
    return v;
}

TEST(NumberText, ShortestMatchesTheStandardLibrary)
{
    auto values = EdgeValues();
    const auto more = RandomValues(20000);
    values.insert(values.end(), more.begin(), more.end());
    for (double v : values) {
        const std::string expected = StdShortest(v);
        // ASSERT stops at the first mismatch and prints the value. Both the fallback and the main
        // version must give the library's bytes.
        ASSERT_EQ(Text([&](std::string& s) { fallback::AppendShortest(s, v); }), expected) << v;
        ASSERT_EQ(Text([&](std::string& s) { AppendShortest(s, v); }), expected) << v;
    }
}

TEST(NumberText, FixedMatchesTheStandardLibrary)
{
    auto values = EdgeValues();
    const auto more = RandomValues(5000);
    values.insert(values.end(), more.begin(), more.end());
    for (double v : values)
        for (int decimals : {0, 4, 5}) {
            const std::string expected = StdFixed(v, decimals);
            ASSERT_EQ(Text([&](std::string& s) { fallback::AppendFixed(s, v, decimals); }),
                      expected) << v << " " << decimals;
            ASSERT_EQ(Text([&](std::string& s) { AppendFixed(s, v, decimals); }), expected)
                << v << " " << decimals;
        }
}

TEST(NumberText, ParseAcceptsWhatTheStandardLibraryAccepts)
{
    // nullopt where from_chars refuses the text, stops early or finds the value out of range.
    const char* texts[] = {"0", "-0", "1", "1.5", ".5", "5.", "1E5", "1e-5", "0.0000", "0e999",
                           "1e-320", "4.9e-324", "2e-324", "1e-400", "1e-999", "1e400",
                           "1.7976931348623157e308", "1.8e308", "-1e400", "inf", "-inf",
                           "infinity", "nan", "", "+1", " 1", "1 ", "1e", "1e+", "0x10",
                           "1..2", "-", ".", "e5", "00012.50", "123456789012345678901234567890"};
    for (const char* t : texts) {
        const std::string_view text(t);
        double value = 0;
        const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
        // Success needs no error and the whole text consumed. "1 " stops early and " 1" fails
        // outright, so both must give nullopt from ParseDouble.
        const bool ok = r.ec == std::errc() && r.ptr == text.data() + text.size();
        for (const auto& parsed : {fallback::ParseDouble(text), ParseDouble(text)}) {
            ASSERT_EQ(parsed.has_value(), ok) << t;
            // memcmp compares bit patterns, so "-0" must give negative zero rather than 0. NaN
            // results are left out of the bit comparison.
            if (ok && !std::isnan(value))
                EXPECT_EQ(std::memcmp(&*parsed, &value, sizeof value), 0) << t;
        }
    }
    // Round trip: the shortest text of each random value must read back through the fallback
    // parser to exactly the same double.
    for (double v : RandomValues(20000)) {
        const std::string text = StdShortest(v);
        const auto parsed = fallback::ParseDouble(text);
        ASSERT_TRUE(parsed) << text;
        ASSERT_EQ(*parsed, v) << text;
    }
}

} // namespace
} // namespace frustik
