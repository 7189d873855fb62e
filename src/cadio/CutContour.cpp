// SPDX-License-Identifier: GPL-3.0-or-later
// Cutting outlines from a pattern drawing: the drawing's lines and arcs become a planar graph
// whose faces are the pieces, their tabs and the side-cut slots; the pieces' outer edges are
// chained into closed polylines.
#include "cadio/CutContour.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include <fmt/format.h>

namespace frustik {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr TAlphaColor kYellow = 0xFFFFFF00u; // seam
constexpr TAlphaColor kGreen = 0xFF00FF00u;  // bend lines, a square-to-round's folds
constexpr TAlphaColor kAqua = 0xFF00FFFFu;   // side cuts
constexpr TAlphaColor kBlue = 0xFF0000FFu;   // the sheet's edges
constexpr TAlphaColor kRed = 0xFFFF0000u;    // an overlap tab's outer edge on the sheet

enum class Role : uint8_t { Cut, SideCut, Overlap, Bend, Seam, Sheet };

struct Pt {
    double x = 0, y = 0;
};

// A drawing stretch: a line, or a counter-clockwise arc from angle a0 to a1 (radians).
struct Seg {
    Pt a, b;
    Pt c;
    double r = 0, a0 = 0, a1 = 0;
    uint32_t index = 0; // place of the element in the drawing
    Role role = Role::Cut;
    bool arc = false;
    bool fold = false; // a green line among the cut lines: a fold where it is inside a piece
};

double Dist(Pt p, Pt q) { return std::hypot(p.x - q.x, p.y - q.y); }

double Sweep(const Seg& s)
{
    double d = s.a1 - s.a0;
    while (d <= 0)
        d += 2 * kPi;
    while (d > 2 * kPi)
        d -= 2 * kPi;
    return d;
}

Pt ArcPoint(Pt c, double r, double a) { return {c.x + r * std::cos(a), c.y + r * std::sin(a)}; }

double Bulge(const Seg& s) { return s.arc ? std::tan(Sweep(s) / 4) : 0.0; }

bool Finite(const TElement& e, int n)
{
    for (int i = 1; i <= n; ++i)
        if (!std::isfinite(e.Coord[i]))
            return false;
    return true;
}

// Grid of merged end points. Points closer than the tolerance become one vertex.
class VertexGrid {
public:
    VertexGrid(double tol, size_t expected) : FTol(tol), FCell(tol * kCellsPerTol)
    {
        points.reserve(expected);
        FNext.reserve(expected);
        size_t slots = 1024;
        while (slots < 2 * expected)
            slots *= 2;
        Grow(slots);
    }
    int Find(Pt p)
    {
        // Drawings chain their stretches: an end is most often the point just found.
        if (FLast >= 0 && p.x == FLastPoint.x && p.y == FLastPoint.y)
            return FLast;
        FLastPoint = p;
        FLast = Locate(p);
        return FLast;
    }

private:
    int Locate(Pt p)
    {
        const double fx = p.x / FCell, fy = p.y / FCell;
        // Cells are at least 6.4e-6 of the drawing's extent wide: keys fit 32 bits.
        const int32_t kx = static_cast<int32_t>(std::floor(fx)), ky = static_cast<int32_t>(std::floor(fy));
        const auto slot = static_cast<size_t>(FSlot(kx, ky, true));
        if (const int v = SearchList(FSlots[slot].head, p); v >= 0)
            return v;
        // A point within the tolerance of its cell's side may match one in the next cell;
        // the cells are wide, so that is rare and most points cost one look-up.
        const double near = 1.0 / kCellsPerTol;
        const double rx = fx - static_cast<double>(kx), ry = fy - static_cast<double>(ky);
        const int dx = rx < near ? -1 : rx > 1 - near ? 1 : 0;
        const int dy = ry < near ? -1 : ry > 1 - near ? 1 : 0;
        if (dx != 0)
            if (const int v = Search(kx + dx, ky, p); v >= 0)
                return v;
        if (dy != 0)
            if (const int v = Search(kx, ky + dy, p); v >= 0)
                return v;
        if (dx != 0 && dy != 0)
            if (const int v = Search(kx + dx, ky + dy, p); v >= 0)
                return v;
        const int v = static_cast<int>(points.size());
        points.push_back(p);
        FNext.push_back(FSlots[slot].head);
        FSlots[slot].head = v;
        return v;
    }
public:
    std::vector<Pt> points;

private:
    static constexpr double kCellsPerTol = 64;
    int Search(int32_t kx, int32_t ky, Pt p)
    {
        const long slot = FSlot(kx, ky, false);
        return slot < 0 ? -1 : SearchList(FSlots[static_cast<size_t>(slot)].head, p);
    }
    int SearchList(int head, Pt p) const
    {
        for (int v = head; v >= 0; v = FNext[static_cast<size_t>(v)]) {
            const Pt q = points[static_cast<size_t>(v)];
            if ((q.x == p.x && q.y == p.y) || Dist(q, p) <= FTol)
                return v;
        }
        return -1;
    }
    // Open addressing over cell keys, one slot holding key and list head together; the
    // table doubles when two thirds full.
    struct Slot {
        int32_t kx = 0, ky = 0;
        int32_t head = -1;
        bool full = false;
    };
    long FSlot(int32_t kx, int32_t ky, bool insert)
    {
        if (insert && (FUsed + 1) * 3 > FSlots.size() * 2)
            Grow();
        if (FSlots.empty())
            return -1;
        const size_t mask = FSlots.size() - 1;
        size_t h = Hash(kx, ky) & mask;
        while (FSlots[h].full) {
            if (FSlots[h].kx == kx && FSlots[h].ky == ky)
                return static_cast<long>(h);
            h = (h + 1) & mask;
        }
        if (!insert)
            return -1;
        FSlots[h] = {kx, ky, -1, true};
        ++FUsed;
        return static_cast<long>(h);
    }
    // Neighbouring cells share a run of 64 slots (an 8 x 8 block of cells), so a drawing that
    // walks along its outline finds its next cells in memory it just touched.
    static size_t Hash(int32_t kx, int32_t ky)
    {
        const uint64_t bx = static_cast<uint32_t>(kx) >> 3, by = static_cast<uint32_t>(ky) >> 3;
        uint64_t h = bx * 0x9E3779B97F4A7C15ull ^ (by + 0x632BE59BD9B4E019ull) * 0xC2B2AE3D27D4EB4Full;
        h ^= h >> 29;
        return static_cast<size_t>((h << 6) | ((static_cast<uint32_t>(ky) & 7u) << 3) |
                                   (static_cast<uint32_t>(kx) & 7u));
    }
    void Grow(size_t n = 0)
    {
        if (n == 0)
            n = FSlots.empty() ? 1024 : FSlots.size() * 2;
        std::vector<Slot> slots(n);
        for (const Slot& old : FSlots) {
            if (!old.full)
                continue;
            size_t h = Hash(old.kx, old.ky) & (n - 1);
            while (slots[h].full)
                h = (h + 1) & (n - 1);
            slots[h] = old;
        }
        FSlots.swap(slots);
    }

