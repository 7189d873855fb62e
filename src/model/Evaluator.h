// SPDX-License-Identifier: GPL-3.0-or-later
// The arithmetic expression evaluator behind every numeric input field.
#pragma once

#include <cstdint>
#include <string_view>

namespace frustik {

struct EvalResult {
    double value = 0;
    int16_t code = 9; // 9 empty, 0 syntax error, 1 value, 2 expression with * or /, 5/6 math error
};

EvalResult Evaluate(std::string_view text);
double EvaluateValue(std::string_view text);

} // namespace frustik
