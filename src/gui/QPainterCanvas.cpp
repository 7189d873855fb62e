// SPDX-License-Identifier: GPL-3.0-or-later
// The one Canvas on a QPainter: the screen image, printers and PDF writers.
#include "QPainterCanvas.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace frustik {

namespace {

// Lines are clipped to the surface widened by this margin before they reach the painter: the
// component passes long lines through as they are, and coordinates far beyond the surface
// cost the rasteriser time and precision for pixels nobody sees.
constexpr double kClipMargin = 64.0;
// Arcs up to this pixel radius are drawn as polylines whose chords stray at most
// kArcTolerance pixels from the curve; larger ones go to Qt's arc.
constexpr double kArcPolylineRadius = 2000.0;
constexpr double kArcTolerance = 0.2;
constexpr double kDegPerRad = 180.0 / M_PI;

QRectF ToQRect(const TRectF& r)
{
    return QRectF(QPointF(r.left, r.top), QPointF(r.right, r.bottom)).normalized();
}

bool Finite(const TRectF& r)
{
    return std::isfinite(r.left) && std::isfinite(r.top) && std::isfinite(r.right) &&
           std::isfinite(r.bottom);
}

// Cohen-Sutherland: cuts the segment a-b to the box; false when nothing of it is inside.
// Each cut puts an end on a box edge and solves for the other coordinate from that edge, so a
// line given with ends at 1e30 still keeps its position to the pixel.
bool ClipLine(double& ax, double& ay, double& bx, double& by, double x0, double y0, double x1,
              double y1)
{
    auto code = [&](double x, double y) {
        return (x < x0 ? 1 : 0) | (x > x1 ? 2 : 0) | (y < y0 ? 4 : 0) | (y > y1 ? 8 : 0);
    };
    int ca = code(ax, ay), cb = code(bx, by);
    for (int i = 0; i < 8; ++i) { // each pass clears one side of one end: at most 4 + 4
        if ((ca | cb) == 0)
            return true;
        if ((ca & cb) != 0)
            return false;
        const bool first = ca != 0;
        const int c = first ? ca : cb;
        double x = 0.0, y = 0.0;
        if (c & 1 || c & 2) {
            x = (c & 1) ? x0 : x1;
            y = ay + (by - ay) * ((x - ax) / (bx - ax));
        } else {
            y = (c & 4) ? y0 : y1;
            x = ax + (bx - ax) * ((y - ay) / (by - ay));
        }
        if (first) {
            ax = x, ay = y, ca = code(ax, ay);
        } else {
            bx = x, by = y, cb = code(bx, by);
        }
    }
    return (ca | cb) == 0;
}

// The points as a Qt polygon; false when one of them is not finite.
bool ToQPolygon(std::span<const TPointF> points, QPolygonF& poly)
{
    poly.reserve(static_cast<qsizetype>(points.size()));
    for (const TPointF& pt : points) {
        if (!std::isfinite(pt.x) || !std::isfinite(pt.y))
            return false;
        poly << QPointF(pt.x, pt.y);
    }
    return true;
}

Qt::PenStyle ToQPenStyle(TDash dash)
{
    switch (dash) {
    case TDash::Dot: return Qt::DotLine;
    case TDash::DashDot: return Qt::DashDotLine;
    case TDash::DashDotDot: return Qt::DashDotDotLine;
    case TDash::Solid: break;
    }
    return Qt::SolidLine;
}

} // namespace


QColor QPainterCanvas::ToQColor(TAlphaColor c)
{
    return QColor::fromRgba(static_cast<QRgb>(c)); // both are 0xAARRGGBB
}

QPainterCanvas::QPainterCanvas() : FFill(Qt::black)
{
    FPen.setColor(Qt::black);
    FPen.setWidthF(1.0);
}

QPainterCanvas::QPainterCanvas(QPagedPaintDevice* device) : QPainterCanvas()
{
    FDevice = device;
    // Ink on paper: the thick strokes of a drawing scaled down onto a page meet without
    // notches. A screen's hairlines show no difference and are quicker with square ends.
    FPen.setCapStyle(Qt::RoundCap);
    FPen.setJoinStyle(Qt::RoundJoin);
}

