// SPDX-License-Identifier: GPL-3.0-or-later
// Checks shared by the fuzz targets: a finding aborts, so libFuzzer keeps the input.
#pragma once

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "ModelJson.h"
#include "app/Workspace.h"

namespace frustik::fuzz {

[[noreturn]] inline void Finding(const std::string& what)
{
    std::fprintf(stderr, "finding: %s\n", what.c_str());
    std::abort();
}

inline bool HasNull(const nlohmann::ordered_json& j)
{
    if (j.is_null())
        return true;
    if (j.is_structured())
        for (const auto& v : j)
            if (HasNull(v))
                return true;
    return false;
}

// The model as frustik-cli prints it: a non-finite number shows as null.
inline void CheckModelFinite(const Workspace& ws)
{
    if (HasNull(ModelToJson(ws)))
        Finding("a non-finite number in the model: " + ModelToJson(ws).dump());
}

// Whether text holds "nan" or "inf" as a word of its own, as formatting spells non-finite numbers.
inline bool HasNonFiniteToken(const std::string& text)
{
    auto low = [&](size_t i) { return static_cast<char>(std::tolower(static_cast<unsigned char>(text[i]))); };
    auto letter = [&](size_t i) { return std::isalpha(static_cast<unsigned char>(text[i])) != 0; };
    for (size_t i = 0; i + 3 <= text.size(); ++i) {
        const bool nan = low(i) == 'n' && low(i + 1) == 'a' && low(i + 2) == 'n';
        const bool inf = low(i) == 'i' && low(i + 1) == 'n' && low(i + 2) == 'f';
        if ((nan || inf) && !(i > 0 && letter(i - 1)) && !(i + 3 < text.size() && letter(i + 3)))
            return true;
    }
    return false;
}

} // namespace frustik::fuzz
