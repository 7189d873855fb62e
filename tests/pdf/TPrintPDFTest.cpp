// SPDX-License-Identifier: GPL-3.0-or-later
// The PDF writer: byte layout, object numbering, number texts, escaping, fonts, saving.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include <fmt/format.h>

#include "TestSupport.h"
#include "pdf/PdfTestSupport.h"
#include "pdf/PdfWriter.h"

namespace frustik {
namespace {

using test::FixedPdfTime;

TPrintPDF FixedWriter()
{
    TPrintPDF pdf;
    pdf.CreationTime = FixedPdfTime();
    pdf.TITLE = "Frustik by Ostrel Software";
    pdf.Creator = "Frustik";
    return pdf;
}

// Every object "N 0 obj" in file order, with its byte offset.
std::vector<std::pair<int, size_t>> ObjectHeaders(const std::string& pdf)
{
    std::vector<std::pair<int, size_t>> out;
    const std::regex re("(^|\r\n)(\\d+) 0 obj\r\n");
    for (auto it = std::sregex_iterator(pdf.begin(), pdf.end(), re); it != std::sregex_iterator(); ++it)
        out.emplace_back(std::stoi((*it)[2].str()), static_cast<size_t>(it->position(2)));
    return out;
}

// Checks what a reader relies on: objects in number order, each xref entry pointing at its
// object, 20-byte xref lines, startxref at "xref", stream lengths equal to the content bytes.
void ExpectSoundLayout(const std::string& pdf, int expectedSize)
{
    const auto objects = ObjectHeaders(pdf);
    ASSERT_EQ(static_cast<int>(objects.size()), expectedSize - 1);
    ASSERT_NE(pdf.rfind("\r\nxref\r\n"), std::string::npos);
    const size_t xref = pdf.rfind("\r\nxref\r\n") + 2;
    EXPECT_EQ(pdf.substr(xref, 6 + std::to_string(expectedSize).size() + 4),
              "xref\r\n0 " + std::to_string(expectedSize) + "\r\n");
    const size_t table = pdf.find("0000000000 65535 f\r\n", xref);
    ASSERT_NE(table, std::string::npos);
    for (int i = 0; i < expectedSize - 1; ++i) {
        EXPECT_EQ(objects[i].first, i + 1);
        const std::string line = pdf.substr(table + 20 * (i + 1), 20);
        EXPECT_EQ(line, fmt::format("{:010d} 00000 n\r\n", objects[i].second)) << "object " << i + 1;
    }
    EXPECT_NE(pdf.find("/Size " + std::to_string(expectedSize) + "\r\n"), std::string::npos);
    EXPECT_TRUE(pdf.ends_with("startxref\r\n" + std::to_string(xref) + "\r\n%%EOF\r\n"));

    const std::regex streamRe("(\\d+) 0 obj\r\n<< /Length (\\d+) 0 R\r\n >>\r\nstream\r\n");
    for (auto it = std::sregex_iterator(pdf.begin(), pdf.end(), streamRe);
         it != std::sregex_iterator(); ++it) {
        const size_t begin = static_cast<size_t>(it->position(0) + it->length(0));
        const size_t end = pdf.find("endstream\r\n", begin);
        const std::string lengthObj = (*it)[2].str() + " 0 obj\r\n";
        const size_t l = pdf.find("\r\n" + lengthObj, end) + 2 + lengthObj.size();
        EXPECT_EQ(std::stoul(pdf.substr(l)), end - begin) << "stream " << (*it)[1];
    }
}

TEST(TPrintPDF, EmptyDocumentIsOneEmptyPage)
{
    TPrintPDF pdf = FixedWriter();
    pdf.BeginDoc();
    pdf.FinishDoc();
    EXPECT_TRUE(test::MatchesGolden("pdf/empty-one-page.pdf", pdf.Bytes()));
    ExpectSoundLayout(pdf.Bytes(), 10);
    EXPECT_NE(pdf.Bytes().find("3 0 obj\r\n0\r\nendobj"), std::string::npos);
    EXPECT_NE(pdf.Bytes().find("/Kids [\r\n8 0 R\r\n]\r\n/Count 1\r\n"), std::string::npos);
    EXPECT_NE(pdf.Bytes().find("\r\n0000000010 00000 n\r\n"), std::string::npos);
}

TEST(TPrintPDF, TwoPageDocumentWithDrawing)
{
    TPrintPDF pdf = FixedWriter();
    pdf.BeginDoc();
    pdf.NewPage();
    pdf.LineWidth = 0;
    pdf.DrawRectangle(21, 770, 590, 21);
    pdf.Font.Name = poHelveticaBold;
    pdf.Font.Size = 20;
    pdf.TextOut(25, 40, "Row: 1 Col: 2");
    pdf.DrawLine(21.6f, 100.25f, 300.123456f, 0.00004f);
    pdf.FinishDoc();
    EXPECT_TRUE(test::MatchesGolden("pdf/two-pages.pdf", pdf.Bytes()));
    EXPECT_EQ(pdf.PageNumber(), 2);

    const auto pages = test::PageContents(pdf.Bytes());
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0], "");
    EXPECT_NE(pages[1].find("BT\r\n/F2 20 Tf\r\n25 752 Td\r\n(Row: 1 Col: 2) Tj\r\nET\r\n"),
              std::string::npos);
    EXPECT_NE(pages[1].find("21.6 100.25 m\r\n300.1234 0 l\r\n0 w\r\nS\r\n"), std::string::npos);
}

