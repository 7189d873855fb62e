// SPDX-License-Identifier: GPL-3.0-or-later
// The flat-pattern developers: each turns the solved part into its pattern in CadDraw1.
#pragma once

namespace frustik {

class Workspace;

void DevelopRegularCone(Workspace& ws);
void DevelopRegularConeForPrint(Workspace& ws);
void DevelopCylinder(Workspace& ws);
// SegmentCount := the NumSegments spin box value, truncated and held to its range.
int ReadSegmentCount(Workspace& ws);
void DevelopModifiedCone(Workspace& ws);
void DevelopModifiedCylinder(Workspace& ws);
// 0 on success, 2 when a triangle could not be closed.
int DevelopSquareToRound(Workspace& ws);
// Nests regular-cone pieces on the sheet in CadDraw2; returns the larger orientation count.
int NestOnSheet(Workspace& ws);

} // namespace frustik
