// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the PDF writer on a large tiled printout, beside cairo's PDF surface for scale.
#include <benchmark/benchmark.h>

#include <cairo-pdf.h>
#include <cairo.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "pdf/tnpdf.h"

namespace {

constexpr int kPages = 59;
// Lines per page: four 360-point rims' worth of chords, the most a fine-division pattern
// puts on one page.
constexpr int kLinesPerPage = 4 * 360;
constexpr float kA4W = 595.28f, kA4H = 841.89f;

struct Segment {
    float x1, y1, x2, y2;
};

std::vector<Segment> PageLines()
{
    std::vector<Segment> lines;
    for (int k = 0; k < kLinesPerPage; ++k) {
        const float r = 100.0f + 60.0f * static_cast<float>(k / 360);
        const float a = static_cast<float>(k % 360) * 0.0174533f, b = a + 0.0174533f;
        lines.push_back({297 + r * std::cos(a), 420 + r * std::sin(a), 297 + r * std::cos(b),
                         420 + r * std::sin(b)});
    }
    return lines;
}

std::string OutputPath(const char* name)
{
    return (std::filesystem::temp_directory_path() / name).string();
}

void BM_TPrintPDF_59PagesA4(benchmark::State& state)
{
    const auto lines = PageLines();
    const std::string path = OutputPath("frustik-bench-tnpdf.pdf");
    size_t bytes = 0;
    for (auto _ : state) {
        frustik::TPrintPDF pdf;
        pdf.FileName = path;
        pdf.PageWidth = kA4W;
        pdf.PageHeight = kA4H;
        pdf.BeginDoc();
        pdf.Font.Name = frustik::poHelveticaBold;
        pdf.Font.Size = 20;
        for (int p = 0; p < kPages; ++p) {
            if (p > 0)
                pdf.NewPage();
            pdf.DrawRectangle(21, 820, 573, 21);
            pdf.TextOut(25, 40, "Row: 1 Col: 1");
            for (const auto& l : lines)
                pdf.DrawLine(l.x1, l.y1, l.x2, l.y2);
        }
        if (!pdf.EndDoc())
            state.SkipWithError(pdf.ErrorMessage().c_str());
        bytes = pdf.Bytes().size();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["lines"] = kPages * (kLinesPerPage + 4);
    std::filesystem::remove(path);
}
BENCHMARK(BM_TPrintPDF_59PagesA4)->Unit(benchmark::kMillisecond);

void BM_CairoPdf_59PagesA4(benchmark::State& state)
{
    const auto lines = PageLines();
    const std::string path = OutputPath("frustik-bench-cairo.pdf");
    for (auto _ : state) {
        cairo_surface_t* surface = cairo_pdf_surface_create(path.c_str(), kA4W, kA4H);
        cairo_t* cr = cairo_create(surface);
        cairo_select_font_face(cr, "Helvetica", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(cr, 20);
        cairo_set_line_width(cr, 1);
        for (int p = 0; p < kPages; ++p) {
            cairo_rectangle(cr, 21, 21, 552, 799);
            cairo_stroke(cr);
            cairo_move_to(cr, 25, 40);
            cairo_show_text(cr, "Row: 1 Col: 1");
            for (const auto& l : lines) {
                cairo_move_to(cr, l.x1, kA4H - l.y1);
                cairo_line_to(cr, l.x2, kA4H - l.y2);
                cairo_stroke(cr);
            }
            cairo_show_page(cr);
        }
        cairo_destroy(cr);
        cairo_surface_finish(surface);
        cairo_surface_destroy(surface);
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_CairoPdf_59PagesA4)->Unit(benchmark::kMillisecond);

} // namespace