// Object numbers for the page count and the fonts used: contents and lengths first, then the
// outlines, one object per font, pages, resources, one object per page and the catalog.
TEST(TPrintPDF, ObjectNumbersFollowPagesAndFonts)
{
    const struct {
        const char* name;
        int pages;
        std::vector<TPDFFontName> fonts;
        int outlines, firstFont, pagesObj, resources, firstPage, catalog, size;
    } rows[] = {
        {"one page", 1, {}, 4, 5, 6, 7, 8, 9, 10},
        {"two pages", 2, {}, 6, 7, 8, 9, 10, 12, 13},
        {"three pages, bold label", 3, {poHelveticaBold}, 8, 9, 11, 12, 13, 16, 17},
        {"Helvetica text only", 1, {poHelvetica}, 4, 5, 6, 7, 8, 9, 10},
        {"two extra fonts", 1, {poTimesRoman, poCourier}, 4, 5, 8, 9, 10, 11, 12},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        TPrintPDF pdf = FixedWriter();
        pdf.BeginDoc();
        for (int p = 1; p < r.pages; ++p)
            pdf.NewPage();
        for (const auto f : r.fonts) {
            pdf.Font.Name = f;
            pdf.TextOut(10, 10, "x");
        }
        pdf.FinishDoc();
        const std::string& b = pdf.Bytes();
        ExpectSoundLayout(b, r.size);
        for (int p = 1; p <= r.pages; ++p)
            EXPECT_NE(b.find(fmt::format("{} 0 obj\r\n<< /Length {} 0 R", 2 * p, 2 * p + 1)),
                      std::string::npos);
        EXPECT_NE(b.find(fmt::format("{} 0 obj\r\n<< /Type /Outlines", r.outlines)), std::string::npos);
        EXPECT_NE(b.find(fmt::format("{} 0 obj\r\n<< /Type /Font\r\n/Subtype /Type1\r\n/Name /F1\r\n"
                                     "/BaseFont /Helvetica\r\n",
                                     r.firstFont)),
                  std::string::npos);
        EXPECT_NE(b.find(fmt::format("{} 0 obj\r\n<< /Type /Pages", r.pagesObj)), std::string::npos);
        EXPECT_NE(b.find(fmt::format("{} 0 obj\r\n<< /ProcSet", r.resources)), std::string::npos);
        for (int p = 0; p < r.pages; ++p)
            EXPECT_NE(b.find(fmt::format("{} 0 obj\r\n<< /Type /Page\r\n/Parent {} 0 R", r.firstPage + p,
                                         r.pagesObj)),
                      std::string::npos);
        EXPECT_NE(b.find(fmt::format("{} 0 obj\r\n<< /Type /Catalog\r\n/Pages {} 0 R\r\n/Outlines {} 0 R",
                                     r.catalog, r.pagesObj, r.outlines)),
                  std::string::npos);
        EXPECT_NE(b.find(fmt::format("/Root {} 0 R", r.catalog)), std::string::npos);
    }
}

