// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of rendering through the recording canvas: redraw modes, kinds, colours, printing.
#include <gtest/gtest.h>

#include <string>

#include "drawing/CadDraw.h"
#include "support/RecordingCanvas.h"

namespace frustik {
namespace {

// A 400 x 300 top view at 10 pixels per unit, origin in the middle, drawing on `canvas`.
void Prepare(TCadDraw& d, RecordingCanvas& canvas)
{
    d.SetCanvas(&canvas);
    d.SetControlSize(400, 300);
    d.SetViewSize(60);
    d.ViewCenter(0, 0);
    // Reset drops any calls the setup itself made, so each test sees only its own.
    canvas.Reset();
}

// A call counts only when its whole text equals line.
bool Has(const RecordingCanvas& c, const std::string& line)
{
    for (const std::string& l : c.Calls) {
        if (l == line) {
            return true;
        }
    }
    return false;
}

TEST(CadRender, RedrawModesSelectElementsForOneRedrawOnly)
{
    TCadDraw d;
    RecordingCanvas canvas;
    Prepare(d, canvas);
    // layer 1: 3 lines, one of them in the group, one a copy; layer 2: 1 line (hidden
    // below); layer 3: 1 deleted line.
    d.MakeLine(0, 0, 0, 1, 0, 0);
    d.MakeLine(0, 1, 0, 1, 1, 0);
    d.MakeLine(0, 2, 0, 1, 2, 0);
    // Elements: 0 plain, 1 in the group, 2 a copy, 3 on layer 2, 4 deleted on layer 3. With layer
    // 2 hidden, elements 0 to 2 are the visible, undeleted lines.
    d.Elements[1].Highlight = hGroup;
    d.Elements[2].Highlight = hCopy;
    d.CadSettings.current_layer = 2;
    d.MakeLine(0, 3, 0, 1, 3, 0);
    d.CadSettings.current_layer = 3;
    d.MakeLine(0, 4, 0, 1, 4, 0);
    d.Elements[4].Deleted = true;
    d.CadSettings.visible_layer[2] = false;

    struct Case {
        int32_t mode;
        int lines;
    } cases[] = {{0, 4}, {1, 3}, {2, 1}, {3, 1}, {4, 3}, {10, 3}, {11, 1}, {12, 0}, {7, 0}};
    // Mode 1 draws the three visible, undeleted lines, mode 0 draws four and the unknown mode 7
    // none. Each mode lasts one redraw: Redraw puts redraw_mode back to 1, so the Redraw after it
    // draws three again.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        canvas.Reset();
        d.CadSettings.redraw_mode = c.mode;
        d.Redraw();
        // Every mode starts with a clear to black, even one that draws no line.
        EXPECT_EQ(canvas.Calls.front(), "clear FF000000");
        EXPECT_EQ(canvas.Count("line"), c.lines);
        EXPECT_EQ(d.CadSettings.redraw_mode, 1);
        canvas.Reset();
        d.Redraw();
        EXPECT_EQ(canvas.Count("line"), 3);
    }
}

TEST(CadRender, QuickPictureStopsAfterTwoHundredElements)
{
    TCadDraw d;
    RecordingCanvas canvas;
    Prepare(d, canvas);
    // 1,500 lines, well above the 200 a quick picture draws.
    for (int i = 0; i < 1500; ++i) {
        d.MakeLine(-5, -5, 0, 5, 5, 0);
    }
    d.MouseMove(0, 200, 150);
    canvas.Reset();
    // One wheel step paints only the first 200 elements and leaves the zoom pending; the mouse-up
    // afterwards paints all 1,500.
    d.MouseWheel(0, 120);
    EXPECT_EQ(canvas.Count("line"), 200);
    EXPECT_TRUE(d.WheelZoomPending());
    canvas.Reset();
    d.MouseUp(0, 200, 150);
    EXPECT_EQ(canvas.Count("line"), 1500);
}

TEST(CadRender, EmptyStoreIsOnlyCleared)
{
    TCadDraw d;
    RecordingCanvas canvas;
    Prepare(d, canvas);
    // SetShowAxis redraws by itself, and with no elements even the axis cross is left out: only
    // the clear is recorded.
    d.SetShowAxis(true);
    EXPECT_EQ(canvas.Text(), "clear FF000000\n");
}

TEST(CadRender, LinesGetHalfPixelShiftStrokeAndDash)
{
    TCadDraw d;
    RecordingCanvas canvas;
    Prepare(d, canvas);
    // Linetype 3 strokes dashdot. 7 is unknown and keeps the dash in force, so its line shares the
    // first stroke call; 22 strokes dot. Every end is shifted by half a pixel: (1, 2) lands on
    // (210.5, 130.5).
    d.CadSettings.current_linetype = 3;
    d.MakeLine(0, 0, 0, 1, 2, 0);
    d.CadSettings.current_linetype = 7; // unknown: keeps the previous dash
    d.MakeLine(0, 0, 0, -1, 0, 0);
    d.CadSettings.current_linetype = 22;
    d.MakeLine(0, 0, 0, 0, -1, 0);
    canvas.Reset();
    d.Redraw();
    EXPECT_EQ(canvas.Text(), "clear FF000000\n"
                             "begin\n"
                             "stroke FF32CD32 1 dashdot\n"
                             "line 200.5 150.5 210.5 130.5\n"
                             "line 200.5 150.5 190.5 150.5\n"
                             "stroke FF32CD32 1 dot\n"
                             "line 200.5 150.5 200.5 160.5\n"
                             "end\n");
}

TEST(CadRender, HighlightColoursApplyToPointsLinesArcsAndCircles)
{
    struct Case {
        uint8_t highlight;
        const char* stroke;
    } cases[] = {
        {0, "stroke FF112233 1 solid"}, {1, "stroke FFFFFF00 1 solid"},
        {2, "stroke FFFF0000 1 solid"}, {3, "stroke FF000000 1 solid"},
        {5, "stroke FFFF00FF 1 solid"}, {7, "stroke 00000063 1 solid"},
        {8, "stroke FFFFFF00 1 solid"}, {9, "stroke FF112233 1 solid"},
    };
    // Highlights 0 and 9 keep the element's own colour; 1 and 8 both stroke yellow, 2 red, 3 black
    // and 5 magenta.
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.highlight));
        TCadDraw d;
        RecordingCanvas canvas;
        Prepare(d, canvas);
        d.CadSettings.CurrentColor = 0xFF112233u;
        d.MakeLine(0, 0, 0, 1, 1, 0);
        d.Elements[0].Highlight = c.highlight;
        d.Redraw();
        EXPECT_TRUE(Has(canvas, c.stroke)) << canvas.Text();
    }
}

