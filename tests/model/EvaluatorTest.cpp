// The field expression evaluator: values, result codes and the parse-stack limit.
#include <gtest/gtest.h>

#include <string>

#include "model/Evaluator.h"

namespace frustik {
namespace {

// One table row: the text handed to Evaluate, the value expected back and the result code,
// compared as an int.
struct EvalCase {
    const char* text;
    double value;
    int code;
};

// The tolerance grows with the expected value, 1e-9 times (1 + |value|), so a 0 row must come back
// within 1e-9 and the 2^126 row within about 8.5e28.
void ExpectRows(const EvalCase* begin, const EvalCase* end)
{
    for (const EvalCase* r = begin; r != end; ++r) {
        const EvalResult got = Evaluate(r->text);
        EXPECT_EQ(static_cast<int>(got.code), r->code) << '"' << r->text << '"';
        EXPECT_NEAR(got.value, r->value, 1e-9 * (1 + std::abs(r->value))) << '"' << r->text << '"';
    }
}

TEST(Evaluator, NumbersAndCodes)
{
    // Blank text gives code 9, and blanks inside a number are dropped (" 1 2 " reads 12); the rows
    // give code 2 whenever "*" or "/" appears anywhere, as in "3*4+1/2", and 1 otherwise.
    const EvalCase rows[] = {
        {"", 0, 9},           {"   ", 0, 9},        {"12.5", 12.5, 1},     {".5", 0.5, 1},
        {"1E3", 1000, 1},     {"1E+2", 100, 1},     {"2.5E-1", 0.25, 1},   {" 1 2 ", 12, 1},
        {"2+3", 5, 1},        {"2*3", 6, 2},        {"7/2", 3.5, 2},       {"3*4+1/2", 12.5, 2},
        {"10-2-3", 5, 1},     {"12/2/3", 2, 2},     {"2+3*4", 14, 2},      {"(2+3)*4", 20, 2},
        {"2*-3", -6, 2},      {"2--3", 5, 1},       {"-(-2)", 2, 1},       {"-2+5", 3, 1},
    };
    ExpectRows(std::begin(rows), std::end(rows));
}

TEST(Evaluator, PowerIsRightAssociativeAndUnaryMinusBindsTighter)
{
    // "2^3^2" is 2^9 = 512, not 8^2 = 64. "-2^2", "(-2)^2" and "0^2" all fail with code 5, so a
    // power whose base is not above zero is refused, even where the sign is in parentheses.
    const EvalCase rows[] = {
        {"2^3^2", 512, 1}, {"2^-2", 0.25, 1}, {"2^-1", 0.5, 1}, {"-2^2", 0, 5},
        {"(-2)^2", 0, 5},  {"0^2", 0, 5},     {"4^0.5", 2, 1},  {"2*3^2", 18, 2},
        {"2^126", 8.507059173023462e37, 1}, {"2^127", 0, 5}, // e^88 is the limit
    };
    ExpectRows(std::begin(rows), std::end(rows));
}

TEST(Evaluator, FunctionsWorkInDegreesAndNeedUpperCaseAndParentheses)
{
    // Angles are in degrees, so ATAN(1) is 45. ROUND takes halves to the even neighbour (2.5 to 2,
    // 3.5 to 4, -2.5 to -2), and TRUNC cuts toward zero. Lower-case names, a missing parenthesis,
    // a bare name and an unknown name are all syntax errors.
    const EvalCase rows[] = {
        {"SQRT(16)+1", 5, 1},  {"SQRT(2)*10", 14.142135623730951, 2},
        {"SIN(30)", 0.5, 1},   {"COS(60)", 0.5, 1},  {"TAN(45)", 1, 1},   {"COTAN(45)", 1, 1},
        {"ATAN(1)", 45, 1},    {"ABS(-3)", 3, 1},    {"EXP(0)", 1, 1},    {"LN(1)", 0, 1},
        {"SQR(3)", 9, 1},      {"SQR(-3)", 9, 1},    {"TRUNC(-2.7)", -2, 1},
        {"ROUND(2.5)", 2, 1},  {"ROUND(3.5)", 4, 1}, {"ROUND(-2.5)", -2, 1},
        {"SQRT(SQR(5))", 5, 1},
        {"sqrt(16)", 0, 0},    {"SQRT 16", 0, 0},    {"SQRT", 0, 0},      {"PI", 0, 0},
        {"ABSX(1)", 0, 0},
    };
    ExpectRows(std::begin(rows), std::end(rows));
}

TEST(Evaluator, SyntaxErrors)
{
    // A lower-case "e" is a syntax error, while "1E" with no digits is the math error 5 in the
    // next test. A leading "--" is refused though "2--3" is read, and a tab does not count as a
    // blank.
    const EvalCase rows[] = {
        {"1e3", 0, 0}, {"+5", 0, 0},   {"5+", 0, 0},   {"(5", 0, 0},   {"5)", 0, 0},
        {"2:3", 0, 0}, {"--2", 0, 0},  {"()", 0, 0},   {"2(3)", 0, 0}, {"1.2.3", 0, 0},
        {"2,5", 0, 0}, {"3 * x", 0, 0}, {"1/0:", 0, 0}, {"\t1", 0, 0},
    };
    ExpectRows(std::begin(rows), std::end(rows));
}

// A failed operation makes the whole value 0; the code still says whether "*" or "/" was seen.
TEST(Evaluator, MathErrors)
{
    // EXP fails beyond 88 in either direction, and ROUND or TRUNC fail beyond 2E9. The "*" in
    // "2*LN(0)" turns LN's code 5 into 6.
    const EvalCase rows[] = {
        {"1/0", 0, 6},         {"5+1/0", 0, 6},        {"LN(0)", 0, 5},       {"LN(-1)", 0, 5},
        {"SQRT(-1)", 0, 5},    {"EXP(89)", 0, 5},      {"EXP(-89)", 0, 5},    {"EXP(88)", 1.6516362549940018e38, 1},
        {"ROUND(2E9)", 0, 5},  {"TRUNC(-2E9)", 0, 5},  {"SQR(2E18)", 0, 5},   {"1E", 0, 5},
        {"1E+", 0, 5},         {"1E400", 0, 5},        {"COTAN(0)", 0, 5},    {"1E300*1E300", 0, 6},
        {"2*LN(0)", 0, 6},
    };
    ExpectRows(std::begin(rows), std::end(rows));
}

// Puts depth copies of open before inner and depth copies of close after it, e.g. ("(", 2, "1",
// ")") gives "((1))".
std::string Nested(const std::string& open, int depth, const std::string& inner,
                   const std::string& close)
{
    std::string s;
    for (int i = 0; i < depth; ++i)
        s += open;
    s += inner;
    for (int i = 0; i < depth; ++i)
        s += close;
    return s;
}

// The parse stack holds 20 records with the start record among them; the deepest point of
// "(" ... ")" is the shift of the innermost ")", of a power chain its last operand.
TEST(Evaluator, NestingBeyondTheParseStackIsASyntaxError)
{
    // Each pair of rows is the deepest accepted nesting and one level more. A "SQRT(", "-(" or
    // "1+(" level costs more of the stack than a bare "(", so fewer of them fit.
    const struct {
        std::string text;
        int code;
    } rows[] = {
        {Nested("(", 17, "1", ")"), 1},       {Nested("(", 18, "1", ")"), 0},
        {Nested("(", 20, "1", ")"), 0},       {Nested("SQRT(", 8, "1", ")"), 1},
        {Nested("SQRT(", 9, "1", ")"), 0},    {Nested("1^", 9, "1", ""), 1},
        {Nested("1^", 10, "1", ""), 0},       {Nested("-(", 8, "1", ")"), 1},
        {Nested("-(", 9, "1", ")"), 0},       {Nested("1+(", 5, "1", ")"), 1},
        {Nested("1+(", 6, "1", ")"), 0},
        // Sums and products reduce as they go and never deepen the stack.
        {Nested("1+", 200, "1", ""), 1},      {Nested("2*", 200, "1", ""), 2},
    };
    for (const auto& r : rows)
        EXPECT_EQ(static_cast<int>(Evaluate(r.text).code), r.code) << r.text;
    // The deepest accepted nesting still carries the inner value out.
    EXPECT_DOUBLE_EQ(Evaluate(Nested("(", 17, "7", ")")).value, 7);
    // 201 ones added in turn.
    EXPECT_DOUBLE_EQ(Evaluate(Nested("1+", 200, "1", "")).value, 201);
}

TEST(Evaluator, EvaluateValueDropsTheCode)
{
    // Only the value comes back, so unreadable text reads as 0 and cannot be told from a typed
    // zero.
    EXPECT_DOUBLE_EQ(EvaluateValue("2*3"), 6);
    EXPECT_DOUBLE_EQ(EvaluateValue("abc"), 0);
}

} // namespace
} // namespace frustik
