// SPDX-License-Identifier: GPL-3.0-or-later
// PartSketch: elevation and plan of a cone or a square-to-round with each input's dimension.
#include "PartSketch.h"

#include <cmath>

#include <QPainter>
#include <QPainterPath>

namespace frustik {

namespace {

// Turns the atan2 result into degrees for the side angle's arc.
constexpr double kPi = 3.14159265358979323846;
// The focused field's dimension uses this fixed orange whatever the palette is.
const QColor kHighlight(230, 110, 0);

struct Pens {
    QColor part;
    QColor dim;
    QFont font;
};

// Returns v scaled to length 1. A zero vector gives a null point instead of dividing by zero, so
// callers then get no direction from it.
QPointF Unit(QPointF v)
{
    const double l = std::hypot(v.x(), v.y());
    return l > 0 ? v / l : QPointF();
}

void Arrow(QPainter& p, QPointF tip, QPointF towards)
{
    // The head is 6 px long, measured from the tip back toward the other end. n is perpendicular
    // to it at 0.45 of that length, so the base is about 5.4 px wide.
    const QPointF d = Unit(towards - tip) * 6;
    const QPointF n(-d.y() * 0.45, d.x() * 0.45);
    const QPointF pts[3] = {tip, tip + d + n, tip + d - n};
    p.drawPolygon(pts, 3);
}

// A text centred on a point, kept inside the widget.
void Caption(QPainter& p, QPointF at, const QString& text, const QRectF& bounds)
{
    const QFontMetricsF fm(p.font());
    // The rectangle is the text's advance plus 4 px of padding, one line high.
    QRectF r(0, 0, fm.horizontalAdvance(text) + 4, fm.height());
    r.moveCenter(at);
    // Left is checked before right, so text wider than the bounds ends flush with the right edge.
    if (r.left() < bounds.left()) r.moveLeft(bounds.left());
    if (r.right() > bounds.right()) r.moveRight(bounds.right());
    if (r.top() < bounds.top()) r.moveTop(bounds.top());
    if (r.bottom() > bounds.bottom()) r.moveBottom(bounds.bottom());
    p.drawText(r, Qt::AlignCenter, text);
}

} // namespace

// Draws the dimension marks of one sketch. It holds the painter by reference, so it must not
// outlive the paint call that made it. DimColor is not set by the constructor, and both callers
// assign it before drawing.
class SketchPainter {
public:
    SketchPainter(QPainter& p, const QRectF& bounds, const QString& highlighted)
        : P(p), Bounds(bounds), Highlighted(highlighted)
    {
    }

    // Sets the pen of a dimension: the highlight colour for the focused field.
    void Use(const char* name)
    {
        // A plain comparison with the control name, so an empty or unknown name highlights
        // nothing.
        const bool on = Highlighted == name;
        const QColor c = on ? kHighlight : DimColor;
        P.setPen(QPen(c, on ? 2.0 : 1.0));
        // The brush follows the pen so that the arrowheads fill in the same colour.
        P.setBrush(c);
        QFont f = P.font();
        // Bold is switched on and off on every call, so a highlighted dimension does not leave the
        // next caption bold.
        f.setBold(on);
        P.setFont(f);
    }

    // A linear dimension from a to b, drawn `offset` away, with its caption beside the middle.
    void Linear(const char* name, QPointF a, QPointF b, QPointF offset, const QString& text,
                QPointF textShift = {})
    {
        Use(name);
        const QPointF a2 = a + offset, b2 = b + offset;
        // Extension lines are drawn only for a real offset. They start 2 px off the part and run 3
        // px past the dimension line, and a zero offset draws the dimension on the part itself.
        if (std::hypot(offset.x(), offset.y()) > 1) {
            P.drawLine(a + Unit(offset) * 2, a2 + Unit(offset) * 3);
            P.drawLine(b + Unit(offset) * 2, b2 + Unit(offset) * 3);
        }
        P.drawLine(a2, b2);
        Arrow(P, a2, b2);
        Arrow(P, b2, a2);
        // The caption sits 8 px beyond the middle in the offset's direction. With a zero offset
        // Unit gives a null point, so only textShift moves it.
        Caption(P, (a2 + b2) / 2 + Unit(offset) * 8 + textShift, text, Bounds);
    }

