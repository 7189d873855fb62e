// SPDX-License-Identifier: GPL-3.0-or-later
// Decimal texts of doubles, the same bytes on every standard library.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace frustik {

// Appends the shortest text that reads back as the same double, exactly as
// std::to_chars(first, last, value) writes it: "0.001", "1e-04", "1e+05", "123456".
void AppendShortest(std::string& out, double value);

// Appends the value rounded to the given number of decimals (ties to even on the exact
// binary value), as std::to_chars(first, last, value, std::chars_format::fixed, decimals).
void AppendFixed(std::string& out, double value, int decimals);

// Reads a whole text as std::from_chars(first, last, value) reads a double (no leading '+'
// or blank, "." whatever the locale). Empty when the text is not one number or its value
// lies outside the range of double.
std::optional<double> ParseDouble(std::string_view text);

// The same built on {fmt} and fast_float, for standard libraries that lack the floating-point
// std::to_chars or std::from_chars. The functions above use them there; built everywhere so
// that tests can hold them to the standard library's bytes.
namespace numbertext_fallback {
void AppendShortest(std::string& out, double value);
void AppendFixed(std::string& out, double value, int decimals);
std::optional<double> ParseDouble(std::string_view text);
} // namespace numbertext_fallback

} // namespace frustik