QPainterCanvas::~QPainterCanvas()
{
    if (FPainter.isActive())
        FPainter.end();
}

QPaintDevice* QPainterCanvas::Device()
{
    if (FDevice)
        return FDevice;
    return FImage.isNull() ? nullptr : &FImage;
}

QPainter* QPainterCanvas::Painter()
{
    FlushRuns(); // whatever comes next is drawn on top of the lines and arcs before it
    if (!FPainter.isActive()) {
        QPaintDevice* d = Device();
        if (!d || FFailed)
            return nullptr;
        if (!FPainter.begin(d)) {
            // A device that refuses once (an unwritable printer file) is not asked again.
            FFailed = FDevice != nullptr;
            return nullptr;
        }
        const bool aa = FAntialias ? FAntialias() : true;
        FPainter.setRenderHint(QPainter::Antialiasing, aa);
        FPainter.setRenderHint(QPainter::TextAntialiasing, true);
        FPainter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        FPainter.setFont(FFont);
    }
    return &FPainter;
}

QPainter* QPainterCanvas::Stroking()
{
    QPainter* p = Painter();
    if (p) {
        p->setPen(FPen);
        p->setBrush(Qt::NoBrush);
    }
    return p;
}

QPainter* QPainterCanvas::Filling()
{
    QPainter* p = Painter();
    if (p) {
        p->setPen(Qt::NoPen);
        p->setBrush(FFill);
    }
    return p;
}

// Pixels of an opaque solid pen without smoothing come out the same whatever order its lines
// and arcs are drawn in: each one lit is the pen's colour. A dense sheet alternates lines and
// arcs of one pen, and Qt's set-up of each call cost more than the few shapes it drew.
bool QPainterCanvas::Gathering(const QPainter* p) const
{
    return FRuns && !FDevice && FOpaqueSolid && !p->testRenderHint(QPainter::Antialiasing);
}

// Hairlines of such a pen on the screen image are lit straight in its pixels (PlotLine):
// Qt's set-up of each line cost several times more than the few pixels of a small shape on a
// dense sheet. The image's painter is this canvas's own and is never given a clip or a
// transform, so only the pen, smoothing and the image itself decide.
bool QPainterCanvas::Direct(const QPainter* p) const
{
    return FDirect && FPen.widthF() <= 1.0 && Gathering(p) &&
           FImage.format() == QImage::Format_RGB32 && FImage.isDetached();
}

PixelSurface QPainterCanvas::Surface()
{
    PixelSurface s;
    s.bits = reinterpret_cast<uint32_t*>(FImage.bits());
    s.stride = FImage.bytesPerLine() / 4;
    s.width = FImage.width();
    s.height = FImage.height();
    return s;
}

void QPainterCanvas::FlushRuns()
{
    if (FLineRun.empty() && FArcRun.isEmpty())
        return;
    if (FPainter.isActive()) {
        FPainter.setPen(FPen);
        FPainter.setBrush(Qt::NoBrush);
        if (!FLineRun.empty())
            FPainter.drawLines(FLineRun.data(), static_cast<int>(FLineRun.size()));
        if (!FArcRun.isEmpty())
            FPainter.drawPath(FArcRun);
    }
    FLineRun.clear();
    FArcRun.clear();
}

void QPainterCanvas::Flush()
{
    FlushRuns();
    if (FPainter.isActive() && !FDevice)
        FPainter.end();
}

const QImage& QPainterCanvas::Image()
{
    Flush();
    return FImage;
}

void QPainterCanvas::Changed()
{
    if (FOnChanged)
        FOnChanged();
}

void QPainterCanvas::BeginScene()
{
    ++FSceneDepth;
}

void QPainterCanvas::EndScene()
{
    if (FSceneDepth > 0 && --FSceneDepth == 0 && !FDevice) {
        Flush();
        Changed();
    }
}

