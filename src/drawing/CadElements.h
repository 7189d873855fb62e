// SPDX-License-Identifier: GPL-3.0-or-later
// The element store of a drawing: TElement, TElements and the ordered TElementChain.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "drawing/CadDrawSettings.h"
#include "util/LargeBlockAllocator.h"
#include "geometry/CadDrawTypes.h"

namespace frustik {

class TCadDraw;

// Element kinds (Etype). Every number from 0 to 15 names a kind. No file carries the number
// (each CAD writer names the kinds it takes in its own terms), but the numbers are the ones
// elements have always had and the drawing dumps of the golden tests print them.
enum class TElementKind : int32_t {
    kNoKind = 0, // a fresh element; AddElement sets nothing more for it
    kPoint = 1,
    kLine = 2,
    kArc = 3,
    kCircle = 4,
    kText = 5,
    // Kinds 6, 7 and 9 are accepted by AddElement and moved with the origin (6 as a point, 7 as
    // two plane points, 9 as a line) but never drawn, measured or compared; nothing in the
    // program makes them. Kinds 8, 11 and 14 are only kept.
    kStoredPoint6 = 6,
    kStoredPlanePair7 = 7,
    kStored8 = 8,
    kStoredLine9 = 9,
    kImage = 10,
    kStored11 = 11,
    kEllipse = 12,
    kRectangle = 13,
    kStored14 = 14,
    kCandle = 15,
};
// Unqualified like TDFilter's values: what the class adds is that no plain int passes for a kind.
using enum TElementKind;

constexpr int32_t ElementKindNumber(TElementKind kind) { return static_cast<int32_t>(kind); }

// The kind carrying this number, or nothing for a number no kind has.
constexpr std::optional<TElementKind> ElementKindFromNumber(int32_t number)
{
    if (number < ElementKindNumber(kNoKind) || number > ElementKindNumber(kCandle)) {
        return std::nullopt;
    }
    return static_cast<TElementKind>(number);
}

// Coordinates 1..6 of an element. Index 0 and anything beyond 6 read 0 and swallow writes,
// so a caller's off-by-one cannot corrupt the neighbouring fields.
struct TCoords {
    double v[6] = {};

    double& operator[](int i)
    {
        if (i >= 1 && i <= 6) {
            return v[i - 1];
        }
        static thread_local double scratch;
        scratch = 0.0;
        return scratch;
    }
    double operator[](int i) const { return (i >= 1 && i <= 6) ? v[i - 1] : 0.0; }
};

// The text of an element, kept out of line: only text elements carry one, and a line element
// must stay small (a million of them are routine for a fine print pattern).
class TElementText {
public:
    TElementText() = default;
    TElementText(const TElementText& other) { *this = other; }
    TElementText(TElementText&&) noexcept = default;
    TElementText& operator=(const TElementText& other)
    {
        if (this != &other) {
            FText = other.FText ? std::make_unique<std::string>(*other.FText) : nullptr;
        }
        return *this;
    }
    TElementText& operator=(TElementText&&) noexcept = default;
    TElementText& operator=(const std::string& s)
    {
        if (s.empty()) {
            FText.reset();
        } else {
            FText = std::make_unique<std::string>(s);
        }
        return *this;
    }
    TElementText& operator=(const char* s) { return *this = std::string(s ? s : ""); }

