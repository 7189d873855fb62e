// SPDX-License-Identifier: GPL-3.0-or-later
// Real plate: the thickness the part is made of, what its dimensions refer to, and the
// blank's area and weight.
#pragma once

#include <cstdint>

namespace frustik {

// What the typed dimensions are measured on.
enum class ThicknessRef : int { Inside = 0, Mean = 1, Outside = 2 };

// How the mean surface was found from the typed dimensions.
enum class MeanRule : int {
    None = 0,     // no thickness: the typed surface is developed as it is
    Parallel = 1, // surface of revolution: the parallel surface, t / sin(side angle) on a diameter
    Trade = 2,    // every other part: each dimension plus or minus t
};

// Inputs are read by every calculation; results belong to the last one. Lengths in
// inches, areas in square inches, as everywhere in the model.
struct PlateState {
    float Thickness = 0;
    ThicknessRef Reference = ThicknessRef::Mean;
    int Material = 0;  // 0 none, 1..5 from the list, 6 typed density
    double Density = 0; // g/cm3 of the chosen material, 0 without one

    MeanRule Rule = MeanRule::None;
    float MeanTopDiameter = 0;
    float MeanBottomDiameter = 0;
    float MeanWidth = 0;  // square-to-round rectangle
    float MeanLength = 0;
    double BlankArea = 0; // 0 when the last calculation drew no blank
    double BlankWeightKg = 0;
    double SheetUse = 0; // percent of the sheet covered, 0 without a sheet layout
    // Patterns developed from divided rims: the worst chord height and the closure error.
    bool HasAccuracy = false;
    double ChordError = 0;
    double ClosureError = 0;
    int Divisions = 0; // rim divisions the pattern was developed with
};

} // namespace frustik
