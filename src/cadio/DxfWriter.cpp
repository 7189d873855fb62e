// SPDX-License-Identifier: GPL-3.0-or-later
// The DXF writer.
#include "cadio/DxfWriter.h"

#include "cadio/CadNumber.h"
#include "cadio/CadTextSink.h"

namespace frustik {

// Only exact ARGB values match. Any other colour, opaque black 0xFF000000 among them, gets 3.
int DxfColorNumber(TAlphaColor color)
{
    switch (color) {
    case 0x00000000u: return 0;
    case 0xFFFF0000u: return 1;
    case 0xFFFFFF00u: return 2;
    case 0xFF00FF00u: return 3;
    case 0xFF008080u: return 4;
    case 0xFF0000FFu: return 5;
    case 0xFFFF00FFu: return 6;
    case 0xFFFFFFFFu: return 7;
    case 0xFF808080u: return 8;
    case 0xFF800000u: return 9;
    case 0xFF808000u: return 10;
    case 0xFF00FFFFu: return 11;
    case 0xFF008000u: return 12;
    case 0xFF000080u: return 13;
    case 0xFF800080u: return 14;
    case 0xFFC0C0C0u: return 15;
    default: return 3;
    }
}

namespace {

// Appends "code\r\nvalue\r\n" for a real.
void Group(std::string& t, const char* code, double value)
{
    t += code;
    t += "\r\n";
    AppendCadReal(t, value);
    t += "\r\n";
}

} // namespace

// Each entity's text ends with "\r\n0", so the group code 0 that starts each entity is written by
// the line before it. The header ends with "  0" and the last entity's "0" heads ENDSEC.
void WriteDXF(std::ostream& out, const TCadDraw& draw)
{
    CadTextSink sink(out);
    // Only these two group codes carry the two leading spaces; readers accept both forms
    // and existing files have always looked like this.
    sink.Line("  0\r\nSECTION\r\n  2\r\nENTITIES\r\n  0");
    const TSettings& settings = draw.CadSettings;
    for (const TElement& e : draw.Elements) {
        if (!IsWrittenElement(e, settings))
            continue;
        const char* name = nullptr;
        switch (e.Etype) {
        // Each name carries the layer group code 8, so the layer number follows it directly.
        case kPoint: name = "POINT\r\n8\r\n"; break;
        case kLine: name = "LINE\r\n8\r\n"; break;
        case kArc: name = "ARC\r\n8\r\n"; break;
        case kCircle: name = "CIRCLE\r\n8\r\n"; break;
        default: continue; // the other kinds have no entity in the file
        }
        std::string& t = sink.Text();
        t += name;
        AppendInt(t, e.Layer);
        t += "\r\n";
        // Coord 1 to 3 hold the start point or centre. A line's end point is in 4 to 6. An arc or
        // circle keeps its radius in 4, and an arc its start and end angles in 5 and 6.
        Group(t, "10", e.Coord[1]);
        Group(t, "20", e.Coord[2]);
        Group(t, "30", e.Coord[3]);
        if (e.Etype == kLine) {
            Group(t, "11", e.Coord[4]);
            Group(t, "21", e.Coord[5]);
            Group(t, "31", e.Coord[6]);
        } else if (e.Etype == kArc || e.Etype == kCircle) {
            Group(t, "40", e.Coord[4]);
            if (e.Etype == kArc) {
                Group(t, "50", e.Coord[5]);
                Group(t, "51", e.Coord[6]);
            }
        }
        // Every entity gets a colour group 62, found by exact match in DxfColorNumber.
        t += "62\r\n";
        AppendInt(t, DxfColorNumber(e.LineColor));
        t += "\r\n0";
        sink.EndLine();
    }
    sink.Line("ENDSEC\r\n0\r\nEOF");
    sink.Flush();
}

} // namespace frustik
