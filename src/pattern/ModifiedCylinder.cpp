// SPDX-License-Identifier: GPL-3.0-or-later
// Modified cylinder flat pattern: the unrolled circumference with the heights of both rims.
#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "model/Units.h"
#include "model/Workspace.h"
#include "pattern/Developers.h"
#include "pattern/DimensionFile.h"
#include "pattern/ModifiedDevelopers.h"
#include "pattern/PatternAccuracy.h"
#include "pattern/PatternDraw.h"
#include "pattern/PatternMarks.h"

namespace frustik {

namespace {

constexpr float kPi = 3.14159265358979f;

bool Finite(const TDPoint& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

} // namespace

ModifiedCylinderEdges DevelopModifiedCylinderEdges(const Workspace& ws, int n)
{
    ModifiedCylinderEdges r;
    r.n = n;
    if (n < 3)
        return r;
    const ConeDefinition& c = ws.Cone;
    const float H = c.Height, d = c.TopDiameter, D = c.BottomDiameter;
    const TPlane3D topPlane = TiltedPlane({0, -H, 0}, c.TopAngle);
    const TPlane3D bottomPlane = TiltedPlane({0, 0, 0}, c.BottomAngle);
    r.topRim = RimCircle(n, d / 2, 0);
    r.bottomRim = RimCircle(n, D / 2, 0);
    for (auto& p : r.topRim)
        p = RimPlaneProject(p, {0, -H, 0}, topPlane);
    for (auto& p : r.bottomRim)
        p = RimPlaneProject(p, {0, H, 0}, bottomPlane);

    // An elliptic top already counts by its equivalent diameter, whose circle has the
    // ellipse's perimeter: taking the ellipse's perimeter of it again would shrink the width.
    r.perimeter = kPi * d;
    const float P = r.perimeter;
    // N rim points cover the whole circumference in N steps; the edge closes at x = P on rim
    // point 0, where the seam joins the start of the pattern.
    const float step = P / static_cast<float>(n);
    for (int i = 0; i <= n; ++i) {
        const int k = i % n;
        const float x = (i == n ? P : static_cast<float>(i) * step) - P / 2;
        r.top.push_back({x, -r.topRim[k].y, 0});
        r.bottom.push_back({x, -r.bottomRim[k].y, 0});
    }
    r.ybot = -std::fabs(r.bottomRim[0].y);
    // The rectangle reaches the highest point of the developed top edge: it is the blank the
    // part is cut from, and the bend and side-cut lines drawn across it must meet the top edge
    // everywhere.
    r.ytop = static_cast<float>(r.top[0].y);
    for (const auto& p : r.top)
        r.ytop = std::max(r.ytop, static_cast<float>(p.y));
    r.ok = std::isfinite(P) && std::isfinite(r.ytop) && std::isfinite(r.ybot) &&
           std::all_of(r.top.begin(), r.top.end(), Finite) &&
           std::all_of(r.bottom.begin(), r.bottom.end(), Finite);
    return r;
}

void DevelopModifiedCylinder(Workspace& ws)
{
    TCadDraw& cad = ws.CadDraw1;
    cad.Clear();
    ws.Form.RegularDataDisplay.visible = false;
    cad.CadSettings.CurrentColor = kColorWhite;

    int n = ws.State.CircleDivisions;
    // Only a corrupted state holds such counts; the plain 40 points then serve.
    if (n < 3 || n > 3600)
        n = 40;
    // A chord tolerance sets the count for the screen, the print and the files alike.
    if (const int wanted = ModifiedCylinderDivisions(ws, n); wanted != n)
        ws.State.CircleDivisions = n = wanted;
    const ModifiedCylinderEdges e = DevelopModifiedCylinderEdges(ws, n);
    if (!e.ok) {
        ws.State.DimensionFileRequested = false;
        ws.State.DimensionFilePath.clear();
        ws.ui.ShowMessageBox("This part cannot be developed",
                             "Its ends cannot be laid out flat. Check the diameters, height "
                             "and angles.",
                             mtWarningOk);
        return;
    }
    const float P = e.perimeter;
    cad.CadSettings.current_layer = kLayerOutline;
    for (size_t i = 1; i < e.top.size(); ++i) {
        DrawPatternLine(ws, kColorWhite, 1, e.top[i - 1].x, e.top[i - 1].y, e.top[i].x, e.top[i].y);
        DrawPatternLine(ws, kColorWhite, 1, e.bottom[i - 1].x, e.bottom[i - 1].y, e.bottom[i].x,
                        e.bottom[i].y);
    }
    const float l = -P / 2, r = P / 2;
    DrawPatternLine(ws, kColorWhite, 1, l, e.ytop, r, e.ytop);
    DrawPatternLine(ws, kColorWhite, 1, l, e.ybot, r, e.ybot);
    DrawPatternLine(ws, kColorWhite, 1, r, e.ytop, r, e.ybot);
    DrawPatternLine(ws, kColorWhite, 1, l, e.ytop, l, e.ybot);

    ConeSolution& s = ws.Solution;
    const float ov = ws.Cone.HalfOverlap;
    s.WidthX = P;
    s.HeightY = std::fabs(e.ytop) + std::fabs(e.ybot);
    s.WidthXWithOverlap = 2 * ov + s.WidthX;
    s.HeightYWithOverlap = s.HeightY;
    s.PatternX1 = l;
    s.PatternX2 = r;
    s.PatternY1 = e.ybot;
    s.PatternY2 = e.ytop;

    if (ov > 0) {
        cad.CadSettings.current_layer = kLayerOverlap;
        DrawPatternLine(ws, kColorRed, 1, r + ov, e.ytop, r + ov, e.ybot);
        DrawPatternLine(ws, kColorRed, 1, l - ov, e.ytop, l - ov, e.ybot);
    }

    if (ws.State.DimensionFileRequested) {
        DimensionListing out(ws);
        out.Header();
        out.Line("Top edge of cylinder - from material bottom");
        const float base = std::fabs(e.bottomRim[0].y);
        auto row = [&](int k, float x, float y) {
            out.Line(fmt::format("({}) X={}, Y={}", k, out.Length(x), out.Length(y)));
        };
        if (ws.Cone.TopAngle == 0) {
            row(0, P / 2, 0);
            row(0, -P / 2, 0);
        } else {
            for (int i = 0; i <= n; ++i)
                row(i, static_cast<float>(e.top[i].x) + P / 2, static_cast<float>(e.top[i].y) + base);
        }
        out.Line("**********************");
        out.Line("Bottom edge of cylinder - from material bottom");
        for (int i = 0; i <= n; ++i)
            row(i, static_cast<float>(e.bottom[i].x) + P / 2,
                static_cast<float>(e.bottom[i].y) + base);
        WriteDimensionFile(ws, out.Lines());
    }

    MarkSeamBendsSideCuts(ws);
    ZoomPatternView(ws, 1);
}

} // namespace frustik
