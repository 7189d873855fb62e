// SPDX-License-Identifier: GPL-3.0-or-later
// Fast and exact four-decimal number texts for the CAD writers.
#include "cadio/CadNumber.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "util/NumberText.h"

namespace frustik {

namespace {

// Appends the integer r (ten-thousandths, r > 0) as "<int>.<frac>" in the CAD style.
void AppendScaled(std::string& out, bool negative, uint64_t r)
{
    char buf[40];
    char* end = buf + sizeof buf;
    char* p = end;
    unsigned frac = static_cast<unsigned>(r % 10000);
    uint64_t whole = r / 10000;
    // Fraction digits without trailing zeros, at least one.
    char fracDigits[4] = {char('0' + frac / 1000), char('0' + frac / 100 % 10),
                          char('0' + frac / 10 % 10), char('0' + frac % 10)};
    int fracLen = 4;
    while (fracLen > 1 && fracDigits[fracLen - 1] == '0')
        --fracLen;
    for (int i = fracLen - 1; i >= 0; --i)
        *--p = fracDigits[i];
    *--p = '.';
    while (whole != 0) {
        *--p = char('0' + whole % 10);
        whole /= 10;
    }
    if (negative)
        *--p = '-';
    out.append(p, end);
}

// Adds one unit in the last place to a digit string such as "-12.3499".
void IncrementLastDigit(std::string& s)
{
    for (size_t i = s.size(); i-- > 0;) {
        if (s[i] == '.')
            continue;
        if (s[i] == '-') {
            s.insert(i + 1, 1, '1');
            return;
        }
        if (s[i] != '9') {
            ++s[i];
            return;
        }
        s[i] = '0';
    }
    s.insert(0, 1, '1');
}

// Exact path for large values and for values whose scaled product lies too close to a
// rounding boundary to trust the double multiplication.
void AppendExact(std::string& out, double x)
{
    std::string s;
    AppendFixed(s, x, 4);
    // AppendFixed breaks an exact tie towards the even digit; we round a tie away from zero,
    // like the four-decimal rounding users do by hand. Ties only happen for multiples of 1/32.
    if (std::abs(x) < 1e15 && std::floor(x * 32) == x * 32) {
        std::string five;
        AppendFixed(five, x, 5);
        if (five.back() == '5' && std::string_view(five).substr(0, five.size() - 1) == s)
            IncrementLastDigit(s);
    }
    // Trailing zeros, then the leading zero.
    while (s.back() == '0')
        s.pop_back();
    if (s.back() == '.')
        s.push_back('0');
    if (s[0] == '0')
        s.erase(0, 1);
    else if (s.size() > 1 && s[0] == '-' && s[1] == '0')
        s.erase(1, 1);
    if (s == "-.0") // a value that rounds to zero is written without a sign
        s = ".0";
    out += s;
}

} // namespace

void AppendCadReal(std::string& out, double x)
{
    if (!std::isfinite(x))
        throw CadWriteError("the drawing holds a number that is not finite");
    const double ax = std::abs(x);
    // Below 2^40 ten-thousandths the product is within 2^-13 of the true value, so it only
    // decides the rounding when it is not near a half; exact halves (multiples of 1/32)
    // multiply exactly and std::round breaks them away from zero.
    const double y = ax * 10000.0;
    if (y < 1099511627776.0) {
        const double fl = std::floor(y);
        const double frac = y - fl;
        const bool exactHalf = std::floor(ax * 32) == ax * 32;
        if (exactHalf || std::abs(frac - 0.5) > 1e-3) {
            const uint64_t r = static_cast<uint64_t>(std::round(y));
            if (r == 0)
                out += ".0";
            else
                AppendScaled(out, x < 0, r);
            return;
        }
    }
    AppendExact(out, x);
}

std::string CadRealToStr(double x)
{
    std::string s;
    AppendCadReal(s, x);
    return s;
}

void AppendInt(std::string& out, int64_t value)
{
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, r.ptr);
}

void AppendIntField(std::string& out, int64_t value, int width)
{
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    const int len = static_cast<int>(r.ptr - buf);
    if (len < width)
        out.append(static_cast<size_t>(width - len), ' ');
    out.append(buf, r.ptr);
}

} // namespace frustik
