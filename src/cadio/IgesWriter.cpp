// SPDX-License-Identifier: GPL-3.0-or-later
// The IGES writer.
#include "cadio/IgesWriter.h"

#include <cmath>
#include <string_view>

#include "cadio/CadNumber.h"
#include "cadio/CadTextSink.h"

namespace frustik {

int IgesColorNumber(TAlphaColor color)
{
    switch (color) {
    case 0xFFC0C0C0u: case 0xFFFFFFFFu: case 0xFF808080u: return 8;
    case 0xFFFF00FFu: case 0xFF800080u: return 6;
    case 0xFFFF0000u: case 0xFF800000u: return 2;
    case 0xFF00FFFFu: case 0xFF008080u: return 7;
    case 0xFF00FF00u: return 3;
    case 0xFF000080u: case 0xFF0000FFu: return 4;
    case 0xFF808000u: case 0xFFFFFF00u: return 5;
    case 0xFF000000u: return 0;
    default: return 3;
    }
}

namespace {

constexpr int kMaxSequence = 9999999;
constexpr size_t kParameterColumns = 64;

void AppendSeven(std::string& t, int n)
{
    char digits[7];
    for (int i = 6; i >= 0; --i, n /= 10)
        digits[i] = char('0' + n % 10);
    t.append(digits, 7);
}

// Ends a fixed-form line: pads the data to 72 columns and adds the section letter and the
// seven-digit sequence number.
void EndRecord(std::string& t, size_t lineStart, char section, int sequence)
{
    if (sequence > kMaxSequence)
        throw CadWriteError("the drawing has too many elements for an IGES file");
    const size_t used = t.size() - lineStart;
    if (used < 72)
        t.append(72 - used, ' ');
    t += section;
    AppendSeven(t, sequence);
    t += "\r\n";
}

void Field(std::string& t, int64_t value) { AppendIntField(t, value, 8); }

// Splits a parameter record over as many lines as its 64 columns need, never inside a
// number, and appends the lines. Returns the number of lines.
int AppendParameterLines(std::string& pText, std::string_view data, int directoryLine,
                         int& pSequence)
{
    int lines = 0;
    while (!data.empty()) {
        size_t take = data.size();
        if (take > kParameterColumns) {
            const size_t cut = data.substr(0, kParameterColumns).rfind(',');
            if (cut == std::string_view::npos)
                throw CadWriteError("the drawing holds a number too long for an IGES file");
            take = cut + 1;
        }
        const size_t start = pText.size();
        pText.append(data.substr(0, take));
        pText.append(kParameterColumns - take, ' ');
        Field(pText, directoryLine);
        EndRecord(pText, start, 'P', ++pSequence);
        data.remove_prefix(take);
        ++lines;
    }
    return lines;
}

// The line font of an element: types 21 and up are the same fonts drawn thick. Values that
// are not IGES fonts (0..5) are written as 0, unspecified: a negative font would be read as
// a pointer to a definition entity.
int LineFont(int linetype)
{
    const int font = linetype >= 21 ? linetype - 20 : linetype;
    return font >= 0 && font <= 5 ? font : 0;
}

void Comma(std::string& t, double x)
{
    t += ',';
    AppendCadReal(t, x);
}

} // namespace

void WriteIGES(std::ostream& out, const TCadDraw& draw, const std::string& fileName,
               int numberUnit)
{
    CadTextSink sink(out);
    std::string& t = sink.Text();

    size_t start = t.size();
    t += fileName.size() > 70 ? fileName.substr(fileName.size() - 70) : fileName;
    EndRecord(t, start, 'S', 1);

    const char* unit = numberUnit == 2 ? "2,2HMM" : numberUnit == 1 ? "10,2HCM" : "1,4HINCH";
    start = t.size();
    t += "1H,,1H;,,,6HOSTREL,1H1,16,8,24,8,56,,1.,";
    t += unit;
    t += ",1,0.01,";
    EndRecord(t, start, 'G', 1);
    start = t.size();
    // Readers want the global section complete up to the date of the last change; the
    // version flag 11 says which edition of the format the records follow.
    t += "13H850101.010000,1.000000000E-04,100.,,,11,0,13H850101.010000;";
    EndRecord(t, start, 'G', 2);

    // The identity transformation matrix, the first directory entry.
    start = t.size();
    for (int v : {124, 1, 1, 1, 1})
        Field(t, v);
    t.append(8, ' ');
    Field(t, 0);
    t.append(8, ' ');
    t += "00000000";
    EndRecord(t, start, 'D', 1);
    start = t.size();
    // The form is written as 0 rather than left blank, for readers that want the number.
    for (int v : {124, 0, 3, 1, 0})
        Field(t, v);
    EndRecord(t, start, 'D', 2);

    std::string pText;
    int pSequence = 0;
    AppendParameterLines(pText, "124,1.,0.,0.,0.,0.,1.,0.,0.,0.,0.,1.,0.;", 1, pSequence);

    int q = 2;
    std::string record;
    const TSettings& settings = draw.CadSettings;
    for (const TElement& e : draw.Elements) {
        // Deleted elements stay out as in the other formats: the developers copy and delete
        // when they rotate, and a reader would otherwise get both copies.
        if (!IsWrittenElement(e, settings))
            continue;
        int type = 0;
        record.clear();
        switch (e.Etype) {
        case kPoint:
            type = 116;
            record = "116";
            for (int i = 1; i <= 3; ++i)
                Comma(record, e.Coord[i]);
            break;
        case kLine:
            type = 110;
            record = "110";
            for (int i = 1; i <= 6; ++i)
                Comma(record, e.Coord[i]);
            break;
        case kArc: {
            type = 100;
            record = "100";
            const double cx = e.Coord[1], cy = e.Coord[2], r = e.Coord[4];
            const double s = e.Coord[5] / 57.2957795131, f = e.Coord[6] / 57.2957795131;
            Comma(record, e.Coord[3]);
            Comma(record, cx);
            Comma(record, cy);
            Comma(record, cx + r * std::cos(s));
            Comma(record, cy + r * std::sin(s));
            Comma(record, cx + r * std::cos(f));
            Comma(record, cy + r * std::sin(f));
            break;
        }
        default: // circles too: the file holds only point, line and arc entities
            continue;
        }
        record += ';';
        const int directoryLine = q + 1;
        const int firstParameter = pSequence + 1;
        const int lineCount = AppendParameterLines(pText, record, directoryLine, pSequence);

        // The layer goes into the level field and the form stays 0: a non-zero form makes a
        // line entity semi-bounded or unbounded for a reader that follows the standard.
        start = t.size();
        for (int v : {type, firstParameter, 1, LineFont(e.linetype), e.Layer < 0 ? 0 : e.Layer,
                      0, 0})
            Field(t, v);
        t.append(8, ' ');
        t += "00000000";
        EndRecord(t, start, 'D', ++q);
        start = t.size();
        for (int v : {type, 0, IgesColorNumber(e.LineColor), lineCount, 0})
            Field(t, v);
        EndRecord(t, start, 'D', ++q);
        if (t.size() >= (1u << 18))
            sink.Flush();
    }
    sink.Flush();
    out.write(pText.data(), static_cast<std::streamsize>(pText.size()));

    start = t.size();
    t += "S0000001G0000002D";
    AppendSeven(t, q);
    t += 'P';
    AppendSeven(t, pSequence);
    EndRecord(t, start, 'T', 1);
    sink.Flush();
}

} // namespace frustik
