// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the PDF writer on a large tiled printout, beside cairo's PDF surface for scale, and
// of the whole printout with its aids.
#include <benchmark/benchmark.h>

#include <cairo-pdf.h>
#include <cairo.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "app/Settings.h"
#include "util/Ui.h"
#include "app/Workspace.h"
#include "pdf/PatternPrint.h"
#include "pdf/PdfWriter.h"

namespace {

// Pages in both 59-page benchmarks.
constexpr int kPages = 59;
// Lines per page: four 360-point rims' worth of chords, the most a fine-division pattern
// puts on one page.
constexpr int kLinesPerPage = 4 * 360;
// A4 in PDF points.
constexpr float kA4W = 595.28f, kA4H = 841.89f;

struct Segment {
    float x1, y1, x2, y2;
};

// Builds one page's chords once. k / 360 picks rim 0 to 3 with radius 100, 160, 220 or 280, and k
// % 360 picks the degree, so each chord spans one degree around (297, 420). For example, k = 725
// is rim 2, from 5° to 6° at radius 220.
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
    const std::string path = OutputPath("frustik-bench-pdfwriter.pdf");
    size_t bytes = 0;
    for (auto _ : state) {
        // A fresh writer is made each pass, so every timed pass writes the whole document from
        // BeginDoc to EndDoc.
        frustik::TPrintPDF pdf;
        pdf.FileName = path;
        pdf.PageWidth = kA4W;
        pdf.PageHeight = kA4H;
        pdf.BeginDoc();
        pdf.Font.Name = frustik::poHelveticaBold;
        pdf.Font.Size = 20;
        for (int p = 0; p < kPages; ++p) {
            // NewPage runs only between pages, so 58 calls give 59 pages.
            if (p > 0)
                pdf.NewPage();
            pdf.DrawRectangle(21, 820, 573, 21);
            pdf.TextOut(25, 40, "Row: 1 Col: 1");
            for (const auto& l : lines)
                pdf.DrawLine(l.x1, l.y1, l.x2, l.y2);
        }
        // A failed EndDoc marks the run as an error with the writer's own message.
        if (!pdf.EndDoc())
            state.SkipWithError(pdf.ErrorMessage().c_str());
        bytes = pdf.Bytes().size();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    // The frame rectangle counts as four lines: 59 · 1444 = 85196.
    state.counters["lines"] = kPages * (kLinesPerPage + 4);
    std::filesystem::remove(path);
}
BENCHMARK(BM_TPrintPDF_59PagesA4)->Unit(benchmark::kMillisecond);

void BM_CairoPdf_59PagesA4(benchmark::State& state)
{
    const auto lines = PageLines();
    const std::string path = OutputPath("frustik-bench-cairo.pdf");
    for (auto _ : state) {
        // A new cairo document is made each pass, written to its own file so it does not collide
        // with the writer's.
        cairo_surface_t* surface = cairo_pdf_surface_create(path.c_str(), kA4W, kA4H);
        cairo_t* cr = cairo_create(surface);
        cairo_select_font_face(cr, "Helvetica", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(cr, 20);
        cairo_set_line_width(cr, 1);
        for (int p = 0; p < kPages; ++p) {
            // This is the same frame box as the writer's, given as origin and size: 573 − 21 = 552
            // and 820 − 21 = 799.
            cairo_rectangle(cr, 21, 21, 552, 799);
            cairo_stroke(cr);
            cairo_move_to(cr, 25, 40);
            cairo_show_text(cr, "Row: 1 Col: 1");
            for (const auto& l : lines) {
                // cairo measures y downward from the top, so y is flipped against the page height
                // to put the lines where the writer puts them.
                cairo_move_to(cr, l.x1, kA4H - l.y1);
                cairo_line_to(cr, l.x2, kA4H - l.y2);
                // Each line gets its own stroke, matching one DrawLine call per line.
                cairo_stroke(cr);
            }
            cairo_show_page(cr);
        }
        // The context is released first, and finishing the surface completes the file before the
        // surface is destroyed.
        cairo_destroy(cr);
        cairo_surface_finish(surface);
        cairo_surface_destroy(surface);
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_CairoPdf_59PagesA4)->Unit(benchmark::kMillisecond);

// The whole printout through WritePatternPdf with every aid: 58 A4 tiles in 2 rows of 29 and
// the assembly map, 59 pages. Each tile holds four rims of 360 chords (the second a bend line,
// dashed), and six long lines cross every page, so every page gets ticks, labels and a scale
// check that has to look for room.
void BM_PatternPdf_59PagesA4_AllAids(benchmark::State& state)
{
    frustik::ScriptedUi ui;
    frustik::Workspace ws(ui);
    ws.Form.PDFCombo.index = 5; // A4
    // Arg 1 turns on every print aid and Arg 0 turns them all off, so the two runs show what the
    // aids cost.
    frustik::SetPdfPrintAids(ws, state.range(0) ? frustik::kAllPrintAids : 0);
    auto& d = ws.CadDraw1;
    const frustik::PdfPageSize& a4 = frustik::PdfPageSizeOf(5);
    // The tile pitch on the pattern is each A4 page dimension less 0.6.
    const double tw = a4.W - 0.6, th = a4.H - 0.6;
    const int columns = 29, rows = 2;
    // MakeLine takes no layer, so the current layer is set before each line.
    auto add = [&](double x1, double y1, double x2, double y2, int layer) {
        d.CadSettings.current_layer = layer;
        d.MakeLine(x1, y1, 0, x2, y2, 0);
    };
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            // Centre of the tile at column c, row r.
            const double cx = (c + 0.5) * tw, cy = (r + 0.5) * th;
            for (int k = 0; k < kLinesPerPage; ++k) {
                const int rim = k / 360;
                // The radii are 1.4, 2.1, 2.8 and 3.5; rim 1 goes on layer 4 and the others on
                // layer 1.
                const double radius = 1.4 + 0.7 * rim;
                const double a = (k % 360) * M_PI / 180, b = a + M_PI / 180;
                add(cx + radius * std::cos(a), cy + radius * std::sin(a), cx + radius * std::cos(b),
                    cy + radius * std::sin(b), rim == 1 ? 4 : 1);
            }
        }
    for (int k = 0; k < 6; ++k) {
        // Six lines are spread evenly over the height of both rows; each rises 0.3 across the full
        // width, so it crosses every page.
        const double y = (k + 0.5) * rows * th / 6;
        add(0, y, columns * tw - 0.01, y + 0.3, 1);
    }
    auto& s = d.CadSettings;
    s.min_x = 0;
    // The extents are set by hand to the grid, with max_x at the end of the long lines.
    s.max_x = columns * tw - 0.01;
    s.min_y = 0.005;
    s.max_y = rows * th;
    frustik::PageTileTable table;
    // A result at or above kMaxPageTiles means the grid was not laid out, so the run is skipped
    // instead of timed.
    if (frustik::LayPageTiles(ws, table, false) >= frustik::kMaxPageTiles) {
        state.SkipWithError("the grid is refused");
        return;
    }
    const std::string path = OutputPath("frustik-bench-pattern.pdf");
    size_t bytes = 0;
    for (auto _ : state) {
        std::string error;
        // Each pass writes the whole printout; a failure marks the run as an error with the
        // writer's message.
        if (!frustik::WritePatternPdf(ws, table, path, 1, &error))
            state.SkipWithError(error.c_str());
        // File size after the last pass.
        bytes = std::filesystem::file_size(path);
    }
    // The page count comes from the tile table and the aids set above.
    state.counters["pages"] = frustik::DocumentPageCount(table, frustik::PdfPrintAids(ws));
    state.counters["bytes"] = static_cast<double>(bytes);
    std::filesystem::remove(path);
}
BENCHMARK(BM_PatternPdf_59PagesA4_AllAids)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

} // namespace
