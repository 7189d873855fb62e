// SPDX-License-Identifier: GPL-3.0-or-later
// Placeholder developers until the pattern subsystem lands.
#include "pattern/Developers.h"

namespace frustik {

void DevelopRegularCone(Workspace&) {}
void DevelopRegularConeForPrint(Workspace&) {}
void DevelopCylinder(Workspace&) {}
int NestOnSheet(Workspace&) { return 0; }

} // namespace frustik
