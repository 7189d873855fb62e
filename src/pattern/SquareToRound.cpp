// SPDX-License-Identifier: GPL-3.0-or-later
// Square-to-round flat pattern: side triangles and corner fans laid out by true lengths.
#include <algorithm>
#include <cmath>

#include "model/ResultPanels.h"
#include "model/Units.h"
#include "model/PartJob.h"
#include "pattern/DevelopGeometry.h"
#include "pattern/Developers.h"
#include "pattern/ModifiedDevelopers.h"
#include "pattern/PatternDraw.h"

namespace frustik {

namespace {

constexpr TAlphaColor kDarkGreen = 0xFF008000u;

bool Finite(const TDPoint& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

TDPoint Top(const TSquarePoints& r) { return {r.top_x, r.top_y, r.top_z}; }
TDPoint Bottom(const TSquarePoints& r) { return {r.bot_x, r.bot_y, r.bot_z}; }

class SquareLayout {
public:
    explicit SquareLayout(PartJob& ws) : FWs(ws) {}

    // Draws a line of the pattern; false (and nothing drawn) when an end is not finite.
    bool Line(const TDPoint& a, const TDPoint& b, TAlphaColor colour = kColorGreen)
    {
        if (!Finite(a) || !Finite(b))
            return Fail("The pattern degenerates: a point cannot be placed.");
        DrawPatternLine(FWs, colour, 1, a.x, a.y, b.x, b.y);
        return true;
    }

    // The triangle's far point; false when the two circles do not meet.
    bool Triangle(const TDArc& a, const TDArc& b, const TDPoint& pick, TDPoint& out)
    {
        const int code = devgeom::Point2Arcs(a, b, pick, out);
        if (code > 0)
            return Fail(devgeom::CalcErr(code));
        return true;
    }

    bool Fail(const std::string& title)
    {
        FWs.ui.ShowMessageBox(title, "", MessageKind::StopOkCancel);
        return false;
    }

private:
    PartJob& FWs;
};

TDArc Circle(const TDPoint& c, double r) { return {c, r, 0, 0}; }

} // namespace

int DevelopSquareToRound(PartJob& ws) { return DevelopSquareToRound(ws, nullptr); }

int DevelopSquareToRound(PartJob& ws, SquarePatternTrace* trace)
{
    SquarePatternTrace scratch;
    SquarePatternTrace& tr = trace ? *trace : scratch;
    tr = {};
    TCadDraw& cad = ws.CadDraw1;
    cad.Clear();
    ws.Form.RegularDataDisplay.visible = false;
    cad.CadSettings.current_layer = kLayerOutline;

    SquareLayout lay(ws);
    const TTrueLengthArray& t = ws.Model3D.TrueLengths;
    const int b = std::clamp(ws.Cone.BendsPerCorner, 4, 10);
    const int n = 4 * b;
    const bool usable = static_cast<int>(t.size()) == n &&
                        std::all_of(t.begin(), t.end(), [](const TSquarePoints& r) {
                            return std::isfinite(r.length) && std::isfinite(r.top_x) &&
                                   std::isfinite(r.top_z) && r.length > 0;
                        });
    if (!usable) {
        lay.Fail("This part cannot be developed: its true lengths are missing or not finite.");
        return 2;
    }
    // The last corner asks for records 4b and 4b + 1, one past the table: they are the first
    // corner and top points again, so the index wraps round the table.
    auto rec = [&](int k) -> const TSquarePoints& { return t[static_cast<size_t>(k % n)]; };

    const float L = ws.Cone.SquareLength;
    const float sz = ws.Cone.SquareTopYShift;
    // The chord of the top circle between neighbouring rim points, taken in plan.
    float C = 0;
    {
        const float dx = rec(2).top_x - rec(3).top_x, dz = rec(2).top_z - rec(3).top_z;
        if (std::fabs(dx) <= 100000 && std::fabs(dz) <= 100000)
            C = std::sqrt(dx * dx + dz * dz);
    }

    // First side triangle, halved by the seam: corner A at the origin, corner B at (L, 0).
    const TDPoint A{0, 0, 0}, B{L, 0, 0};
    TDPoint T;
    if (!lay.Triangle(Circle(A, rec(0).length), Circle(B, rec(1).length), {L / 2 + sz, 1, 0}, T))
        return 2;
    if (!lay.Line(B, T) || !lay.Line({T.x, 0, 0}, B, kDarkGreen))
        return 2;
    tr.cornerToTop.push_back({B, T, 1});
    tr.bottom.push_back({{T.x, 0, 0}, B, 0});
    const TDPoint T0 = T;
    TDPoint K = B;
    TDPoint F = B;

    const bool half = ws.Form.HalfPatternCheckBox.checked && ws.Cone.SquareTopXShift == 0 &&
                      ws.Cone.SquareTopYShift == 0;
    const int S = half ? 2 : 4;
    double phi = 0;
    for (int s = 1; s <= S; ++s) {
        // The corner fan: b - 2 triangles, then the last one reaching the next quarter.
        for (int j = 0; j <= b - 2; ++j) {
            const int k = j <= b - 3 ? b * (s - 1) + j + 2 : b * s;
            const TDPoint pick = devgeom::PointArcAngle(T, C, phi + 10);
            TDPoint Tn;
            if (!lay.Triangle(Circle(T, C), Circle(K, rec(k).length), pick, Tn))
                return 2;
            if (!lay.Line(K, Tn) || !lay.Line(Tn, T))
                return 2;
            tr.cornerToTop.push_back({K, Tn, k % n});
            if (j <= b - 3)
                phi = (T.x == 0 && T.y == 0)
                          ? 0
                          : LineAngle(static_cast<float>(Tn.y), static_cast<float>(Tn.x),
                                      static_cast<float>(T.y), static_cast<float>(T.x)) + 10;
            T = Tn;
        }
        const double a = devgeom::GetAngle(K.x, K.y, T.x, T.y);
        // The next corner: turned from the last fan line by the true angle at the top point
        // between the two corners.
        const TSquarePoints& last = rec(b * s);
        const TSquarePoints& next = rec(b * s + 1);
        const double v = devgeom::GetVertexAngle(Bottom(last), Top(last), Bottom(next));
        const TDPoint K2 = devgeom::PointArcAngle(T, next.length, a + 180 + v);
        if (s < S) {
            if (!lay.Line(T, K2) || !lay.Line(K, K2))
                return 2;
            tr.cornerToTop.push_back({K2, T, (b * s + 1) % n});
            tr.bottom.push_back({K, K2, 0});
        } else {
            F = devgeom::PointLineArc({K, K2}, Circle(K, L / 2 + sz), K2);
            if (!lay.Line(K, F))
                return 2;
            tr.bottom.push_back({K, F, 0});
        }
        K = K2;
    }

    if (!lay.Line(T0, {T0.x, 0, 0}) || !lay.Line(T, F))
        return 2;
    cad.SetExtents();
    DrawExtentsBox(ws);
    for (const auto& seg : tr.cornerToTop)
        LabelTrueLength(ws, seg.a.x, seg.a.y, seg.b.x, seg.b.y, rec(seg.record).length);
    ShowResultPanels(ws);
    return 0;
}

} // namespace frustik
