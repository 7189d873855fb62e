// SPDX-License-Identifier: GPL-3.0-or-later
// QtCanvas: the CAD component's drawing surface and printer on a QPainter.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPen>

#include <functional>
#include <map>
#include <vector>

#include "drawing/Canvas.h"

class QPagedPaintDevice;
class QPrinter;

namespace frustik {

// One adapter for both uses: with no device it paints on its own off-screen image (the view's
// bitmap, resized by Resize); given a printer or PDF writer it paints the pages of a print
// job. A painter is opened at the first drawing call and kept until the scene, the document
// or an explicit Flush ends it, so calls outside a scene work as well.
class QtCanvas : public PrinterCanvas {
public:
    QtCanvas();                                     // screen: an off-screen image
    explicit QtCanvas(QPagedPaintDevice* device);   // printing on a QPdfWriter or QPrinter
    ~QtCanvas() override;
    QtCanvas(const QtCanvas&) = delete;
    QtCanvas& operator=(const QtCanvas&) = delete;

    // The screen image; closes any open painter first so the picture is complete.
    const QImage& Image();
    // Ends the painter, if one is open.
    void Flush();

    // Image handles of image elements and of DrawBitmap. kScreenBitmap names a screen canvas's
    // own image unless an image is registered for it (a printer canvas is given the view's).
    void SetImage(int64_t handle, const QImage& image) { FImages[handle] = image; }
    void RemoveImage(int64_t handle) { FImages.erase(handle); }

    // Lines, arcs and outlines are antialiased unless this says no; asked once a painter opens.
    void SetAntialiasing(std::function<bool()> wanted) { FAntialias = std::move(wanted); }
    // Told after each scene and each clear of the screen image (the view schedules a repaint).
    void SetOnChanged(std::function<void()> changed) { FOnChanged = std::move(changed); }

    // ---- Canvas
    void BeginScene() override;
    void EndScene() override;
    void Clear(TAlphaColor color) override;
    void Resize(int32_t width, int32_t height) override;
    void SetStroke(TAlphaColor color, float thickness, TDash dash) override;
    void SetFill(TAlphaColor color) override;
    void DrawLine(TPointF from, TPointF to) override;
    void DrawLines(std::span<const TPointF> ends) override;
    void DrawArc(TPointF center, TPointF radius, float startAngle, float sweepAngle) override;
    void DrawEllipse(const TRectF& box) override;
    void FillEllipse(const TRectF& box) override;
    void DrawRect(const TRectF& box) override;
    void FillRect(const TRectF& box) override;
    void DrawPolygon(std::span<const TPointF> points) override;
    void FillPolygon(std::span<const TPointF> points) override;
    void FillText(const TRectF& box, const std::string& text) override;
    TPointF MeasureText(const std::string& text) override;
    void DrawBitmap(int64_t image, const TRectF& source, const TRectF& destination) override;

    // ---- PrinterCanvas
    void SetTitle(const std::string& title) override;
    void BeginDoc() override;
    void EndDoc() override;
    void Abort() override;
    float PageWidth() const override;
    float PageHeight() const override;
    void SetFont(const std::string& family, float size) override;
    // Starts the next page of a print job; false on a screen canvas or when the device refuses.
    bool NewPage();

    static QColor ToQColor(TAlphaColor c);

private:
    QPainter& Painter();
    QPaintDevice* Device();
    void Changed();

    QPagedPaintDevice* FDevice = nullptr;
    QPrinter* FPrinter = nullptr; // FDevice when it is a QPrinter (it alone can abort a job)
    QImage FImage;
    QPainter FPainter;
    QPen FPen;
    QColor FFill = Qt::transparent;
    QFont FFont;
    int32_t FSceneDepth = 0;
    bool FDocOpen = false;
    std::map<int64_t, QImage> FImages;
    std::vector<QPointF> FArcPoints;
    std::vector<QLineF> FLines;
    std::function<bool()> FAntialias;
    std::function<void()> FOnChanged;
};

} // namespace frustik
