// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of deferred redrawing and of lines handed to the canvas in runs of one stroke.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "drawing/CadDraw.h"
#include "support/RecordingCanvas.h"

namespace frustik {
namespace {

// 1,200 elements (more than a wheel step redraws in full), in two colours and two line types,
// with arcs between the lines, on a 400 x 300 top view.
void Fill(TCadDraw& d, RecordingCanvas& canvas)
{
    d.SetCanvas(&canvas);
    d.SetControlSize(400, 300);
    for (int i = 0; i < 300; ++i) {
        const double x = (i % 20) * 1.5 - 15.0, y = (i / 20) * 1.5 - 10.0;
        d.CadSettings.CurrentColor = i % 7 == 0 ? 0xFFFF0000u : 0xFFFFFFFFu;
        d.CadSettings.current_linetype = i % 11 == 0 ? 2 : 1;
        d.MakeLine(x, y, 0, x + 1, y, 0);
        d.MakeLine(x, y, 0, x, y + 1, 0);
        d.MakeArc(1, x, y, 0, 0.5, 0, 90);
        d.MakePoint(x + 0.5, y + 0.5, 0);
    }
    d.SetExtents();
    d.ZoomAll();
    canvas.Reset();
}

// The calls since the last clear: what the surface shows.
std::string Picture(const RecordingCanvas& c)
{
    size_t from = 0;
    for (size_t i = 0; i < c.Calls.size(); ++i) {
        if (c.Calls[i].rfind("clear", 0) == 0) {
            from = i;
        }
    }
    std::string text;
    for (size_t i = from; i < c.Calls.size(); ++i) {
        text += c.Calls[i] + '\n';
    }
    return text;
}

TEST(CadDeferred, ShowsWhatImmediateDrawingShowsWithOnePicture)
{
    struct Case {
        const char* name;
        std::function<void(TCadDraw&)> steps;
        int pictures; // full pictures the deferred drawing paints
        // What an immediate drawing does to show the same, when that differs: a deferred
        // picture shows the store as it is when painted.
        std::function<void(TCadDraw&)> shown = nullptr;
    } cases[] = {
        {"a calculation's zooms and redraws", [](TCadDraw& d) { d.ZoomAll(); d.Redraw(); d.ZoomAll(); }, 1},
        {"a group drawn over the picture", [](TCadDraw& d) { d.ZoomAll(); d.Elements.AddToGroup(5); d.Elements.AddToGroup(9); }, 1,
         [](TCadDraw& d) { d.Elements.AddToGroup(5); d.Elements.AddToGroup(9); d.ZoomAll(); d.Elements.AddToGroup(5); d.Elements.AddToGroup(9); }},
        {"a group drawn, then a new picture", [](TCadDraw& d) { d.Redraw(); d.Elements.AddToGroup(0); d.ZoomAll(); }, 1},
        {"a line drawn straight on the screen", [](TCadDraw& d) { d.Redraw(); d.DrawLine(-3, -3, 0, 3, 3, 0); }, 1},
        {"a layer drawn over the picture", [](TCadDraw& d) { d.ZoomAll(); d.DrawLayer(1); }, 1},
        {"the quick picture of a wheel step", [](TCadDraw& d) { d.MouseMove(0, 200, 150); d.MouseWheel(0, 120); }, 1},
        {"the wheel at rest", [](TCadDraw& d) { d.MouseMove(0, 200, 150); d.MouseWheel(0, 120); d.MouseUp(0, 200, 150); }, 1},
        {"nothing asked", [](TCadDraw&) {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TCadDraw now, later;
        RecordingCanvas nowCanvas, laterCanvas;
        Fill(now, nowCanvas);
        Fill(later, laterCanvas);
        int requests = 0;
        later.SetDeferredRedraw([&requests] { ++requests; });
        const int64_t before = later.RedrawCount();
        (c.shown ? c.shown : c.steps)(now);
        c.steps(later);
        if (c.pictures > 0) {
            EXPECT_GT(requests, 0);
        }
        later.PaintPending();
        later.PaintPending(); // a second paint with nothing new draws nothing
        EXPECT_EQ(later.RedrawCount() - before, c.pictures);
        EXPECT_EQ(laterCanvas.Count("clear"), c.pictures);
        EXPECT_EQ(Picture(laterCanvas), Picture(nowCanvas));
        EXPECT_EQ(later.CadSettings.redraw_mode, now.CadSettings.redraw_mode);
    }
}

// Logs each run of lines as one call, to show where runs begin and end.
class RunCanvas : public RecordingCanvas {
public:
    void DrawLines(std::span<const TPointF> ends) override
    {
        Calls.push_back("lines " + std::to_string(ends.size() / 2));
    }
};

TEST(CadDeferred, SolidLinesOfOneStrokeGoToTheCanvasAsOneRun)
{
    TCadDraw d;
    RunCanvas canvas;
    d.SetCanvas(&canvas);
    d.SetControlSize(400, 300);
    auto line = [&d](TAlphaColor color, int32_t linetype) {
        d.CadSettings.CurrentColor = color;
        d.CadSettings.current_linetype = linetype;
        d.MakeLine(0, 0, 0, 1, 1, 0);
    };
    line(0xFFFFFFFFu, 1);
    line(0xFFFFFFFFu, 1);
    line(0xFFFFFFFFu, 1);
    line(0xFFFF0000u, 1);
    d.MakeArc(1, 0, 0, 0, 1, 0, 90); // in red as well: the run ends before it
    line(0xFFFF0000u, 1);
    line(0xFFFF0000u, 2); // dotted: one by one
    line(0xFFFF0000u, 2);
    line(0xFFFF0000u, 1);
    canvas.Reset();
    d.Redraw();
    std::string kinds;
    for (const std::string& call : canvas.Calls) {
        const std::string word = call.substr(0, call.find(' '));
        const bool twoWords = word == "stroke" || word == "lines";
        kinds += (twoWords ? call.substr(0, call.find(' ', word.size() + 1)) : word) + '\n';
    }
    EXPECT_EQ(kinds, "clear\nbegin\nstroke FFFFFFFF\nlines 3\nstroke FFFF0000\nlines 1\narc\n"
                     "lines 1\nstroke FFFF0000\nline\nline\nstroke FFFF0000\nlines 1\nend\n")
        << canvas.Text();
}

} // namespace
} // namespace frustik
