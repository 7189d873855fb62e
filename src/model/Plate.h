// SPDX-License-Identifier: GPL-3.0-or-later
// Real plate: reading thickness and material, developing on the mean surface, the plate
// results shown in the bands.
#pragma once

#include <string>
#include <vector>

#include "model/PlateModel.h"

namespace frustik {

class PartJob;

// Density in g/cm3 of a material of the list (1 mild steel .. 5 brass), the typed one
// for 6, 0 for none.
double MaterialDensity(int material, double typed);
const char* ThicknessRefName(ThicknessRef ref);

// Reads the thickness and its reference of the active tab, the material and the density.
// False, after a message box naming the field, when one cannot be used.
bool ReadPlateInputs(PartJob& ws);
// Clear Data: no thickness, dimensions taken as the mean surface, no material.
void ClearPlateInputs(PartJob& ws);

// While it lives, the part in ws.Cone is the mean surface of the typed one (nothing
// changes without a thickness); the typed dimensions come back when it ends. The
// calculation driver checks (and refuses with a message) a thickness that leaves no
// inside surface; the commands that develop again for output only apply it.
class MeanSurface {
public:
    MeanSurface(PartJob& ws, bool check);
    ~MeanSurface();
    MeanSurface(const MeanSurface&) = delete;
    MeanSurface& operator=(const MeanSurface&) = delete;
    bool Ok() const { return FOk; }

private:
    PartJob& FWs;
    bool FOk = true;
    bool FApplied = false;
    float FTop = 0, FBottom = 0, FTopEllipse = 0, FBottomEllipse = 0;
    float FWidth = 0, FLength = 0, FSquareTop = 0;
};

// The blank's weight and the sheet use from the area the developer measured.
void FinishPlateResults(PartJob& ws);
// Fills (or hides) the mean sizes, blank area, weight and sheet use labels.
void ShowPlateResults(PartJob& ws);
void ClearPlateResults(PartJob& ws);

// Texts for printouts and listings, in the user's unit; empty without a thickness.
std::string ThicknessSummary(const PartJob& ws);
std::string MeanSizesSummary(const PartJob& ws);
std::string MeanRuleText(const PartJob& ws);
// "Blank Area: ..., Blank Weight: ..., Sheet Use: ...": empty parts left out.
std::string BlankSummary(const PartJob& ws);
std::string AreaUnitLabel(const PartJob& ws);
// "0.03 mm, closure 0.001 mm" for patterns developed from divided rims, else "".
std::string AccuracyText(const PartJob& ws);
std::string WeightText(const PartJob& ws); // "12.3 kg" or "27.1 lb", "" without a weight

} // namespace frustik