TEST(TPrintPDF, EveryFontNamedByTextIsDefined)
{
    TPrintPDF pdf = FixedWriter();
    pdf.BeginDoc();
    pdf.TextOut(10, 10, "default font"); // Courier after creation
    pdf.Font.Name = poHelveticaBold;
    pdf.TextOut(10, 40, "label");
    pdf.Font.Name = poZapfDingbats;
    pdf.TextOut(10, 70, "a");
    pdf.FinishDoc();
    const std::string& b = pdf.Bytes();
    const struct { const char* res; const char* base; bool winAnsi; } fonts[] = {
        {"F1", "Helvetica", true}, {"F2", "Helvetica-Bold", true},
        {"F5", "Courier", true}, {"F14", "ZapfDingbats", false},
    };
    for (const auto& f : fonts) {
        const std::regex def(std::string("(\\d+) 0 obj\r\n<< /Type /Font\r\n/Subtype /Type1\r\n/Name /") +
                             f.res + "\r\n/BaseFont /" + f.base + "\r\n(/Encoding /WinAnsiEncoding\r\n)?>>");
        std::smatch m;
        ASSERT_TRUE(std::regex_search(b, m, def)) << f.res;
        EXPECT_EQ(m[2].matched, f.winAnsi) << f.res;
        EXPECT_NE(b.find(std::string("/") + f.res + " " + m[1].str() + " 0 R \r\n"), std::string::npos)
            << f.res;
    }
}

TEST(TPrintPDF, NumberTextsIgnoreTheLocaleAndDropTrailingZeros)
{
    const struct { double v; const char* four; const char* three; } rows[] = {
        {612, "612", "612"},
        {595.28f, "595.28", "595.28"},
        {21.6f, "21.6", "21.6"},
        {0.00004, "0", "0"},
        {-0.00004, "0", "0"},
        {1683.78f, "1683.78", "1683.78"},
        {12.34567, "12.3457", "12.346"},
        {-7.5, "-7.5", "-7.5"},
        {0.5, "0.5", "0.5"},
        {std::numeric_limits<double>::quiet_NaN(), "0", "0"},
        {std::numeric_limits<double>::infinity(), "0", "0"},
    };
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = old ? old : "C";
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8"); // a comma locale when installed
    for (const auto& r : rows) {
        EXPECT_EQ(PdfNumber4(r.v), r.four) << r.v;
        EXPECT_EQ(PdfNumber3(r.v), r.three) << r.v;
    }
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(TPrintPDF, StringsAreEscaped)
{
    const struct { const char* in; const char* text; const char* info; } rows[] = {
        {"plain", "(plain)", "(plain)"},
        {"a(b)c\\d", "(a\\(b\\)c\\\\d)", "(a\\(b\\)c\\\\d)"},
        {"x)", "(x\\))", "(x\\))"},
        {"two\nlines", "(two\\nlines)", "(two\\nlines)"},
        {"Ma\xC3\x9F", "(Ma\xDF)", "<FEFF004D006100DF>"},
        {"\xE2\x82\xAC", "(?)", "<FEFF20AC>"},
        {"bad\xFF", "(bad?)", "<FEFF006200610064FFFD>"},
        {"cut\xC3", "(cut?)", "<FEFF006300750074FFFD>"},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(PdfTextString(r.in), r.text) << r.in;
        EXPECT_EQ(PdfInfoString(r.in), r.info) << r.in;
    }

    TPrintPDF pdf = FixedWriter();
    pdf.TITLE = "Frustik - C:\\parts\\hood (2).cone";
    pdf.BeginDoc();
    pdf.TextOut(25, 40, "(x)");
    pdf.FinishDoc();
    EXPECT_NE(pdf.Bytes().find("/Title (Frustik - C:\\\\parts\\\\hood \\(2\\).cone)\r\n"),
              std::string::npos);
    EXPECT_NE(pdf.Bytes().find("(\\(x\\)) Tj"), std::string::npos);
    ExpectSoundLayout(pdf.Bytes(), 11);
}

TEST(TPrintPDF, PageSizeAndDateAndLineWidth)
{
    TPrintPDF pdf = FixedWriter();
    pdf.PageWidth = 595.28f;
    pdf.PageHeight = 841.89f;
    pdf.BeginDoc();
    pdf.LineWidth = 2;
    pdf.DrawLine(0, 0, 1, 1);
    pdf.FinishDoc();
    EXPECT_NE(pdf.Bytes().find("/MediaBox [ 0 0 595.28 841.89]\r\n"), std::string::npos);
    EXPECT_NE(pdf.Bytes().find("/CreationDate (D:20240517134530)\r\n"), std::string::npos);
    EXPECT_NE(pdf.Bytes().find("\r\n2 w\r\nS\r\n"), std::string::npos);
}

TEST(TPrintPDF, EndDocReplacesTheFileOnlyWhenComplete)
{
    test::TempDir dir;
    const std::string path = (dir / "out.pdf").string();
    std::ofstream(path) << "old";
    TPrintPDF pdf = FixedWriter();
    pdf.FileName = path;
    pdf.BeginDoc();
    pdf.DrawLine(1, 2, 3, 4);
    ASSERT_TRUE(pdf.EndDoc()) << pdf.ErrorMessage();
    EXPECT_EQ(test::ReadFileBytes(path), pdf.Bytes());

    // Missing folder: reported, nothing created.
    TPrintPDF missing = FixedWriter();
    missing.FileName = (dir / "no-such-folder" / "x.pdf").string();
    missing.BeginDoc();
    EXPECT_FALSE(missing.EndDoc());
    EXPECT_NE(missing.ErrorMessage().find("x.pdf"), std::string::npos);

    // A target that cannot be replaced stays as it was and no temporary file is left behind.
    std::filesystem::create_directory(dir / "busy.pdf");
    std::ofstream(dir / "busy.pdf" / "keep") << "k";
    TPrintPDF busy = FixedWriter();
    busy.FileName = (dir / "busy.pdf").string();
    busy.BeginDoc();
    EXPECT_FALSE(busy.EndDoc());
    EXPECT_FALSE(busy.ErrorMessage().empty());
    EXPECT_TRUE(std::filesystem::exists(dir / "busy.pdf" / "keep"));
    int entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.Path()))
        ++entries;
    EXPECT_EQ(entries, 2); // out.pdf and busy.pdf
}

