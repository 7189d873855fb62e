// SPDX-License-Identifier: GPL-3.0-or-later
// The CDL writer.
#include "cadio/CdlWriter.h"

#include <cmath>

#include <fmt/format.h>

#include "cadio/CadNumber.h"
#include "cadio/CadTextSink.h"

namespace frustik {

// Only exact ARGB values with full alpha map to a number; anything else gives 10. 0xFF0000FF gives
// 9, but 0x800000FF gives 10.
int CdlColorNumber(TAlphaColor color)
{
    switch (color) {
    case 0xFF000000u: return 0;
    case 0xFF008000u: return 1;
    case 0xFF800000u: return 2;
    case 0xFF808000u: return 3;
    case 0xFFFFFF00u: return 4;
    case 0xFF008080u: return 5;
    case 0xFF800080u: return 6;
    case 0xFF808080u: return 7;
    case 0xFF000080u: return 8;
    case 0xFF0000FFu: return 9;
    case 0xFF00FFFFu: return 11;
    case 0xFFFF0000u: return 12;
    case 0xFFFF00FFu: return 13;
    case 0xFFC0C0C0u: return 14;
    case 0xFFFFFFFFu: return 15;
    default: return 10;
    }
}

// View 1 is the identity, views 2 and 3 are axis permutations (view 2 with a sign flip), and view
// 4 is all zeros.
CdlViewPlanes DefaultCdlViewPlanes()
{
    CdlViewPlanes v;
    v[0].m = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    v[1].m = {1, 0, 0, 0, 0, 1, 0, -1, 0};
    v[2].m = {0, 1, 0, 0, 0, 1, 1, 0, 0};
    v[3].m = {0, 0, 0, 0, 0, 0, 0, 0, 0};
    return v;
}

namespace {

// Non-finite entries throw so that no unreadable VIEW line is written, and negative zero is turned
// into plain 0 before formatting.
void AppendMatrixEntry(std::string& t, double x)
{
    if (!std::isfinite(x))
        throw CadWriteError("a view plane of the drawing holds a number that is not finite");
    if (x == 0)
        x = 0; // no "-0"
    // Shortest form up to 15 digits, always with "." so that the line stays comma-separated.
    fmt::format_to(std::back_inserter(t), "{:.15g}", x);
}

// Real and Int end each field with a comma; the last field of a record is appended without one.
void Real(std::string& t, double x)
{
    AppendCadReal(t, x);
    t += ',';
}

void Int(std::string& t, int64_t x)
{
    AppendInt(t, x);
    t += ',';
}

// The arc planes of the drawing's settings, views 1..4.
CdlViewPlanes ViewPlanesOf(const TSettings& s)
{
    // arc_view is read at indices 1 to 4 and stored in slots 0 to 3; arc_view[0] is not used.
    CdlViewPlanes v;
    for (size_t c = 1; c <= 4; ++c) {
        v[c - 1].defined = s.arc_view[c].defined;
        for (size_t i = 0; i < 9; ++i)
            v[c - 1].m[i] = s.arc_view[c].m[i];
    }
    return v;
}

} // namespace

void WriteCDL(std::ostream& out, const TCadDraw& draw)
{
    WriteCDL(out, draw, ViewPlanesOf(draw.CadSettings));
}

// VIEW records come first, then one record per element, each ended by CRLF. The sink writes only
// in large blocks, so the final Flush is what sends anything shorter than a block.
void WriteCDL(std::ostream& out, const TCadDraw& draw, const CdlViewPlanes& views)
{
    CadTextSink sink(out);
    for (int c = 1; c <= 4; ++c) {
        const CdlViewPlane& v = views[static_cast<size_t>(c - 1)];
        if (!v.defined)
            continue;
        std::string& t = sink.Text();
        t += "VIEW   ";
        AppendInt(t, c);
        // Column by column.
        for (int i : {0, 3, 6, 1, 4, 7, 2, 5, 8}) {
            t += ',';
            AppendMatrixEntry(t, v.m[static_cast<size_t>(i)]);
        }
        sink.EndLine();
    }
    const TSettings& settings = draw.CadSettings;
    // Only points, lines, arcs and circles are written; deleted elements, those on hidden layers,
    // and every other type are skipped.
    for (const TElement& e : draw.Elements) {
        if (!IsWrittenElement(e, settings) ||
            (e.Etype != kPoint && e.Etype != kLine && e.Etype != kArc && e.Etype != kCircle))
            continue;
        std::string& t = sink.Text();
        // Only LineColor decides the colour number; FillColor is not written.
        const int color = CdlColorNumber(e.LineColor);
        switch (e.Etype) {
        // A point record is x, y, z, colour, layer and linetype, with no trailing flag.
        case kPoint:
            t += "POINT  ";
            for (int i = 1; i <= 3; ++i)
                Real(t, e.Coord[i]);
            Int(t, color);
            Int(t, e.Layer);
            AppendInt(t, e.linetype);
            break;
        case kLine:
            t += "LINE   ";
            for (int i = 1; i <= 6; ++i)
                Real(t, e.Coord[i]);
            Int(t, color);
            Int(t, e.Layer);
            Int(t, e.linetype);
            // Lines and arcs end with the field 1 after the linetype.
            t += '1';
            break;
        case kArc:
            t += "ARC    ";
            for (int i = 1; i <= 6; ++i)
                Real(t, e.Coord[i]);
            Int(t, e.view);
            Int(t, color);
            Int(t, e.Layer);
            Int(t, e.linetype);
            t += '1';
            break;
        case kCircle:
            t += "CIRCLE ";
            // Only Coord[1] to Coord[4] are written for a circle, against six coordinates for
            // lines and arcs.
            for (int i = 1; i <= 4; ++i)
                Real(t, e.Coord[i]);
            Int(t, e.view);
            Int(t, color);
            Int(t, e.Layer);
            Int(t, e.linetype);
            t += ",1";
            break;
        default: // refused above
            break;
        }
        sink.EndLine();
    }
    sink.Flush();
}

} // namespace frustik