TEST(CadRender, NativeArcAcrossZero)
{
    TCadDraw d;
    RecordingCanvas canvas;
    Prepare(d, canvas);
    // Centre (1, 1) and radius 2 land on (210.5, 140.5) and 20 pixels. The arc from 350 to 10
    // degrees crosses zero and is handed on as start 350 with a sweep of 20; the full circle goes
    // as 0 with 360.
    d.MakeArc(1, 1, 1, 0, 2, 350, 10);
    d.MakeArc(1, 0, 0, 0, 3, 0, 0); // full circle stored as 0..360
    canvas.Reset();
    d.Redraw();
    EXPECT_TRUE(Has(canvas, "arc 210.5 140.5 20 20 350 20")) << canvas.Text();
    EXPECT_TRUE(Has(canvas, "arc 200.5 150.5 30 30 0 360")) << canvas.Text();
}

TEST(CadRender, SegmentedArcsOutsideTheTopView)
{
    // A sweep of 0 still gets the minimum of 10 segments.
    EXPECT_EQ(TCadDraw().ArcSegments(10, 0), 10);
    // Segments come from the arc's length in pixels (radius times pixels per unit times sweep in
    // radians), divided by 10, raised to at least 10 and capped at 360. For example, 1000 * 5 * 2
    // pi is about 31,416 pixels, or 3,141 segments, capped to 360.
    struct Case {
        double radius, scale, sweep;
        int32_t segments;
    } cases[] = {
        {10, 5, 90, 10},   // 78.5 -> 78 div 10 = 7, raised to 10
        {25, 5, 360, 78},  // 785.3 -> 785 div 10
        {25, 2, 180, 15},  // 157
        {1000, 5, 360, 360},
    };
    for (const auto& c : cases) {
        TCadDraw d;
        RecordingCanvas canvas;
        d.SetCanvas(&canvas);
        d.SetControlSize(400, 300);
        d.SetView(vFRONT);
        // A view size of 600 / scale on the 300-pixel-high control gives scale pixels per unit.
        d.SetViewSize(2 * 300 / c.scale);
        d.ViewCenter(0, 0);
        EXPECT_EQ(d.ArcSegments(c.radius, c.sweep), c.segments);
        d.MakeArc(2, 0, 0, 0, c.radius, 0, c.sweep);
        canvas.Reset();
        d.Redraw();
        if (c.radius * c.scale < 150) { // wholly on the surface
            EXPECT_EQ(canvas.Count("line"), c.segments) << c.radius;
        }
        // In the front view an arc reaches the canvas as lines only.
        EXPECT_EQ(canvas.Count("arc"), 0);
    }
}

