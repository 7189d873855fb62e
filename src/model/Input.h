// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and validating the input fields, the change handler and Clear Data.
#pragma once

#include <string>

#include "model/Form.h"

namespace frustik {

class Workspace;

std::string NormalizeDecimalText(const Workspace& ws, const std::string& text);
// The full reader used by calculations; false (after a message box) when unreadable.
bool ReadField(Workspace& ws, Edit& field, float& value);
// The live reader used by the change handler; returns the clamped value in user units.
float ReadFieldLive(Workspace& ws, Edit& field);
bool ReadInputs(Workspace& ws);
int ReadBendsPerCorner(Workspace& ws);
void SetBendsPerCorner(Workspace& ws, int n);
int BendCount(const Workspace& ws);
// The whole part of the NumSegments spin box, kept within its range 1..12.
int ReadSegmentCount(const Workspace& ws);
void ColourField(Edit& field, bool given);
// The change handler of every input field; never calculates.
void OnFieldChange(Workspace& ws, Edit& field);
void ClearData(Workspace& ws);
// Gives every input field its handler tag (start-up).
void AssignFieldTags(Workspace& ws);

} // namespace frustik
