// SPDX-License-Identifier: GPL-3.0-or-later
// The data sheet on Qt: a printer canvas over any paged device (QPrinter, QPdfWriter), and
// the data sheet written straight to a PDF file.
#pragma once

#include <QFont>
#include <QPen>
#include <memory>
#include <string>

#include "drawing/Canvas.h"

class QPageLayout;
class QPagedPaintDevice;
class QPainter;

namespace frustik {

class Workspace;

// Draws in the device's own pixels. The device must outlive the canvas.
class PagedDeviceCanvas : public PrinterCanvas {
public:
    explicit PagedDeviceCanvas(QPagedPaintDevice& device);
    ~PagedDeviceCanvas() override;

    bool Failed() const { return FFailed; }

    void Clear(TAlphaColor color) override;
    void Resize(int32_t, int32_t) override {}
    void SetStroke(TAlphaColor color, float thickness, TDash dash) override;
    void SetFill(TAlphaColor color) override;
    void DrawLine(TPointF from, TPointF to) override;
    void DrawArc(TPointF center, TPointF radius, float startAngle, float sweepAngle) override;
    void DrawEllipse(const TRectF& box) override;
    void FillEllipse(const TRectF& box) override;
    void DrawRect(const TRectF& box) override;
    void FillRect(const TRectF& box) override;
    void DrawPolygon(std::span<const TPointF> points) override;
    void FillPolygon(std::span<const TPointF> points) override;
    void FillText(const TRectF& box, const std::string& text) override;
    TPointF MeasureText(const std::string& text) override;
    void DrawBitmap(int64_t, const TRectF&, const TRectF&) override {}
    void SetTitle(const std::string& title) override;
    void BeginDoc() override;
    void EndDoc() override;
    void Abort() override;
    float PageWidth() const override;
    float PageHeight() const override;
    void SetFont(const std::string& family, float size) override;

private:
    QPainter* Painter(); // nullptr outside a document

    QPagedPaintDevice& FDevice;
    std::unique_ptr<QPainter> FPainter;
    QPen FPen;
    QColor FFill = Qt::black;
    QFont FFont;
    bool FFailed = false;
};

// Writes the one-page data sheet of the calculated part into a PDF file (A4); false when the
// file could not be written. Needs a QGuiApplication.
bool WriteDataSheetPdf(Workspace& ws, const std::string& path);
// The same on a given page layout and resolution (those of a print dialog's file printer).
// The file is replaced only by a complete new one; a failure leaves it as it was and says
// why in error. On success the status line reports the saved file.
bool WriteDataSheetPdf(Workspace& ws, const std::string& path, const QPageLayout& layout,
                       int resolution, float screenScale, std::string* error);
// The file a data sheet printed to a file is proposed under: data folder and part name.
std::string DataSheetFilePath(const Workspace& ws);

// Today's date in the user's short date format.
std::string ShortDateToday();

} // namespace frustik
