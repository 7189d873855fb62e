// SPDX-License-Identifier: GPL-3.0-or-later
// TElements: collection housekeeping, duplicate removal and the group operations.
#include "drawing/CadElements.h"

#include <cmath>

#include "drawing/CadDraw.h"

namespace frustik {

namespace {

constexpr double kDegPerRad = 57.2957795131;
// Absolute tolerance within which the duplicate check counts two coordinates equal.
constexpr double kSameCoord = 0.0005;

bool Same(double a, double b) { return std::fabs(a - b) <= kSameCoord; }

// Compares n coordinates from the 1-based positions pFrom and qFrom, each within kSameCoord.
bool SameRange(const TElement& p, int pFrom, const TElement& q, int qFrom, int n)
{
    for (int k = 0; k < n; ++k) {
        if (!Same(p.Coord[pFrom + k], q.Coord[qFrom + k])) {
            return false;
        }
    }
    return true;
}

// Lines match in either direction: p's end against q's start and p's start against q's end. Arcs
// must match centre, radius and both angles as stored. Layers must match unless allLayers is set.
bool IsDuplicate(const TElement& p, const TElement& q, bool allLayers)
{
    if (p.Etype != q.Etype || (!allLayers && p.Layer != q.Layer)) {
        return false;
    }
    switch (p.Etype) {
    case kPoint:
        return SameRange(p, 1, q, 1, 3);
    case kLine:
        return SameRange(p, 1, q, 1, 6) || (SameRange(p, 4, q, 1, 3) && SameRange(p, 1, q, 4, 3));
    case kArc:
        return SameRange(p, 1, q, 1, 6);
    default: // only points, lines and arcs are ever compared
        return false;
    }
}

// Polar angle in degrees [0, 360) of (x, y) about (cx, cy), with the quadrant rules the
// rotated copies have always used (a point straight above the centre counts as left of it).
double PolarAngle(double cx, double cy, double x, double y)
{
    double dx = x - cx;
    double dy = y - cy;
    if (dx == 0.0 && dy == 0.0) {
        return 0.0;
    }
    // A zero component is replaced by 1e-7 so the division is defined; a dx of 0 then yields an
    // angle near 90, which the left-quadrant rule turns into 180 minus it.
    double adx = std::fabs(dx) == 0.0 ? 1e-7 : std::fabs(dx);
    double ady = std::fabs(dy) == 0.0 ? 1e-7 : std::fabs(dy);
    double t = std::atan(ady / adx) * kDegPerRad;
    bool left = dx <= 0.0;
    bool below = dy <= 0.0;
    // Example: offset (-1, -1) gives t = 45, which lies left and below, so the angle is 225.
    if (left && !below) {
        t = 180.0 - t;
    } else if (left && below) {
        t = 180.0 + t;
    } else if (!left && below) {
        t = 360.0 - t;
    }
    while (t >= 360.0) {
        t -= 360.0;
    }
    while (t < 0.0) {
        t += 360.0;
    }
    return t;
}

double Distance(double cx, double cy, double x, double y)
{
    double dx = x - cx;
    double dy = y - cy;
    // An offset over 100000 on either axis gives distance 0, so RotatePoint then puts the point on
    // the centre.
    if (std::fabs(dx) > 100000.0 || std::fabs(dy) > 100000.0) {
        return 0.0;
    }
    return std::sqrt(dx * dx + dy * dy);
}

// Rotates (x, y) about (cx, cy) by a degrees counterclockwise by re-deriving its polar form: (1,
// 0) about the origin, turned by 90, goes to about (0, 1).
void RotatePoint(double cx, double cy, double a, double& x, double& y)
{
    double d = Distance(cx, cy, x, y);
    double t = (PolarAngle(cx, cy, x, y) + a) / kDegPerRad;
    x = cx + d * std::cos(t);
    y = cy + d * std::sin(t);
}

} // namespace

// Copies every field but ID and text, so the target keeps the ID that Add gave it.
void TElement::Assign(const TElement& source)
{
    Etype = source.Etype;
    LineColor = source.LineColor;
    FillColor = source.FillColor;
    linetype = source.linetype;
    view = source.view;
    Layer = source.Layer;
    Highlight = source.Highlight;
    Deleted = source.Deleted;
    DeleteNumber = source.DeleteNumber;
    Tag = source.Tag;
    Coord = source.Coord;
}

// Each added element gets the next ID from this collection's counter. The store is a vector, so
// references from earlier Add or Insert calls may be invalidated.
TElement& TElements::Add()
{
    TElement& e = FItems.emplace_back();
    e.ID = FNextID++;
    return e;
}

// Out-of-range positions are clamped to the start or the end.
TElement& TElements::Insert(int32_t index)
{
    if (index < 0) {
        index = 0;
    }
    if (index > Count()) {
        index = Count();
    }
    TElement& e = *FItems.emplace(FItems.begin() + index);
    e.ID = FNextID++;
    return e;
}

// Removes the entry outright, shifting later indexes down; out-of-range indexes do nothing.
void TElements::Delete(int32_t index)
{
    if (index >= 0 && index < Count()) {
        FItems.erase(FItems.begin() + index);
    }
}

void TElements::Clear()
{
    FItems.clear();
}

// Linear search by ID; returns null when no element has it.
TElement* TElements::FindItemID(int32_t id)
{
    for (TElement& e : FItems) {
        if (e.ID == id) {
            return &e;
        }
    }
    return nullptr;
}

// Self-assignment does nothing. Items are re-added, so the copies get fresh IDs from this
// collection's counter, not the source's.
void TElements::Assign(const TElements& source)
{
    if (&source == this) {
        return;
    }
    FCadDraw = source.FCadDraw;
    FElement = source.FElement;
    FChanged = source.FChanged;
    Tag = source.Tag;
    FItems.clear();
    FItems.reserve(source.FItems.size());
    for (const TElement& s : source.FItems) {
        Add().Assign(s);
    }
}

// The chain end points are copied only when the source is itself a chain.
void TElementChain::Assign(const TElements& source)
{
    TElements::Assign(source);
    if (const auto* chain = dynamic_cast<const TElementChain*>(&source)) {
        ChainStartPoint = chain->ChainStartPoint;
        ChainEndPoint = chain->ChainEndPoint;
    }
}

// Removes deleted elements from the store, so the indexes of later elements, such as those held in
// chain Tags, shift.
void TElements::ClearDeleted()
{
    std::erase_if(FItems, [](const TElement& e) { return e.Deleted; });
}

// Deletions are never numbered, so in practice this finds nothing to restore.
void TElements::UndeleteLast()
{
    if (FHighestDeleteNumber > 0) {
        if (FHighestDeleteNumber < Count()) {
            FItems[static_cast<size_t>(FHighestDeleteNumber)].Deleted = false;
        }
        --FHighestDeleteNumber;
    }
}

// Marks first and compacts once: the same survivors as removing each duplicate on sight
// (a removed element never serves as a reference), without shifting the store per removal.
int32_t TElements::DeleteDuplicates(bool AllLayers)
{
    // Example: three equal lines at 0, 1 and 2. i = 0 marks 1 and 2, and the result is 2. Deleted
    // elements take part in the comparison like any other.
    const size_t n = FItems.size();
    std::vector<bool> removed(n, false);
    int32_t removedCount = 0;
    for (size_t i = 0; i + 1 < n; ++i) {
        if (removed[i]) {
            continue;
        }
        const TElement& q = FItems[i];
        if (q.Etype != kPoint && q.Etype != kLine && q.Etype != kArc) {
            continue;
        }
        for (size_t j = i + 1; j < n; ++j) {
            if (!removed[j] && IsDuplicate(FItems[j], q, AllLayers)) {
                removed[j] = true;
                ++removedCount;
            }
        }
    }
    if (removedCount > 0) {
        size_t k = 0;
        // k walks the removed flags in step with the items as erase_if visits them.
        std::erase_if(FItems, [&](const TElement&) { return removed[k++]; });
    }
    return removedCount;
}

// Index 0 marks the whole store as the group; any other valid index marks just that element.
// Deleted elements are drawn but not marked.
void TElements::AddToGroup(int32_t Index)
{
    if (Index < 0 || Index > Count() - 1) {
        return;
    }
    int32_t from = Index == 0 ? 0 : Index;
    int32_t to = Index == 0 ? Count() - 1 : Index;
    for (int32_t i = from; i <= to; ++i) {
        TElement& e = FItems[static_cast<size_t>(i)];
        if (!e.Deleted) {
            e.Highlight = hGroup;
        }
        Draw(i);
    }
}

// Resets the highlight of every non-deleted element, whatever it was (group, chain or copy), then
// redraws all.
void TElements::ClearGroup()
{
    for (TElement& e : FItems) {
        if (!e.Deleted) {
            e.Highlight = hNormal;
        }
    }
    Draw();
}

// Group members are marked deleted and unhighlighted; nothing is removed from the store.
void TElements::DeleteGroup()
{
    for (TElement& e : FItems) {
        if (!e.Deleted && e.Highlight == hGroup) {
            e.Deleted = true;
            e.Highlight = hNormal;
        }
    }
    if (FCadDraw) {
        FCadDraw->Redraw();
    }
}

// Pass p copies each group member offset by p times (X, Y, Z): X 10 and three passes give copies
// at 10, 20 and 30. Copies are marked hCopy, so later passes, which count them in, skip them. With
// no passes and leave false, the group is still deleted.
void TElements::ShiftGroup(double X, double Y, double Z, int32_t NumberOfTimes, bool leave)
{
    if (!FCadDraw) {
        return;
    }
    for (int32_t pass = 1; pass <= NumberOfTimes; ++pass) {
        const int32_t present = Count();
        const double dx = pass * X;
        const double dy = pass * Y;
        const double dz = pass * Z;
        for (int32_t i = 0; i < present; ++i) {
            // Copy by value: adding may move the store.
            const TElement e = FItems[static_cast<size_t>(i)];
            if (e.Deleted || e.Highlight != hGroup) {
                continue;
            }
            const auto& c = e.Coord;
            switch (e.Etype) {
            case kPoint:
                // Point copies get line type 0 and carry Coord 4..6 unchanged.
                FCadDraw->AddElement(kPoint, e.LineColor, e.view, hCopy, {}, e.Layer, 0,
                                     e.FillColor, c[1] + dx, c[2] + dy, c[3] + dz, c[4], c[5],
                                     c[6]);
                break;
            case kLine:
                FCadDraw->AddElement(kLine, e.LineColor, e.view, hCopy, {}, e.Layer, e.linetype,
                                     e.FillColor, c[1] + dx, c[2] + dy, c[3] + dz, c[4] + dx,
                                     c[5] + dy, c[6] + dz);
                break;
            case kArc:
                // Arcs move only their centre; radius and angles carry over.
                FCadDraw->AddElement(kArc, e.LineColor, e.view, hCopy, {}, e.Layer, e.linetype,
                                     e.FillColor, c[1] + dx, c[2] + dy, c[3] + dz, c[4], c[5],
                                     c[6]);
                break;
            default: // only points, lines and arcs are copied
                break;
            }
        }
    }
    // Without leave, the group members are marked deleted but keep their group highlight.
    if (!leave) {
        for (TElement& e : FItems) {
            if (!e.Deleted && e.Highlight == hGroup) {
                e.Deleted = true;
            }
        }
    }
}

// Angle 0 does nothing at all. NumberOfTimes 0 means one copy, and a negative count means none.
// Copy i is turned by i times angle, so 90 and three copies give 90, 180 and 270.
void TElements::RotateGroup(double angle, double CenterX, double CenterY, int32_t NumberOfTimes,
                            bool leave)
{
    if (angle == 0.0 || !FCadDraw) {
        return;
    }
    const int32_t times = NumberOfTimes == 0 ? 1 : NumberOfTimes;
    const int32_t present = Count();
    for (int32_t idx = 0; idx < present; ++idx) {
        const TElement e = FItems[static_cast<size_t>(idx)];
        if (e.Deleted || e.Highlight != hGroup) {
            continue;
        }
        for (int32_t i = 1; i <= times; ++i) {
            double a = angle * i;
            // Only one turn is taken off: 400 becomes 40, but 800 stays 440.
            if (a > 360.0) {
                a -= 360.0;
            }
            const auto& c = e.Coord;
            double x1 = c[1], y1 = c[2], x2 = c[4], y2 = c[5];
            switch (e.Etype) {
            case kPoint:
                RotatePoint(CenterX, CenterY, a, x1, y1);
                FCadDraw->AddElement(kPoint, e.LineColor, e.view, hCopy, {}, e.Layer, e.linetype,
                                     e.FillColor, x1, y1, c[3], c[4], c[5], c[6]);
                break;
            case kLine:
                RotatePoint(CenterX, CenterY, a, x1, y1);
                RotatePoint(CenterX, CenterY, a, x2, y2);
                FCadDraw->AddElement(kLine, e.LineColor, e.view, hCopy, {}, e.Layer, e.linetype,
                                     e.FillColor, x1, y1, c[3], x2, y2, c[6]);
                break;
            case kArc: {
                RotatePoint(CenterX, CenterY, a, x1, y1);
                double sa = c[5] + a;
                double ea = c[6] + a;
                // Both angles move together, so the arc's span stays the same.
                if (sa > 360.0) {
                    sa -= 360.0;
                    ea -= 360.0;
                }
                FCadDraw->AddElement(kArc, e.LineColor, e.view, hCopy, {}, e.Layer, e.linetype,
                                     e.FillColor, x1, y1, c[3], c[4], sa, ea);
                break;
            }
            default: // only points, lines and arcs are copied
                break;
            }
        }
        // Each group member is drawn once in hErase, right after its own copies, before it is
        // marked deleted.
        if (!leave) {
            TElement& member = FItems[static_cast<size_t>(idx)];
            member.Highlight = hErase;
            Draw(idx);
            member.Highlight = hNormal;
            member.Deleted = true;
        }
    }
}

void TElements::Draw()
{
    for (int32_t i = 0; i < Count(); ++i) {
        Draw(i);
    }
}

// Indexes out of range are ignored, and nothing happens without an owning TCadDraw.
void TElements::Draw(int32_t index)
{
    if (FCadDraw && index >= 0 && index < Count()) {
        FCadDraw->DrawSingle(FItems[static_cast<size_t>(index)]);
    }
}

} // namespace frustik
