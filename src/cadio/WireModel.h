// SPDX-License-Identifier: GPL-3.0-or-later
// The wire model of the part that "Save 3D CAD" writes.
#pragma once

namespace frustik {

class PartJob;
class TCadDraw;

// The wire model of the part in the current unit system, as "Save 3D CAD" writes it:
// both rims and the generator lines between them, the origin and the top centre, and on
// the cone tab the side-cut lines when they are shown.
void Build3DWireModel(PartJob& ws, TCadDraw& draw);

// The wire model drew at least one line: a part to write.
bool WireModelHasLines(const TCadDraw& draw);

} // namespace frustik
