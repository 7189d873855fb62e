// SPDX-License-Identifier: GPL-3.0-or-later
// How good a pattern developed from divided rims is: the chord error, the closure error,
// and the division count a chord tolerance asks for.
#pragma once

#include "pattern/ModifiedDevelopers.h"

namespace frustik {

class PartJob;

// Inches. chord: the largest height of a developed chord over the curve it stands for;
// closure: how far the development's last point lands from where the seam needs it.
struct PatternAccuracy {
    double chord = 0;
    double closure = 0;
};

// Chord heights measured against the part developed at twice the divisions, whose odd
// points are the curve halfway along each chord (on a rim that lies on a circle about the
// apex this is r (1 - cos(theta / 2)) of the step); the closure is how far the top edge's
// last point lies off the line on which the bottom edge ends, where the seam joins.
PatternAccuracy ModifiedConeAccuracy(const PartJob& ws, int n);
// Chord heights measured against the edge developed at twice the divisions (whose odd
// points are the true curve halfway along each chord); the edge closes by construction.
PatternAccuracy ModifiedCylinderAccuracy(const PartJob& ws, int n);
// The top circle's chord height in its plane; the closure compares the seam line the
// development ends with against the one it starts with.
PatternAccuracy SquareToRoundAccuracy(const PartJob& ws, const SquarePatternTrace& trace);

// The ChordTolerance setting in inches; 0 when empty, unreadable, 0 or negative.
double ChordToleranceInches(const PartJob& ws);
// The smallest division count from 3 to kMaxToleranceDivisions whose chord error stays
// within the tolerance (the largest when none does); `classic` without a tolerance.
inline constexpr int kMaxToleranceDivisions = 3600;
int ModifiedConeDivisions(const PartJob& ws, int classic);
int ModifiedCylinderDivisions(const PartJob& ws, int classic);

} // namespace frustik
