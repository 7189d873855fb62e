// SPDX-License-Identifier: GPL-3.0-or-later
// Completing a cone from any sufficient set of dimensions.
#pragma once

namespace frustik {

class Workspace;

bool SolveConeDimensions(Workspace& ws);
// False (after a message) when the given dimensions contradict each other.
bool SolveMissingDimension(Workspace& ws);
void ApplyEllipseEquivalents(Workspace& ws);
bool TaperTest(Workspace& ws);
bool SolveRegularCone(Workspace& ws);
bool SolveCylinder(Workspace& ws);

} // namespace frustik
