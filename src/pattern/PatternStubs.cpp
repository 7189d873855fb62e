// SPDX-License-Identifier: GPL-3.0-or-later
// Placeholder developers until the modified and square-to-round patterns land.
#include "pattern/Developers.h"

namespace frustik {

void DevelopModifiedCone(Workspace&) {}
void DevelopModifiedCylinder(Workspace&) {}
int DevelopSquareToRound(Workspace&) { return 0; }

} // namespace frustik
