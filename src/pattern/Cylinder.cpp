// SPDX-License-Identifier: GPL-3.0-or-later
// The flat pattern of a plain cylinder: the unrolled perimeter by the height.
#include <cmath>

#include "model/Input.h"
#include "model/Units.h"
#include "model/PartJob.h"
#include "pattern/Developers.h"
#include "pattern/PatternDraw.h"

namespace frustik {

void DevelopCylinder(PartJob& ws)
{
    ws.CadDraw1.Clear();
    ws.Form.RegularDataDisplay.visible = false;

    // The solver has already put the equivalent diameter of an elliptic section into
    // TopDiameter, so the perimeter is that of a circle; the ellipse width must not be
    // applied a second time.
    const float perimeter = EllipsePerimeter(0, ws.Cone.TopDiameter);
    const int n = ws.Cone.SegmentCount = ReadSegmentCount(ws);
    const float width = n <= 1 ? perimeter : perimeter / n;
    const float w = width / 2, h = ws.Cone.Height / 2;
    const float ov = ws.Cone.HalfOverlap;

    ws.CadDraw1.CadSettings.current_layer = kLayerOutline;
    DrawPatternLine(ws, kColorWhite, 1, w, h, -w, h);
    DrawPatternLine(ws, kColorWhite, 1, w, -h, -w, -h);
    DrawPatternLine(ws, kColorWhite, 1, w, h, w, -h);
    DrawPatternLine(ws, kColorWhite, 1, -w, h, -w, -h);

    ws.CadDraw1.CadSettings.current_layer = kLayerDimensions;
    auto line = [&ws](double x1, double y1, double x2, double y2) {
        DrawPatternLine(ws, kColorAqua, 1, x1, y1, x2, y2);
    };
    const double xa = 1.25 * w;
    line(w + h / 5, h, xa, h);
    line(w + h / 5, -h, xa, -h);
    line(xa, h, xa, h - h / 4);
    line(xa, -h, xa, -h + h / 4);
    DrawArrowHead(ws, 1, xa, h);
    DrawArrowHead(ws, 2, xa, -h);
    DrawLabelGlyph(ws, "Y", xa, 0);

    const float xo = w + ov, yd = -h - w / 4;
    line(xo, -1.2 * h, xo, yd);
    line(-xo, -1.2 * h, -xo, yd);
    line(xo, yd, xo - w / 4, yd);
    line(-xo, yd, -xo + w / 4, yd);
    DrawArrowHead(ws, 3, xo, yd);
    DrawArrowHead(ws, 4, -xo, yd);
    DrawLabelGlyph(ws, "X", 0, yd);

    if (ov > 0) {
        // Half the typed overlap on each end: the two tabs together make the whole overlap.
        ws.CadDraw1.CadSettings.current_layer = kLayerOverlap;
        DrawPatternLine(ws, kColorRed, 1, xo, h, xo, -h);
        DrawPatternLine(ws, kColorRed, 1, -xo, h, -xo, -h);
    }

    ConeSolution& s = ws.Solution;
    s.WidthX = std::fabs(w) + std::fabs(-w);
    s.HeightY = std::fabs(h) + std::fabs(-h);
    s.WidthXWithOverlap = 2 * ov + s.WidthX;
    s.HeightYWithOverlap = s.HeightY;
    s.PatternY2 = h;
    s.PatternY1 = -h;
    s.PatternX1 = -w;
    s.PatternX2 = w;
    ZoomPatternView(ws, 1);
}

} // namespace frustik
