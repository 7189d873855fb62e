// SPDX-License-Identifier: GPL-3.0-or-later
// Segmented ("lobster-back") elbow: the gores' cut geometry, ordinates and cutting strip, no drawing.
#pragma once

#include <string>
#include <vector>

namespace frustik {

// Lengths in one unit (the model's inches), angles in degrees.
struct ElbowInputs {
    double diameter = 0;
    double radius = 0;   // centreline bend radius
    double angle = 0;    // bend angle, 1..180
    int pieces = 0;      // two end half-gores and pieces - 2 full gores
    double tangent = 0;  // straight length added to each end piece
    double seamAngle = 0; // plan angle of the seam, from the throat (180 = heel)
};

// The outcome of the input check: the first refused field and why.
struct ElbowCheck {
    bool ok = true;
    bool degenerate = false; // radius = half the diameter: the throat closes to a point
    std::string field;       // control name of the refused (or degenerate) input
    std::string message;
};

inline constexpr int kElbowMinPieces = 2;
inline constexpr int kElbowMaxPieces = 99;
// Each cut plane tilts by at most this much: a steeper cut would give pieces longer than wide
// for no shop purpose, and 90 degrees would never close.
inline constexpr double kElbowMaxGoreAngle = 45;
inline constexpr int kElbowMinDivisions = 12;

ElbowCheck CheckElbowInputs(const ElbowInputs& in);

// Tilt of each cut plane from the square section: bend angle / (2 (pieces - 1)).
double ElbowGoreAngle(const ElbowInputs& in);
// Height of one cut above the gore's middle section at plan angle phi from the throat:
// (R - r cos phi) tan theta.
double ElbowHalfHeight(const ElbowInputs& in, double phiDegrees);

// One ordinate line of the developed pieces: at developed x from the seam (plan angle phi
// from the throat), the height of a full gore across both cuts and of an end piece from its
// square end.
struct ElbowOrdinate {
    int number = 0;
    double x = 0;
    double phi = 0;
    double gore = 0;
    double end = 0;
};

struct ElbowDevelopment {
    bool ok = false;
    double theta = 0;     // gore angle, degrees
    double width = 0;     // developed width, pi d
    double throat = 0;    // full gore length on the throat
    double heel = 0;      // full gore length on the heel
    double endThroat = 0; // end piece length on the throat (tangent included)
    double endHeel = 0;
    double throatX = 0; // developed x of the throat and heel lines, from the seam
    double heelX = 0;
    std::vector<ElbowOrdinate> ordinates; // divisions + 1, from seam to seam
};

// The ordinate count for a chord tolerance (same unit as the inputs): the smallest multiple
// of 4 from 12 to 360 whose straight chords between the full gore's ordinates stay within it
// of the true cut curve; 12, the shop's usual count, when the tolerance is 0 or negative.
inline constexpr int kElbowMaxDivisions = 360;
int ElbowDivisionsForTolerance(const ElbowInputs& in, double tolerance);
// Largest height of the full gore's cut curve over a chord between neighbouring ordinates.
double ElbowChordError(const ElbowInputs& in, int divisions);

// The ordinate table at `divisions` equal steps round the circumference (at least 12).
ElbowDevelopment DevelopElbowOrdinates(const ElbowInputs& in, int divisions);

// The heights of one cut across the developed width: `points` + 1 samples from x = 0 (the
// seam) to x = pi d. Piece k of the strip lies between cut k and cut k + 1.
struct ElbowCut {
    std::vector<double> x;
    std::vector<double> y;
};

// The cutting strip: the pieces head to tail, each full gore turned half a turn against its
// neighbour, so that one cut serves two pieces. Cut 0 and cut `pieces` are the square ends.
struct ElbowStrip {
    bool ok = false;
    double width = 0;  // pi d
    double length = 0; // 2 tangent + 2 (pieces - 1) R tan theta
    std::vector<ElbowCut> cuts;
    std::vector<bool> turned; // per piece: laid half a turn round against the seam position
};

ElbowStrip LayElbowStrip(const ElbowInputs& in, int points);

// Whole strips of the given size on a sheet, with clearances, in the better of the two
// orientations; 0 when the sheet is not given.
int StripsOnSheet(double stripWidth, double stripLength, double sheetWidth, double sheetHeight,
                  double xClearance, double yClearance);

} // namespace frustik
