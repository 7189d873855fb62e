// SPDX-License-Identifier: GPL-3.0-or-later
// Completing a cone from any sufficient set of dimensions.
#pragma once

namespace frustik {

class Workspace;

bool SolveConeDimensions(Workspace& ws);
void SolveMissingDimension(Workspace& ws);
void ApplyEllipseEquivalents(Workspace& ws);
bool TaperTest(Workspace& ws);
bool SolveRegularCone(Workspace& ws);
bool SolveCylinder(Workspace& ws);

} // namespace frustik
