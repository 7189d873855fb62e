// SPDX-License-Identifier: GPL-3.0-or-later
// The wire model of the part that "Save 3D CAD" writes: rims, generator lines, axes.
#include "cadio/WireModel.h"

#include <algorithm>
#include <cmath>

#include "model/PartJob.h"
#include "model/Units.h"
#include "pattern/BranchPipe.h"
#include "pattern/Developers.h"
#include "pattern/PatternMarks.h"
#include "pattern/SegmentedElbow.h"
#include "view3d/BranchModel.h"
#include "view3d/ElbowModel.h"
#include "view3d/Model3D.h"

namespace frustik {

namespace {

constexpr TAlphaColor kLime = 0xFF00FF00u;
constexpr TAlphaColor kAqua = 0xFF00FFFFu;
constexpr double kDegPerRad = 57.2957795131;

class WireModel {
public:
    WireModel(PartJob& ws, TCadDraw& draw)
        : FUnits(CurrentUnitSystem(ws)), FDraw(draw), FColor(kLime)
    {
    }
    void SetColor(TAlphaColor color) { FColor = color; }

    // Scene points (y down) become CAD points (x, z, -y): the CAD z axis is the height.
    void Line(const TPoint3D& a, const TPoint3D& b) { Line(a.x, a.z, -a.y, b.x, b.z, -b.y); }
    void Line(float x1, float y1, float z1, float x2, float y2, float z2)
    {
        // A square-to-round rim repeats each corner point once per bend of its fan; a line
        // between two such points has no length, and CAD readers refuse it as an edge.
        if (x1 == x2 && y1 == y2 && z1 == z2)
            return;
        TElement& e = Add(kLine);
        const float c[6] = {x1, y1, z1, x2, y2, z2};
        for (int i = 0; i < 6; ++i)
            e.Coord[i + 1] = Unit(c[i]);
    }
    void Point(float x, float y, float z)
    {
        TElement& e = Add(kPoint);
        e.Coord[1] = Unit(x);
        e.Coord[2] = Unit(y);
        e.Coord[3] = Unit(z);
    }
    void Rims(const RimPair& rims)
    {
        const size_t n = std::min(rims.top.size(), rims.bottom.size());
        for (size_t i = 0; i < n; ++i) {
            if (i > 0) {
                Line(rims.top[i - 1], rims.top[i]);
                Line(rims.bottom[i - 1], rims.bottom[i]);
            }
            Line(rims.top[i], rims.bottom[i]);
        }
        if (n > 0) {
            Line(rims.top[n - 1], rims.top[0]);
            Line(rims.bottom[n - 1], rims.bottom[0]);
        }
    }

private:
    // Lengths go to the user's unit in single precision, like every length of the model.
    double Unit(float inches) const { return FromInches(FUnits, inches); }
    TElement& Add(TElementKind etype)
    {
        const int32_t index =
            etype == kLine ? FDraw.MakeLine(0, 0, 0, 1, 0, 0) : FDraw.MakePoint(0, 0, 0);
        TElement& e = FDraw.Elements[index];
        e.Etype = etype;
        e.LineColor = FColor;
        e.Layer = FDraw.CadSettings.current_layer;
        e.linetype = FDraw.CadSettings.current_linetype;
        return e;
    }

    UnitSystem FUnits;
    TCadDraw& FDraw;
    TAlphaColor FColor;
};

} // namespace

void Build3DWireModel(PartJob& ws, TCadDraw& draw)
{
    WireModel wire(ws, draw);
    const ConeDefinition& c = ws.Cone;
    if (IsPipeTab(ws) && CurrentPipePart(ws) == PipePartKind::BranchPipe) {
        // Both pipes' ends, the intersection curve, a generator line at every ordinate of
        // the branch and as many along the main, and both axes.
        const BranchPipeGeometry g = ComputeBranchPipe(ws.Pipe.Branch, kBranchOrdinates, 1);
        if (!g.ok)
            return;
        const int n = ws.State.CircleDivisions;
        const int points = (n < 12 || n > 3600 ? 40 : n) / kBranchOrdinates * kBranchOrdinates;
        const BranchPipeModel3D m = BuildBranchPipeModel(g, std::max(points, kBranchOrdinates));
        const int step = std::max(points, kBranchOrdinates) / kBranchOrdinates;
        for (const ColouredLine3D& l : BranchPipeWireLines(m, step)) {
            wire.SetColor(l.color);
            wire.Line(l.a, l.b);
        }
        return;
    }
    if (IsPipeTab(ws)) {
        // Each piece with both its cuts and the generator lines between them, then the
        // centreline through the pieces' axes.
        const int n = ws.State.CircleDivisions;
        const auto pieces = ElbowPieces3D(ElbowInputsOf(ws), n < 12 || n > 3600 ? 40 : n);
        for (const ElbowPieceRims& p : pieces)
            wire.Rims({p.top, p.bottom});
        for (const ElbowPieceRims& p : pieces)
            wire.Line(p.axisBottom, p.axisTop);
        return;
    }
    if (IsSquareTab(ws)) {
        SquareRimInputs in;
        in.bendsPerCorner = c.BendsPerCorner;
        in.H = c.SquareHeight;
        in.d = c.SquareTopDiameter;
        in.W = c.SquareWidth;
        in.L = c.SquareLength;
        in.sx = c.SquareTopXShift;
        in.sz = c.SquareTopYShift;
        in.topAngle = c.SquareTopAngle;
        wire.Rims(SquareModelRims(in));
        wire.Point(0, 0, 0);
        wire.Point(c.SquareTopXShift, c.SquareTopYShift, c.SquareHeight);
        return;
    }
    const int n = ws.State.CircleDivisions;
    wire.Rims(ConeModelRims(ConeRimInputsOf(c, n < 3 || n > 3600 ? 40 : n, ws.Solution.IsCylinder != 0)));
    wire.Point(0, 0, 0);
    wire.Point(c.TopShift, 0, c.Height);
    if (SideCutCheck(ws)) {
        SideCutAngles(ws);
        const float t = static_cast<float>(ws.Solution.TopCutAngle / kDegPerRad);
        const float b = static_cast<float>(ws.Solution.BottomCutAngle / kDegPerRad);
        const float rt = c.TopDiameter / 2, rb = c.BottomDiameter / 2;
        const float x1 = c.TopShift + rt * std::cos(t), y1 = rt * std::sin(t);
        const float x2 = rb * std::cos(b), y2 = rb * std::sin(b);
        wire.SetColor(kAqua);
        wire.Line(x1, y1, c.Height, x2, y2, 0);
        wire.Line(x1, -y1, c.Height, x2, -y2, 0);
    }
}


bool WireModelHasLines(const TCadDraw& draw)
{
    for (const TElement& e : draw.Elements)
        if (!e.Deleted && e.Etype == kLine)
            return true;
    return false;
}

} // namespace frustik