    // An angle mark at a corner from direction `from` by `sweep` degrees (screen angles).
    void Angle(const char* name, QPointF at, double radius, double from, double sweep,
               const QString& text, QPointF textAt)
    {
        Use(name);
        P.setBrush(Qt::NoBrush);
        const QRectF r(at.x() - radius, at.y() - radius, 2 * radius, 2 * radius);
        // QPainter takes arc angles in sixteenths of a degree, counterclockwise from three
        // o'clock, so 22 degrees becomes 352 and a negative sweep runs clockwise.
        P.drawArc(r, static_cast<int>(from * 16), static_cast<int>(sweep * 16));
        Caption(P, textAt, text, Bounds);
    }

    QPainter& P;
    QRectF Bounds;
    QString Highlighted;
    QColor DimColor;
};

PartSketch::PartSketch(Kind kind, QWidget* parent) : QWidget(parent), FKind(kind)
{
    setObjectName(kind == Kind::Cone ? "ConeSketch" : "SquareSketch");
    // The fixed vertical policy keeps the sketch at its own height while it still widens with the
    // tab.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setMinimumHeight(170);
}

void PartSketch::SetHighlighted(const QString& controlName)
{
    // An unchanged name skips the repaint.
    if (controlName == FHighlighted)
        return;
    FHighlighted = controlName;
    update();
}

void PartSketch::SetUnit(const QString& unit)
{
    if (unit == FUnit)
        return;
    FUnit = unit;
    update();
}

void PartSketch::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.fillRect(rect(), palette().base());
    QFont f = font();
    // Captions use a font 1.5 points smaller than the widget's, never below 6.5 points.
    f.setPointSizeF(std::max(6.5, f.pointSizeF() - 1.5));
    p.setFont(f);
    // The 4 px inset area is also the bound that every caption is clamped to.
    const QRectF area = QRectF(rect()).adjusted(4, 4, -4, -4);
    if (FKind == Kind::Cone)
        PaintCone(p, area);
    else
        PaintSquare(p, area);
    p.setPen(palette().color(QPalette::Mid));
    p.setBrush(Qt::NoBrush);
    // The half-pixel inset puts the 1 px antialiased frame on pixel centres.
    p.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

void PartSketch::PaintCone(QPainter& p, const QRectF& area)
{
    SketchPainter s(p, area, FHighlighted);
    s.DimColor = palette().color(QPalette::Text);
    const QColor part(40, 90, 170);
    const QString u = " (" + FUnit + ")";

    // Elevation on the left: a frustum with its top shifted to the right.
    const double ew = area.width() * 0.6;
    // Example for a 400 px wide area: ew = 240, the bottom centre is 100.8 px from the left, rb =
    // 67.2, rt = 33.6, and the top moves 14.4 px right.
    const double cx = area.left() + ew * 0.42;
    // This leaves 34 px above for the top diameter and its caption, and 26 px below for the bottom
    // diameter.
    const double top = area.top() + 34, bottom = area.bottom() - 26;
    const double rb = ew * 0.28, rt = ew * 0.14, shift = ew * 0.06;
    const QPointF bl(cx - rb, bottom), br(cx + rb, bottom);
    const QPointF tl(cx + shift - rt, top), tr(cx + shift + rt, top);
    p.setPen(QPen(part, 2));
    p.setBrush(QColor(210, 225, 245));
    const QPointF outline[4] = {bl, br, tr, tl};
    p.drawPolygon(outline, 4);
    // Centre lines of the bottom and of the shifted top.
    p.setPen(QPen(part, 1, Qt::DashDotLine));
    p.drawLine(QPointF(cx, bottom + 4), QPointF(cx, top - 4));
    // A short centre line through the shifted top, so the gap between the two centre lines is the
    // top shift.
    p.drawLine(QPointF(cx + shift, top + 12), QPointF(cx + shift, top - 12));
    // Tilted cut planes at the top and at the bottom.
    p.setPen(QPen(part.lighter(140), 1, Qt::DashLine));
    p.drawLine(tl + QPointF(-6, 6), tr + QPointF(6, -6));
    p.drawLine(bl + QPointF(-8, -5), br + QPointF(8, 5));

    s.Linear("ConeTopDiameter", tl, tr, {0, -14}, "Top Diameter" + u);
    s.Linear("ConeBottomDiameter", bl, br, {0, 12}, "Bottom Diameter" + u);
    s.Linear("ConeHeight", QPointF(br.x(), top), br, {ew * 0.2, 0}, "Height", {4, 0});
    // The top shift is measured between the two centre lines, 10 px under the top edge.
    s.Linear("ConeTopXShift", QPointF(cx, top + 10), QPointF(cx + shift, top + 10), {0, 0},
             "Top Shift", {0, 4});
    // Side length along the left side, set off outwards.
    const QPointF side = tl - bl;
    // The side turned a quarter turn, which points 12 px outward from the left side.
    const QPointF out = Unit(QPointF(side.y(), -side.x())) * 12;
    s.Linear("SideLength", bl, tl, out, "Side Length", {-16, 0});
    // Side angle between the base and the side at the bottom left corner.
    const double sideDeg = std::atan2(-(side.y()), side.x()) * 180 / kPi;
    s.Angle("SideAngle", bl, 18, 0, sideDeg, "Side Angle", bl + QPointF(36, -10));
    // The top and bottom marks use fixed sweeps of 22 and -20 degrees. They show where each angle
    // is, not its size.
    s.Angle("ConeTopAngle", tr, 14, 0, 22, "Top Angle", tr + QPointF(38, -6));
    s.Angle("BottomAngle", br, 16, 0, -20, "Bottom Angle", br + QPointF(44, 12));

    // Plan on the right: the bottom outline and the shifted, elliptic top.
    const double px = area.left() + ew + (area.width() - ew) / 2;
    const double py = area.center().y() + 4;
    // Example for a 400 by 162 area: (400 - 240) / 2 - 8 = 72 and 162 / 2 - 18 = 62.5, so R = 62.5
    // and the plan fits the height.
    const double R = std::min((area.width() - ew) / 2 - 8, area.height() / 2 - 18);
    const double rTop = R * 0.5, shortTop = rTop * 0.7, shortBottom = R * 0.8;
    p.setPen(QPen(part, 2));
    p.setBrush(QColor(210, 225, 245));
    p.drawEllipse(QPointF(px, py), R, shortBottom);
    p.setBrush(Qt::white);
    // The top ellipse sits 0.2 R right of the bottom's centre, matching the elevation's shift to
    // the right.
    const double tx = px + R * 0.2;
    p.drawEllipse(QPointF(tx, py), rTop, shortTop);
    s.Linear("BottomEllipseWidth", QPointF(px - R * 0.75, py - shortBottom),
             QPointF(px - R * 0.75, py + shortBottom), {0, 0}, "Bot Short Axis",
             {14, -shortBottom - 6}); // above the plan: below it "Bottom Angle" reaches across
    s.Linear("TopEllipseWidth", QPointF(tx, py - shortTop), QPointF(tx, py + shortTop), {0, 0},
             "Top Short Axis", {0, -shortTop - 6});
}

void PartSketch::PaintSquare(QPainter& p, const QRectF& area)
{
    SketchPainter s(p, area, FHighlighted);
    s.DimColor = palette().color(QPalette::Text);
    const QColor part(40, 90, 170);
    const QString u = " (" + FUnit + ")";

    // Elevation on the left: a rectangle's side below, the round top above.
    const double ew = area.width() * 0.5;
    const double cx = area.left() + ew * 0.45;
    const double top = area.top() + 34, bottom = area.bottom() - 26;
    // Example for a 400 px wide area: ew = 200, hw = 64, rt = 32 and shift = 10.
    const double hw = ew * 0.32, rt = ew * 0.16, shift = ew * 0.05;
    const QPointF bl(cx - hw, bottom), br(cx + hw, bottom);
    const QPointF tl(cx + shift - rt, top), tr(cx + shift + rt, top);
    p.setPen(QPen(part, 2));
    p.setBrush(QColor(210, 225, 245));
    const QPointF outline[4] = {bl, br, tr, tl};
    p.drawPolygon(outline, 4);
    p.setPen(QPen(part, 1));
    p.drawLine(bl, tl + QPointF(rt * 0.5, 0));
    p.drawLine(br, tr - QPointF(rt * 0.5, 0));
    p.setPen(QPen(part, 1, Qt::DashDotLine));
    p.drawLine(QPointF(cx, bottom + 4), QPointF(cx, top - 4));

    s.Linear("SquareTopDiameter", tl, tr, {0, -14}, "Top Diameter" + u);
    s.Linear("SquareWidth", bl, br, {0, 12}, "Width" + u);
    // The caption goes inside, clear of the plan on the right.
    s.Linear("SquareHeight", QPointF(br.x(), top), br, {ew * 0.1, 0}, "Height", {-30, 10});
    s.Angle("SquareTopAngle", tr, 14, 0, 22, "Top Angle", tr + QPointF(30, -14));

    // Plan on the right: the rectangle with the shifted round top.
    const double pw = area.width() - ew - 20;
    // Example for a 400 by 162 area: pw = 180, L = min(118, 144) = 118 and W = min(153, 153.4) =
    // 153. After a 6 px gap, W is centred in pw, so px lands 296 px from the area's left.
    const double L = std::min(area.height() - 44, pw * 0.8);
    const double W = std::min(pw * 0.85, L * 1.3);
    const double px = area.left() + ew + 6 + (pw - W) / 2 + W / 2;
    const double py = area.center().y() + 2;
    const QRectF rectPlan(px - W / 2, py - L / 2, W, L);
    p.setPen(QPen(part, 2));
    p.setBrush(QColor(210, 225, 245));
    p.drawRect(rectPlan);
    // Negative y is up on screen, so the round top sits right of and above the centre. In the
    // example r ≈ 33, sx ≈ 18.4 and sy = -11.8.
    const double r = L * 0.28, sx = W * 0.12, sy = -L * 0.1;
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(px + sx, py + sy), r, r);
    p.setPen(QPen(part, 1));
    for (QPointF c : {rectPlan.topLeft(), rectPlan.topRight(), rectPlan.bottomLeft(), rectPlan.bottomRight()})
        p.drawLine(c, QPointF(px + sx, py + sy) + Unit(c - QPointF(px + sx, py + sy)) * r);
    p.setPen(QPen(part, 1, Qt::DashDotLine));
    p.drawLine(QPointF(px, rectPlan.top() - 4), QPointF(px, rectPlan.bottom() + 4));
    p.drawLine(QPointF(rectPlan.left() - 4, py), QPointF(rectPlan.right() + 4, py));

    s.Linear("SquareLength", rectPlan.topRight(), rectPlan.bottomRight(), {8, 0}, "Length", {-4, 22});
    s.Linear("SquareTopXShift", QPointF(px, py + L * 0.3), QPointF(px + sx, py + L * 0.3), {0, 0},
             "X Shift", {0, 10});
    // Because sy is negative, the Y shift dimension runs upward from the horizontal centre line,
    // 0.38 W left of the centre.
    s.Linear("SquareTopYShift", QPointF(px - W * 0.38, py), QPointF(px - W * 0.38, py + sy), {0, 0},
             "Y Shift", {4, -18});
}

} // namespace frustik
