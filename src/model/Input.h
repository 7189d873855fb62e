// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and validating the input fields, the change handler and Clear Data.
#pragma once

#include <string>

#include "model/Form.h"

namespace frustik {

class PartJob;

std::string NormalizeDecimalText(const PartJob& ws, const std::string& text);
// The full reader used by calculations; false (after a message box) when unreadable.
bool ReadField(PartJob& ws, Edit& field, float& value);
// The live reader used by the change handler; returns the clamped value in user units.
float ReadFieldLive(PartJob& ws, Edit& field);
// ReadField for a length: the value typed in the unit setting's unit, in inches.
bool ReadLength(PartJob& ws, Edit& field, float& target);
bool ReadInputs(PartJob& ws);
int ReadBendsPerCorner(PartJob& ws);
void SetBendsPerCorner(PartJob& ws, int n);
int BendCount(const PartJob& ws);
// The whole part of the NumSegments spin box, kept within its range 1..12.
int ReadSegmentCount(const PartJob& ws);
void ColourField(Edit& field, bool given);
// The change handler of every input field; never calculates.
void OnFieldChange(PartJob& ws, Edit& field);
// Gives every input field its handler tag (start-up).
void AssignFieldTags(PartJob& ws);

} // namespace frustik
