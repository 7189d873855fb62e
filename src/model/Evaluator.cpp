// SPDX-License-Identifier: GPL-3.0-or-later
// The arithmetic expression evaluator behind every numeric input field.
#include "model/Evaluator.h"

#include <cmath>
#include <optional>
#include <string>

#include "util/NumberText.h"

namespace frustik {

namespace {

// Degrees in one radian. Every trigonometric function works in degrees: SIN(90) divides 90 by this
// to reach a right angle in radians, and ATAN(1) multiplies its radian result by it to give 45.
constexpr double kDegPerRad = 57.2957795131;

// The parse stack of the field grammar holds this many records, the start record included.
// Nesting is limited by it, so deep expressions are a syntax error, not a deep recursion.
constexpr int kMaxStackRecords = 20;

// The kinds of token that Next produces. The parse methods below branch on the current kind in
// FKind, and tkBad never matches any rule, so one stray character makes the whole text a syntax
// error.
enum TokenKind {
    tkPlus = 0,
    tkMinus = 1,
    tkTimes = 2,
    tkDivide = 3,
    tkPower = 4,
    tkColon = 5,
    tkOpen = 6,
    tkClose = 7,
    tkNumber = 8,
    tkFunction = 10,
    tkEnd = 11,
    tkBad = 12,
};

// Which function a tkFunction token names. It is kept in FFunction until Primary has read the
// parenthesised argument and hands both to Apply.
enum Function { fnAbs, fnAtan, fnTan, fnCotan, fnCos, fnExp, fnLn, fnRound, fnSin, fnSqrt, fnSqr, fnTrunc };

struct FunctionName {
    std::string_view name;
    Function function;
};

// Tried in this order as case-sensitive prefixes: "SQRT" must come before "SQR".
constexpr FunctionName kFunctions[] = {
    {"ABS", fnAbs},     {"ATAN", fnAtan}, {"TAN", fnTan},     {"COTAN", fnCotan},
    {"COS", fnCos},     {"EXP", fnExp},   {"LN", fnLn},       {"ROUND", fnRound},
    {"SIN", fnSin},     {"SQRT", fnSqrt}, {"SQR", fnSqr},     {"TRUNC", fnTrunc},
};

// Only ASCII characters count here; any other byte falls through to tkBad in Next.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// Letters of either case start a function lookup, but the lookup in kFunctions is case-sensitive,
// so "sin(30)" fails on its first letter and becomes tkBad.
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// A shift-reduce parse of the field grammar written as recursive descent. FSymbols counts the
// grammar symbols an LR parser would hold on its stack at this point, so that the stack limit
// (and with it which nestings are syntax errors) is the same as with the table-driven parse.
class Parser {
public:
    // The parser keeps only a view of the text, so the text must outlive it; Evaluate passes its
    // own local copy, which lives through Run.
    explicit Parser(std::string_view text) : FText(text) {}

    // Reads the first token, parses one Expression and then requires the whole text to be used up:
    // "2)" leaves a tkClose behind and is a syntax error. A syntax error outranks a math error.
    // The math error keeps the value/product distinction, so "1/0" gives ProductMathError and
    // "LN(0)" gives ValueMathError, each with value 0.
    EvalResult Run()
    {
        Next();
        const double value = Expression();
        if (!FSyntaxError && FKind != tkEnd)
            FSyntaxError = true;
        if (FSyntaxError)
            return {0, EvalCode::SyntaxError};
        const EvalCode code = FOperatorSeen ? EvalCode::Product : EvalCode::Value;
        if (FMathError)
            return {0, MathErrorOf(code)};
        return {value, code};
    }

private:
    std::string_view FText;
    size_t FPos = 0;
    TokenKind FKind = tkEnd;
    double FValue = 0;
    Function FFunction = fnAbs;
    // The simulated LR stack depth. Shift raises it, and Reduce collapses it back to one symbol
    // above the point where a production started.
    int FSymbols = 0;
    bool FSyntaxError = false;
    bool FMathError = false;
    // Set while lexing, so a * or / anywhere makes the result a Product, even inside a function
    // argument such as SQRT(4*4).
    bool FOperatorSeen = false;