void QPainterCanvas::Clear(TAlphaColor color)
{
    if (FDevice)
        return; // paper stays as it is
    Flush();
    if (!FImage.isNull())
        FImage.fill(ToQColor(color));
    Changed();
}

void QPainterCanvas::Resize(int32_t width, int32_t height)
{
    if (FDevice)
        return;
    Flush();
    width = std::clamp(width, 1, 32767);
    height = std::clamp(height, 1, 32767);
    if (FImage.width() == width && FImage.height() == height)
        return;
    FImage = QImage(width, height, QImage::Format_RGB32);
    FImage.fill(Qt::black);
}

void QPainterCanvas::SetStroke(TAlphaColor color, float thickness, TDash dash)
{
    FlushRuns(); // they were drawn in the pen before
    FPen.setColor(ToQColor(color));
    FPen.setWidthF(std::isfinite(thickness) ? std::clamp(thickness, 0.0f, 1000.0f) : 1.0f);
    FPen.setStyle(ToQPenStyle(dash));
    FOpaqueSolid = FPen.style() == Qt::SolidLine && FPen.color().alpha() == 255;
    FPenRgb = FPen.color().rgba();
}

void QPainterCanvas::SetFill(TAlphaColor color) { FFill = ToQColor(color); }

void QPainterCanvas::DrawLine(TPointF from, TPointF to)
{
    double ax = from.x, ay = from.y, bx = to.x, by = to.y;
    if (!std::isfinite(ax) || !std::isfinite(ay) || !std::isfinite(bx) || !std::isfinite(by))
        return;
    QPainter* p = Painter(); // a line needs no brush: the pen alone is set, as it is per call
    if (!p)
        return;
    const QPaintDevice* d = p->device();
    if (!ClipLine(ax, ay, bx, by, -kClipMargin, -kClipMargin, d->width() + kClipMargin,
                  d->height() + kClipMargin))
        return;
    if (Direct(p)) {
        PlotLine(Surface(), FPenRgb, ax, ay, bx, by);
        return;
    }
    p->setPen(FPen);
    p->drawLine(QLineF(ax, ay, bx, by));
}

// One painter call for the whole run: the per-call set-up of Qt's line drawing cost more
// than drawing the short lines of a dense sheet. Each line is clipped as DrawLine does.
void QPainterCanvas::DrawLines(std::span<const TPointF> ends)
{
    const bool waiting = !FLineRun.empty() || !FArcRun.isEmpty();
    QPainter* p = waiting ? &FPainter : Painter(); // Painter() would hand the runs over first
    if (!p)
        return;
    if (Direct(p)) {
        if (waiting)
            FlushRuns();
        const PixelSurface surface = Surface();
        const uint32_t colour = FPenRgb;
        const QPaintDevice* d = p->device();
        const double x1 = d->width() + kClipMargin, y1 = d->height() + kClipMargin;
        for (size_t i = 0; i + 1 < ends.size(); i += 2) {
            double ax = ends[i].x, ay = ends[i].y, bx = ends[i + 1].x, by = ends[i + 1].y;
            if (std::isfinite(ax) && std::isfinite(ay) && std::isfinite(bx) &&
                std::isfinite(by) && ClipLine(ax, ay, bx, by, -kClipMargin, -kClipMargin, x1, y1))
                PlotLine(surface, colour, ax, ay, bx, by);
        }
        return;
    }
    const bool gather = Gathering(p);
    if (!gather && waiting)
        FlushRuns();
    std::vector<QLineF>& lines = gather ? FLineRun : FLines;
    if (!gather)
        lines.clear();
    const QPaintDevice* d = p->device();
    const double x1 = d->width() + kClipMargin, y1 = d->height() + kClipMargin;
    for (size_t i = 0; i + 1 < ends.size(); i += 2) {
        double ax = ends[i].x, ay = ends[i].y, bx = ends[i + 1].x, by = ends[i + 1].y;
        if (!std::isfinite(ax) || !std::isfinite(ay) || !std::isfinite(bx) || !std::isfinite(by))
            continue;
        if (ClipLine(ax, ay, bx, by, -kClipMargin, -kClipMargin, x1, y1))
            lines.emplace_back(ax, ay, bx, by);
    }
    if (gather) {
        // A bounded run: a sheet of a hundred thousand shapes would otherwise wait all at once.
        if (FLineRun.size() >= 16384)
            FlushRuns();
        return;
    }
    if (lines.empty())
        return;
    p->setPen(FPen);
    p->drawLines(lines.data(), static_cast<int>(lines.size()));
}