TEST(CadRender, LinearcsForcesSegmentsInTheTopView)
{
    TCadDraw d;
    RecordingCanvas canvas;
    Prepare(d, canvas);
    // linearcs makes even the top view draw segments: a quarter circle of radius 1 at 10 pixels
    // per unit is 15.7 pixels, 1 by length, so it is raised to 10.
    d.CadSettings.linearcs = true;
    d.MakeArc(1, 0, 0, 0, 1, 0, 90);
    canvas.Reset();
    d.Redraw();
    EXPECT_EQ(canvas.Count("line"), 10);
    // the first segment starts at angle 0: (1, 0) -> pixel (210, 150)
    EXPECT_EQ(canvas.Calls[3].rfind("line 210.5 150.5 ", 0), 0u) << canvas.Text();
}

TEST(CadRender, OtherKinds)
{
    TCadDraw d;
    RecordingCanvas canvas;
    Prepare(d, canvas);
    // Point (1, 1) is drawn as a cross of two lines, 10 pixels long, about (210.5, 140.5).
    d.MakePoint(1, 1, 0);
    // The rectangle is centred on (0, 0), 4 wide and 2 high, and lands on pixels 180 to 220 and
    // 140 to 160 with no half-pixel shift.
    d.MakeRectangle(0, 0, 4, 2, 0, 0xFFFF0000u);           // outline
    d.MakeRectangle(0, 0, 4, 2, 0xFF0000FFu, 0xFFFF0000u); // filled, no outline
    d.CadSettings.CurrentColor = 0xFF00FF00u;
    d.MakeText(-1, 1, "Hi"); // no fill colour: painted in its line colour
    canvas.Reset();
    d.Redraw();
    EXPECT_TRUE(Has(canvas, "line 215.5 140.5 205.5 140.5")) << canvas.Text(); // point cross
    EXPECT_TRUE(Has(canvas, "line 210.5 145.5 210.5 135.5"));
    EXPECT_TRUE(Has(canvas, "rect 180 140 220 160"));
    EXPECT_TRUE(Has(canvas, "fillrect 180 140 220 160"));
    // A fill colour of 0 gives an outline only, and a fill colour gives a fill with no outline.
    // Count compares the whole first word, so fillrect is not counted and one rect remains.
    EXPECT_EQ(canvas.Count("rect"), 1);
    EXPECT_TRUE(Has(canvas, "fill FF00FF00"));
    EXPECT_TRUE(Has(canvas, "text 190 140 204 154 Hi"));
}

TEST(CadRender, ElementsWhollyOffTheSurfaceCostNoCanvasCall)
{
    TCadDraw d;
    RecordingCanvas canvas;
    Prepare(d, canvas);
    d.MakeLine(100, 0, 0, 200, 5, 0);     // right of the surface
    d.MakeArc(1, 0, -100, 0, 5, 0, 90);  // below
    d.MakePoint(0, 10000.1, 0);          // far above
    d.MakeLine(-100, 0, 0, 100, 0, 0);   // both ends outside, crossing: drawn
    d.MakeArc(1, 0, 0, 0, 100, 0, 360);  // circle around the surface: its rim is outside,
                                         // but its box is not, so it is handed on
    canvas.Reset();
    d.Redraw();
    // Only the crossing line and the circle reach the canvas. The line's ends at world x -100 and
    // 100 are handed on unclipped, at -799.5 and 1200.5.
    EXPECT_EQ(canvas.Count("line"), 1);
    EXPECT_EQ(canvas.Count("arc"), 1);
    EXPECT_TRUE(Has(canvas, "line -799.5 150.5 1200.5 150.5"));
}

