// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation driver: from the typed fields to a solved part, pattern and panels.
#pragma once

namespace frustik {

class Workspace;

// Result codes: 0 finished, 1 not enough dimensions, 3 an unreadable field; on the Square
// tab also the square-to-round developer's own code.
int Calculate(Workspace& ws);
int CalculateCone(Workspace& ws);
int CalculateSquare(Workspace& ws);
void ClearViews(Workspace& ws);
void FillInSolvedFields(Workspace& ws);

// Empties the part, its fields, its pattern and its 3D model.
void ClearData(Workspace& ws);

} // namespace frustik