    double FTol;
    double FCell;
    int FLast = -1;
    Pt FLastPoint;
    std::vector<Slot> FSlots;
    std::vector<int> FNext;
    size_t FUsed = 0;
};

// Where p lies on s, as a parameter strictly inside it, or a negative number.
double InteriorParameter(const Seg& s, Pt p, double tol)
{
    if (!s.arc) {
        const double dx = s.b.x - s.a.x, dy = s.b.y - s.a.y;
        const double len2 = dx * dx + dy * dy;
        if (len2 <= 0)
            return -1;
        const double t = ((p.x - s.a.x) * dx + (p.y - s.a.y) * dy) / len2;
        const Pt q{s.a.x + t * dx, s.a.y + t * dy};
        if (Dist(p, q) > tol || Dist(p, s.a) <= tol || Dist(p, s.b) <= tol || t <= 0 || t >= 1)
            return -1;
        return t;
    }
    if (std::fabs(Dist(p, s.c) - s.r) > tol || Dist(p, s.a) <= tol || Dist(p, s.b) <= tol)
        return -1;
    double d = std::atan2(p.y - s.c.y, p.x - s.c.x) - s.a0;
    while (d < 0)
        d += 2 * kPi;
    while (d >= 2 * kPi)
        d -= 2 * kPi;
    const double sweep = Sweep(s);
    return d > 0 && d < sweep ? d / sweep : -1;
}

void SplitAt(std::vector<Seg>& segs, size_t i, double t, Pt p)
{
    Seg first = segs[i], second = segs[i];
    if (!first.arc) {
        first.b = p;
        second.a = p;
    } else {
        const double mid = first.a0 + t * Sweep(first);
        first.a1 = mid;
        first.b = p;
        second.a0 = mid;
        second.a = p;
    }
    segs[i] = first;
    segs.push_back(second);
}

// An overlap tab's outer edge joins the corners of the piece edge it runs beside: the drawing
// shows only that outer edge, the tab's two short sides are implied.
// On a sheet the pieces lie close together: a tab belongs to the piece drawn just before it.
void CloseTabs(std::vector<Seg>& segs, const std::vector<Seg>& overlaps, bool sheet)
{
    constexpr uint32_t kPieceElements = 6; // two arcs, two edges, two tab edges
    const size_t drawn = segs.size(); // the sides added below are never candidates
    for (const Seg& o : overlaps) {
        const Seg* best = nullptr;
        double bestCost = 0;
        bool swapped = false;
        // The stretches are in drawing order: on a sheet only those just before the tab.
        size_t first = 0;
        if (sheet)
            first = static_cast<size_t>(
                std::lower_bound(segs.begin(), segs.begin() + static_cast<long>(drawn), o.index - std::min(o.index, kPieceElements),
                                 [](const Seg& s, uint32_t i) { return s.index < i; }) -
                segs.begin());
        for (size_t k = first; k < drawn; ++k) {
            const Seg& s = segs[k];
            if (sheet && s.index >= o.index)
                break;
            if (s.arc || s.role != Role::Cut)
                continue;
            if (sheet && (s.index >= o.index || s.index + kPieceElements < o.index))
                continue;
            const double direct = Dist(o.a, s.a) + Dist(o.b, s.b);
            const double crossed = Dist(o.a, s.b) + Dist(o.b, s.a);
            const double cost = std::min(direct, crossed);
            if (!best || cost < bestCost) {
                best = &s;
                bestCost = cost;
                swapped = crossed < direct;
            }
        }
        if (!best)
            continue;
        const Pt ea = swapped ? best->b : best->a;
        const Pt eb = swapped ? best->a : best->b;
        Seg side1, side2;
        side1.a = ea;
        side1.b = o.a;
        side2.a = o.b;
        side2.b = eb;
        segs.push_back(side1);
        segs.push_back(side2);
    }
}

// A modified cylinder's pattern is drawn inside its layout rectangle: the rectangle's sides
// run past the curved top and bottom edges. The piece's sides join the curves' ends, and a
// tab runs beside them, not along the whole rectangle.
void DropLayoutBox(std::vector<Seg>& cut, std::vector<Seg>& overlaps, double tol)
{
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    bool first = true;
    for (const Seg& s : cut) {
        if (s.arc)
            return;
        for (const Pt& p : {s.a, s.b}) {
            minX = first ? p.x : std::min(minX, p.x);
            maxX = first ? p.x : std::max(maxX, p.x);
            minY = first ? p.y : std::min(minY, p.y);
            maxY = first ? p.y : std::max(maxY, p.y);
            first = false;
        }
    }
    auto near = [&](double a, double b) { return std::fabs(a - b) <= tol * 10; };
    auto onBox = [&](const Seg& s) {
        const bool vertical = near(s.a.x, s.b.x) && (near(s.a.x, minX) || near(s.a.x, maxX));
        const bool horizontal = near(s.a.y, s.b.y) && (near(s.a.y, minY) || near(s.a.y, maxY)) &&
                                near(std::fabs(s.a.x - s.b.x), maxX - minX);
        return s.role == Role::Cut && (vertical || horizontal);
    };
    std::vector<Seg> curves;
    size_t boxLines = 0;
    for (const Seg& s : cut) {
        if (onBox(s))
            ++boxLines;
        if (boxLines > 4)
            return;
    }
    if (boxLines != 4)
        return;
    for (const Seg& s : cut)
        if (!onBox(s))
            curves.push_back(s);
    // Only a rectangle with curves inside it: a plain rectangle is the piece itself.
    if (boxLines != 4 || curves.size() < 4)
        return;
    std::vector<Seg> sides;
    for (const double x : {minX, maxX}) {
        std::vector<double> ys;
        for (const Seg& s : curves)
            for (const Pt& p : {s.a, s.b})
                if (near(p.x, x))
                    ys.push_back(p.y);
        std::sort(ys.begin(), ys.end());
        ys.erase(std::unique(ys.begin(), ys.end(), [&](double a, double b) { return near(a, b); }),
                 ys.end());
        if (ys.size() != 2)
            return;
        Seg side;
        side.a = {x, ys[0]};
        side.b = {x, ys[1]};
        sides.push_back(side);
        for (Seg& o : overlaps) {
            const bool beside = near(o.a.x, o.b.x) && std::fabs(o.a.x - x) < (maxX - minX) / 4;
            if (!beside)
                continue;
            const bool up = o.a.y < o.b.y;
            o.a.y = up ? ys[0] : ys[1];
            o.b.y = up ? ys[1] : ys[0];
        }
    }
    cut = std::move(curves);
    cut.insert(cut.end(), sides.begin(), sides.end());
}

struct Graph {
    std::vector<Pt> points;
    std::vector<Seg> segs;         // one per edge
    std::vector<int> from;         // per half-edge 2i (a to b) and 2i + 1 (b to a)
    std::vector<int> order, start; // half-edges leaving each vertex, counter-clockwise
    std::vector<int> pos;          // each half-edge's place in its vertex's list
    std::vector<int> next, face;