TEST(TPrintPDF, IndependentReadersAcceptTheOutput)
{
    test::TempDir dir;
    const struct { const char* name; int pages; float w, h; const char* size; } rows[] = {
        {"letter.pdf", 1, 612, 792, "[612.0,792.0]"},
        {"a4.pdf", 3, 595.28f, 841.89f, "[595.28,841.89]"},
    };
    for (const auto& r : rows) {
        TPrintPDF pdf = FixedWriter();
        pdf.TITLE = "Frustik - hood (2) \\ \xC3\xA9";
        pdf.FileName = (dir / r.name).string();
        pdf.PageWidth = r.w;
        pdf.PageHeight = r.h;
        pdf.BeginDoc();
        pdf.LineWidth = 0;
        pdf.Font.Name = poHelveticaBold;
        pdf.Font.Size = 20;
        for (int p = 1; p <= r.pages; ++p) {
            if (p > 1)
                pdf.NewPage();
            pdf.DrawRectangle(21, 770, 574, 21);
            pdf.TextOut(25, 40, "Row: (1) Col: " + std::to_string(p));
            pdf.DrawLine(30.5f, 40.25f, 500.125f, 700);
        }
        ASSERT_TRUE(pdf.EndDoc()) << pdf.ErrorMessage();
        const auto check = test::RunPdfCheck(pdf.FileName);
        FRUSTIK_REQUIRE_READER(check.available, "qpdf and poppler-utils");
        EXPECT_EQ(check.exitCode, 0) << check.json;
        EXPECT_EQ(test::JsonField(check.json, "pages"), std::to_string(r.pages)) << check.json;
        EXPECT_EQ(test::JsonField(check.json, "page_size_pt"), r.size) << check.json;
    }
}

} // namespace
} // namespace frustik
