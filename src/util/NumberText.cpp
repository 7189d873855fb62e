// SPDX-License-Identifier: GPL-3.0-or-later
// Decimal texts of doubles, the same bytes on every standard library.
#include "util/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <system_error>
#include <version>

#include <fast_float/fast_float.h>
#include <fmt/format.h>

// libstdc++ announces both directions for floating point with this macro; libc++ (Emscripten)
// does not define it while it lacks them.
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
#define FRUSTIK_STD_FLOAT_CHARCONV 1
#else
#define FRUSTIK_STD_FLOAT_CHARCONV 0
#endif

namespace frustik {

namespace numbertext_fallback {

void AppendShortest(std::string& out, double value)
{
    // {fmt} finds the same shortest digits as std::to_chars (the ones nearest the value), but
    // lays them out by its own rule; take the digits and lay them out as to_chars does.
    char buf[40];
    const char* end = fmt::format_to_n(buf, sizeof buf, "{}", value).out;
    const char* p = buf;
    if (p != end && *p == '-') {
        out += '-';
        ++p;
    }
    if (p == end || !(*p >= '0' && *p <= '9')) { // inf, nan
        out.append(p, end);
        return;
    }
    std::string digits;
    int point = -1; // digits before the decimal point
    int exponent = 0;
    for (; p != end; ++p) {
        if (*p == '.')
            point = static_cast<int>(digits.size());
        else if (*p == 'e') {
            const char* e = p + 1 + (p[1] == '+');
            std::from_chars(e, end, exponent);
            break;
        } else
            digits += *p;
    }
    if (point < 0)
        point = static_cast<int>(digits.size());
    // Leading zeros ("0.001") do not count; trailing ones ("100") carry no digit either.
    size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) {
        out += '0';
        return;
    }
    point -= static_cast<int>(first) - exponent;
    digits.erase(0, first);
    digits.erase(digits.find_last_not_of('0') + 1);

    // The fixed form wins over the scientific one unless it is longer.
    const int n = static_cast<int>(digits.size());
    const int sciExponent = point - 1;
    const int absExp = std::abs(sciExponent);
    const int sciLength = n + (n > 1 ? 1 : 0) + 2 + (absExp >= 100 ? 3 : 2);
    const int fixedLength = point <= 0 ? 2 - point + n : point >= n ? point : n + 1;
    if (fixedLength <= sciLength) {
        if (point >= n) {
            // A whole number: to_chars writes its exact value, which beyond 2^53 need not be
            // the shortest digits followed by zeros.
            fmt::format_to(std::back_inserter(out), "{:.0f}", std::abs(value));
        } else if (point <= 0) {
            out += "0.";
            out.append(static_cast<size_t>(-point), '0');
            out += digits;
        } else {
            out.append(digits, 0, static_cast<size_t>(point));
            out += '.';
            out.append(digits, static_cast<size_t>(point));
        }
        return;
    }
    out += digits[0];
    if (n > 1) {
        out += '.';
        out.append(digits, 1);
    }
    out += sciExponent < 0 ? "e-" : "e+";
    if (absExp < 10)
        out += '0';
    fmt::format_to(std::back_inserter(out), "{}", absExp);
}

void AppendFixed(std::string& out, double value, int decimals)
{
    fmt::format_to(std::back_inserter(out), "{:.{}f}", value, decimals);
}

std::optional<double> ParseDouble(std::string_view text)
{
    const char* first = text.data();
    const char* last = first + text.size();
    double value = 0;
    const auto [end, ec] = fast_float::from_chars(first, last, value);
    if (ec != std::errc() || end != last)
        return std::nullopt;
    // fast_float rounds a value beyond the range to infinity or zero where from_chars reports
    // it out of range: a written infinity is the only infinity, a zero needs zero digits.
    const char* p = first + (first != last && *first == '-');
    const bool written = p != last && (*p == 'i' || *p == 'I' || *p == 'n' || *p == 'N');
    if (std::isinf(value) && !written)
        return std::nullopt;
    if (value == 0) {
        for (; p != last && *p != 'e' && *p != 'E'; ++p)
            if (*p >= '1' && *p <= '9')
                return std::nullopt;
    }
    return value;
}

} // namespace numbertext_fallback

#if FRUSTIK_STD_FLOAT_CHARCONV

void AppendShortest(std::string& out, double value)
{
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, r.ptr);
}

void AppendFixed(std::string& out, double value, int decimals)
{
    char buf[400]; // the largest double has 309 digits before the point
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
    if (r.ec == std::errc())
        out.append(buf, r.ptr);
    else
        numbertext_fallback::AppendFixed(out, value, decimals);
}

std::optional<double> ParseDouble(std::string_view text)
{
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

#else

void AppendShortest(std::string& out, double value)
{
    numbertext_fallback::AppendShortest(out, value);
}

void AppendFixed(std::string& out, double value, int decimals)
{
    numbertext_fallback::AppendFixed(out, value, decimals);
}

std::optional<double> ParseDouble(std::string_view text)
{
    return numbertext_fallback::ParseDouble(text);
}

#endif

} // namespace frustik