    const std::string& str() const { return FText ? *FText : Empty(); }
    operator const std::string&() const { return str(); }
    bool empty() const { return !FText || FText->empty(); }
    size_t size() const { return FText ? FText->size() : 0; }
    const char* c_str() const { return str().c_str(); }
    friend bool operator==(const TElementText& a, const std::string& b) { return a.str() == b; }
    friend bool operator==(const TElementText& a, const char* b) { return a.str() == b; }

private:
    static const std::string& Empty()
    {
        static const std::string empty;
        return empty;
    }
    std::unique_ptr<std::string> FText;
};

// One drawing element. Coord meaning per kind: point x y z; line x1 y1 z1 x2 y2 z2; arc and
// circle centre x y z, radius, start and end angle (degrees, counter-clockwise); text x y
// width height; image x y width height; ellipse centre x y, -, offset, width, height;
// rectangle centre x y, 0, width, height; candle x, top, bottom, top and bottom of the wick.
struct TElement {
    TElementKind Etype = kNoKind;
    TAlphaColor LineColor = 0;
    TAlphaColor FillColor = 0; // rectangle fill; text colour; image handle; candle colour
    int32_t linetype = 0;
    int32_t view = 0;
    int32_t Layer = 0;
    int32_t DeleteNumber = 0; // never fed by any operation; stays 0
    int32_t Tag = 0;          // free for the caller; in chain copies the source's index
    int32_t ID = 0;           // collection ID, unique within its TElements
    uint8_t Highlight = 0;    // see THighlight; for a candle its width
    bool Deleted = false;
    TCoords Coord;
    TElementText text;

    // Copies every field except the text and the ID.
    void Assign(const TElement& source);
};

// Highlight states.
enum THighlight : uint8_t {
    hNormal = 0,
    hMarked = 1,
    hGroup = 2,
    hErase = 3,
    hCopy = 5,
    hSpecial = 7,
    hChain = 8,
};

class TElements {
public:
    explicit TElements(TCadDraw* owner = nullptr) : FCadDraw(owner) {}
    virtual ~TElements() = default;
    TElements(const TElements&) = default;
    TElements& operator=(const TElements&) = default;

    int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
    size_t size() const { return FItems.size(); }
    bool empty() const { return FItems.empty(); }
    TElement& operator[](int32_t index) { return FItems[static_cast<size_t>(index)]; }
    const TElement& operator[](int32_t index) const { return FItems[static_cast<size_t>(index)]; }
    TElement& Items(int32_t index) { return (*this)[index]; }
    const TElement& Items(int32_t index) const { return (*this)[index]; }
    void SetElement(int32_t index, const TElement& source) { (*this)[index].Assign(source); }
    auto begin() { return FItems.begin(); }
    auto end() { return FItems.end(); }
    auto begin() const { return FItems.begin(); }
    auto end() const { return FItems.end(); }

    TCadDraw* GetCaddraw() const { return FCadDraw; }
    bool Changed() const { return FChanged; }
    void SetChanged(bool changed) { FChanged = changed; }
    int64_t Tag = 0;

    // New elements have every field 0, false or empty (apart from their ID).
    TElement& Add();
    TElement& Insert(int32_t index);
    void Delete(int32_t index);
    void Clear();
    void Reserve(int32_t count) { FItems.reserve(static_cast<size_t>(count > 0 ? count : 0)); }
    TElement* FindItemID(int32_t id);
    // Copies the bookkeeping fields and a copy (TElement::Assign) of every source element.
    virtual void Assign(const TElements& source);

    void ClearDeleted();
    void UndeleteLast();
    int32_t DeleteDuplicates(bool AllLayers);

    void AddToGroup(int32_t Index);
    void ClearGroup();
    void DeleteGroup();
    void ShiftGroup(double X, double Y, double Z, int32_t NumberOfTimes, bool leave);
    void RotateGroup(double angle, double CenterX, double CenterY, int32_t NumberOfTimes,
                     bool leave);

    // Repaints every element in index order, each in its own scene.
    void Draw();
    // Repaints one element in its own scene (single-element style).
    void Draw(int32_t index);

protected:
    TCadDraw* FCadDraw = nullptr;
    const TElement* FElement = nullptr;
    bool FChanged = false;
    int32_t FHighestDeleteNumber = 0;
    int32_t FNextID = 0;
    std::vector<TElement, LargeBlockAllocator<TElement>> FItems;
};

class TElementChain : public TElements {
public:
    using TElements::TElements;
    void Assign(const TElements& source) override;

    TDPoint ChainStartPoint;
    TDPoint ChainEndPoint;
};

} // namespace frustik
