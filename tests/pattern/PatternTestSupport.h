// SPDX-License-Identifier: GPL-3.0-or-later
// Fixtures of the pattern tests: a solved regular cone without the solver, element queries.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "util/Ui.h"
#include "app/Workspace.h"

namespace frustik::test {

// Fills the solution of a regular cone the way the solver does (apex at the origin), so the
// developers can be tested on their own. halfOverlap > 0 also places the overlap line.
inline void SetRegularCone(Workspace& ws, double top, double bottom, double height,
                           double halfOverlap = 0)
{
    const double theta = std::atan((bottom - top) * 0.5 / height);
    const double bigR = bottom / (2 * std::sin(theta));
    const double r = bigR - height / std::cos(theta);
    const double a = 2 * M_PI * std::sin(theta);
    ConeSolution& s = ws.Solution;
    ws.Cone.TopDiameter = static_cast<float>(top);
    ws.Cone.BottomDiameter = static_cast<float>(bottom);
    ws.Cone.Height = static_cast<float>(height);
    ws.Cone.HalfOverlap = static_cast<float>(halfOverlap);
    s.LargeRadius = static_cast<float>(bigR);
    s.SmallRadius = static_cast<float>(r);
    s.AngleA = static_cast<float>(a * 57.2957795131);
    s.WidthX = static_cast<float>(a >= M_PI ? 2 * bigR : 2 * bigR * std::sin(a / 2));
    const double e = (90 - s.AngleA / 2) / 57.2957795131;
    const double ox = halfOverlap * std::sin(e), oy = -halfOverlap * std::cos(e);
    s.OverlapLineStart = {bigR * std::cos(e) + ox, bigR * std::sin(e) + oy, 0};
    s.OverlapLineEnd = {r * std::cos(e) + ox, r * std::sin(e) + oy, 0};
}

// The same with the three solved values given directly.
inline void SetSector(Workspace& ws, float bigR, float r, float angleA)
{
    ConeSolution& s = ws.Solution;
    s.LargeRadius = bigR;
    s.SmallRadius = r;
    s.AngleA = angleA;
    const double half = angleA / 2 / 57.2957795131;
    s.WidthX = static_cast<float>(angleA >= 180 ? 2 * bigR : 2 * bigR * std::sin(half));
}

inline std::vector<const TElement*> OnLayer(const TCadDraw& cad, int layer)
{
    std::vector<const TElement*> out;
    for (const TElement& e : cad.Elements)
        if (e.Layer == layer && !e.Deleted) out.push_back(&e);
    return out;
}

inline int CountKind(const TCadDraw& cad, TElementKind etype)
{
    int n = 0;
    for (const TElement& e : cad.Elements) n += e.Etype == etype && !e.Deleted;
    return n;
}

} // namespace frustik::test
