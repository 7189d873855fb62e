// SPDX-License-Identifier: GPL-3.0-or-later
// The true-length table of the data sheet, from the same developers the dimension file uses.
#include "pdf/DataSheetTable.h"

#include <fmt/format.h>

#include "model/PipePart.h"
#include "model/Plate.h"
#include "model/Units.h"
#include "model/PartJob.h"
#include "pattern/DimensionFile.h"
#include "pattern/ModifiedDevelopers.h"
#include "pattern/TrueLengthTable.h"

namespace frustik {

namespace {

// Gives no rows when the model holds no true lengths. Otherwise it develops the part again only to
// fill the trace, and then puts back the element list it copied first.
std::vector<std::string> SquareToRoundRows(PartJob& ws, const DimensionListing& out)
{
    if (ws.Model3D.TrueLengths.empty())
        return {};
    // Developing again redraws the flat pattern; the picture the user calculated is kept.
    const TElements drawn = ws.CadDraw1.Elements;
    SquarePatternTrace trace;
    const int code = DevelopSquareToRound(ws, &trace);
    // The list is put back before the result code is checked, so a failed development leaves the
    // user's picture as it was too.
    ws.CadDraw1.Elements = drawn;
    if (code != 0)
        return {};
    // The top chord does not depend on the row, so it is formatted once and repeated on every row.
    const std::string chord = out.Length(SquareToRoundTopChord(ws));
    std::vector<std::string> rows;
    for (const TrueLengthRow& r : SquareToRoundTrueLengths(ws, trace))
        rows.push_back(fmt::format("({}) corner {}, top point {}, true length={}, top chord={}",
                                   r.line, r.corner, r.topPoint, out.Length(r.length), chord));
    return rows;
}

std::vector<std::string> ModifiedConeRows(const PartJob& ws, const DimensionListing& out)
{
    // A development that reports failure gives an empty table, not partial rows.
    const ModifiedConeEdges e = DevelopModifiedConeEdges(ws, ModifiedConePointCount(ws));
    if (!e.ok)
        return {};
    const std::vector<float> lengths = GeneratorTrueLengths(e.topRim, e.bottomRim);
    std::vector<std::string> rows;
    // The loop stops at the shortest of the four arrays, so arrays of unequal size give a shorter
    // table instead of reading past an end.
    for (size_t k = 0; k < lengths.size() && k < e.top.length.size() && k < e.bottom.length.size() &&
                       k < e.bottom.theta.size();
         ++k)
        rows.push_back(fmt::format("({}) angle={} deg, top dist={}, bottom dist={}, true length={}", k,
                                   out.Plain(e.bottom.theta[k]), out.Length(e.top.length[k]),
                                   out.Length(e.bottom.length[k]), out.Length(lengths[k])));
    return rows;
}

std::vector<std::string> ModifiedCylinderRows(const PartJob& ws, const DimensionListing& out)
{
    // Only a shifted or tilted cylinder is developed by generators.
    if (!(ConeModifiers(ws) & (cmTopShift | cmTopAngle | cmBottomAngle)))
        return {};
    // The division count comes from the state as it stands. A count below 3 or above 3600 gives no
    // rows.
    const int n = ws.State.CircleDivisions;
    if (n < 3 || n > 3600)
        return {};
    const ModifiedCylinderEdges e = DevelopModifiedCylinderEdges(ws, n);
    if (!e.ok)
        return {};
    const std::vector<float> lengths = GeneratorTrueLengths(e.topRim, e.bottomRim);
    // Ordinates from the material bottom, the lowest point of the developed bottom edge.
    const float base = -e.ybot, half = e.perimeter / 2;
    std::vector<std::string> rows;
    for (size_t k = 0; k < lengths.size() && k < e.top.size() && k < e.bottom.size(); ++k)
        rows.push_back(fmt::format("({}) X={}, top Y={}, bottom Y={}, true length={}", k,
                                   out.Length(static_cast<float>(e.bottom[k].x) + half),
                                   out.Length(static_cast<float>(e.top[k].y) + base),
                                   out.Length(static_cast<float>(e.bottom[k].y) + base),
                                   out.Length(lengths[k])));
    return rows;
}

} // namespace

DataSheetTable TrueLengthTableOf(PartJob& ws)
{
    // On an early return, the heading stays empty and there are no rows.
    DataSheetTable table;
    const bool square = IsSquareTab(ws);
    // Pipe tabs, and regular parts that are not square-to-round, have no table.
    if (IsPipeTab(ws) || (!square && !IsModified(ws)))
        return table;
    // The blank the calculation developed: the mean surface of a plate.
    const MeanSurface mean(ws, false);
    const DimensionListing out(ws);
    // The square test comes first, so a square tab never reaches the cylinder or cone branch.
    if (square) {
        table.heading = "Square to round true lengths, in drawing order (" + UnitName(ws) + ")";
        table.rows = SquareToRoundRows(ws, out);
    } else if (ws.Solution.IsCylinder) {
        table.heading = "Generators: ordinates and true lengths (" + UnitName(ws) + ")";
        table.rows = ModifiedCylinderRows(ws, out);
    } else {
        table.heading = "Generators: ordinates and true lengths (" + UnitName(ws) + ")";
        table.rows = ModifiedConeRows(ws, out);
    }
    return table;
}

} // namespace frustik