// A sheet repeats one pattern hundreds of times: its arcs share radius and angles, and the
// sines and cosines of their points were half the time of a keystroke there. The points'
// directions are kept for the last few arcs and reused; a reused entry holds exactly the
// numbers the same arc would compute afresh, so the picture does not depend on it.
const QPainterCanvas::ArcTurns& QPainterCanvas::Turns(double r, double start, double sweep)
{
    // Compared by value: a NaN never gets here, and 0.0 and -0.0 give the same points.
    for (const ArcTurns& t : FArcTurns) {
        if (t.n > 0 && t.r == r && t.start == start && t.sweep == sweep)
            return t;
    }
    ArcTurns& t = FArcTurns[FArcTurnsNext];
    FArcTurnsNext = (FArcTurnsNext + 1) % FArcTurns.size();
    // Up to this radius a polyline whose chords stray at most kArcTolerance pixels from the
    // curve looks the same and is many times quicker than Qt's arc stroker.
    const double step = r > kArcTolerance ? 2.0 * std::acos(1.0 - kArcTolerance / r) : M_PI;
    const double span = std::fabs(sweep) / kDegPerRad;
    const int n = std::clamp(static_cast<int>(std::ceil(span / step)), 1, 720);
    t.r = r, t.start = start, t.sweep = sweep, t.n = n;
    t.cosSin.resize(static_cast<size_t>(n) + 1);
    const double t0 = start / kDegPerRad;
    const double dt = sweep / kDegPerRad / n;
    for (int i = 0; i <= n; ++i) {
        const double a = t0 + i * dt; // clockwise on the screen, y growing downwards
        t.cosSin[static_cast<size_t>(i)] = {std::cos(a), std::sin(a)};
    }
    return t;
}