    // Reads one token at FPos into FKind, plus FValue or FFunction where they apply. Numbers start
    // with a digit or a dot. A letter run must begin with a listed function name taken as a
    // prefix, so "SINX(1)" reads SIN and then a bad X.
    void Next()
    {
        if (FPos >= FText.size()) {
            FKind = tkEnd;
            return;
        }
        const char c = FText[FPos];
        if (IsDigit(c) || c == '.') {
            ReadNumber();
            return;
        }
        if (IsLetter(c)) {
            const std::string_view rest = FText.substr(FPos);
            for (const auto& f : kFunctions) {
                if (rest.substr(0, f.name.size()) == f.name) {
                    FKind = tkFunction;
                    FFunction = f.function;
                    FPos += f.name.size();
                    return;
                }
            }
            FKind = tkBad;
            ++FPos;
            return;
        }
        ++FPos;
        switch (c) {
        case '+': FKind = tkPlus; break;
        case '-': FKind = tkMinus; break;
        case '*': FKind = tkTimes; FOperatorSeen = true; break;
        case '/': FKind = tkDivide; FOperatorSeen = true; break;
        case '^': FKind = tkPower; break;
        case ':': FKind = tkColon; break;
        case '(': FKind = tkOpen; break;
        case ')': FKind = tkClose; break;
        default: FKind = tkBad; break;
        }
    }

    // Takes digits with at most one dot. The exponent marker is an uppercase E only, with an
    // optional sign and at most three digits. "1E1234" reads "1E123" and then leaves "4" as a
    // second number, which is a syntax error; "1e5" fails because the lowercase e is lexed as a
    // bad letter.
    void ReadNumber()
    {
        const size_t start = FPos;
        bool dot = false;
        while (FPos < FText.size() &&
               (IsDigit(FText[FPos]) || (FText[FPos] == '.' && !dot))) {
            dot = dot || FText[FPos] == '.';
            ++FPos;
        }
        if (FPos < FText.size() && FText[FPos] == 'E') {
            ++FPos;
            if (FPos < FText.size() && (FText[FPos] == '+' || FText[FPos] == '-'))
                ++FPos;
            for (int i = 0; i < 3 && FPos < FText.size() && IsDigit(FText[FPos]); ++i)
                ++FPos;
        }
        std::string number(FText.substr(start, FPos - start));
        // A leading dot gets a zero in front, so ".5" is handed on as "0.5".
        if (number.front() == '.')
            number.insert(number.begin(), '0');
        // ParseDouble reads "." whatever the process locale says; a text it cannot take
        // whole ("1E", "1E+", an exponent out of range) is an arithmetic failure.
        const std::optional<double> parsed = ParseDouble(number);
        double v = parsed.value_or(0);
        // A failed or non-finite number still becomes a tkNumber with value 0, so the parse goes
        // on and syntax errors later in the text are still found.
        if (!parsed || !std::isfinite(v)) {
            FMathError = true;
            v = 0;
        }
        FKind = tkNumber;
        FValue = v;
    }

    // Pushes the current token and reads the next one.
    bool Shift()
    {
        // Counts the pushed token. With 20 records, one of them the start record, at most 19
        // symbols may be pending at once. Only nesting raises the depth, because each finished
        // operation reduces.
        ++FSymbols;
        if (FSymbols + 1 > kMaxStackRecords) {
            FSyntaxError = true;
            return false;
        }
        Next();
        return true;
    }

    // Requires the current token to be of the given kind and shifts it; any other kind is a syntax
    // error.
    bool Expect(TokenKind kind)
    {
        if (FKind != kind) {
            FSyntaxError = true;
            return false;
        }
        return Shift();
    }

    // A finished production leaves one symbol where it started.
    void Reduce(int base) { FSymbols = base + 1; }

    // Records the failure and gives 0, so the arithmetic around it can finish while the parse
    // still checks the syntax.
    double MathError()
    {
        FMathError = true;
        return 0;
    }

    // Catches overflow to infinity and NaN from any operation.
    double Checked(double v) { return std::isfinite(v) ? v : MathError(); }

    // Left-associative sums. For "1+2" the first number leaves FSymbols at 1, the + raises it to 2
    // and the 2 to 3, and Reduce(0) brings it back to 1. A long chain of terms therefore never
    // reaches the stack limit.
    double Expression()
    {
        const int base = FSymbols;
        double value = Term();
        while (!FSyntaxError && (FKind == tkPlus || FKind == tkMinus)) {
            const bool plus = FKind == tkPlus;
            if (!Shift())
                return 0;
            const double rhs = Term();
            if (FSyntaxError)
                return 0;
            value = Checked(plus ? value + rhs : value - rhs);
            Reduce(base);
        }
        return value;
    }

