// SPDX-License-Identifier: GPL-3.0-or-later
// The DXF for cutting: AutoCAD 2000 (AC1015) with everything a strict reader asks for.
#include "cadio/DxfCutWriter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>

#include "cadio/CadFile.h"
#include "cadio/CadNumber.h"
#include "util/NumberText.h"

namespace frustik {

namespace {

// Text gathered in one string and handed to the stream in large blocks.
class DxfText {
public:
    // Reserves a little more than one block, because text can grow past kBlock before Spill hands
    // it on.
    explicit DxfText(std::ostream& out) : FOut(out) { FText.reserve(kBlock + 4096); }
    ~DxfText() = default;

    // Code 8 gets two spaces ("  8"), 62 gets one (" 62"), and 330 gets none, so every code fills
    // three columns.
    void Code(int code)
    {
        char buf[8];
        // Group codes right-aligned in three columns, as AutoCAD writes them.
        const int n = code < 10 ? 2 : code < 100 ? 1 : 0;
        FText.append(static_cast<size_t>(n), ' ');
        const auto r = std::to_chars(buf, buf + sizeof buf, code);
        FText.append(buf, r.ptr);
        FText += '\n';
    }
    // Only Str and Real call Spill. Lines from Code, Int and Hex wait in the buffer until the next
    // Str or Real, or until Flush.
    void Str(int code, std::string_view value)
    {
        Code(code);
        FText += value;
        FText += '\n';
        Spill();
    }
    void Int(int code, long long value)
    {
        Code(code);
        char buf[24];
        const auto r = std::to_chars(buf, buf + sizeof buf, value);
        FText.append(buf, r.ptr);
        FText += '\n';
    }
    // Handles are written in uppercase hex with no padding: 0x1F becomes "1F" and 0 becomes "0".
    void Hex(int code, unsigned value)
    {
        Code(code);
        char buf[16];
        auto r = std::to_chars(buf, buf + sizeof buf, value, 16);
        for (char* p = buf; p != r.ptr; ++p)
            if (*p >= 'a' && *p <= 'f')
                *p = static_cast<char>(*p - 'a' + 'A');
        FText.append(buf, r.ptr);
        FText += '\n';
    }
    // The check comes before Code, so a non-finite value leaves no half-written group. Blocks
    // already spilled to the stream stay there.
    void Real(int code, double value)
    {
        if (!std::isfinite(value))
            throw CadWriteError("a number is not finite");
        // -0.0 compares equal to 0, so this assignment stores +0.0 in its place.
        if (value == 0)
            value = 0; // never "-0"
        Code(code);
        // The shortest text that reads back as the same double.
        const size_t start = FText.size();
        AppendShortest(FText, value);
        // A whole number such as 2 comes back as "2" and is written as "2.0". Text like "2.5" or
        // "1e+20" is left as it is.
        if (FText.find_first_of(".e", start) == std::string::npos)
            FText += ".0";
        FText += '\n';
        Spill();
    }
    // The destructor does not flush, so the last block reaches the stream only through this call.
    // If Real throws first, whatever is still buffered is dropped.
    void Flush()
    {
        FOut.write(FText.data(), static_cast<std::streamsize>(FText.size()));
        FText.clear();
    }

private:
    void Spill()
    {
        if (FText.size() >= kBlock)
            Flush();
    }
    // 262144 bytes per block.
    static constexpr size_t kBlock = 1 << 18;
    std::ostream& FOut;
    std::string FText;
};

// Fixed handles of the tables and objects; entities count up from kFirstFree.
enum Handle : unsigned {
    hBlockRecordTable = 0x1,
    hLayerTable = 0x2,
    hStyleTable = 0x3,
    hLtypeTable = 0x5,
    hViewTable = 0x6,
    hUcsTable = 0x7,
    hVportTable = 0x8,
    hAppidTable = 0x9,
    hDimstyleTable = 0xA,
    hRootDictionary = 0xC,
    hGroupDictionary = 0xD,
    hLayer0 = 0x10,
    hStandardStyle = 0x11,
    hAcadAppid = 0x12,
    hByBlock = 0x14,
    hByLayer = 0x15,
    hContinuous = 0x16,
    hPaperSpaceRecord = 0x1B,
    hPaperSpaceBlock = 0x1C,
    hPaperSpaceEnd = 0x1D,
    hModelSpaceRecord = 0x1F,
    hModelSpaceBlock = 0x20,
    hModelSpaceEnd = 0x21,
    hStandardDimstyle = 0x27,
    hFirstLayer = 0x30,
    kFirstFree = 0x40,
};

// paths points into the CutDrawing passed to WriteCuttingDxf and is only used during that call.
struct LayerDef {
    const char* name;
    int colour;
    const std::vector<CutPath>* paths;
};

// Starts as an empty box, with minimums at +infinity and maximums at -infinity, so the first Add
// sets all four. A box that never got a point keeps minX > maxX.
struct Box {
    double minX = std::numeric_limits<double>::infinity(), minY = minX;
    double maxX = -std::numeric_limits<double>::infinity(), maxY = maxX;
    void Add(double x, double y)
    {
        minX = std::min(minX, x);
        minY = std::min(minY, y);
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
    }
};

// Adds a stretch's points to the box: its ends, and where an arc crosses an axis direction.
void AddStretch(Box& box, const CutVertex& p, const CutVertex& q)
{
    box.Add(p.x, p.y);
    box.Add(q.x, q.y);
    if (p.bulge == 0)
        return;
    const double theta = 4 * std::atan(p.bulge);
    const double mx = (p.x + q.x) / 2, my = (p.y + q.y) / 2;
    const double dx = q.x - p.x, dy = q.y - p.y;
    const double c = std::hypot(dx, dy);
    // Coincident end points have no chord to build an arc on, so only that point counts.
    if (c == 0)
        return;
    // The centre lies off the chord's middle, to its left for a counter-clockwise arc.
    const double h = c / 2 / std::tan(theta / 2);
    const double cx = mx - dy / c * h, cy = my + dx / c * h;
    const double r = std::hypot(p.x - cx, p.y - cy);
    double a0 = std::atan2(p.y - cy, p.x - cx);
    for (int k = 0; k < 4; ++k) {
        const double axis = k * std::numbers::pi / 2;
        // d is how far the arc must turn from its start, in its own direction, to reach this axis
        // direction, reduced to [0, 2pi). The extreme point lies on the arc only when d is less
        // than the sweep.
        double d = theta > 0 ? axis - a0 : a0 - axis;
        d = std::fmod(d, 2 * std::numbers::pi);
        if (d < 0)
            d += 2 * std::numbers::pi;
        if (d < std::fabs(theta))
            box.Add(cx + r * std::cos(axis), cy + r * std::sin(axis));
    }
}

// The owner (330) is 0 because a table belongs to no object. count must equal the number of
// records the caller then writes before ENDTAB.
void SymbolTableHead(DxfText& t, const char* name, unsigned handle, int count)
{
    t.Str(0, "TABLE");
    t.Str(2, name);
    t.Hex(5, handle);
    t.Hex(330, 0);
    t.Str(100, "AcDbSymbolTable");
    t.Int(70, count);
}

void RecordHead(DxfText& t, const char* type, unsigned handle, unsigned owner, const char* subclass)
{
    t.Str(0, type);
    t.Hex(5, handle);
    t.Hex(330, owner);
    t.Str(100, "AcDbSymbolTableRecord");
    t.Str(100, subclass);
}

// Group 72 is the alignment code, always 65 ('A'). 73 = 0 and 40 = 0 give a pattern with no dashes
// and no length, which is a solid line.
void Ltype(DxfText& t, unsigned handle, const char* name, const char* description)
{
    RecordHead(t, "LTYPE", handle, hLtypeTable, "AcDbLinetypeTableRecord");
    t.Str(2, name);
    t.Int(70, 0);
    t.Str(3, description);
    t.Int(72, 65);
    t.Int(73, 0);
    t.Real(40, 0);
}

// Every layer names the Continuous linetype, so that entry must exist in the LTYPE table. The
// colour is an AutoCAD colour index.
void Layer(DxfText& t, unsigned handle, const char* name, int colour)
{
    RecordHead(t, "LAYER", handle, hLayerTable, "AcDbLayerTableRecord");
    t.Str(2, name);
    t.Int(70, 0);
    t.Int(62, colour);
    t.Str(6, "Continuous");
}

// Both BLOCK and ENDBLK are owned by the given block record and sit on layer "0". The block base
// point is the origin.
void BlockPair(DxfText& t, unsigned record, unsigned begin, unsigned end, const char* name)
{
    t.Str(0, "BLOCK");
    t.Hex(5, begin);
    t.Hex(330, record);
    t.Str(100, "AcDbEntity");
    t.Str(8, "0");
    t.Str(100, "AcDbBlockBegin");
    t.Str(2, name);
    t.Int(70, 0);
    t.Real(10, 0);
    t.Real(20, 0);
    t.Real(30, 0);
    t.Str(3, name);
    t.Str(1, "");
    t.Str(0, "ENDBLK");
    t.Hex(5, end);
    t.Hex(330, record);
    t.Str(100, "AcDbEntity");
    t.Str(8, "0");
    t.Str(100, "AcDbBlockEnd");
}

} // namespace

// Any unit system other than 1 or 2 is written as inches.
int DxfInsUnits(int unitSystem)
{
    switch (unitSystem) {
    case 1: return 5; // centimeters
    case 2: return 4; // millimeters
    default: return 1; // inches
    }
}

// The method makes two passes over the same layer list. The first keeps the layers that have
// paths, grows the extents box and counts the entities. The second writes those layers and
// entities in the same order, which keeps the handles below $HANDSEED.
void WriteCuttingDxf(std::ostream& out, const CutDrawing& drawing, int unitSystem)
{
    const LayerDef layers[] = {
        {kCutLayer, 7, &drawing.cut},         {kBendLayer, 3, &drawing.bends},
        {kSeamLayer, 2, &drawing.seams},      {kOverlapLayer, 1, &drawing.overlaps},
        {kSheetLayer, 5, &drawing.sheet},
    };
    std::vector<const LayerDef*> used;
    Box box;
    size_t entityCount = 0;
    for (const LayerDef& l : layers) {
        if (l.paths->empty())
            continue;
        used.push_back(&l);
        for (const CutPath& p : *l.paths) {
            const size_t n = p.vertices.size();
            for (size_t i = 0; i < n; ++i) {
                // The last vertex of an open path starts no stretch, so it counts only as a point
                // and its bulge is ignored. In a closed path the last stretch wraps back to vertex
                // 0.
                if (i + 1 == n && !p.closed) {
                    box.Add(p.vertices[i].x, p.vertices[i].y);
                    break;
                }
                AddStretch(box, p.vertices[i], p.vertices[(i + 1) % n]);
            }
            // One LWPOLYLINE per path, including a path with no vertices, which adds nothing to
            // the box.
            ++entityCount;
        }
    }
    // Also true when a coordinate is NaN, since every comparison with NaN fails. An empty drawing
    // gets zero extents.
    if (!(box.minX <= box.maxX))
        box = Box{0, 0, 0, 0};

    DxfText t(out);
    t.Str(0, "SECTION");
    t.Str(2, "HEADER");
    t.Str(9, "$ACADVER");
    t.Str(1, "AC1015");
    t.Str(9, "$DWGCODEPAGE");
    t.Str(3, "ANSI_1252");
    t.Str(9, "$INSBASE");
    t.Real(10, 0);
    t.Real(20, 0);
    t.Real(30, 0);
    t.Str(9, "$EXTMIN");
    t.Real(10, box.minX);
    t.Real(20, box.minY);
    t.Real(30, 0);
    t.Str(9, "$EXTMAX");
    t.Real(10, box.maxX);
    t.Real(20, box.maxY);
    t.Real(30, 0);
    t.Str(9, "$INSUNITS");
    t.Int(70, DxfInsUnits(unitSystem));
    // 0 imperial, 1 metric: must agree with $INSUNITS, or readers scale the pattern.
    t.Str(9, "$MEASUREMENT");
    t.Int(70, unitSystem == 1 || unitSystem == 2 ? 1 : 0);
    t.Str(9, "$HANDSEED");
    // The seed is greater than every handle written. With three paths, the entities take 0x40 to
    // 0x42 and the seed is 0x44.
    t.Hex(5, static_cast<unsigned>(kFirstFree + entityCount + 1));
    t.Str(0, "ENDSEC");

    t.Str(0, "SECTION");
    t.Str(2, "CLASSES");
    t.Str(0, "ENDSEC");

    t.Str(0, "SECTION");
    t.Str(2, "TABLES");
    // VPORT, VIEW and UCS are written empty, with count 0.
    SymbolTableHead(t, "VPORT", hVportTable, 0);
    t.Str(0, "ENDTAB");
    SymbolTableHead(t, "LTYPE", hLtypeTable, 3);
    Ltype(t, hByBlock, "ByBlock", "");
    Ltype(t, hByLayer, "ByLayer", "");
    Ltype(t, hContinuous, "Continuous", "Solid line");
    t.Str(0, "ENDTAB");
    // The count includes layer "0" as well as the layers that have paths.
    SymbolTableHead(t, "LAYER", hLayerTable, static_cast<int>(used.size() + 1));
    Layer(t, hLayer0, "0", 7);
    for (size_t i = 0; i < used.size(); ++i)
        Layer(t, static_cast<unsigned>(hFirstLayer + i), used[i]->name, used[i]->colour);
    t.Str(0, "ENDTAB");
    SymbolTableHead(t, "STYLE", hStyleTable, 1);
    RecordHead(t, "STYLE", hStandardStyle, hStyleTable, "AcDbTextStyleTableRecord");
    t.Str(2, "Standard");
    t.Int(70, 0);
    t.Real(40, 0);
    t.Real(41, 1);
    t.Real(50, 0);
    t.Int(71, 0);
    t.Real(42, 2.5);
    t.Str(3, "txt");
    t.Str(4, "");
    t.Str(0, "ENDTAB");
    SymbolTableHead(t, "VIEW", hViewTable, 0);
    t.Str(0, "ENDTAB");
    SymbolTableHead(t, "UCS", hUcsTable, 0);
    t.Str(0, "ENDTAB");
    SymbolTableHead(t, "APPID", hAppidTable, 1);
    RecordHead(t, "APPID", hAcadAppid, hAppidTable, "AcDbRegAppTableRecord");
    t.Str(2, "ACAD");
    t.Int(70, 0);
    t.Str(0, "ENDTAB");
    SymbolTableHead(t, "DIMSTYLE", hDimstyleTable, 1);
    t.Str(100, "AcDbDimStyleTable");
    // A DIMSTYLE record carries its handle in group 105 rather than 5.
    t.Str(0, "DIMSTYLE");
    t.Hex(105, hStandardDimstyle);
    t.Hex(330, hDimstyleTable);
    t.Str(100, "AcDbSymbolTableRecord");
    t.Str(100, "AcDbDimStyleTableRecord");
    t.Str(2, "Standard");
    t.Int(70, 0);
    t.Str(0, "ENDTAB");
    // These record handles own the BLOCK pairs below, and the model-space record owns every
    // entity.
    SymbolTableHead(t, "BLOCK_RECORD", hBlockRecordTable, 2);
    RecordHead(t, "BLOCK_RECORD", hModelSpaceRecord, hBlockRecordTable, "AcDbBlockTableRecord");
    t.Str(2, "*Model_Space");
    RecordHead(t, "BLOCK_RECORD", hPaperSpaceRecord, hBlockRecordTable, "AcDbBlockTableRecord");
    t.Str(2, "*Paper_Space");
    t.Str(0, "ENDTAB");
    t.Str(0, "ENDSEC");

    t.Str(0, "SECTION");
    t.Str(2, "BLOCKS");
    BlockPair(t, hModelSpaceRecord, hModelSpaceBlock, hModelSpaceEnd, "*Model_Space");
    BlockPair(t, hPaperSpaceRecord, hPaperSpaceBlock, hPaperSpaceEnd, "*Paper_Space");
    t.Str(0, "ENDSEC");

    t.Str(0, "SECTION");
    t.Str(2, "ENTITIES");
    // The handle runs in the same layer and path order as the count made in the first pass.
    unsigned handle = kFirstFree;
    for (const LayerDef* l : used) {
        for (const CutPath& p : *l->paths) {
            const size_t n = p.vertices.size();
            t.Str(0, "LWPOLYLINE");
            t.Hex(5, handle++);
            t.Hex(330, hModelSpaceRecord);
            t.Str(100, "AcDbEntity");
            t.Str(8, l->name);
            t.Str(100, "AcDbPolyline");
            // 90 is the vertex count; flag 70 is 1 for a closed polyline.
            t.Int(90, static_cast<long long>(n));
            t.Int(70, p.closed ? 1 : 0);
            for (size_t i = 0; i < n; ++i) {
                const CutVertex& v = p.vertices[i];
                t.Real(10, v.x);
                t.Real(20, v.y);
                // A bulge is written only when it is non-zero and its vertex starts a stretch.
                // Readers take a missing 42 as 0, and the last vertex of an open path starts no
                // stretch.
                if (v.bulge != 0 && (p.closed || i + 1 < n))
                    t.Real(42, v.bulge);
            }
        }
    }
    t.Str(0, "ENDSEC");

    t.Str(0, "SECTION");
    t.Str(2, "OBJECTS");
    // The root dictionary, owned by nothing, holds one entry, ACAD_GROUP, which points to an empty
    // group dictionary owned by the root.
    t.Str(0, "DICTIONARY");
    t.Hex(5, hRootDictionary);
    t.Hex(330, 0);
    t.Str(100, "AcDbDictionary");
    t.Int(281, 1);
    t.Str(3, "ACAD_GROUP");
    t.Hex(350, hGroupDictionary);
    t.Str(0, "DICTIONARY");
    t.Hex(5, hGroupDictionary);
    t.Hex(330, hRootDictionary);
    t.Str(100, "AcDbDictionary");
    t.Int(281, 1);
    t.Str(0, "ENDSEC");
    t.Str(0, "EOF");
    // Sends the rest of the buffer to the stream.
    t.Flush();
}

bool SaveCuttingDxf(const TCadDraw& draw, bool sheet, int unitSystem, const std::string& path,
                    std::string* error)
{
    // The outlines are built and checked before the file is touched, so a problem returns false
    // with the file left as it was.
    const CutDrawing drawing = BuildCutDrawing(draw, sheet);
    if (!drawing.problem.empty()) {
        if (error)
            *error = "Cannot write " + path + ": " + drawing.problem + " Nothing was written.";
        return false;
    }
    // Whatever ReplaceFileWith returns is the result.
    return ReplaceFileWith(path, [&](std::ostream& out) { WriteCuttingDxf(out, drawing, unitSystem); },
                           error);
}

} // namespace frustik
