// SPDX-License-Identifier: GPL-3.0-or-later
// The result bands above the flat-pattern and sheet views.
#pragma once

namespace frustik {

class Workspace;

void ClearResultLabels(Workspace& ws);
void HideResultPanels(Workspace& ws);
void ShowResultPanels(Workspace& ws);
void ShowSeamBand(Workspace& ws, bool visible);
void ShowBendAngle(Workspace& ws);

} // namespace frustik
