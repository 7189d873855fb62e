// SPDX-License-Identifier: GPL-3.0-or-later
// RecordingCanvas: one text line per canvas call.
#include "support/RecordingCanvas.h"

#include <fmt/format.h>

namespace frustik {

namespace {

// Every TDash value other than the three listed falls to "solid", so a log line cannot tell an
// unlisted style apart from solid.
const char* DashName(TDash d)
{
    switch (d) {
    case TDash::Dot: return "dot";
    case TDash::DashDot: return "dashdot";
    case TDash::DashDotDot: return "dashdotdot";
    default: return "solid";
    }
}

std::string Box(const TRectF& r)
{
    // Writes the four edges in left, top, right, bottom order, separated by single spaces, so
    // every boxed call ends with exactly four numbers.
    return fmt::format("{} {} {} {}", r.left, r.top, r.right, r.bottom);
}

std::string Points(std::span<const TPointF> points)
{
    // Each point adds its own leading space, so "polygon" + Points gives "polygon 0 0 4 0 4 3". An
    // empty span leaves the bare word, which Count still matches as a whole line.
    std::string s;
    for (const TPointF& p : points) {
        s += fmt::format(" {} {}", p.x, p.y);
    }
    return s;
}

} // namespace

std::string RecordingCanvas::Text() const
{
    // Every line gets a trailing newline, so no calls give an empty string and any other result
    // ends with '\n'.
    std::string s;
    for (const std::string& line : Calls) {
        s += line;
        s += '\n';
    }
    return s;
}

int RecordingCanvas::Count(const std::string& word) const
{
    int n = 0;
    for (const std::string& line : Calls) {
        // A line counts when it is the word alone or starts with the word and a space. So
        // Count("fill") counts "fill FF000000" but not "fillrect 0 0 1 1" or "fillellipse ...".
        // rfind at position 0 is a starts-with test.
        if (line == word || line.rfind(word + " ", 0) == 0) {
            ++n;
        }
    }
    return n;
}

void RecordingCanvas::BeginScene() { Log("begin"); }
void RecordingCanvas::EndScene() { Log("end"); }
// {:08X} writes the colour as eight upper-case hex digits with zero padding, so 255 logs as
// "000000FF".
void RecordingCanvas::Clear(TAlphaColor color) { Log(fmt::format("clear {:08X}", color)); }
void RecordingCanvas::Resize(int32_t width, int32_t height)
{
    Log(fmt::format("resize {} {}", width, height));
}
void RecordingCanvas::SetStroke(TAlphaColor color, float thickness, TDash dash)
{
    Log(fmt::format("stroke {:08X} {} {}", color, thickness, DashName(dash)));
}
void RecordingCanvas::SetFill(TAlphaColor color) { Log(fmt::format("fill {:08X}", color)); }
void RecordingCanvas::DrawLine(TPointF a, TPointF b)
{
    Log(fmt::format("line {} {} {} {}", a.x, a.y, b.x, b.y));
}
void RecordingCanvas::DrawArc(TPointF c, TPointF r, float startAngle, float sweepAngle)
{
    Log(fmt::format("arc {} {} {} {} {} {}", c.x, c.y, r.x, r.y, startAngle, sweepAngle));
}
void RecordingCanvas::DrawEllipse(const TRectF& b) { Log("ellipse " + Box(b)); }
void RecordingCanvas::FillEllipse(const TRectF& b) { Log("fillellipse " + Box(b)); }
void RecordingCanvas::DrawRect(const TRectF& b) { Log("rect " + Box(b)); }
void RecordingCanvas::FillRect(const TRectF& b) { Log("fillrect " + Box(b)); }
void RecordingCanvas::DrawPolygon(std::span<const TPointF> p) { Log("polygon" + Points(p)); }
void RecordingCanvas::FillPolygon(std::span<const TPointF> p) { Log("fillpolygon" + Points(p)); }
void RecordingCanvas::FillText(const TRectF& b, const std::string& text)
{
    Log("text " + Box(b) + " " + text);
}
TPointF RecordingCanvas::MeasureText(const std::string& text)
{
    // Fixed metrics stand in for a font: 7 units per byte of the string and always 14 high, so
    // "abc" measures (21, 14). size() counts bytes, so a multi-byte UTF-8 character counts more
    // than once. Measuring logs nothing, so it never shows up in Calls or Count.
    return {7.0f * static_cast<float>(text.size()), 14.0f};
}
void RecordingCanvas::DrawBitmap(int64_t image, const TRectF& s, const TRectF& d)
{
    // The arrow separates the source box from the destination box, so the line holds the image
    // number followed by eight numbers.
    Log(fmt::format("bitmap {} {} -> {}", image, Box(s), Box(d)));
}
void RecordingCanvas::BeginNextPage() { Log("newpage"); }
void RecordingCanvas::SetTitle(const std::string& title) { Log("title " + title); }
void RecordingCanvas::BeginDoc() { Log("begindoc"); }
void RecordingCanvas::EndDoc() { Log("enddoc"); }
void RecordingCanvas::Abort() { Log("abort"); }
void RecordingCanvas::SetFont(const std::string& family, float points)
{
    Log(fmt::format("font {} {}", family, points));
}

} // namespace frustik
