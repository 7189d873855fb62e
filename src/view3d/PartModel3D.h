// SPDX-License-Identifier: GPL-3.0-or-later
// The 3D model of the part as plain geometry: rims, mesh, lines, grids and camera pose.
#pragma once

namespace frustik {

struct PartModel3D {
};

} // namespace frustik
