// SPDX-License-Identifier: GPL-3.0-or-later
// The DXF, CDL, IGES and PDF writers fed with random element stores and random drawing calls.
// A writer may refuse a number it cannot write (CadWriteError) but must not crash, and what
// it writes holds no non-finite number.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <sstream>

#include "FuzzSupport.h"
#include "drawing/CadDraw.h"
#include "cadio/CadNumber.h"
#include "cadio/CdlWriter.h"
#include "cadio/CutContour.h"
#include "cadio/DxfCutWriter.h"
#include "cadio/DxfWriter.h"
#include "cadio/IgesWriter.h"
#include "pdf/PdfWriter.h"

namespace {

using namespace frustik;

double Number(FuzzedDataProvider& in)
{
    switch (in.ConsumeIntegralInRange(0, 7)) {
    case 0:
        return std::numeric_limits<double>::quiet_NaN();
    case 1:
        return in.ConsumeBool() ? HUGE_VAL : -HUGE_VAL;
    case 2:
        return in.ConsumeFloatingPoint<double>();
    default:
        return in.ConsumeFloatingPointInRange<double>(-1000, 1000);
    }
}

// A text that cannot spell "nan" or "inf", so the check of the output sees only numbers.
std::string NoLettersOfNanInf(std::string s)
{
    for (char& c : s)
        if (c == 'n' || c == 'N' || c == 'i' || c == 'I')
            c = 'x';
    return s;
}

// The PDF without its string objects, "(...)" with escapes, which hold the texts.
std::string WithoutStrings(const std::string& pdf)
{
    std::string out;
    int depth = 0;
    for (size_t i = 0; i < pdf.size(); ++i) {
        const char c = pdf[i];
        if (depth > 0 && c == '\\') {
            ++i;
            continue;
        }
        if (c == '(')
            ++depth;
        else if (c == ')' && depth > 0)
            --depth;
        else if (depth == 0)
            out.push_back(c);
    }
    return out;
}

void FillStore(FuzzedDataProvider& in, TCadDraw& draw)
{
    // The last one is a value no kind has, which only a cast can make; the writers must still
    // pass over it.
    static const TElementKind kinds[] = {kPoint,  kLine,   kArc,     kCircle,
                                         kText,   kImage,  kEllipse, kRectangle,
                                         kCandle, kNoKind, kStoredPlanePair7,
                                         static_cast<TElementKind>(-1)};
    const int count = in.ConsumeIntegralInRange(0, 64);
    for (int i = 0; i < count && in.remaining_bytes() > 0; ++i) {
        TElement& e = draw.Elements.Add();
        e.Etype = in.PickValueInArray(kinds);
        e.Layer = in.ConsumeIntegralInRange(-2, 300);
        e.view = in.ConsumeIntegralInRange(-1, 8);
        e.linetype = in.ConsumeIntegralInRange(-1, 10);
        e.LineColor = in.ConsumeIntegral<uint32_t>();
        e.FillColor = in.ConsumeIntegral<uint32_t>();
        e.Deleted = in.ConsumeBool() && in.ConsumeBool();
        for (int c = 1; c <= 6; ++c)
            e.Coord[c] = Number(in);
        if (e.Etype == kText || in.ConsumeBool())
            e.text = NoLettersOfNanInf(in.ConsumeRandomLengthString(40));
    }
}

template <typename Write>
void Check(Write write, const char* format)
{
    std::ostringstream out;
    try {
        write(out);
    } catch (const CadWriteError&) {
        return; // refusing a number that is not finite is the writer's documented answer
    }
    if (fuzz::HasNonFiniteToken(out.str()))
        fuzz::Finding(std::string("a non-finite number in ") + format);
}

void FuzzPdf(FuzzedDataProvider& in)
{
    TPrintPDF pdf;
    pdf.PageWidth = static_cast<float>(Number(in));
    pdf.PageHeight = static_cast<float>(Number(in));
    pdf.TITLE = in.ConsumeRandomLengthString(40);
    pdf.Subject = in.ConsumeRandomLengthString(20);
    pdf.BeginDoc();
    const int calls = in.ConsumeIntegralInRange(0, 64);
    for (int i = 0; i < calls && in.remaining_bytes() > 0; ++i) {
        switch (in.ConsumeIntegralInRange(0, 4)) {
        case 0: {
            const auto x1 = static_cast<float>(Number(in)), y1 = static_cast<float>(Number(in));
            const auto x2 = static_cast<float>(Number(in)), y2 = static_cast<float>(Number(in));
            pdf.DrawLine(x1, y1, x2, y2);
            break;
        }
        case 1: {
            const int a = in.ConsumeIntegral<int>(), b = in.ConsumeIntegral<int>();
            const int c = in.ConsumeIntegral<int>(), d = in.ConsumeIntegral<int>();
            pdf.DrawRectangle(a, b, c, d);
            break;
        }
        case 2: {
            const int x = in.ConsumeIntegral<int>(), y = in.ConsumeIntegral<int>();
            pdf.TextOut(x, y, in.ConsumeRandomLengthString(60));
            break;
        }
        case 3:
            pdf.NewPage();
            break;
        default:
            pdf.LineWidth = in.ConsumeIntegral<int>();
            pdf.Font.Size = in.ConsumeIntegral<int>();
            pdf.Font.Name = static_cast<TPDFFontName>(in.ConsumeIntegralInRange(0, 13));
            break;
        }
    }
    pdf.FinishDoc();
    if (fuzz::HasNonFiniteToken(WithoutStrings(pdf.Bytes())))
        fuzz::Finding("a non-finite number in the PDF");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider in(data, size);
    if (in.ConsumeBool()) {
        FuzzPdf(in);
        return 0;
    }
    TCadDraw draw;
    FillStore(in, draw);
    const int unit = in.ConsumeIntegralInRange(-1, 3);
    // The file name is written into the IGES global section: keep it from spelling nan/inf.
    const std::string name = NoLettersOfNanInf(in.ConsumeRandomLengthString(100));
    Check([&](std::ostream& out) { WriteDXF(out, draw); }, "DXF");
    Check([&](std::ostream& out) { WriteCDL(out, draw); }, "CDL");
    Check([&](std::ostream& out) { WriteIGES(out, draw, name, unit); }, "IGES");
    // The DXF for cutting traces outlines from whatever the store holds: it may refuse the
    // drawing, but must not crash, hang or write a number that is not finite.
    const CutDrawing cut = BuildCutDrawing(draw, in.ConsumeBool());
    if (cut.problem.empty())
        Check([&](std::ostream& out) { WriteCuttingDxf(out, cut, unit); }, "DXF for cutting");
    return 0;
}
