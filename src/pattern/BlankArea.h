// SPDX-License-Identifier: GPL-3.0-or-later
// The area of a developed blank: the closed outline with its overlap tabs.
#pragma once

#include <vector>

#include "geometry/CadDrawTypes.h"

namespace frustik {

class PartJob;
struct SquarePatternTrace;

// Area enclosed by a closed polygon (the last point joins the first), never negative.
double PolygonArea(const std::vector<TDPoint>& points);

// Square inches of the blank the last development of the part drew, from the model as it
// stands (the mean surface while one is in force); 0 when nothing was developed. A side
// cut is a line across the blank and takes no area from it.
double RegularConeBlankArea(const PartJob& ws);
double CylinderBlankArea(const PartJob& ws);
double ModifiedConeBlankArea(const PartJob& ws);
double ModifiedCylinderBlankArea(const PartJob& ws);
double SquareToRoundBlankArea(const SquarePatternTrace& trace);

} // namespace frustik