    int To(int h) const { return from[static_cast<size_t>(h ^ 1)]; }
    double Bulge(int h) const
    {
        const double b = frustik::Bulge(segs[static_cast<size_t>(h / 2)]);
        return h % 2 ? -b : b;
    }
    double Angle(int h) const
    {
        const Pt p = points[static_cast<size_t>(from[static_cast<size_t>(h)])];
        const Pt q = points[static_cast<size_t>(To(h))];
        // The arc leaves its start turned from the chord by half its sweep.
        return std::atan2(q.y - p.y, q.x - p.x) - 2 * std::atan(Bulge(h));
    }
};

void BuildGraph(Graph& g, std::vector<Seg> segs, double tol, std::string& problem)
{
    VertexGrid grid(tol, segs.size() + 16);
    std::vector<int> va(segs.size()), vb(segs.size());
    for (size_t i = 0; i < segs.size(); ++i) {
        va[i] = grid.Find(segs[i].a);
        vb[i] = grid.Find(segs[i].b);
    }
    // A side cut or a tab side ends part way along an outline edge: split the edge there.
    std::vector<int> degree(grid.points.size(), 0);
    for (size_t i = 0; i < segs.size(); ++i) {
        ++degree[static_cast<size_t>(va[i])];
        ++degree[static_cast<size_t>(vb[i])];
    }
    std::vector<int> loose;
    for (size_t v = 0; v < degree.size(); ++v)
        if (degree[v] == 1)
            loose.push_back(static_cast<int>(v));
    // A sound drawing has a handful: the ends of side cuts and tab sides.
    if (loose.size() <= 64) {
        for (const int v : loose) {
            const Pt p = grid.points[static_cast<size_t>(v)];
            for (size_t i = 0; i < segs.size(); ++i) {
                if (va[i] == v || vb[i] == v)
                    continue;
                const double t = InteriorParameter(segs[i], p, tol);
                if (t < 0)
                    continue;
                SplitAt(segs, i, t, p);
                vb.push_back(vb[i]);
                va.push_back(v);
                vb[i] = v;
                degree[static_cast<size_t>(v)] += 2;
                break;
            }
        }
    }
    for (size_t v = 0; v < degree.size(); ++v)
        if (degree[v] == 1) {
            const Pt p = grid.points[v];
            problem = fmt::format("The outline does not close at ({:.4f}, {:.4f}).", p.x, p.y);
            return;
        }

    // Drop stretches of no length and stretches drawn twice. A twice-drawn stretch has both
    // ends at vertices with more than two edges, so only those are compared.
    std::vector<uint8_t> keep(segs.size(), 1);
    std::vector<std::pair<uint64_t, size_t>> keyed;
    for (size_t i = 0; i < segs.size(); ++i) {
        if (va[i] == vb[i] && !(segs[i].arc && Sweep(segs[i]) > kPi)) {
            keep[i] = 0;
            continue;
        }
        if (segs[i].arc || degree[static_cast<size_t>(va[i])] <= 2 || degree[static_cast<size_t>(vb[i])] <= 2)
            continue;
        const auto lo = static_cast<uint64_t>(std::min(va[i], vb[i]));
        const auto hi = static_cast<uint64_t>(std::max(va[i], vb[i]));
        keyed.push_back({(lo << 32) | hi, i});
    }
    std::sort(keyed.begin(), keyed.end());
    for (size_t k = 1; k < keyed.size(); ++k)
        if (keyed[k - 1].first == keyed[k].first)
            keep[keyed[k].second] = 0;
    g.points = std::move(grid.points);
    size_t kept = 0;
    g.from.reserve(2 * segs.size());
    for (size_t i = 0; i < segs.size(); ++i) {
        if (!keep[i])
            continue;
        if (kept != i)
            segs[kept] = segs[i];
        ++kept;
        g.from.push_back(va[i]);
        g.from.push_back(vb[i]);
    }
    segs.resize(kept);
    g.segs = std::move(segs);
    const size_t halves = g.from.size();
    g.start.assign(g.points.size() + 1, 0);
    for (size_t h = 0; h < halves; ++h)
        ++g.start[static_cast<size_t>(g.from[h]) + 1];
    for (size_t v = 0; v < g.points.size(); ++v)
        g.start[v + 1] += g.start[v];
    g.order.assign(halves, 0);
    std::vector<int> fill(g.start.begin(), g.start.end() - 1);
    for (size_t h = 0; h < halves; ++h)
        g.order[static_cast<size_t>(fill[static_cast<size_t>(g.from[h])]++)] = static_cast<int>(h);
    g.pos.assign(halves, 0);
    for (size_t v = 0; v < g.points.size(); ++v) {
        const auto b = g.order.begin() + g.start[v], e = g.order.begin() + g.start[v + 1];
        // Two edges have one cyclic order whichever comes first.
        if (e - b > 2) {
            std::vector<std::pair<double, int>> byAngle;
            for (auto it = b; it != e; ++it)
                byAngle.push_back({g.Angle(*it), *it});
            std::sort(byAngle.begin(), byAngle.end());
            for (size_t k = 0; k < byAngle.size(); ++k)
                *(b + static_cast<long>(k)) = byAngle[k].second;
        }
        for (auto it = b; it != e; ++it)
            g.pos[static_cast<size_t>(*it)] = static_cast<int>(it - g.order.begin());
    }
    // The face left of a half-edge continues with the edge that leaves its end vertex next
    // clockwise from the way back.
    g.next.assign(halves, 0);
    for (size_t h = 0; h < halves; ++h) {
        const int twin = static_cast<int>(h ^ 1u);
        const int v = g.To(static_cast<int>(h));
        const int first = g.start[static_cast<size_t>(v)], last = g.start[static_cast<size_t>(v) + 1];
        int p = g.pos[static_cast<size_t>(twin)] - 1;
        if (p < first)
            p = last - 1;
        g.next[h] = g.order[static_cast<size_t>(p)];
    }
}

CutPath FaceLoop(const Graph& g, int h0, const std::vector<uint8_t>* material, std::vector<uint8_t>& seen)
{
    CutPath path;
    path.closed = true;
    int h = h0;
    const size_t limit = g.from.size() + 1;
    for (size_t step = 0; step < limit; ++step) {
        seen[static_cast<size_t>(h)] = 1;
        const Pt p = g.points[static_cast<size_t>(g.from[static_cast<size_t>(h)])];
        path.vertices.push_back({p.x, p.y, g.Bulge(h)});
        int n = g.next[static_cast<size_t>(h)];
        // Walking a merged piece: step over edges that have the piece on both sides.
        if (material)
            for (size_t turn = 0; turn < limit && (*material)[static_cast<size_t>(g.face[static_cast<size_t>(n ^ 1)])]; ++turn)
                n = g.next[static_cast<size_t>(n ^ 1)];
        h = n;
        if (h == h0)
            return path;
    }
    path.vertices.clear();
    return path;
}

CutPath SegPath(const Seg& s)
{
    CutPath p;
    p.vertices.push_back({s.a.x, s.a.y, Bulge(s)});
    p.vertices.push_back({s.b.x, s.b.y, 0});
    return p;
}

} // namespace