void QPainterCanvas::DrawArc(TPointF center, TPointF radius, float startAngle, float sweepAngle)
{
    if (!std::isfinite(center.x) || !std::isfinite(center.y) || !std::isfinite(radius.x) ||
        !std::isfinite(radius.y) || !std::isfinite(startAngle) || !std::isfinite(sweepAngle))
        return;
    // Runs that wait are drawn with the painter and pen already set.
    const bool waiting = !FLineRun.empty() || !FArcRun.isEmpty();
    QPainter* p = waiting ? &FPainter : Stroking();
    if (!p)
        return;
    const double rx = std::fabs(radius.x), ry = std::fabs(radius.y);
    const double start = std::fmod(static_cast<double>(startAngle), 360.0);
    const double sweep = std::clamp(static_cast<double>(sweepAngle), -360.0, 360.0);
    const double r = std::max(rx, ry);
    // A sheet of thousands of small patterns is mostly arcs a few pixels across, and Qt's
    // set-up of each polyline cost more than drawing it: in a solid, opaque pen without
    // smoothing, one pixel wide, many arcs go to the painter in one path, a polyline each.
    // Separate lines would light other end pixels; smoothing, translucent colours and dashes
    // could show where arcs of one path overlap, and wider pens join a closed circle's ends
    // differently inside a path, so those keep one polyline an arc.
    const bool direct = r <= kArcPolylineRadius && Direct(p);
    const bool run = !direct && r <= kArcPolylineRadius && FPen.widthF() <= 1.0 && Gathering(p);
    if (!run && waiting) {
        FlushRuns();
        p->setPen(FPen);
        p->setBrush(Qt::NoBrush);
    }
    if (FDevice || r > kArcPolylineRadius) {
        // On paper the arc stays a curve in the vector output. The component's angles run
        // clockwise on the screen, Qt's counter-clockwise.
        const QRectF box(center.x - rx, center.y - ry, 2.0 * rx, 2.0 * ry);
        QPainterPath path;
        path.arcMoveTo(box, -start);
        path.arcTo(box, -start, -sweep);
        p->drawPath(path);
        return;
    }
    if (direct) {
        if (waiting)
            FlushRuns();
        const PixelSurface surface = Surface();
        // Wholly off the image: nothing to light, and no points to work out.
        if (center.x + r < 0.0 || center.y + r < 0.0 || center.x - r >= surface.width ||
            center.y - r >= surface.height)
            return;
        const ArcTurns& turns = Turns(r, start, sweep);
        const uint32_t colour = FPenRgb;
        double px = center.x + rx * turns.cosSin[0].x, py = center.y + ry * turns.cosSin[0].y;
        for (int i = 1; i <= turns.n; ++i) {
            const double qx = center.x + rx * turns.cosSin[static_cast<size_t>(i)].x;
            const double qy = center.y + ry * turns.cosSin[static_cast<size_t>(i)].y;
            PlotLine(surface, colour, px, py, qx, qy, i == 1);
            px = qx, py = qy;
        }
        return;
    }
    const ArcTurns& turns = Turns(r, start, sweep);
    const int n = turns.n;
    // Kept between arcs: a fresh array of QPointF is zeroed on every call, and at up to 721
    // points that clearing cost more than drawing a small arc.
    if (FArcPoints.size() < static_cast<size_t>(n) + 1)
        FArcPoints.resize(static_cast<size_t>(n) + 1);
    QPointF* points = FArcPoints.data();
    for (int i = 0; i <= n; ++i)
        points[i] = QPointF(center.x + rx * turns.cosSin[i].x, center.y + ry * turns.cosSin[i].y);
    if (!run) {
        p->drawPolyline(points, n + 1);
        return;
    }
    FArcRun.moveTo(points[0]);
    for (int i = 1; i <= n; ++i)
        FArcRun.lineTo(points[i]);
    // A bounded run: a sheet of a hundred thousand arcs would otherwise hold them all at once.
    if (FArcRun.elementCount() >= 16384)
        FlushRuns();
}

QPainter* QPainterCanvas::Ready(const TRectF& box, Paint paint)
{
    if (!Finite(box))
        return nullptr;
    return paint == Paint::Fill ? Filling() : Stroking();
}

void QPainterCanvas::DrawEllipse(const TRectF& box)
{
    if (QPainter* p = Ready(box, Paint::Stroke))
        p->drawEllipse(ToQRect(box));
}

void QPainterCanvas::FillEllipse(const TRectF& box)
{
    if (QPainter* p = Ready(box, Paint::Fill))
        p->drawEllipse(ToQRect(box));
}

void QPainterCanvas::DrawRect(const TRectF& box)
{
    if (QPainter* p = Ready(box, Paint::Stroke))
        p->drawRect(ToQRect(box));
}

void QPainterCanvas::FillRect(const TRectF& box)
{
    if (!Finite(box))
        return;
    if (QPainter* p = Painter())
        p->fillRect(ToQRect(box), FFill);
}

void QPainterCanvas::Polygon(std::span<const TPointF> points, Paint paint)
{
    // An outline needs two corners, an area three.
    const qsizetype fewest = paint == Paint::Fill ? 3 : 2;
    QPolygonF poly;
    if (!ToQPolygon(points, poly) || poly.size() < fewest)
        return;
    if (QPainter* p = paint == Paint::Fill ? Filling() : Stroking())
        p->drawPolygon(poly);
}

void QPainterCanvas::DrawPolygon(std::span<const TPointF> points) { Polygon(points, Paint::Stroke); }

