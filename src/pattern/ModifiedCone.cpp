// SPDX-License-Identifier: GPL-3.0-or-later
// Modified cone flat pattern: radial-line development of the tilted, shifted or elliptic cone.
#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "model/Input.h"
#include "model/Units.h"
#include "model/PartJob.h"
#include "pattern/DevelopGeometry.h"
#include "pattern/Developers.h"
#include "pattern/DimensionFile.h"
#include "pattern/ModifiedDevelopers.h"
#include "pattern/PatternAccuracy.h"
#include "pattern/PatternDraw.h"
#include "pattern/PatternMarks.h"

namespace frustik {

namespace {

TDPoint ToD(TPoint3D p) { return {p.x, p.y, p.z}; }
bool Finite(const TDPoint& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// Lays out one rim about the apex: each generator at its true length, turned from the
// previous one by the true angle between them at the apex.
DevelopedEdge DevelopEdge(const TPathArray& rim, TPoint3D apex)
{
    DevelopedEdge e;
    const size_t n = rim.size();
    e.outline.reserve(n);
    e.theta.reserve(n + 1);
    e.length.reserve(n + 1);
    const TDPoint a = ToD(apex);
    float theta = 0;
    for (size_t i = 0; i <= n; ++i) {
        const size_t k = i % n; // i = n: the closing point is rim point 0 again
        const float length = Distance3D(apex, rim[k]);
        if (i > 0)
            theta += static_cast<float>(devgeom::GetVertexAngle(ToD(rim[i - 1]), a, ToD(rim[k])));
        float x = length, y = 0;
        if (i > 0)
            devgeom::PolarPoint(theta, length, x, y);
        e.theta.push_back(theta);
        e.length.push_back(length);
        if (i < n)
            e.outline.push_back({x, y, 0});
        else
            e.last = {x, y, 0};
    }
    e.first = e.outline.front();
    return e;
}

bool EdgeFinite(const DevelopedEdge& e)
{
    for (const auto& p : e.outline)
        if (!Finite(p))
            return false;
    return Finite(e.last) && std::isfinite(e.theta.back());
}

void ListEdge(DimensionListing& out, const DevelopedEdge& e, float previousAngleA)
{
    const size_t n = e.outline.size();
    out.Line(fmt::format("start angle={} deg,  dist={}, X={}, Y={}", out.Plain(0),
                         out.Length(e.length[0]), out.Length(static_cast<float>(e.first.x)),
                         out.Length(static_cast<float>(e.first.y))));
    for (size_t i = 1; i <= n; ++i) {
        const TDPoint p = i < n ? e.outline[i] : e.last;
        out.Line(fmt::format("({}) angle={} deg,  dist={}, X={}, Y={}", i, out.Plain(e.theta[i]),
                             out.Length(e.length[i]), out.Length(static_cast<float>(p.x)),
                             out.Length(static_cast<float>(p.y))));
    }
    // The end line keeps the angle the previous calculation left, as listings always had.
    const float l = e.length[n];
    float x = 0, y = 0;
    devgeom::PolarPoint(previousAngleA, l, x, y);
    out.Line(fmt::format("end angle={} deg,  dist={}, X={}, Y={}", out.Plain(previousAngleA),
                         out.Length(l), out.Length(x), out.Length(y)));
}

} // namespace

bool NeedsFineDivisions(const PartJob& ws)
{
    const FormState& f = ws.Form;
    const bool bends = f.BendLinesCheckBox.checked && BendCount(ws) > 3;
    const bool cuts = f.SideCutsCheckBox.checked &&
                      ((!f.TopArcLengthEdit.text.empty() && !f.BottomArcLengthEdit.text.empty()) ||
                       (!f.TopCutWidthEdit.text.empty() && !f.BottomCutWidthEdit.text.empty()));
    const bool seam = f.SeamLineCheckBox.checked && ws.Cone.SeamAngle > 0;
    return bends || cuts || seam;
}

int ModifiedConePointCount(const PartJob& ws)
{
    // A chord tolerance sets the count for the screen, the print and the files alike; the
    // marks still get one rim point per plan degree at least.
    if (ChordToleranceInches(ws) > 0)
        return std::max(ModifiedConeDivisions(ws, 40), NeedsFineDivisions(ws) ? 360 : 3);
    if (NeedsFineDivisions(ws))
        return 360;
    return ws.State.PrintMode ? 100 : 40;
}

ModifiedConeEdges DevelopModifiedConeEdges(const PartJob& ws, int n)
{
    ModifiedConeEdges r;
    r.n = n;
    const ConeDefinition& c = ws.Cone;
    const float H = c.Height, d = c.TopDiameter, D = c.BottomDiameter, sx = c.TopShift;
    const auto apex = ConeApex(H, sx, d, D);
    if (!apex || n < 3)
        return r;
    r.apex = *apex;

    // The ends are the plain circles here (elliptic ends already count by their equivalent
    // diameters), tilted onto their planes along the generators.
    r.topRim = RimCircle(n, d / 2, sx);
    r.bottomRim = RimCircle(n, D / 2, 0);
    if (c.TopAngle != 0 || c.TopEllipseWidth != 0) {
        const TPlane3D plane = TiltedPlane({sx, -H, 0}, c.TopAngle);
        for (auto& p : r.topRim) {
            p.y = -H;
            p = RimPlaneProject(p, {p.x - apex->x, p.y - apex->y, p.z - apex->z}, plane);
        }
    } else {
        for (auto& p : r.topRim)
            p.y = -H;
    }
    if (c.BottomAngle != 0 || c.BottomEllipseWidth != 0) {
        const TPlane3D plane = TiltedPlane({0, 0, 0}, c.BottomAngle);
        for (auto& p : r.bottomRim)
            p = RimPlaneProject(p, {p.x - apex->x, p.y - apex->y, p.z - apex->z}, plane);
    }

    r.top = DevelopEdge(r.topRim, *apex);
    r.bottom = DevelopEdge(r.bottomRim, *apex);
    r.ok = EdgeFinite(r.top) && EdgeFinite(r.bottom);
    return r;
}

void ModifiedConeOverlap(PartJob& ws, const TDPoint& tf, const TDPoint& tl, const TDPoint& bf,
                         const TDPoint& bl)
{
    const float ov = ws.Cone.HalfOverlap;
    if (ov == 0)
        return;
    const float m = LineAngle(static_cast<float>(bf.y), static_cast<float>(bf.x),
                              static_cast<float>(tf.y), static_cast<float>(tf.x));
    const float o = LineAngle(static_cast<float>(bl.y), static_cast<float>(bl.x),
                              static_cast<float>(tl.y), static_cast<float>(tl.x));
    ws.CadDraw1.CadSettings.current_layer = kLayerOverlap;
    const TDPoint a1 = devgeom::PointArcAngle(tf, ov, m - 90);
    const TDPoint a2 = devgeom::PointArcAngle(bf, ov, m - 90);
    const TDPoint b1 = devgeom::PointArcAngle(tl, ov, o + 90);
    const TDPoint b2 = devgeom::PointArcAngle(bl, ov, o + 90);
    DrawPatternLine(ws, kColorRed, 1, a1.x, a1.y, a2.x, a2.y);
    DrawPatternLine(ws, kColorRed, 1, b1.x, b1.y, b2.x, b2.y);
}

void DevelopModifiedCone(PartJob& ws)
{
    const int n = ModifiedConePointCount(ws);
    ws.State.CircleDivisions = n;
    const float previousAngleA = ws.Solution.AngleA;

    TCadDraw& cad = ws.CadDraw1;
    cad.Clear();
    ws.Form.RegularDataDisplay.visible = false;
    cad.CadSettings.current_layer = kLayerOutline;
    cad.CadSettings.CurrentColor = kColorWhite;

    const ModifiedConeEdges edges = DevelopModifiedConeEdges(ws, n);
    if (!edges.ok) {
        ws.State.DimensionFileRequested = false;
        ws.State.DimensionFilePath.clear();
        ws.ui.ShowMessageBox("This part cannot be developed",
                             "Its sides do not meet at an apex, or it is too distorted to lay "
                             "out as a cone. Check the diameters, height, shift and angles.",
                             MessageKind::WarningOk);
        return;
    }

    PatternOutlines outlines;
    for (const DevelopedEdge* e : {&edges.top, &edges.bottom}) {
        for (size_t i = 1; i < e->outline.size(); ++i)
            DrawPatternLine(ws, kColorWhite, 1, e->outline[i - 1].x, e->outline[i - 1].y,
                            e->outline[i].x, e->outline[i].y);
        DrawPatternLine(ws, kColorWhite, 1, e->outline.back().x, e->outline.back().y, e->last.x,
                        e->last.y);
    }
    outlines.Top = edges.top.outline;
    outlines.Bottom = edges.bottom.outline;

    const TDPoint tf = edges.top.first, tl = edges.top.last;
    const TDPoint bf = edges.bottom.first, bl = edges.bottom.last;
    DrawPatternLine(ws, kColorWhite, 1, tf.x, tf.y, bf.x, bf.y);
    DrawPatternLine(ws, kColorWhite, 1, tl.x, tl.y, bl.x, bl.y);

    ws.Solution.AngleA = LineAngle(static_cast<float>(bl.y), static_cast<float>(bl.x),
                                   static_cast<float>(tl.y), static_cast<float>(tl.x));
    ModifiedConeOverlap(ws, tf, tl, bf, bl);
    MarkSeamBendsSideCuts(ws, &outlines);

    // How the screen turns (degrees about the apex) and then moves the pattern; the labels
    // of the generators follow it.
    double turn = 0, dx = 0, dy = 0;
    if (!ws.State.PrintMode) {
        // On screen the pattern stands symmetric about the vertical with its extents starting
        // at the origin.
        cad.CadSettings.CurrentColor = kColorGreen;
        // One rotated copy of each element about the apex, the originals deleted; then one
        // copy moved so the extents start at the origin.
        cad.Elements.AddToGroup(0);
        turn = 90 - ws.Solution.AngleA / 2;
        cad.Elements.RotateGroup(turn, 0, 0, 1, false);
        cad.SetExtents();
        dx = -cad.CadSettings.min_x;
        dy = -cad.CadSettings.min_y;
        cad.Elements.AddToGroup(0);
        cad.Elements.ShiftGroup(-cad.CadSettings.min_x, -cad.CadSettings.min_y, 0, 1, false);
        cad.Elements.ClearGroup();
        // A drag the recalculation interrupted must not go on moving the new pattern.
        cad.CadSettings.pan_flag = false;
        cad.CadSettings.dynamic_rotate_flag = false;
    }

    {
        const std::vector<float> lengths = GeneratorTrueLengths(edges.topRim, edges.bottomRim);
        const double c = std::cos(turn / 57.29577951308232), s = std::sin(turn / 57.29577951308232);
        auto place = [&](const TDPoint& p) -> TDPoint {
            return {p.x * c - p.y * s + dx, p.x * s + p.y * c + dy, 0};
        };
        for (size_t k = 0; k < lengths.size(); k += GeneratorLabelStep(n)) {
            const TDPoint a = place(edges.top.outline[k]), b = place(edges.bottom.outline[k]);
            LabelTrueLength(ws, a.x, a.y, b.x, b.y, lengths[k]);
        }
    }

    cad.SetExtents();
    DrawExtentsBox(ws);
    ZoomPatternView(ws, 1);

    if (ws.State.DimensionFileRequested) {
        DimensionListing out(ws);
        out.Header();
        out.Line("Top of cone");
        ListEdge(out, edges.top, previousAngleA);
        out.Line("****************");
        out.Line("Bottom of cone");
        ListEdge(out, edges.bottom, previousAngleA);
        out.GeneratorLengths(GeneratorTrueLengths(edges.topRim, edges.bottomRim));
        WriteDimensionFile(ws, out.Lines());
    }
}

} // namespace frustik
