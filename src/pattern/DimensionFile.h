// SPDX-License-Identifier: GPL-3.0-or-later
// The dimension file: a plain-text listing of a developed pattern's coordinates.
#pragma once

#include <string>
#include <vector>

#include "model/SaveResult.h"

namespace frustik {

class PartJob;

// Collects the lines of one listing; lengths are given in inches and shown in the
// display unit with two decimals.
class DimensionListing {
public:
    explicit DimensionListing(const PartJob& ws);
    // The four header lines every listing starts with.
    void Header();
    void Line(std::string text) { FLines.push_back(std::move(text)); }
    std::string Length(float inches) const; // converted to the display unit
    std::string Plain(float value) const;   // not converted (angles)
    // A block after the point lines: the true length of the generator through each rim
    // point, numbered as the points are; the lines above it stay as they always read.
    void GeneratorLengths(const std::vector<float>& inches);
    const std::vector<std::string>& Lines() const { return FLines; }

private:
    const PartJob& FWs;
    std::vector<std::string> FLines;
};

// Writes the lines with CR LF ends to ws.State.DimensionFilePath through a temporary file
// renamed into place, so a failed write never leaves half a listing. A failure is shown in
// a message box. Clears the request either way; the result is also kept in
// ws.State.DimensionFileResult for the command that asked for the listing.
SaveResult WriteDimensionFile(PartJob& ws, const std::vector<std::string>& lines);

} // namespace frustik
