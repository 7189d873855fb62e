// SPDX-License-Identifier: GPL-3.0-or-later
// TPrintPDF: a small writer of uncompressed PDF 1.4 files of lines and one-line texts.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace frustik {

// The fourteen standard fonts; the resource name of a font is "/F" + (ordinal + 1).
enum TPDFFontName : int {
    poHelvetica,
    poHelveticaBold,
    poHelveticaOblique,
    poHelveticaBoldOblique,
    poCourier,
    poCourierBold,
    poCourierOblique,
    poCourierBoldOblique,
    poTimesRoman,
    poTimesBold,
    poTimesItalic,
    poTimesBoldItalic,
    poSymbol,
    poZapfDingbats,
};

// The PostScript name of a standard font ("Helvetica-Bold").
const char* PdfBaseFontName(TPDFFontName name);

struct TPDFFont {
    TPDFFontName Name = poCourier;
    int Size = 12;
};

// Number texts of the writer, "." whatever the locale; non-finite values become "0".
std::string PdfNumber4(double value); // "0.####"
std::string PdfNumber3(double value); // "0.###"
// A literal string "(...)" with "(", ")", "\" and line breaks escaped; the text is UTF-8 and is
// written in WinAnsi (Latin-1 subset), characters outside it as "?".
std::string PdfTextString(std::string_view utf8);
// An Info dictionary string: a literal string when the text is ASCII, else UTF-16BE in hex.
std::string PdfInfoString(std::string_view utf8);

// Writes into memory; nothing reaches the disk before EndDoc. One document per object.
class TPrintPDF {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    TPrintPDF();

    // Page size in points, taken by every page at EndDoc.
    float PageWidth = 612;
    float PageHeight = 792;
    std::string FileName;
    std::string TITLE;
    TPDFFont Font;
    int LineWidth = 1;
    std::string Author = "Ostrel Software";
    std::string Creator;
    std::string Keywords;
    std::string Subject;
    std::string Producer = "Ostrel PDF";
    // The creation date written into the Info object, as local time; the clock when unset.
    std::optional<TimePoint> CreationTime;

    int PageNumber() const { return FPageNumber; }

    void BeginDoc();
    void NewPage();
    void DrawLine(float x1, float y1, float x2, float y2);
    void DrawRectangle(int x1, int y1, int x2, int y2);
    // Y is measured downwards from the top edge of the page.
    void TextOut(int x, int y, std::string_view text);
    // One line of graphics-state operators as it is ("q", "Q", "0.5 G", "[6 3] 0 d"), for the
    // printout's marks, which are drawn in their own state.
    void Operator(std::string_view line);
    // A filled axis-parallel rectangle in the current fill colour.
    void FillRectangle(float x, float y, float width, float height);

    // Closes the document and writes it to FileName (if not empty). The file is replaced only
    // once the whole document is on disk; on failure the old file is intact, false is returned
    // and ErrorMessage() says why.
    bool EndDoc();
    // Closes the document in memory only.
    void FinishDoc();

    // The document's bytes (complete after EndDoc or FinishDoc).
    const std::string& Bytes() const { return PDF; }
    const std::string& ErrorMessage() const { return FError; }

private:
    void WriteLine(std::string& stream, std::string_view line);
    void RegisterObject();
    int NextObjectNumber() { return ++CurrentObjectNum; }
    void OpenContentStream();
    void CloseContentStream();

    std::string PDF;
    std::string TempStream;
    std::string sTempStream;
    int FPageNumber = 0;
    int ParentNum = 0;
    int ResourceNum = 0;
    int OutLinesNum = 0;
    int CatalogNum = 0;
    int ContentNum = 0;
    int FontNumber = 0;
    int CurrentSetPageObject = 0;
    int CurrentObjectNum = 0;
    int64_t ObjectOffset = 0;
    int64_t StreamSize1 = 0;
    int64_t StreamSize2 = 6;
    std::vector<int64_t> ObjectOffsetList;
    std::vector<int> PageNumberList;
    std::vector<int> FontNumberList;
    std::set<int> FUsedFonts; // ordinals named by TextOut
    bool FOpen = false;
    std::string FError;
};

// Writes bytes to path through a temporary file in the same folder and a rename, so that the
// target is either the old file or the complete new one. Returns "" or the reason of failure.
std::string WriteFileReplacing(const std::string& path, std::string_view bytes);

} // namespace frustik
