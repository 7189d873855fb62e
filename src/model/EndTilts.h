// SPDX-License-Identifier: GPL-3.0-or-later
// Refusing end tilts that describe no real part.
#pragma once

namespace frustik {

class PartJob;

// Tilts further than this from level are refused: near 90 degrees the cut end runs off
// towards infinity and its pattern is meaningless.
inline constexpr float kSteepestEndTilt = 89.0f;

// True when the top and bottom tilts of the solved part leave a real part: each tilt lies
// within kSteepestEndTilt of level, the two end planes do not meet inside the part and, for
// a cone, the top end stays below the apex. Otherwise shows a message naming the field by
// its caption and returns false.
bool EndTiltsFitPart(PartJob& ws);

} // namespace frustik
