// SPDX-License-Identifier: GPL-3.0-or-later
// The true-length table of a square-to-round for layout by triangulation.
#include "pattern/TrueLengthTable.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "model/PartJob.h"
#include "pattern/DimensionFile.h"
#include "pattern/ModifiedDevelopers.h"

namespace frustik {

std::vector<TrueLengthRow> SquareToRoundTrueLengths(const PartJob& ws,
                                                    const SquarePatternTrace& trace)
{
    const TTrueLengthArray& t = ws.Model3D.TrueLengths;
    std::vector<TrueLengthRow> rows;
    if (t.empty())
        return rows;
    std::vector<TDPoint> corners;
    int line = 0;
    for (const auto& s : trace.cornerToTop) {
        const TSquarePoints& r = t[static_cast<size_t>(s.record) % t.size()];
        // Corners are told apart by their place in the part, not on the flat pattern,
        // where the last corner is laid out a second time at the seam.
        const TDPoint corner{r.bot_x, r.bot_y, r.bot_z};
        auto same = [&corner](const TDPoint& c) {
            return std::fabs(c.x - corner.x) < 1e-4 && std::fabs(c.y - corner.y) < 1e-4 &&
                   std::fabs(c.z - corner.z) < 1e-4;
        };
        const auto found = std::find_if(corners.begin(), corners.end(), same);
        const int number = found == corners.end() ? static_cast<int>(corners.size()) + 1
                                                  : static_cast<int>(found - corners.begin()) + 1;
        if (found == corners.end())
            corners.push_back(corner);
        rows.push_back({++line, number, r.circle_array_index + 1, r.length});
    }
    return rows;
}

float SquareToRoundTopChord(const PartJob& ws)
{
    // As the developer takes it: between top points 3 and 4, in plan.
    const TTrueLengthArray& t = ws.Model3D.TrueLengths;
    if (t.size() < 4)
        return 0;
    const float dx = t[2].top_x - t[3].top_x, dz = t[2].top_z - t[3].top_z;
    const float c = std::sqrt(dx * dx + dz * dz);
    return std::isfinite(c) ? c : 0;
}

SaveResult WriteSquareToRoundTable(PartJob& ws)
{
    SquarePatternTrace trace;
    if (ws.Model3D.TrueLengths.empty() || DevelopSquareToRound(ws, &trace) != 0)
        return SaveResult::Refused("the square to round cannot be developed",
                                   ws.State.DimensionFilePath);
    const auto rows = SquareToRoundTrueLengths(ws, trace);
    DimensionListing out(ws);
    out.Header();
    out.Line("Square to round true lengths, in drawing order");
    const std::string chord = out.Length(SquareToRoundTopChord(ws));
    for (const auto& r : rows)
        out.Line(fmt::format("({}) corner {}, top point {}, true length={}, top chord={}", r.line,
                             r.corner, r.topPoint, out.Length(r.length), chord));
    return WriteDimensionFile(ws, out.Lines());
}

} // namespace frustik
