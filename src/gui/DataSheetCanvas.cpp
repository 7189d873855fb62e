// SPDX-License-Identifier: GPL-3.0-or-later
// The data sheet on Qt's paged devices.
#include "DataSheetCanvas.h"

#include <QBuffer>
#include <QDate>
#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QScreen>
#include <cmath>
#include <vector>

#include "app/DefinitionFile.h"
#include "util/ReplaceFile.h"
#include "model/Status.h"
#include "pdf/DataSheet.h"

namespace frustik {

namespace {

// The box is built from its two corner points and normalized, so reversed corners still give a
// positive size: left 10 and right 4 become x 4, width 6.
QRectF ToQt(const TRectF& b)
{
    return QRectF(QPointF(b.left, b.top), QPointF(b.right, b.bottom)).normalized();
}

QPolygonF ToQt(std::span<const TPointF> points)
{
    QPolygonF poly;
    poly.reserve(static_cast<qsizetype>(points.size()));
    for (const TPointF& p : points)
        poly << QPointF(p.x, p.y);
    return poly;
}

// Any dash value without its own case, Solid included, leaves the switch and draws a solid line.
Qt::PenStyle ToQt(TDash dash)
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

// Lines get round caps and joins. Text is set in Arial until SetFont names another family.
PagedDeviceCanvas::PagedDeviceCanvas(QPagedPaintDevice& device) : FDevice(device)
{
    FPen.setCapStyle(Qt::RoundCap);
    FPen.setJoinStyle(Qt::RoundJoin);
    FFont.setFamily("Arial");
}

PagedDeviceCanvas::~PagedDeviceCanvas()
{
    if (FPainter && FPainter->isActive())
        FPainter->end();
}

// The painter is null before BeginDoc, and inactive when begin failed or after EndDoc or Abort.
// Either way the result is nullptr, and every drawing method then does nothing.
QPainter* PagedDeviceCanvas::Painter()
{
    return FPainter && FPainter->isActive() ? FPainter.get() : nullptr;
}

void PagedDeviceCanvas::Clear(TAlphaColor color)
{
    if (QPainter* p = Painter())
        p->fillRect(QRectF(0, 0, PageWidth(), PageHeight()), QColor::fromRgba(color));
}

void PagedDeviceCanvas::SetStroke(TAlphaColor color, float thickness, TDash dash)
{
    FPen.setColor(QColor::fromRgba(color));
    // A zero, negative, infinite or NaN thickness falls back to a stroke one device pixel wide.
    FPen.setWidthF(std::isfinite(thickness) && thickness > 0 ? thickness : 1.0);
    FPen.setStyle(ToQt(dash));
}

void PagedDeviceCanvas::SetFill(TAlphaColor color)
{
    FFill = QColor::fromRgba(color);
}

void PagedDeviceCanvas::DrawLine(TPointF from, TPointF to)
{
    if (QPainter* p = Painter()) {
        p->setPen(FPen);
        p->drawLine(QPointF(from.x, from.y), QPointF(to.x, to.y));
    }
}

void PagedDeviceCanvas::DrawArc(TPointF center, TPointF radius, float startAngle, float sweepAngle)
{
    QPainter* p = Painter();
    if (!p)
        return;
    // Our angles turn clockwise on the page, Qt's counter-clockwise.
    const QRectF box(center.x - radius.x, center.y - radius.y, 2 * radius.x, 2 * radius.y);
    // A fresh path starts at (0,0), and arcTo joins the current point to the arc with a line, so
    // arcMoveTo first moves to the arc's start. The negated angles turn our clockwise 30 degrees
    // into Qt's -30.
    QPainterPath path;
    path.arcMoveTo(box, -startAngle);
    path.arcTo(box, -startAngle, -sweepAngle);
    p->setPen(FPen);
    p->setBrush(Qt::NoBrush);
    p->drawPath(path);
}

void PagedDeviceCanvas::DrawEllipse(const TRectF& box)
{
    if (QPainter* p = Painter()) {
        p->setPen(FPen);
        p->setBrush(Qt::NoBrush);
        p->drawEllipse(ToQt(box));
    }
}

void PagedDeviceCanvas::FillEllipse(const TRectF& box)
{
    if (QPainter* p = Painter()) {
        p->setPen(Qt::NoPen);
        p->setBrush(FFill);
        p->drawEllipse(ToQt(box));
    }
}

void PagedDeviceCanvas::DrawRect(const TRectF& box)
{
    if (QPainter* p = Painter()) {
        p->setPen(FPen);
        p->setBrush(Qt::NoBrush);
        p->drawRect(ToQt(box));
    }
}

void PagedDeviceCanvas::FillRect(const TRectF& box)
{
    // fillRect paints the fill colour without an outline and does not touch the pen or brush left
    // by other methods.
    if (QPainter* p = Painter())
        p->fillRect(ToQt(box), FFill);
}

void PagedDeviceCanvas::DrawPolygon(std::span<const TPointF> points)
{
    if (QPainter* p = Painter()) {
        p->setPen(FPen);
        p->setBrush(Qt::NoBrush);
        p->drawPolygon(ToQt(points));
    }
}

void PagedDeviceCanvas::FillPolygon(std::span<const TPointF> points)
{
    if (QPainter* p = Painter()) {
        p->setPen(Qt::NoPen);
        p->setBrush(FFill);
        p->drawPolygon(ToQt(points));
    }
}

void PagedDeviceCanvas::FillText(const TRectF& box, const std::string& text)
{
    if (QPainter* p = Painter()) {
        p->setFont(FFont);
        // Text takes the fill colour, set as the pen. It is centred vertically in the box, and
        // TextDontClip lets a long string run past the box's right edge.
        p->setPen(FFill);
        p->drawText(ToQt(box), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip,
                    QString::fromStdString(text));
    }
}

TPointF PagedDeviceCanvas::MeasureText(const std::string& text)
{
    // The metrics are taken on the device itself, so widths and heights are in that device's
    // pixels at its resolution.
    const QFontMetricsF m(FFont, &FDevice);
    return {static_cast<float>(m.horizontalAdvance(QString::fromStdString(text))),
            static_cast<float>(m.height())};
}

void PagedDeviceCanvas::SetTitle(const std::string& title)
{
    // Only the title given before the job starts names it.
    if (FPainter)
        return;
    // A title is passed on only when the device is a QPdfWriter; other devices ignore it.
    if (auto* pdf = dynamic_cast<QPdfWriter*>(&FDevice))
        pdf->setTitle(QString::fromStdString(title));
}

void PagedDeviceCanvas::BeginDoc()
{
    // A second BeginDoc is ignored, even when the first begin failed and left an inactive painter.
    if (FPainter)
        return;
    FPainter = std::make_unique<QPainter>();
    if (!FPainter->begin(&FDevice))
        FFailed = true;
    else
        FPainter->setRenderHint(QPainter::Antialiasing, true);
}

void PagedDeviceCanvas::EndDoc()
{
    // A failing end() marks the job failed; without an active painter this does nothing.
    if (FPainter && FPainter->isActive() && !FPainter->end())
        FFailed = true;
}

void PagedDeviceCanvas::Abort()
{
    if (FPainter && FPainter->isActive())
        FPainter->end();
    // Abort marks the job failed even when no document was begun.
    FFailed = true;
}

float PagedDeviceCanvas::PageWidth() const
{
    return static_cast<float>(FDevice.width());
}

float PagedDeviceCanvas::PageHeight() const
{
    return static_cast<float>(FDevice.height());
}

void PagedDeviceCanvas::SetFont(const std::string& family, float size)
{
    // The pixel size is rounded and kept at least 1: 11.6 gives 12, while 0.4 or NaN gives 1.
    FFont.setFamily(QString::fromStdString(family));
    // Sizes are in device pixels, like every other measure on this canvas.
    FFont.setPixelSize(std::max(1, static_cast<int>(std::lround(std::isfinite(size) ? size : 1.0f))));
}

std::string ShortDateToday()
{
    return QLocale().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
}

bool WriteDataSheetPdf(Workspace& ws, const std::string& path, const QPageLayout& layout,
                       int resolution, float screenScale, std::string* error)
{
    // The whole document is made in memory and then replaces the file, as every other
    // output does: a failure half way leaves the old file as it was.
    QBuffer buffer;
    // The PDF is collected in this in-memory buffer; the file on disk is not touched until the
    // end.
    buffer.open(QIODevice::WriteOnly);
    bool drawn = false;
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(layout);
        // A zero or negative resolution falls back to 600 dots per inch.
        writer.setResolution(resolution > 0 ? resolution : 600);
        writer.setCreator("Frustik");
        PagedDeviceCanvas canvas(writer);
        PrintDataSheet(ws, canvas, ShortDateToday(), screenScale);
        drawn = !canvas.Failed();
    }
    buffer.close();
    std::string problem;
    // An empty buffer counts as a failed drawing even when the canvas reports none.
    if (!drawn || buffer.data().isEmpty())
        problem = "the page could not be drawn";
    else
        problem = ReplaceFileContents(
            path, std::string_view(buffer.data().constData(), static_cast<size_t>(buffer.data().size())));
    if (!problem.empty()) {
        // The message names the path and the cause and states that the old file stayed as it was.
        if (error)
            *error = "Cannot write " + path + ": " + problem + ". The file was not changed.";
        return false;
    }
    // The saved file is reported only after ReplaceFileContents returned no problem.
    ReportSaved(ws, path);
    return true;
}

bool WriteDataSheetPdf(Workspace& ws, const std::string& path)
{
    // A4 at 600 dots per inch: fine enough for the pictures' thin strokes. A file has no
    // screen: its pictures are printed as on a screen of scale factor 1.
    const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
    // There is no error string to fill, so a failure shows only in the false result.
    return WriteDataSheetPdf(ws, path, a4, 600, 1.0f, nullptr);
}

std::string DataSheetFilePath(const Workspace& ws)
{
    // Not the full-size pattern's "<part>.pdf": both are often saved side by side.
    return DefaultOutputPath(ws, "") + "-datasheet.pdf";
}

} // namespace frustik
