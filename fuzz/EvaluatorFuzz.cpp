// SPDX-License-Identifier: GPL-3.0-or-later
// The expression evaluator on any text: no crash, no hang, and a value it accepts is finite.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzSupport.h"
#include "model/Evaluator.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace frustik;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const EvalResult r = Evaluate(text);
    if (IsNumber(r.code) && !std::isfinite(r.value))
        fuzz::Finding("accepted a non-finite value");
    const double v = EvaluateValue(text);
    if (!std::isfinite(v))
        fuzz::Finding("EvaluateValue returned a non-finite value");
    return 0;
}
