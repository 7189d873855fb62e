// SPDX-License-Identifier: GPL-3.0-or-later
// Placeholder developers until the pattern subsystem lands.
#include "pattern/Developers.h"

namespace frustik {

void DevelopRegularCone(Workspace&) {}
void DevelopRegularConeForPrint(Workspace&) {}
void DevelopCylinder(Workspace&) {}
void DevelopModifiedCone(Workspace&) {}
void DevelopModifiedCylinder(Workspace&) {}
int DevelopSquareToRound(Workspace&) { return 0; }
int NestOnSheet(Workspace&) { return 0; }

} // namespace frustik
