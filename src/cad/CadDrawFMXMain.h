// SPDX-License-Identifier: GPL-3.0-or-later
// TCadDraw: the 2D CAD component (element store, views, rendering, mouse and picking).
#pragma once

namespace frustik {

class TCadDraw {
public:
    TCadDraw() = default;
};

} // namespace frustik