    // Products and quotients, left to right. Division by an exact zero is refused before dividing,
    // so "1/0" and "1/(1-1)" are both math errors.
    double Term()
    {
        const int base = FSymbols;
        double value = Factor();
        while (!FSyntaxError && (FKind == tkTimes || FKind == tkDivide)) {
            const bool times = FKind == tkTimes;
            if (!Shift())
                return 0;
            const double rhs = Factor();
            if (FSyntaxError)
                return 0;
            if (times)
                value = Checked(value * rhs);
            else
                value = rhs == 0 ? MathError() : Checked(value / rhs);
            Reduce(base);
        }
        return value;
    }

    // Power is right-associative through the recursive call: "2^3^2" is 2^9 = 512. It is computed
    // as exp(b·ln a), so the base must be positive. Since Signed binds first, "-2^2" means (-2)^2
    // and is a math error. The exponent product is limited to ±88: 10^38 gives 87.5 and passes,
    // while 10^39 gives 89.8 and fails.
    double Factor()
    {
        const int base = FSymbols;
        const double a = Signed();
        if (FSyntaxError || FKind != tkPower)
            return a;
        if (!Shift())
            return 0;
        const double b = Factor();
        if (FSyntaxError)
            return 0;
        Reduce(base);
        if (a <= 0)
            return MathError();
        const double e = b * std::log(a);
        if (!(e >= -88 && e <= 88))
            return MathError();
        return std::exp(e);
    }

    // Accepts one leading minus and no plus, so "--2" and "+2" are syntax errors, while "2*-3"
    // parses because Term reaches a minus through Factor.
    double Signed()
    {
        const int base = FSymbols;
        if (FKind != tkMinus)
            return Primary();
        if (!Shift())
            return 0;
        const double v = Primary();
        Reduce(base);
        return -v;
    }

    // A number, a parenthesised expression or a function call. Anything else, such as a closing
    // bracket or an operator, is a syntax error.
    double Primary()
    {
        const int base = FSymbols;
        switch (FKind) {
        case tkNumber: {
            const double v = FValue;
            Shift();
            return v;
        }
        case tkOpen: {
            if (!Shift())
                return 0;
            const double v = Expression();
            if (FSyntaxError || !Expect(tkClose))
                return 0;
            Reduce(base);
            return v;
        }
        // The name must be followed directly by an opening bracket: "SIN30" is an error, while
        // "SIN (30)" works because Evaluate has already removed the space.
        case tkFunction: {
            const Function f = FFunction;
            if (!Shift() || !Expect(tkOpen))
                return 0;
            const double v = Expression();
            if (FSyntaxError || !Expect(tkClose))
                return 0;
            Reduce(base);
            return Apply(f, v);
        }
        default:
            FSyntaxError = true;
            return 0;
        }
    }

    // Checks each function's domain before computing. ROUND uses nearbyint, which under the
    // default rounding mode rounds halves to even, so ROUND(2.5) gives 2. The limit on SQR keeps
    // its square within 1e36.
    double Apply(Function f, double x)
    {
        switch (f) {
        case fnAbs: return std::fabs(x);
        case fnAtan: return std::atan(x) * kDegPerRad;
        case fnTan: return Checked(std::tan(x / kDegPerRad));
        // The cotangent of a multiple of 180 degrees has no value.
        case fnCotan: {
            const double t = std::tan(x / kDegPerRad);
            return t == 0 ? MathError() : Checked(1 / t);
        }
        case fnCos: return std::cos(x / kDegPerRad);
        case fnSin: return std::sin(x / kDegPerRad);
        case fnExp: return (x < -88 || x > 88) ? MathError() : std::exp(x);
        case fnLn: return x <= 0 ? MathError() : std::log(x);
        case fnRound: return (x < -1e9 || x > 1e9) ? MathError() : std::nearbyint(x);
        case fnSqrt: return x < 0 ? MathError() : std::sqrt(x);
        case fnSqr: return (x < -1e18 || x > 1e18) ? MathError() : x * x;
        case fnTrunc: return (x < -1e9 || x > 1e9) ? MathError() : std::trunc(x);
        }
        return 0;
    }
};

} // namespace

// Removes only space characters, not tabs, so "1 2" is read as 12. A text of nothing but spaces is
// Empty rather than a syntax error.
EvalResult Evaluate(std::string_view text)
{
    std::string compact;
    compact.reserve(text.size());
    for (char c : text)
        if (c != ' ')
            compact += c;
    if (compact.empty())
        return {0, EvalCode::Empty};
    return Parser(compact).Run();
}

// Every error result, and Empty, carries the value 0, so a caller that takes only the value cannot
// tell a failure from a typed zero.
double EvaluateValue(std::string_view text) { return Evaluate(text).value; }

} // namespace frustik
