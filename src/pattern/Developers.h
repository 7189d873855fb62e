// SPDX-License-Identifier: GPL-3.0-or-later
// The flat-pattern developers: each turns the solved part into its pattern in CadDraw1.
#pragma once

namespace frustik {

class PartJob;

void DevelopRegularCone(PartJob& ws);
void DevelopRegularConeForPrint(PartJob& ws);
void DevelopCylinder(PartJob& ws);
void DevelopModifiedCone(PartJob& ws);
void DevelopModifiedCylinder(PartJob& ws);
// 0 on success, 2 when a triangle could not be closed.
int DevelopSquareToRound(PartJob& ws);
// Nests regular-cone pieces on the sheet in CadDraw2; returns the larger orientation count.
int NestOnSheet(PartJob& ws);

} // namespace frustik
