// SPDX-License-Identifier: GPL-3.0-or-later
// Completing a cone from any sufficient set of dimensions.
#pragma once

namespace frustik {

class PartJob;

bool SolveConeDimensions(PartJob& ws);
// False (after a message) when the given dimensions contradict each other.
bool SolveMissingDimension(PartJob& ws);
void ApplyEllipseEquivalents(PartJob& ws);
bool TaperTest(PartJob& ws);
bool SolveRegularCone(PartJob& ws);
bool SolveCylinder(PartJob& ws);

} // namespace frustik