void QPainterCanvas::FillPolygon(std::span<const TPointF> points) { Polygon(points, Paint::Fill); }

void QPainterCanvas::FillText(const TRectF& box, const std::string& text)
{
    if (!Finite(box) || text.empty())
        return;
    QPainter* p = Painter();
    if (!p)
        return;
    p->setPen(FFill);
    p->drawText(ToQRect(box), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip,
                QString::fromStdString(text));
}

TPointF QPainterCanvas::MeasureText(const std::string& text)
{
    QPaintDevice* d = Device();
    const QFontMetricsF m = d ? QFontMetricsF(FFont, d) : QFontMetricsF(FFont);
    return {static_cast<float>(m.horizontalAdvance(QString::fromStdString(text))),
            static_cast<float>(m.height())};
}

void QPainterCanvas::DrawBitmap(int64_t image, const TRectF& source, const TRectF& destination)
{
    if (!Finite(source) || !Finite(destination))
        return;
    QImage picture;
    if (auto it = FImages.find(image); it != FImages.end()) {
        picture = it->second;
    } else if (image == kScreenBitmap && !FDevice) {
        Flush();
        picture = FImage.copy(); // a painter cannot read the image it paints on
    }
    if (picture.isNull())
        return; // an unknown handle shows nothing
    QRectF src = ToQRect(source);
    if (src.width() <= 0.0 || src.height() <= 0.0)
        src = picture.rect(); // a zero source rectangle stands for the whole image
    if (QPainter* p = Painter())
        p->drawImage(ToQRect(destination), picture, src);
}

void QPainterCanvas::BeginNextPage()
{
    if (!FDevice)
        return;
    // The page being left is opened first, so that an empty one is still a page of its own.
    if (Painter() && !FDevice->newPage())
        FFailed = true;
}

void QPainterCanvas::SetTitle(const std::string& title)
{
    // The job is named when it starts; a drawing printed into the job later does not rename it.
    if (FPainter.isActive())
        return;
    // A printer's job is named by its print dialog.
    if (auto* pdf = dynamic_cast<QPdfWriter*>(FDevice))
        pdf->setTitle(QString::fromStdString(title));
}

// The painter, and with it the print job, starts at the first drawing call: a title given
// after BeginDoc still reaches the job.
void QPainterCanvas::BeginDoc() { FDocOpen = true; }

void QPainterCanvas::EndDoc()
{
    if (FDocOpen && FDevice)
        Painter(); // a document with nothing drawn is still one empty page
    FDocOpen = false;
    if (FPainter.isActive() && !FPainter.end() && FDevice)
        FFailed = true;
    FSceneDepth = 0;
}

// Ends the job where it stands and marks it failed, so that no file is made of it. (Cancelling
// a spooled printer job needs Qt's print support, which frustik-cli does without.)
void QPainterCanvas::Abort()
{
    FDocOpen = false;
    if (FPainter.isActive())
        FPainter.end();
    FSceneDepth = 0;
    if (FDevice)
        FFailed = true;
}

float QPainterCanvas::PageWidth() const
{
    return FDevice ? static_cast<float>(FDevice->width()) : static_cast<float>(FImage.width());
}

float QPainterCanvas::PageHeight() const
{
    return FDevice ? static_cast<float>(FDevice->height()) : static_cast<float>(FImage.height());
}

float QPainterCanvas::DotsPerInch() const
{
    const int dpi = FDevice ? FDevice->logicalDpiY() : FImage.isNull() ? 96 : FImage.logicalDpiY();
    return dpi > 0 ? static_cast<float>(dpi) : 96.0f;
}

void QPainterCanvas::SetFont(const std::string& family, float points)
{
    FFont = QFont(QString::fromStdString(family));
    // Qt scales a point size by the device's resolution when the painter draws and measures.
    if (std::isfinite(points) && points > 0.0f)
        FFont.setPointSizeF(std::min(points, 1000.0f));
    if (FPainter.isActive())
        FPainter.setFont(FFont);
}

} // namespace frustik
