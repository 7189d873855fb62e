// SPDX-License-Identifier: GPL-3.0-or-later
// TCadCalc: stateless plane-geometry routines with numbered result codes.
#pragma once

#include "geometry/CadDrawTypes.h"

namespace frustik {

class TCadCalc {
public:
    double FChainTolerance = 0.0;
};

} // namespace frustik