double PathArea(const CutPath& path)
{
    double area = 0;
    const size_t n = path.vertices.size();
    for (size_t i = 0; i < n; ++i) {
        const CutVertex& p = path.vertices[i];
        const CutVertex& q = path.vertices[(i + 1) % n];
        area += (p.x * q.y - q.x * p.y) / 2;
        if (p.bulge != 0) {
            const double theta = 4 * std::atan(p.bulge);
            const double c = std::hypot(q.x - p.x, q.y - p.y);
            const double r = c / (2 * std::sin(std::fabs(theta) / 2));
            const double segment = r * r * (std::fabs(theta) - std::sin(std::fabs(theta))) / 2;
            area += theta > 0 ? segment : -segment;
        }
    }
    return area;
}

double PathLength(const CutPath& path)
{
    double length = 0;
    const size_t n = path.vertices.size();
    for (size_t i = 0; i < n; ++i) {
        const CutVertex& p = path.vertices[i];
        const CutVertex& q = path.vertices[(i + 1) % n];
        if (!path.closed && i + 1 == n)
            break;
        const double c = std::hypot(q.x - p.x, q.y - p.y);
        if (p.bulge == 0) {
            length += c;
        } else {
            const double theta = std::fabs(4 * std::atan(p.bulge));
            length += c / (2 * std::sin(theta / 2)) * theta;
        }
    }
    return length;
}

