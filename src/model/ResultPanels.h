// SPDX-License-Identifier: GPL-3.0-or-later
// The result bands above the flat-pattern and sheet views.
#pragma once

namespace frustik {

class PartJob;

void ClearResultLabels(PartJob& ws);
void HideResultPanels(PartJob& ws);
void ShowResultPanels(PartJob& ws);
void ShowSeamBand(PartJob& ws, bool visible);
void ShowBendAngle(PartJob& ws);

} // namespace frustik
