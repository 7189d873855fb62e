// SPDX-License-Identifier: GPL-3.0-or-later
// TPrintPDF: builds the document in memory, object by object, and writes it in one piece.
#include "pdf/PdfWriter.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <iterator>

#include <fmt/format.h>

#include "util/Platform.h"
#include "util/ReplaceFile.h"

namespace frustik {

namespace {

// Appends value with at most `decimals` decimals, trailing zeros and point dropped.
void AppendFixed(std::string& out, double value, int decimals)
{
    // Non-finite values would print as "inf" or "nan", which are not PDF numbers, so they are
    // written as 0.
    if (!std::isfinite(value)) {
        out += '0';
        return;
    }
    char buf[64];
    // format_to_n writes at most 64 characters but reports the full size, so n is clamped to what
    // was written. For example, 1.5 at 4 decimals gives "1.5000", which is trimmed to "1.5"; 2.0
    // gives "2.0000", then "2.", then "2".
    const auto r = fmt::format_to_n(buf, sizeof buf, "{:.{}f}", value, decimals);
    size_t n = std::min(r.size, sizeof buf);
    // Zeros are stripped only when there is a decimal point, so 100 at 0 decimals stays "100".
    if (std::memchr(buf, '.', n)) {
        while (buf[n - 1] == '0')
            --n;
        if (buf[n - 1] == '.')
            --n;
    }
    // A small negative that rounds to zero, such as -0.00001 at 4 decimals, becomes "-0.0000" and
    // then "-0" after trimming; it is written as "0".
    if (n == 2 && buf[0] == '-' && buf[1] == '0')
        out += '0';
    else
        out.append(buf, n);
}

std::string FormatFixed(double value, int decimals)
{
    std::string s;
    AppendFixed(s, value, decimals);
    return s;
}

// Decodes one UTF-8 sequence at text[i]; invalid bytes give U+FFFD and advance by one.
char32_t NextCodePoint(std::string_view text, size_t& i)
{
    // Precondition: i < text.size(). The callers loop only while i is inside the text.
    const auto b = static_cast<unsigned char>(text[i]);
    int extra = 0;
    char32_t cp = 0;
    if (b < 0x80) {
        ++i;
        return b;
    }
    // The lead byte gives the number of continuation bytes (1 to 3) and the high bits of the code
    // point. For example, C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
    if ((b & 0xE0) == 0xC0) {
        extra = 1;
        cp = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
        extra = 2;
        cp = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
        extra = 3;
        cp = b & 0x07;
    } else {
        // A stray continuation byte, or a lead byte F8..FF, is replaced and skipped on its own.
        ++i;
        return 0xFFFD;
    }
    // A sequence cut short by the end of the text is replaced. Only its lead byte is consumed, so
    // the bytes after it are decoded on later calls.
    if (i + extra >= text.size()) {
        ++i;
        return 0xFFFD;
    }
    for (int k = 1; k <= extra; ++k) {
        const auto c = static_cast<unsigned char>(text[i + k]);
        // On a bad continuation byte only the lead byte is consumed, so the next call decodes the
        // offending byte afresh.
        if ((c & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    i += extra + 1;
    // Surrogate halves and values past U+10FFFF are replaced, but their bytes are still consumed.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0xFFFD;
    return cp;
}

// Escapes the bytes that would end the literal string or be altered by line-end handling; every
// other byte passes through unchanged.
void AppendEscaped(std::string& out, unsigned char c)
{
    switch (c) {
    case '(': out += "\\("; break;
    case ')': out += "\\)"; break;
    case '\\': out += "\\\\"; break;
    case '\r': out += "\\r"; break;
    case '\n': out += "\\n"; break;
    default: out += static_cast<char>(c); break;
    }
}

// Gives the 14 digits YYYYMMDDHHmmSS that follow "D:" in the Info object's date.
std::string LocalDateDigits(std::chrono::system_clock::time_point when)
{
    const std::time_t t = std::chrono::system_clock::to_time_t(when);
    std::tm tm{};
    // When LocalTime reports failure, a date of zeros is written so the entry still has its full
    // length.
    if (!LocalTime(t, tm))
        return "00000000000000";
    return fmt::format("{:04d}{:02d}{:02d}{:02d}{:02d}{:02d}", tm.tm_year + 1900, tm.tm_mon + 1,
                       tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
}

} // namespace

const char* PdfBaseFontName(TPDFFontName name)
{
    static const char* const kNames[] = {
        "Helvetica",   "Helvetica-Bold",  "Helvetica-Oblique", "Helvetica-BoldOblique",
        "Courier",     "Courier-Bold",    "Courier-Oblique",   "Courier-BoldOblique",
        "Times-Roman", "Times-Bold",      "Times-Italic",      "Times-BoldItalic",
        "Symbol",      "ZapfDingbats",
    };
    const int i = static_cast<int>(name);
    // An ordinal outside the enum falls back to Helvetica.
    return (i >= 0 && i <= poZapfDingbats) ? kNames[i] : kNames[0];
}

std::string PdfNumber4(double value) { return FormatFixed(value, 4); }
std::string PdfNumber3(double value) { return FormatFixed(value, 3); }

std::string PdfTextString(std::string_view utf8)
{
    std::string out = "(";
    for (size_t i = 0; i < utf8.size();) {
        const char32_t cp = NextCodePoint(utf8, i);
        // WinAnsi agrees with Latin-1 here; 0x80..0x9F are other characters there.
        const bool plain = (cp >= 0x20 && cp < 0x7F) || (cp >= 0xA0 && cp <= 0xFF) || cp == '\r' ||
                           cp == '\n' || cp == '\t';
        // Characters outside the set are written as '?', one per code point. This includes
        // controls, 0x80..0x9F and replacements for bad UTF-8.
        AppendEscaped(out, plain ? static_cast<unsigned char>(cp) : '?');
    }
    out += ')';
    return out;
}

std::string PdfInfoString(std::string_view utf8)
{
    // Text that is entirely ASCII can stay a readable literal string.
    bool ascii = true;
    for (const char c : utf8)
        ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    if (ascii) {
        std::string out = "(";
        for (const char c : utf8)
            AppendEscaped(out, static_cast<unsigned char>(c));
        return out + ')';
    }
    // Otherwise the text is UTF-16BE hex behind the FEFF byte order mark. A code point above
    // U+FFFF becomes a surrogate pair: U+1F600 minus 0x10000 is 0xF600, giving D83D DE00.
    std::string out = "<FEFF";
    for (size_t i = 0; i < utf8.size();) {
        char32_t cp = NextCodePoint(utf8, i);
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out += fmt::format("{:04X}{:04X}", 0xD800 + (cp >> 10), 0xDC00 + (cp & 0x3FF));
        } else {
            out += fmt::format("{:04X}", static_cast<unsigned>(cp));
        }
    }
    return out + '>';
}

TPrintPDF::TPrintPDF() = default;

// Every line ends in CR LF. The stream length in CloseContentStream and all object offsets count
// these two bytes.
void TPrintPDF::WriteLine(std::string& stream, std::string_view line)
{
    stream.append(line);
    stream.append("\r\n");
}

// Moves the finished object from TempStream into PDF. ObjectOffset is advanced by the object's
// size before the push, so each pushed entry is the offset of the next object; the entry pushed by
// BeginDoc is the offset of object 1.
void TPrintPDF::RegisterObject()
{
    ObjectOffset += static_cast<int64_t>(TempStream.size());
    ObjectOffsetList.push_back(ObjectOffset);
    PDF += TempStream;
    TempStream.clear();
}

// Opens a page's content object and names n + 1 as its length object. The /Length reference holds
// only because nothing takes an object number before CloseContentStream.
void TPrintPDF::OpenContentStream()
{
    ContentNum = CurrentObjectNum;
    const int n = NextObjectNumber();
    // PageNumberList holds each page's content object in page order, for the /Contents entries of
    // the page objects.
    PageNumberList.push_back(n);
    TempStream.clear();
    WriteLine(TempStream, fmt::format("{} 0 obj", n));
    WriteLine(TempStream, fmt::format("<< /Length {} 0 R", n + 1));
    WriteLine(TempStream, " >>");
    // StreamSize1 is the size of the header before "stream"; the length computation starts from
    // it.
    StreamSize1 = static_cast<int64_t>(TempStream.size());
    WriteLine(TempStream, "stream");
    // The drawing calls append to sTempStream, which holds only the current page's content.
    sTempStream.clear();
}

void TPrintPDF::CloseContentStream()
{
    TempStream += sTempStream;
    sTempStream.clear();
    WriteLine(TempStream, "endstream");
    WriteLine(TempStream, "endobj");
    StreamSize2 = 6;
    // "stream", "endstream" and "endobj" with their line ends are 27 bytes.
    const int64_t length = static_cast<int64_t>(TempStream.size()) - StreamSize1 - StreamSize2 - 21;
    RegisterObject();
    // The length object comes right after the content object and takes the number that was
    // reserved at open.
    const int m = NextObjectNumber();
    WriteLine(TempStream, fmt::format("{} 0 obj", m));
    WriteLine(TempStream, fmt::format("{}", length));
    WriteLine(TempStream, "endobj");
    RegisterObject();
}

void TPrintPDF::BeginDoc()
{
    // Resets all state so one object can write several documents in turn. FPageNumber starts at 1
    // because the first page is opened at the end of this method.
    FPageNumber = 1;
    CurrentSetPageObject = 0;
    CurrentObjectNum = 0;
    ObjectOffset = 0;
    FontNumber = 0;
    ObjectOffsetList.clear();
    PageNumberList.clear();
    FontNumberList.clear();
    FUsedFonts.clear();
    PDF.clear();
    TempStream.clear();
    sTempStream.clear();
    FError.clear();

    WriteLine(PDF, "%PDF-1.4");
    // Object 1, the Info dictionary, starts right after the header line; the trailer names it as
    // "1 0 R".
    ObjectOffset = static_cast<int64_t>(PDF.size());
    ObjectOffsetList.push_back(ObjectOffset);

    // This gives 1, since CurrentObjectNum was just reset.
    const int info = NextObjectNumber();
    const std::string date =
        LocalDateDigits(CreationTime ? *CreationTime : std::chrono::system_clock::now());
    WriteLine(TempStream, fmt::format("{} 0 obj", info));
    WriteLine(TempStream, "<<");
    WriteLine(TempStream, "/Producer " + PdfInfoString(Producer));
    WriteLine(TempStream, "/Author " + PdfInfoString(Author));
    WriteLine(TempStream, "/CreationDate (D:" + date + ")");
    WriteLine(TempStream, "/Creator " + PdfInfoString(Creator));
    WriteLine(TempStream, "/Keywords " + PdfInfoString(Keywords));
    WriteLine(TempStream, "/Subject " + PdfInfoString(Subject));
    WriteLine(TempStream, "/Title " + PdfInfoString(TITLE));
    WriteLine(TempStream, "/ModDate ()");
    WriteLine(TempStream, ">>");
    WriteLine(TempStream, "endobj");
    RegisterObject();

    // The first page is open from here on; the drawing calls need an open content stream.
    OpenContentStream();
    FOpen = true;
}

void TPrintPDF::NewPage()
{
    // Before BeginDoc there is no page to close.
    if (!FOpen)
        return;
    ++FPageNumber;
    CloseContentStream();
    OpenContentStream();
}

void TPrintPDF::DrawLine(float x1, float y1, float x2, float y2)
{
    // The hot path of a printout: appended in place, without temporaries.
    std::string& out = sTempStream;
    // Each call is its own path of move, line, width and stroke, so every segment carries the
    // LineWidth current at the time of the call.
    AppendFixed(out, x1, 4);
    out += ' ';
    AppendFixed(out, y1, 4);
    out += " m\r\n";
    AppendFixed(out, x2, 4);
    out += ' ';
    AppendFixed(out, y2, 4);
    out += " l\r\n";
    fmt::format_to(std::back_inserter(out), "{} w\r\nS\r\n", LineWidth);
}

void TPrintPDF::DrawRectangle(int x1, int y1, int x2, int y2)
{
    // The corners are integers; the sides go from (x1, y1) to y2, across to x2, back to y1 and
    // home.
    const auto fx1 = static_cast<float>(x1), fy1 = static_cast<float>(y1);
    const auto fx2 = static_cast<float>(x2), fy2 = static_cast<float>(y2);
    DrawLine(fx1, fy1, fx1, fy2);
    DrawLine(fx1, fy2, fx2, fy2);
    DrawLine(fx2, fy2, fx2, fy1);
    DrawLine(fx2, fy1, fx1, fy1);
}

void TPrintPDF::TextOut(int x, int y, std::string_view text)
{
    // A font outside the enum is drawn as Helvetica. The ordinal used is recorded so that
    // FinishDoc defines its font resource.
    const int ordinal = (Font.Name >= poHelvetica && Font.Name <= poZapfDingbats) ? Font.Name : 0;
    FUsedFonts.insert(ordinal);
    WriteLine(sTempStream, "BT");
    WriteLine(sTempStream, fmt::format("/F{} {} Tf", ordinal + 1, Font.Size));
    // The writer's y counts down from the top while PDF's counts up from the bottom: with
    // PageHeight 792 and y 100, the baseline is at 692.
    WriteLine(sTempStream, fmt::format("{} ", x) + PdfNumber3(PageHeight - static_cast<float>(y)) + " Td");
    WriteLine(sTempStream, PdfTextString(text) + " Tj");
    WriteLine(sTempStream, "ET");
}

void TPrintPDF::Operator(std::string_view line)
{
    WriteLine(sTempStream, line);
}

void TPrintPDF::FillRectangle(float x, float y, float width, float height)
{
    std::string& out = sTempStream;
    // x and y are the lower left corner in page points; "re" then "f" fills the rectangle in the
    // current fill colour.
    AppendFixed(out, x, 4);
    out += ' ';
    AppendFixed(out, y, 4);
    out += ' ';
    AppendFixed(out, width, 4);
    out += ' ';
    AppendFixed(out, height, 4);
    out += " re\r\nf\r\n";
}

void TPrintPDF::FinishDoc()
{
    // A document that was never begun is begun here, so FinishDoc always yields a file with at
    // least one page, even an empty one.
    if (!FOpen)
        BeginDoc();
    FOpen = false;
    // The page count is read before the last page's content is closed.
    const int pages = FPageNumber;
    CloseContentStream();

    OutLinesNum = NextObjectNumber();
    WriteLine(TempStream, fmt::format("{} 0 obj", OutLinesNum));
    WriteLine(TempStream, "<< /Type /Outlines");
    WriteLine(TempStream, "/Count 0");
    WriteLine(TempStream, ">>");
    WriteLine(TempStream, "endobj");
    RegisterObject();

    // /F1 (Helvetica) is always there; every other font a text named gets its own object so
    // that no resource is named without being defined.
    std::set<int> fonts = FUsedFonts;
    // Helvetica is added whether or not any text used it.
    fonts.insert(poHelvetica);
    // The set is ordered, so FontNumberList[j] matches fontOrdinals[j] in the resource dictionary
    // below.
    std::vector<int> fontOrdinals(fonts.begin(), fonts.end());
    for (const int ordinal : fontOrdinals) {
        const int num = NextObjectNumber();
        ++FontNumber;
        FontNumberList.push_back(num);
        WriteLine(TempStream, fmt::format("{} 0 obj", num));
        WriteLine(TempStream, "<< /Type /Font");
        WriteLine(TempStream, "/Subtype /Type1");
        WriteLine(TempStream, fmt::format("/Name /F{}", ordinal + 1));
        WriteLine(TempStream, std::string("/BaseFont /") + PdfBaseFontName(TPDFFontName(ordinal)));
        // The two symbol fonts carry their own built-in encodings.
        if (ordinal != poSymbol && ordinal != poZapfDingbats)
            WriteLine(TempStream, "/Encoding /WinAnsiEncoding");
        WriteLine(TempStream, ">>");
        WriteLine(TempStream, "endobj");
        RegisterObject();
    }

    // The page tree, the resources and the page objects take consecutive numbers. With ParentNum
    // 12, the resources are 13 and the pages 14, 15 and so on, which /Kids names before they are
    // written.
    ParentNum = NextObjectNumber();
    ResourceNum = ParentNum + 1;
    const int firstPage = ParentNum + 2;
    WriteLine(TempStream, fmt::format("{} 0 obj", ParentNum));
    WriteLine(TempStream, "<< /Type /Pages");
    WriteLine(TempStream, "/Kids [");
    for (int i = 0; i < pages; ++i)
        WriteLine(TempStream, fmt::format("{} 0 R", firstPage + i));
    WriteLine(TempStream, "]");
    WriteLine(TempStream, fmt::format("/Count {}", pages));
    WriteLine(TempStream, ">>");
    WriteLine(TempStream, "endobj");
    RegisterObject();

    // Takes ResourceNum, which is already referred to above.
    NextObjectNumber();
    WriteLine(TempStream, fmt::format("{} 0 obj", ResourceNum));
    WriteLine(TempStream, "<< /ProcSet [ /PDF /Text /ImageC]");
    WriteLine(TempStream, "/XObject << ");
    WriteLine(TempStream, ">>");
    WriteLine(TempStream, "/Font << ");
    for (size_t j = 0; j < fontOrdinals.size(); ++j)
        WriteLine(TempStream, fmt::format("/F{} {} 0 R ", fontOrdinals[j] + 1, FontNumberList[j]));
    WriteLine(TempStream, ">>");
    WriteLine(TempStream, ">>");
    WriteLine(TempStream, "endobj");
    RegisterObject();

    // Every page gets the same MediaBox, taken from the page size at the time of finishing.
    const std::string mediaBox =
        "/MediaBox [ 0 0 " + PdfNumber3(PageWidth) + " " + PdfNumber3(PageHeight) + "]";
    for (CurrentSetPageObject = 0; CurrentSetPageObject < pages; ++CurrentSetPageObject) {
        const int num = NextObjectNumber();
        WriteLine(TempStream, fmt::format("{} 0 obj", num));
        WriteLine(TempStream, "<< /Type /Page");
        WriteLine(TempStream, fmt::format("/Parent {} 0 R", ParentNum));
        WriteLine(TempStream, mediaBox);
        WriteLine(TempStream, fmt::format("/Contents {} 0 R", PageNumberList[CurrentSetPageObject]));
        WriteLine(TempStream, fmt::format("/Resources {} 0 R", ResourceNum));
        WriteLine(TempStream, ">>");
        WriteLine(TempStream, "endobj");
        RegisterObject();
    }

    CatalogNum = NextObjectNumber();
    WriteLine(TempStream, fmt::format("{} 0 obj", CatalogNum));
    WriteLine(TempStream, "<< /Type /Catalog");
    WriteLine(TempStream, fmt::format("/Pages {} 0 R", ParentNum));
    WriteLine(TempStream, fmt::format("/Outlines {} 0 R", OutLinesNum));
    WriteLine(TempStream, ">>");
    WriteLine(TempStream, "endobj");
    RegisterObject();

    // Every cross-reference line is 20 bytes with its CR LF.
    const int size = CurrentObjectNum + 1;
    WriteLine(PDF, "xref");
    WriteLine(PDF, fmt::format("0 {}", size));
    WriteLine(PDF, "0000000000 65535 f");
    // ObjectOffsetList[i] is the offset of object i + 1. Its last entry, the end of the last
    // object, is where "xref" begins, and that is the value startxref gives.
    for (int i = 0; i < size - 1; ++i)
        WriteLine(PDF, fmt::format("{:010d} 00000 n", ObjectOffsetList[i]));
    WriteLine(PDF, "trailer");
    WriteLine(PDF, fmt::format("<< /Size {}", size));
    WriteLine(PDF, fmt::format("/Root {} 0 R", CatalogNum));
    WriteLine(PDF, "/Info 1 0 R");
    WriteLine(PDF, ">>");
    WriteLine(PDF, "startxref");
    WriteLine(PDF, fmt::format("{}", ObjectOffsetList[size - 1]));
    WriteLine(PDF, "%%EOF");
}

bool TPrintPDF::EndDoc()
{
    // The whole document is built in memory first. With an empty FileName the bytes stay available
    // through Bytes().
    FinishDoc();
    if (FileName.empty())
        return true;
    // FError stays empty on success, and the result reflects that.
    FError = WriteFileReplacing(FileName, PDF);
    return FError.empty();
}

std::string WriteFileReplacing(const std::string& path, std::string_view bytes)
{
    const std::string problem = ReplaceFileContents(path, bytes);
    // The reason given by ReplaceFileContents is prefixed with the path.
    return problem.empty() ? std::string() : "Cannot write " + path + ": " + problem;
}

} // namespace frustik