TEST(CadRender, DrawLayerPaintsOverTheExistingPicture)
{
    TCadDraw d;
    RecordingCanvas canvas;
    Prepare(d, canvas);
    d.CadSettings.current_layer = 5;
    d.MakeLine(0, 0, 0, 1, 0, 0);
    d.CadSettings.current_layer = 6;
    d.MakeLine(0, 0, 0, 0, 1, 0);
    canvas.Reset();
    // DrawLayer paints layer 5 alone over what is there, with no clear first.
    d.DrawLayer(5);
    EXPECT_EQ(canvas.Count("clear"), 0);
    EXPECT_EQ(canvas.Count("line"), 1);
    EXPECT_TRUE(Has(canvas, "line 200.5 150.5 210.5 150.5"));
}

TEST(CadRender, AxisCrossInRed)
{
    TCadDraw d;
    RecordingCanvas canvas;
    Prepare(d, canvas);
    d.MakePoint(0, 0, 0);
    d.CadSettings.draw_axis_flag = true;
    canvas.Reset();
    d.Redraw();
    // The axis cross is stroked in red, from -30 to 30 units on each axis, 300 pixels each side of
    // the origin pixel.
    EXPECT_TRUE(Has(canvas, "stroke FFFF0000 1 solid"));
    EXPECT_TRUE(Has(canvas, "line -99.5 150.5 500.5 150.5")) << canvas.Text(); // c = 30
    EXPECT_TRUE(Has(canvas, "line 200.5 450.5 200.5 -149.5"));
}

TEST(CadRender, PrintCadScalesToThePageAndPrintsWhiteAsBlack)
{
    TCadDraw d;
    RecordingCanvas screen;
    RecordingCanvas printer;
    printer.PageSize = {800, 1200}; // twice the control width
    Prepare(d, screen);
    d.SetPrinter(&printer);
    d.CadSettings.cdl_filename = "pattern";
    d.CadSettings.CurrentColor = 0xFFFFFFFFu;
    d.MakeLine(0, 0, 0, 1, 0, 0);
    d.CadSettings.CurrentColor = 0xFF00FF00u;
    d.MakeRectangle(0, 0, 1, 1, 0, 0); // not printed
    d.MakeArc(1, 0, 0, 0, 1, 0, 90);    // printed as segments
    // The page is 800 wide against a 400-wide control, so the scale doubles to 20 pixels per unit:
    // (0, 0) prints at (400, 300) and (1, 0) at (420, 300), with no half-pixel shift. The result
    // is the picture's bottom, 300 * 2 = 600.
    const float bottom = d.PrintCad({0, 0}, 0);
    EXPECT_EQ(bottom, 600.0f);
    // The file name heads the print as its title, before any other call.
    EXPECT_EQ(printer.Calls[0], "title pattern");
    EXPECT_TRUE(Has(printer, "begindoc"));
    EXPECT_TRUE(Has(printer, "enddoc"));
    // The white line prints in black.
    EXPECT_TRUE(Has(printer, "stroke FF000000 1 solid"));
    EXPECT_TRUE(Has(printer, "line 400 300 420 300")) << printer.Text();
    EXPECT_EQ(printer.Count("rect"), 0);
    // One line plus the arc's ten segments; the rectangle is left out.
    EXPECT_EQ(printer.Count("line"), 1 + 10);
    // After printing, xscale is 10 again and print_on is cleared.
    EXPECT_EQ(d.CadSettings.xscale[1], 10.0); // restored
    EXPECT_FALSE(d.CadSettings.print_on);

    printer.Reset();
    // With this origin and a non-zero second argument the drawing goes into a document already
    // open, so no begindoc is sent.
    d.PrintCad({10, 20}, 0.5f); // into the caller's document
    EXPECT_FALSE(Has(printer, "begindoc"));
}

TEST(CadRender, PrintBmpPlacesTheScreenBitmap)
{
    TCadDraw d;
    RecordingCanvas screen;
    RecordingCanvas printer;
    printer.PageSize = {800, 1200};
    Prepare(d, screen);
    d.SetPrinter(&printer);
    // The 400 x 300 screen bitmap is stretched to 800 x 600 at the page's top left, and 600 is
    // returned as its bottom.
    EXPECT_EQ(d.PrintBMP({0, 0}, 0), 600.0f);
    EXPECT_TRUE(Has(printer, "bitmap -1 0 0 400 300 -> 0 0 800 600")) << printer.Text();
}

} // namespace
} // namespace frustik
