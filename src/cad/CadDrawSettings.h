// SPDX-License-Identifier: GPL-3.0-or-later
// TSettings: the drawing state of one TCadDraw (colours, layer, views, extents, file type).
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace frustik {

using TAlphaColor = uint32_t;

// Placeholder with the fields other subsystems use; the CAD component completes it.
struct TSettings {
    TAlphaColor CurrentColor = 0xFFFFFFFFu;
    int32_t current_layer = 1;
    int32_t current_linetype = 1;
    int32_t current_view = 1;
    double min_x = 9000, min_y = 9000, max_x = -9000, max_y = -9000;
    std::array<bool, 255> visible_layer{};
    int32_t cad_type = 1;
    std::string cdl_filename;
    TSettings() { visible_layer.fill(true); }
};

} // namespace frustik