CutDrawing BuildCutDrawing(const TCadDraw& draw, bool sheet)
{
    CutDrawing out;
    std::vector<Seg> cut, overlaps, sheetEdges;
    cut.reserve(draw.Elements.size());
    double extent = 0;
    uint32_t index = 0;
    for (const TElement& e : draw.Elements) {
        ++index;
        if (e.Deleted || (e.Etype != kLine && e.Etype != kArc && e.Etype != kCircle))
            continue;
        // Annotation (dimensions, arrows, the extents box) is never cut or marked.
        if (e.Layer < 1 || e.Layer > 4)
            continue;
        if (!Finite(e, e.Etype == kCircle ? 4 : 6)) {
            out.problem = "The drawing holds a number that is not finite.";
            return out;
        }
        Seg s;
        if (e.Etype == kLine) {
            s.a = {e.Coord[1], e.Coord[2]};
            s.b = {e.Coord[4], e.Coord[5]};
        } else {
            s.arc = true;
            s.c = {e.Coord[1], e.Coord[2]};
            s.r = std::fabs(e.Coord[4]);
            // Angles past a turn are the same arc; reduced, they keep every sum small.
            const double a0 = std::fmod(e.Coord[5], 360.0) * kPi / 180;
            const double a1 = std::fmod(e.Coord[6], 360.0) * kPi / 180;
            s.a0 = e.Etype == kCircle ? 0 : a0;
            s.a1 = e.Etype == kCircle ? 2 * kPi : a1;
            if (!(s.r > 0))
                continue;
            s.a = ArcPoint(s.c, s.r, s.a0);
            s.b = ArcPoint(s.c, s.r, s.a1);
        }
        // An arc's ends can overflow where its centre and radius did not.
        if (!std::isfinite(s.a.x) || !std::isfinite(s.a.y) || !std::isfinite(s.b.x) || !std::isfinite(s.b.y)) {
            out.problem = "The drawing holds a number that is not finite.";
            return out;
        }
        extent = std::max({extent, std::fabs(s.a.x), std::fabs(s.a.y), std::fabs(s.b.x),
                           std::fabs(s.b.y), s.r});
        s.index = index;
        const TAlphaColor colour = e.LineColor;
        if (colour == kYellow) {
            s.role = Role::Seam;
            out.seams.push_back(SegPath(s));
        } else if (sheet && colour == kBlue) {
            s.role = Role::Sheet;
            sheetEdges.push_back(s);
        } else if (sheet ? colour == kRed : e.Layer == 2) {
            s.role = Role::Overlap;
            overlaps.push_back(s);
        } else if (!sheet && e.Layer == 4) {
            s.role = Role::Bend;
            out.bends.push_back(SegPath(s));
        } else if (!sheet && e.Layer == 3) {
            if (colour != kAqua)
                continue;
            s.role = Role::SideCut;
            cut.push_back(s);
        } else {
            s.fold = colour == kGreen && !sheet && !s.arc;
            cut.push_back(s);
        }
    }
    if (!std::isfinite(extent)) {
        out.problem = "The drawing holds a number that is not finite.";
        return out;
    }
    // Points this close are one point: far below a cut's width (a hundredth of a millimetre on
    // a metre-wide pattern), far above rounding. The pattern drawings work some ends out in
    // single precision: a line's end and the arc it meets can lie a few millionths of the
    // drawing's size apart, and a tolerance of 1e-7 of it refused one plain cone in six.
    const double tol = std::max(extent, 1.0) * 1e-6;
    if (sheet) {
        // The sheet drawing places its pieces' straight edges with a short value of pi: their
        // ends miss the arcs by up to a few thousandths of the radius. They are moved onto
        // the nearest arc end.
        // A piece's edges follow its own two arcs in the drawing, so only those are looked at.
        constexpr uint32_t kPieceElements = 6;
        std::vector<const Seg*> recentArcs;
        for (Seg& s : cut) {
            if (s.arc) {
                recentArcs.push_back(&s);
                continue;
            }
            auto snap = [&](Pt& p) {
                double best = 0;
                const Pt* to = nullptr;
                for (const Seg* a : recentArcs) {
                    if (a->index + kPieceElements < s.index)
                        continue;
                    for (const Pt* end : {&a->a, &a->b}) {
                        const double d = Dist(p, *end);
                        if (d < a->r * 5e-3 && (!to || d < best)) {
                            best = d;
                            to = end;
                        }
                    }
                }
                if (to)
                    p = *to;
            };
            snap(s.a);
            snap(s.b);
            if (recentArcs.size() > 8)
                recentArcs.erase(recentArcs.begin(), recentArcs.end() - 4);
        }
    }
    if (!sheet)
        DropLayoutBox(cut, overlaps, tol);
    CloseTabs(cut, overlaps, sheet);
    for (Seg& o : overlaps)
        cut.push_back(o);
    if (cut.empty()) {
        out.problem = "The drawing holds no piece to cut.";
        return out;
    }

    Graph g;
    BuildGraph(g, std::move(cut), tol, out.problem);
    if (!out.problem.empty())
        return out;

    // Faces: each half-edge belongs to the face on its left.
    const size_t halves = g.from.size();
    g.face.assign(halves, -1);
    std::vector<double> area;
    std::vector<int> sideCuts;
    for (size_t h0 = 0; h0 < halves; ++h0) {
        if (g.face[h0] >= 0)
            continue;
        const int f = static_cast<int>(area.size());
        double a = 0;
        int cuts = 0;
        size_t h = h0;
        for (size_t step = 0; step <= halves && g.face[h] < 0; ++step) {
            g.face[h] = f;
            const Pt p = g.points[static_cast<size_t>(g.from[h])];
            const Pt q = g.points[static_cast<size_t>(g.To(static_cast<int>(h)))];
            a += (p.x * q.y - q.x * p.y) / 2;
            const double b = g.Bulge(static_cast<int>(h));
            if (b != 0) {
                CutPath chord{{{p.x, p.y, b}, {q.x, q.y, 0}}, true};
                a += PathArea(chord); // the circular segment between chord and arc
            }
            if (g.segs[h / 2].role == Role::SideCut)
                ++cuts;
            h = static_cast<size_t>(g.next[h]);
        }
        area.push_back(a);
        sideCuts.push_back(cuts);
    }
    // Bounded faces wind counter-clockwise. The slot a pair of side cuts takes out is the face
    // that both of them border; every piece borders at most one.
    std::vector<uint8_t> material(area.size(), 0);
    const double minArea = tol * tol;
    bool anyPiece = false;
    for (size_t f = 0; f < area.size(); ++f) {
        material[f] = area[f] > minArea && sideCuts[f] < 2;
        anyPiece = anyPiece || material[f];
    }
    if (!anyPiece) {
        out.problem = "The drawing holds no closed piece to cut.";
        return out;
    }
    std::vector<uint8_t> seen(halves, 0);
    for (size_t h = 0; h < halves; ++h) {
        const bool inside = material[static_cast<size_t>(g.face[h])];
        const bool outside = !material[static_cast<size_t>(g.face[h ^ 1u])];
        if (inside && outside && !seen[h]) {
            CutPath loop = FaceLoop(g, static_cast<int>(h), &material, seen);
            // An outline must close and wind round its piece; anything else means pieces
            // overlap or an edge was missed, and a wrong file would be cut as it stands.
            if (loop.vertices.size() < 2 || !(PathArea(loop) > 0)) {
                out.problem = "A piece's outline cannot be traced: pieces overlap or an edge is missing.";
                return out;
            }
            out.cut.push_back(std::move(loop));
        }
        // An edge with the piece on both sides is a fold, or the line a tab is bent along.
        if (inside && !outside && (h & 1u) == 0) {
            const Seg& s = g.segs[h / 2];
            (s.fold ? out.bends : out.overlaps).push_back(SegPath(s));
        }
    }

    // Each sheet is drawn as four edges in turn, and the two sheets of the two orientations
    // share an edge: they are chained in drawing order, one closed outline per sheet.
    CutPath open;
    for (const Seg& e : sheetEdges) {
        if (!open.vertices.empty() && Dist({open.vertices.back().x, open.vertices.back().y}, e.a) > tol)
            open.vertices.clear();
        if (open.vertices.empty())
            open.vertices.push_back({e.a.x, e.a.y, 0});
        open.vertices.back().bulge = Bulge(e);
        if (Dist({open.vertices.front().x, open.vertices.front().y}, e.b) <= tol) {
            open.closed = true;
            out.sheet.push_back(std::move(open));
            open = CutPath{};
        } else {
            open.vertices.push_back({e.b.x, e.b.y, 0});
        }
    }
    return out;
}

} // namespace frustik
