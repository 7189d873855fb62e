// SPDX-License-Identifier: GPL-3.0-or-later
// The number text of the CAD files and the error a CAD writer raises on unwritable data.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace frustik {

// Raised by the CAD writers when the drawing holds data no reader could take back (a number
// that is not finite, a number too long for the file's fixed columns, too many records).
class CadWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Four decimals, rounded, trailing zeros dropped but one kept after the point, the leading
// "0" of a value below one dropped: 2 -> "2.0", -0.25 -> "-.25", 0 -> ".0".
std::string CadRealToStr(double x);

// The same text appended to out; throws CadWriteError when x is not finite.
void AppendCadReal(std::string& out, double x);

// Plain decimal, no padding.
void AppendInt(std::string& out, int64_t value);

// value right-aligned in a field of width characters (wider values are written whole).
void AppendIntField(std::string& out, int64_t value, int width);

} // namespace frustik
