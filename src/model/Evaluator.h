// SPDX-License-Identifier: GPL-3.0-or-later
// The arithmetic expression evaluator behind every numeric input field.
#pragma once

#include <cstdint>
#include <string_view>

namespace frustik {

// What the evaluator made of a text. The numbers are the codes the program has always used.
enum class EvalCode : int16_t {
    SyntaxError = 0,
    Value = 1,            // a number, possibly with + and -
    Product = 2,          // an expression with * or /, which the field shows solved
    ValueMathError = 5,   // a value that failed arithmetically (1/0, overflow)
    ProductMathError = 6, // the same in an expression with * or /
    Empty = 9,
};

// A value or product (a number to use).
inline bool IsNumber(EvalCode code) { return code == EvalCode::Value || code == EvalCode::Product; }
// The math error of a value or product.
inline EvalCode MathErrorOf(EvalCode code)
{
    return code == EvalCode::Product ? EvalCode::ProductMathError : EvalCode::ValueMathError;
}

struct EvalResult {
    double value = 0;
    EvalCode code = EvalCode::Empty;
};

EvalResult Evaluate(std::string_view text);
double EvaluateValue(std::string_view text);

} // namespace frustik
