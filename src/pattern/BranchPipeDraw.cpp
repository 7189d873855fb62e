// SPDX-License-Identifier: GPL-3.0-or-later
// Branch pipe templates in the flat-pattern view and their ordinate tables.
#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "model/PartJob.h"
#include "pattern/BranchPipe.h"
#include "pattern/DimensionFile.h"
#include "pattern/PatternDraw.h"

namespace frustik {

namespace {

constexpr double kPi = 3.14159265358979323846;

// CAD files keep four decimals: a line shorter than that in both directions would reach a
// reader as a line of no length, which CAD programs refuse. Two units of the last place
// in inches, the smallest unit the files are written in.
constexpr double kShortestLine = 2e-4;

bool Visible(double x1, double y1, double x2, double y2)
{
    return std::max(std::fabs(x2 - x1), std::fabs(y2 - y1)) >= kShortestLine;
}

// A curve through the points, shifted. Points too close to the last one kept are passed
// over, so the curve stays joined; the last point always ends it.
void DrawCurve(PartJob& ws, const std::vector<TDPoint>& p, const TDPoint& shift)
{
    std::vector<TDPoint> kept;
    for (const TDPoint& q : p)
        if (kept.empty() || Visible(kept.back().x, kept.back().y, q.x, q.y))
            kept.push_back(q);
    if (p.size() > 1 && kept.size() > 1)
        kept.back() = p.back();
    else if (p.size() > 1 && Visible(p.front().x, p.front().y, p.back().x, p.back().y))
        kept.push_back(p.back());
    for (size_t i = 1; i < kept.size(); ++i)
        DrawPatternLine(ws, kColorWhite, 1, kept[i - 1].x + shift.x, kept[i - 1].y + shift.y,
                        kept[i].x + shift.x, kept[i].y + shift.y);
}

// How far the centre marks of a hole drawn on its own reach beyond the hole.
double MarkMargin(const BranchPipeGeometry& g) { return std::max(0.25 * g.r, 0.25); }

struct Box {
    double x1, y1, x2, y2;
};

// The hole template's drawing before it is shifted beside the branch template.
Box HoleBox(const BranchPipeGeometry& g)
{
    if (g.mainLength > 0)
        return {-g.mainLength / 2, -kPi * g.R, g.mainLength / 2, kPi * g.R};
    const double m = MarkMargin(g);
    return {g.holeMinX - m, g.holeMinY - m, g.holeMaxX + m, g.holeMaxY + m};
}

} // namespace

TDPoint HoleTemplateShift(const BranchPipeGeometry& g)
{
    const Box b = HoleBox(g);
    // A gap of a tenth of the branch template's width, at least half an inch, keeps the two
    // templates apart on a print without wasting paper.
    const double gap = std::max(0.5, 0.2 * kPi * g.r);
    return {kPi * g.r + gap - b.x1, g.freeEndY / 2 - (b.y1 + b.y2) / 2, 0};
}

void DrawBranchPipe(PartJob& ws, const BranchPipeGeometry& g)
{
    TCadDraw& cad = ws.CadDraw1;
    const double pr = kPi * g.r;

    // Branch template: the fish-mouth curve, the free end and the two seam edges.
    cad.CadSettings.current_layer = kLayerOutline;
    const auto& bc = g.branchCurve;
    DrawCurve(ws, bc, {0, 0, 0});
    DrawPatternLine(ws, kColorWhite, 1, -pr, g.freeEndY, pr, g.freeEndY);
    DrawPatternLine(ws, kColorWhite, 1, -pr, bc.front().y, -pr, g.freeEndY);
    DrawPatternLine(ws, kColorWhite, 1, pr, bc.back().y, pr, g.freeEndY);
    // Ordinates between the two edges: the edges themselves are ordinates 0 and n.
    cad.CadSettings.current_layer = kLayerBends;
    for (size_t k = 1; k + 1 < g.branchOrdinates.size(); ++k) {
        const TDPoint& p = g.branchOrdinates[k].curve;
        if (Visible(p.x, p.y, p.x, g.freeEndY))
            DrawPatternLine(ws, kColorLightGreen, 1, p.x, p.y, p.x, g.freeEndY);
    }

    // Hole template, shifted to the right of the branch template.
    const TDPoint s = HoleTemplateShift(g);
    cad.CadSettings.current_layer = kLayerOutline;
    DrawCurve(ws, g.holeCurve, s);
    const Box b = HoleBox(g);
    if (g.mainLength > 0) {
        // The main pipe unrolled, its seam along the bottom line opposite the branch.
        DrawPatternLine(ws, kColorWhite, 1, b.x1 + s.x, b.y1 + s.y, b.x2 + s.x, b.y1 + s.y);
        DrawPatternLine(ws, kColorWhite, 1, b.x2 + s.x, b.y1 + s.y, b.x2 + s.x, b.y2 + s.y);
        DrawPatternLine(ws, kColorWhite, 1, b.x2 + s.x, b.y2 + s.y, b.x1 + s.x, b.y2 + s.y);
        DrawPatternLine(ws, kColorWhite, 1, b.x1 + s.x, b.y2 + s.y, b.x1 + s.x, b.y1 + s.y);
    }
    // Centre marks through the point where the branch axis pierces the main.
    cad.CadSettings.current_layer = kLayerSeamCuts;
    const TDPoint c = g.holeCentre;
    DrawPatternLine(ws, kColorYellow, 1, b.x1 + s.x, c.y + s.y, b.x2 + s.x, c.y + s.y);
    DrawPatternLine(ws, kColorYellow, 1, c.x + s.x, b.y1 + s.y, c.x + s.x, b.y2 + s.y);
    // Hole ordinates: along the main from the cross centre line to the curve.
    cad.CadSettings.current_layer = kLayerBends;
    for (size_t k = 0; k + 1 < g.holeOrdinates.size(); ++k) {
        const TDPoint& p = g.holeOrdinates[k].curve;
        if (Visible(c.x, p.y, p.x, p.y))
            DrawPatternLine(ws, kColorLightGreen, 1, c.x + s.x, p.y + s.y, p.x + s.x, p.y + s.y);
    }
    cad.CadSettings.current_layer = kLayerOutline;
    cad.CadSettings.CurrentColor = kColorWhite;

    if (ws.State.DimensionFileRequested)
        WriteDimensionFile(ws, BranchPipeListing(ws, g));
}

std::vector<std::string> BranchPipeListing(const PartJob& ws, const BranchPipeGeometry& g)
{
    DimensionListing out(ws);
    out.Header();
    const BranchPipeSolution& s = g.solution;
    out.Line("Crotch length " + out.Length(s.CrotchLength) + ", heel length " +
             out.Length(s.HeelLength));
    out.Line("Hole length " + out.Length(s.HoleLength) + ", hole width " +
             out.Length(s.HoleWidth));
    out.Line("**********************");
    out.Line("Branch template - X from the left edge (seam), Y from the free end to the joint");
    const double pr = kPi * g.r;
    for (size_t k = 0; k < g.branchOrdinates.size(); ++k) {
        const BranchOrdinate& o = g.branchOrdinates[k];
        out.Line(fmt::format("({}) X={}, Y={}", k, out.Length(static_cast<float>(o.curve.x + pr)),
                             out.Length(static_cast<float>(o.length))));
    }
    out.Line("**********************");
    out.Line("Hole template - X along the main, Y round the main, from the centre mark");
    for (size_t k = 0; k < g.holeOrdinates.size(); ++k) {
        const BranchOrdinate& o = g.holeOrdinates[k];
        out.Line(fmt::format("({}) X={}, Y={}", k, out.Length(static_cast<float>(o.length)),
                             out.Length(static_cast<float>(o.curve.y - g.holeCentre.y))));
    }
    return out.Lines();
}

} // namespace frustik
