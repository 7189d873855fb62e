// SPDX-License-Identifier: GPL-3.0-or-later
// TCadDraw element creation, extents and the element chain.
#include <cmath>

#include "drawing/CadDraw.h"

namespace frustik {

namespace {

constexpr double kDegPerRad = 57.2957795131;
constexpr double kCoordLimit = 1e9;
// WidenExtents clamps each extent to ±10000 after widening, so one far element cannot stretch a
// zoom to extents beyond that square.
constexpr double kExtentLimit = 10000.0;
// A store this large is far beyond any pattern; refusing more keeps a runaway repeat count
// of ShiftGroup or RotateGroup from exhausting memory.
constexpr int32_t kMaxElements = 20'000'000;
// These bound MakeElementChain: rounds of the search loop, and links appended after the start. The
// link cap ends the walk first, after 301 links.
constexpr int kChainRounds = 10000;
constexpr int kChainMaxAppended = 300;

bool InRange(double c) { return c >= -kCoordLimit && c <= kCoordLimit; } // false for NaN

struct Ends {
    double x1, y1, x2, y2;
};

// Returns the two ends of a line or arc in the plane, using 1-based Coord indexes. An arc's ends
// come from centre (1, 2), radius 4 and the start and end angles 5 and 6 in degrees; any other
// kind gives its position twice. Example: centre (0,0), radius 2 and angles 0 and 90 give (2,0)
// and about (0,2).
Ends ElementEnds(const TElement& e)
{
    const auto& c = e.Coord;
    if (e.Etype == kArc) {
        double sa = c[5] / kDegPerRad;
        double ea = c[6] / kDegPerRad;
        return {c[1] + c[4] * std::cos(sa), c[2] + c[4] * std::sin(sa),
                c[1] + c[4] * std::cos(ea), c[2] + c[4] * std::sin(ea)};
    }
    if (e.Etype == kLine) {
        return {c[1], c[2], c[4], c[5]};
    }
    return {c[1], c[2], c[1], c[2]};
}

double Dist(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }

} // namespace

TCadDraw::TCadDraw() = default;

// Empties both the store and the chain; the extents in the settings are not reset here.
void TCadDraw::Clear()
{
    Elements.Clear();
    ElementChain.Clear();
}

// Returns the index of the new element, or 0 when nothing is added. c1..c6 land in Coord 1..6,
// that is Coord.v[0..5].
int32_t TCadDraw::AddElement(int32_t kind, TAlphaColor lineColor, int32_t view, uint8_t highlight,
                             const std::string& text, int32_t layer, int32_t linetype,
                             TAlphaColor fillColor, double c1, double c2, double c3, double c4,
                             double c5, double c6)
{
    // Nothing non-finite may enter the store, whatever the kind; the historic range checks
    // below cover only the positions that feed the extents.
    if (!std::isfinite(c1) || !std::isfinite(c2) || !std::isfinite(c4) || !std::isfinite(c5) ||
        !std::isfinite(c6) || Count() >= kMaxElements) {
        return 0;
    }
    // For the drawable kinds, x, y and (except for points) c4 must lie within ±1e9. An
    // out-of-range z is replaced by 0 instead of being refused.
    if (kind == kPoint || kind == kLine || kind == kArc || kind == kCircle) {
        if (!InRange(c1) || !InRange(c2) || (kind != kPoint && !InRange(c4))) {
            return 0;
        }
        if (!InRange(c3)) {
            c3 = 0.0;
        }
    } else if (!std::isfinite(c3)) {
        return 0;
    }
    // Equal start and end angles (within 0.0001 degree) are taken as a full circle: 90 and 90
    // become 0 and 360.
    if (kind == kArc && std::fabs(c5 - c6) < 0.0001) {
        c5 = 0.0;
        c6 = 360.0;
    }
    // The element is stored before its fields are set; Count() - 1 is its index because Add
    // appends.
    TElement& e = Elements.Add();
    e.Etype = kind;
    // Kind 0 gets only its type; its coordinates and colours keep what Add gave them.
    if (kind == 0) {
        return Count() - 1;
    }
    e.Coord.v[0] = c1;
    e.Coord.v[1] = c2;
    e.Coord.v[2] = c3;
    e.Coord.v[3] = c4;
    e.Coord.v[4] = c5;
    e.Coord.v[5] = c6;
    e.LineColor = lineColor;
    e.FillColor = fillColor;
    e.linetype = linetype;
    // Layers outside 1..254 are filed on layer 252.
    e.Layer = (layer >= 1 && layer <= 254) ? layer : 252;
    // Only text elements keep the string, and they are never stored highlighted.
    if (kind == kText) {
        e.text = text;
        e.Highlight = 0;
    } else {
        e.Highlight = highlight;
    }
    // A view below 1 is stored as view 1.
    e.view = view >= 1 ? view : 1;
    // Line types 10 and 20 mark helper outlines (print page tiles) that must not widen the
    // extents, or a zoom to extents would take the tiles in.
    if (linetype == 10 || linetype == 20) {
        // Line type 10 is stored as 1 and 20 as 2, and these elements skip WidenExtents.
        e.linetype = linetype == 10 ? 1 : 2;
    } else {
        e.Deleted = false;
        // Each accepted element widens the current extents at once, so the extents grow
        // incrementally between calls of SetExtents.
        WidenExtents(e);
    }
    return Count() - 1;
}

// Points, lines and text take the current colour, layer and line type from the settings, always
// with view 1 and no fill.
int32_t TCadDraw::MakePoint(double x, double Y, double Z)
{
    const TSettings& s = CadSettings;
    return AddElement(kPoint, s.CurrentColor, 1, 0, {}, s.current_layer, s.current_linetype, 0, x,
                      Y, Z, 0, 0, 0);
}

int32_t TCadDraw::MakeLine(double x1, double y1, double z1, double x2, double y2, double z2)
{
    const TSettings& s = CadSettings;
    return AddElement(kLine, s.CurrentColor, 1, 0, {}, s.current_layer, s.current_linetype, 0, x1,
                      y1, z1, x2, y2, z2);
}

// Unlike the other Make functions, arcs take the view as a parameter; MakeArcX passes
// current_view.
int32_t TCadDraw::MakeArc(int32_t view, double x, double Y, double Z, double radius,
                          double StartAngle, double EndAngle)
{
    const TSettings& s = CadSettings;
    return AddElement(kArc, s.CurrentColor, view, 0, {}, s.current_layer, s.current_linetype, 0, x,
                      Y, Z, radius, StartAngle, EndAngle);
}

int32_t TCadDraw::MakeText(double x1, double y1, const std::string& s)
{
    const TSettings& st = CadSettings;
    return AddElement(kText, st.CurrentColor, 1, 0, s, st.current_layer, st.current_linetype, 0,
                      x1, y1, 0, 0, 0, 0);
}

// Width and height go into Coord 4 and 5 with z 0. The fill and line colours come from the caller,
// not the settings.
int32_t TCadDraw::MakeRectangle(double center_x, double center_y, double rect_width,
                                double rect_height, TAlphaColor Fillcolor, TAlphaColor LineColor)
{
    const TSettings& s = CadSettings;
    return AddElement(kRectangle, LineColor, 1, 0, {}, s.current_layer, s.current_linetype,
                      Fillcolor, center_x, center_y, 0, rect_width, rect_height, 0);
}

int32_t TCadDraw::MakePointX(const TDPoint& p) { return MakePoint(p.x, p.y, p.z); }

int32_t TCadDraw::MakeLineX(const TDLine& l)
{
    return MakeLine(l.Point1.x, l.Point1.y, l.Point1.z, l.Point2.x, l.Point2.y, l.Point2.z);
}

int32_t TCadDraw::MakeArcX(const TDArc& a)
{
    return MakeArc(CadSettings.current_view, a.Center.x, a.Center.y, a.Center.z, a.r, a.sa, a.ea);
}

// Grows the x/y extents in the settings to take in one element and ignores z. Kinds other than
// point, line, rectangle and arc return without clamping.
void TCadDraw::WidenExtents(const TElement& e)
{
    TSettings& s = CadSettings;
    auto include = [&s](double x, double y) {
        if (x > s.max_x) s.max_x = x;
        if (x < s.min_x) s.min_x = x;
        if (y > s.max_y) s.max_y = y;
        if (y < s.min_y) s.min_y = y;
    };
    const auto& c = e.Coord.v; // c[0] is Coord[1]
    switch (e.Etype) {
    case kPoint:
        include(c[0], c[1]);
        break;
    case kLine:
    case kRectangle: // the (width, height) pair is taken as a point, as it always has been
        include(c[0], c[1]);
        include(c[3], c[4]);
        break;
    case kArc: {
        // Every point this takes lies within the radius of the centre: when that square is
        // already inside, nothing can widen, and a sheet of thousands of copies of one
        // pattern skips the sines and cosines of nearly all its arcs.
        const double r = std::fabs(c[3]);
        if (c[0] - r >= s.min_x && c[0] + r <= s.max_x && c[1] - r >= s.min_y &&
            c[1] + r <= s.max_y)
            return;
        // An arc spanning at most 180 degrees adds only its two end points. A wider one adds the
        // corners of its bounding square, centre ± radius.
        if (c[5] - c[4] <= 180.0) {
            include(c[0] + c[3] * std::cos(c[4] / kDegPerRad),
                    c[1] + c[3] * std::sin(c[4] / kDegPerRad));
            include(c[0] + c[3] * std::cos(c[5] / kDegPerRad),
                    c[1] + c[3] * std::sin(c[5] / kDegPerRad));
        } else {
            include(c[0] + c[3], c[1] + c[3]);
            include(c[0] - c[3], c[1] - c[3]);
        }
        break;
    }
    default:
        return;
    }
    if (s.min_x < -kExtentLimit) s.min_x = -kExtentLimit;
    if (s.min_y < -kExtentLimit) s.min_y = -kExtentLimit;
    if (s.max_x > kExtentLimit) s.max_x = kExtentLimit;
    if (s.max_y > kExtentLimit) s.max_y = kExtentLimit;
}

// Recomputes the extents from scratch over the non-deleted elements on visible layers. Starting
// from inverted bounds (min 9000, max -9000) lets the first element set both sides; with nothing
// to include, the bounds stay inverted.
void TCadDraw::SetExtents()
{
    TSettings& s = CadSettings;
    s.max_x = -9000.0;
    s.min_x = 9000.0;
    s.max_y = -9000.0;
    s.min_y = 9000.0;
    for (const TElement& e : Elements) {
        if (!e.Deleted && s.LayerVisible(e.Layer)) {
            WidenExtents(e);
        }
    }
}

// Collects into ElementChain the lines and arcs that join end to end from StartElement. Each
// member is marked hChain in the store and drawn.
void TCadDraw::MakeElementChain(const TElement* StartElement, const TElement* EndElement,
                                const TDPoint& StartPoint, int32_t StartSearch, int32_t EndSearch)
{
    ElementChain.Clear();
    if (StartElement == nullptr) {
        return;
    }
    const int32_t count = Count();
    int32_t startIndex = -1;
    // The start may lie outside the store; then its index is -1, it enters the chain with Tag -1,
    // and no store element is marked.
    if (count > 0 && StartElement >= &Elements[0] && StartElement <= &Elements[count - 1]) {
        startIndex = static_cast<int32_t>(StartElement - &Elements[0]);
    }
    const TElement start = *StartElement;

    // The chain starts at the end nearest the element's point closest to StartPoint.
    TDPoint first{start.Coord[1], start.Coord[2], start.Coord[3]};
    // For a line, this finds the foot of the perpendicular from StartPoint (with t unclamped); for
    // an arc, the point on its circle toward StartPoint. The end nearer that point becomes
    // ChainStartPoint. Example: line (0,0)-(10,0) and StartPoint (8,3) give t = 0.8 and foot
    // (8,0), so the chain starts at (10,0).
    if (start.Etype == kLine || start.Etype == kArc) {
        const auto& c = start.Coord;
        double fx = c[1], fy = c[2];
        if (start.Etype == kLine) {
            double dx = c[4] - c[1], dy = c[5] - c[2];
            double len2 = dx * dx + dy * dy;
            double t = len2 > 0 ? ((StartPoint.x - c[1]) * dx + (StartPoint.y - c[2]) * dy) / len2
                                : 0.0;
            fx = c[1] + t * dx;
            fy = c[2] + t * dy;
        } else {
            double d = Dist(c[1], c[2], StartPoint.x, StartPoint.y);
            if (d > 0) {
                fx = c[1] + c[4] * (StartPoint.x - c[1]) / d;
                fy = c[2] + c[4] * (StartPoint.y - c[2]) / d;
            }
        }
        Ends en = ElementEnds(start);
        bool firstEnd = Dist(fx, fy, en.x1, en.y1) <= Dist(fx, fy, en.x2, en.y2);
        first = {firstEnd ? en.x1 : en.x2, firstEnd ? en.y1 : en.y2, StartPoint.z};
    }
    ElementChain.ChainStartPoint = first;

    TElement& head = ElementChain.Add();
    head.Assign(start);
    head.Tag = startIndex;
    head.Highlight = hChain;
    if (startIndex >= 0) {
        Elements[startIndex].Highlight = hChain;
    }

    // A negative StartSearch becomes 0; an EndSearch of 0 or past the last index becomes the last
    // index.
    int32_t from = StartSearch < 0 ? 0 : StartSearch;
    int32_t to = (EndSearch == 0 || EndSearch > count - 1) ? count - 1 : EndSearch;
    double px = StartPoint.x, py = StartPoint.y;
    int32_t current = startIndex;
    TElement currentElement = start;
    int appended = 0;
    // Each round moves (px, py) to the end of the current element farther from the previous joint.
    // It then takes the lowest-index line or arc with an end within ChainTolerance of that joint.
    // In the example above, the first joint is (0,0), the end away from ChainStartPoint.
    for (int round = 0; round < kChainRounds; ++round) {
        Ends en = ElementEnds(currentElement);
        if (Dist(px, py, en.x2, en.y2) > Dist(px, py, en.x1, en.y1)) {
            px = en.x2;
            py = en.y2;
        } else {
            px = en.x1;
            py = en.y1;
        }
        int32_t found = -1;
        for (int32_t i = from; i <= to; ++i) {
            const TElement& e = Elements[i];
            // Members already marked hChain are skipped, which keeps the walk from looping back.
            // The start is also excluded by index when no EndElement is given.
            if (e.Deleted || i == current || (EndElement == nullptr && i == startIndex) ||
                e.Highlight == hChain || (e.Etype != kLine && e.Etype != kArc)) {
                continue;
            }
            Ends ce = ElementEnds(e);
            if (Dist(px, py, ce.x1, ce.y1) < CadSettings.ChainTolerance ||
                Dist(px, py, ce.x2, ce.y2) < CadSettings.ChainTolerance) {
                found = i;
                break;
            }
        }
        if (found < 0) {
            // ChainEndPoint is written only here, when no further element joins.
            ElementChain.ChainEndPoint = {px, py, StartPoint.z};
            return;
        }
        TElement& link = ElementChain.Add();
        link.Assign(Elements[found]);
        link.Tag = found;
        link.Highlight = hChain;
        Elements[found].Highlight = hChain;
        DrawElement(found);
        current = found;
        currentElement = Elements[found];
        // The walk also stops once 301 links follow the start.
        if (++appended > kChainMaxAppended) {
            return;
        }
    }
}

} // namespace frustik
