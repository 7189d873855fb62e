// SPDX-License-Identifier: GPL-3.0-or-later
// Segmented elbow flat patterns: the full gore and the end piece, the cutting strip, the listing.
#include "pattern/SegmentedElbow.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "model/Status.h"
#include "model/Units.h"
#include "model/PartJob.h"
#include "pattern/DimensionFile.h"
#include "pattern/PatternAccuracy.h"
#include "pattern/PatternDraw.h"

namespace frustik {

namespace {

// Outline points on screen and for print and CAD: the developed cut is a sine curve, and
// 360 chords keep it within a few thousandths of an inch of the true curve on any shop size.
constexpr int kScreenOutlinePoints = 120;
constexpr int kFineOutlinePoints = 360;

// A line, left out when it has no length: with a bend radius of half the diameter the throat
// closes to a point, and CAD readers refuse lines of no length.
void Segment(PartJob& ws, TAlphaColor colour, int view, double x1, double y1, double x2, double y2)
{
    if (std::fabs(x1 - x2) > 1e-9 || std::fabs(y1 - y2) > 1e-9)
        DrawPatternLine(ws, colour, view, x1, y1, x2, y2);
}

std::string Length(const PartJob& ws, double inches)
{
    return FormatNumber(ws, FromInches(ws, static_cast<float>(inches)));
}

// One developed piece: a bottom and a top edge over the same x samples.
void DrawPieceOutline(PartJob& ws, const std::vector<double>& x, const std::vector<double>& bottom,
                      const std::vector<double>& top, double dx, double dy)
{
    TCadDraw& cad = ws.CadDraw1;
    cad.CadSettings.current_layer = kLayerOutline;
    for (size_t i = 1; i < x.size(); ++i) {
        Segment(ws, kColorWhite, 1, dx + x[i - 1], dy + bottom[i - 1], dx + x[i],
                        dy + bottom[i]);
        Segment(ws, kColorWhite, 1, dx + x[i - 1], dy + top[i - 1], dx + x[i], dy + top[i]);
    }
    // The two straight sides are the seam: they meet when the piece is rolled.
    Segment(ws, kColorWhite, 1, dx + x.front(), dy + bottom.front(), dx + x.front(),
                    dy + top.front());
    Segment(ws, kColorWhite, 1, dx + x.back(), dy + bottom.back(), dx + x.back(),
                    dy + top.back());
}

void Text(PartJob& ws, int view, double x, double y, const std::string& s)
{
    TCadDraw& cad = PatternView(ws, view);
    cad.CadSettings.current_layer = kLayerDimensions;
    cad.CadSettings.CurrentColor = kColorAqua;
    cad.MakeText(x, y, s);
}

// Ordinates, throat and heel lines and texts of one piece. `low` and `high` give the
// piece's edges at a developed x.
template <class Low, class High>
void DrawPieceMarks(PartJob& ws, const ElbowDevelopment& d, double dx, double dy, Low low,
                    High high, const std::string& title)
{
    TCadDraw& cad = ws.CadDraw1;
    const size_t n = d.ordinates.size() - 1;
    cad.CadSettings.current_layer = kLayerBends;
    for (size_t i = 1; i < n; ++i) {
        const ElbowOrdinate& o = d.ordinates[i];
        Segment(ws, kColorGreen, 1, dx + o.x, dy + low(o), dx + o.x, dy + high(o));
    }
    cad.CadSettings.current_layer = kLayerSeamCuts;
    for (const double phi : {0.0, 180.0}) {
        const double x = phi == 0 ? d.throatX : d.heelX;
        // A mark on the seam belongs to both straight sides.
        std::vector<double> at{x};
        if (x < 1e-9 * d.width)
            at.push_back(d.width);
        for (const double a : at) {
            ElbowOrdinate o;
            o.x = a;
            o.phi = phi;
            Segment(ws, kColorYellow, 1, dx + a, dy + low(o), dx + a, dy + high(o));
        }
    }
    const double textGap = 0.04 * d.width;
    for (const ElbowOrdinate& o : d.ordinates)
        Text(ws, 1, dx + o.x, dy + low(o) - textGap, std::to_string(o.number));
    ElbowOrdinate t;
    t.phi = 0;
    t.x = d.throatX;
    Text(ws, 1, dx + d.throatX, dy + high(t) + textGap, "THROAT");
    t.phi = 180;
    t.x = d.heelX;
    Text(ws, 1, dx + d.heelX, dy + high(t) + textGap, "HEEL");
    // The title goes under the piece's lowest point, clear of the ordinate numbers: a full
    // gore is lowest in its middle, at the heel, not where it starts.
    double lowest = low(d.ordinates.front());
    for (const ElbowOrdinate& o : d.ordinates)
        lowest = std::min(lowest, low(o));
    Text(ws, 1, dx, dy + lowest - 3 * textGap, title);
}

} // namespace

ElbowInputs ElbowInputsOf(const PartJob& ws)
{
    const ElbowDefinition& e = ws.Pipe.Elbow;
    ElbowInputs in;
    in.diameter = PipeMeanDiameter(e.Diameter, ws.Pipe.Plate);
    in.radius = e.Radius;
    in.angle = e.Angle;
    in.pieces = e.Pieces;
    in.tangent = e.Tangent;
    in.seamAngle = e.SeamAngle;
    return in;
}

int ElbowOrdinateCount(const PartJob& ws, const ElbowInputs& in)
{
    return ElbowDivisionsForTolerance(in, ChordToleranceInches(ws));
}

int ElbowOutlinePoints(const PartJob& ws)
{
    return ws.State.PrintMode || ws.State.CircleDivisions > kScreenOutlinePoints
               ? kFineOutlinePoints
               : kScreenOutlinePoints;
}

bool DevelopSegmentedElbow(PartJob& ws)
{
    TCadDraw& cad = ws.CadDraw1;
    cad.Clear();
    const ElbowInputs in = ElbowInputsOf(ws);
    const ElbowDevelopment d = DevelopElbowOrdinates(in, ElbowOrdinateCount(ws, in));
    const ElbowDevelopment fine = DevelopElbowOrdinates(in, ElbowOutlinePoints(ws));
    if (!d.ok || !fine.ok)
        return false;

    ElbowSolution& s = ws.Pipe.ElbowResult;
    s.GoreAngle = static_cast<float>(d.theta);
    s.ThroatLength = static_cast<float>(d.throat);
    s.HeelLength = static_cast<float>(d.heel);
    s.EndThroatLength = static_cast<float>(d.endThroat);
    s.EndHeelLength = static_cast<float>(d.endHeel);
    s.WidthX = static_cast<float>(d.width);

    std::vector<double> x, top, bottom, endTop, endBottom;
    for (const ElbowOrdinate& o : fine.ordinates) {
        x.push_back(o.x);
        top.push_back(o.gore / 2);
        bottom.push_back(-o.gore / 2);
        endBottom.push_back(0);
        endTop.push_back(o.end);
    }
    // The full gore lies about its middle section; the end piece stands on its square end
    // level with the gore's lowest point, a fifth of the width to its right.
    const double endDx = 1.2 * d.width;
    const double endDy = -d.heel / 2;
    DrawPieceOutline(ws, x, bottom, top, 0, 0);
    DrawPieceOutline(ws, x, endBottom, endTop, endDx, endDy);

    const auto halfGore = [&in](const ElbowOrdinate& o) { return ElbowHalfHeight(in, o.phi); };
    const int fullGores = in.pieces - 2;
    DrawPieceMarks(
        ws, d, 0, 0, [&](const ElbowOrdinate& o) { return -halfGore(o); }, halfGore,
        fmt::format("FULL GORE x {}", fullGores));
    DrawPieceMarks(
        ws, d, endDx, endDy, [](const ElbowOrdinate&) { return 0.0; },
        [&](const ElbowOrdinate& o) { return halfGore(o) + in.tangent; }, "END PIECE x 2");

    ws.Solution.WidthX = s.WidthX;
    ws.Solution.HeightY = static_cast<float>(std::max(d.heel, d.endHeel));
    ZoomPatternView(ws, 1);
    return true;
}

bool LayOutElbowStrip(PartJob& ws)
{
    TCadDraw& cad = ws.CadDraw2;
    cad.Clear();
    const ElbowInputs in = ElbowInputsOf(ws);
    const ElbowStrip strip = LayElbowStrip(in, ElbowOutlinePoints(ws));
    if (!strip.ok)
        return false;
    ElbowSolution& s = ws.Pipe.ElbowResult;
    s.StripLength = static_cast<float>(strip.length);
    const ConeDefinition& c = ws.Cone;
    s.StripsPerSheet = StripsOnSheet(strip.width, strip.length, c.SheetWidth, c.SheetHeight,
                                     c.XClearance, c.YClearance);

    cad.CadSettings.current_layer = kLayerOutline;
    for (const ElbowCut& cut : strip.cuts)
        for (size_t i = 1; i < cut.x.size(); ++i)
            Segment(ws, kColorGreen, 2, cut.x[i - 1], cut.y[i - 1], cut.x[i], cut.y[i]);
    // The strip's sides run from cut to cut, so that every piece is a closed outline of its
    // own in the file.
    for (size_t k = 1; k < strip.cuts.size(); ++k) {
        const ElbowCut& lo = strip.cuts[k - 1];
        const ElbowCut& hi = strip.cuts[k];
        Segment(ws, kColorGreen, 2, lo.x.front(), lo.y.front(), hi.x.front(), hi.y.front());
        Segment(ws, kColorGreen, 2, lo.x.back(), lo.y.back(), hi.x.back(), hi.y.back());
    }

    const int n = in.pieces;
    for (int k = 0; k < n; ++k) {
        const auto& lo = strip.cuts[static_cast<size_t>(k)].y;
        const auto& hi = strip.cuts[static_cast<size_t>(k) + 1].y;
        const size_t mid = lo.size() / 2;
        const std::string name = (k == 0 || k == n - 1) ? "END" : "GORE";
        Text(ws, 2, strip.width / 2, (lo[mid] + hi[mid]) / 2,
             fmt::format("{} {}{}", k + 1, name, strip.turned[static_cast<size_t>(k)] ? " (turned)" : ""));
    }

    // The count first: the band may be too narrow for the whole line, and the strip's own
    // size is in the result band as well.
    std::string label = "Strip: " + Length(ws, strip.width) + " X " + Length(ws, strip.length);
    if (c.SheetWidth > 0 && c.SheetHeight > 0)
        label = std::to_string(s.StripsPerSheet) + " strips on " + ws.Form.SheetWidth.text + " X " +
                ws.Form.SheetHeight.text + "; " + label;
    ws.Form.SheetLabel.text = label;
    ZoomPatternView(ws, 2);
    return true;
}

std::vector<std::string> ElbowDimensionLines(const PartJob& ws)
{
    DimensionListing out(ws);
    out.Header();
    const ElbowInputs in = ElbowInputsOf(ws);
    const ElbowDevelopment d = DevelopElbowOrdinates(in, ElbowOrdinateCount(ws, in));
    if (!d.ok)
        return out.Lines();
    out.Line(fmt::format("Segmented elbow: {} pieces, gore angle {} deg", in.pieces,
                         out.Plain(static_cast<float>(d.theta))));
    out.Line("Developed width " + out.Length(static_cast<float>(d.width)));
    out.Line("Full gore - ordinates across both cuts, X from the seam");
    for (const ElbowOrdinate& o : d.ordinates)
        out.Line(fmt::format("({}) X={}, Y={}", o.number, out.Length(static_cast<float>(o.x)),
                             out.Length(static_cast<float>(o.gore))));
    out.Line("**********************");
    out.Line("End piece - ordinates from the square end, X from the seam");
    for (const ElbowOrdinate& o : d.ordinates)
        out.Line(fmt::format("({}) X={}, Y={}", o.number, out.Length(static_cast<float>(o.x)),
                             out.Length(static_cast<float>(o.end))));
    return out.Lines();
}

SaveResult WriteElbowDimensionFile(PartJob& ws, const std::string& path)
{
    const ElbowCheck check = CheckElbowInputs(ElbowInputsOf(ws));
    if (!check.ok) {
        SetStatus(ws, check.field + ": " + check.message);
        return SaveResult::Refused(ws.Form.StatusLabel.text, path);
    }
    ws.State.DimensionFileRequested = true;
    ws.State.DimensionFilePath = path;
    return WriteDimensionFile(ws, ElbowDimensionLines(ws));
}

std::string ElbowOrdinateTableText(const PartJob& ws)
{
    const ElbowInputs in = ElbowInputsOf(ws);
    const ElbowDevelopment d = DevelopElbowOrdinates(in, ElbowOrdinateCount(ws, in));
    if (!d.ok)
        return {};
    const DimensionListing f(ws);
    std::string text = "No.        X     Gore      End";
    for (const ElbowOrdinate& o : d.ordinates)
        text += fmt::format("\n{:>3} {:>8} {:>8} {:>8}", o.number, f.Length(static_cast<float>(o.x)),
                            f.Length(static_cast<float>(o.gore)),
                            f.Length(static_cast<float>(o.end)));
    return text;
}

} // namespace frustik
