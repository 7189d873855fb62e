// SPDX-License-Identifier: GPL-3.0-or-later
// QPainterCanvas: the one Canvas on a QPainter, for the screen image and for paged devices.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <array>
#include <functional>
#include <map>
#include <vector>

#include "PixelLines.h"
#include "drawing/Canvas.h"

class QPagedPaintDevice;

namespace frustik {

// With no device it paints on its own off-screen image (the view's bitmap, resized by
// Resize); given a printer or PDF writer it paints the pages of a print job. A painter is
// opened at the first drawing call and kept until the scene, the document or an explicit
// Flush ends it, so calls outside a scene work as well. Every drawing call goes through the
// same guards: non-finite coordinates draw nothing, and lines are cut to the surface first.
class QPainterCanvas : public PrinterCanvas {
public:
    QPainterCanvas();                                   // screen: an off-screen image
    explicit QPainterCanvas(QPagedPaintDevice* device); // a QPdfWriter or QPrinter
    ~QPainterCanvas() override;
    QPainterCanvas(const QPainterCanvas&) = delete;
    QPainterCanvas& operator=(const QPainterCanvas&) = delete;

    // The screen image; closes any open painter first so the picture is complete.
    const QImage& Image();
    // Ends the painter of a screen canvas, if one is open.
    void Flush();
    // The device could not be opened or closed, or the job was aborted.
    bool Failed() const { return FFailed; }

    // Image handles of image elements and of DrawBitmap. kScreenBitmap names a screen canvas's
    // own image unless an image is registered for it (a printer canvas is given the view's).
    void SetImage(int64_t handle, const QImage& image) { FImages[handle] = image; }
    void RemoveImage(int64_t handle) { FImages.erase(handle); }

    // Lines, arcs and outlines are antialiased unless this says no; asked once a painter opens.
    void SetAntialiasing(std::function<bool()> wanted) { FAntialias = std::move(wanted); }
    // Off: each call is painted as it comes, each small arc its own polyline: the picture the
    // gathered runs of lines and arcs are checked against.
    void SetRuns(bool on)
    {
        FlushRuns();
        FRuns = on;
    }
    // Off: hairlines in one opaque colour go through Qt's rasteriser like everything else
    // instead of being lit straight in the image's pixels (PlotLine).
    void SetDirectPixels(bool on)
    {
        FlushRuns();
        FDirect = on;
    }
    // Told after each scene and each clear of the screen image (the view schedules a repaint).
    void SetOnChanged(std::function<void()> changed) { FOnChanged = std::move(changed); }

    // ---- Canvas: the surface
    void BeginScene() override;
    void EndScene() override;
    void Clear(TAlphaColor color) override;
    void Resize(int32_t width, int32_t height) override;
    void BeginNextPage() override;
    // ---- Canvas: outlines in the current stroke
    void SetStroke(TAlphaColor color, float thickness, TDash dash) override;
    void DrawLine(TPointF from, TPointF to) override;
    void DrawLines(std::span<const TPointF> ends) override;
    void DrawArc(TPointF center, TPointF radius, float startAngle, float sweepAngle) override;
    void DrawRect(const TRectF& box) override;
    void DrawEllipse(const TRectF& box) override;
    void DrawPolygon(std::span<const TPointF> points) override;
    // ---- Canvas: areas and text in the current fill
    void SetFill(TAlphaColor color) override;
    void FillRect(const TRectF& box) override;
    void FillEllipse(const TRectF& box) override;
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
    float DotsPerInch() const override;
    void SetFont(const std::string& family, float points) override;

    static QColor ToQColor(TAlphaColor c);

private:
    // The open painter, or nullptr when there is no surface or the device refused it.
    QPainter* Painter();
    QPaintDevice* Device();
    void Changed();
    // Strokes or fills with the current pen or fill; nullptr when nothing can be drawn.
    QPainter* Stroking();
    QPainter* Filling();
    enum class Paint { Stroke, Fill };
    // The painter made ready for a shape in the box; nullptr when the box is not finite.
    QPainter* Ready(const TRectF& box, Paint paint);
    void Polygon(std::span<const TPointF> points, Paint paint);
    // Lines and small arcs of one pen may wait and go to the painter together.
    bool Gathering(const QPainter* p) const;
    // Hands the lines and small arcs gathered so far to the painter in their pen.
    void FlushRuns();
    // Hairlines of the current pen may be lit straight in the screen image's pixels.
    bool Direct(const QPainter* p) const;
    PixelSurface Surface();
    // The directions (cosine, sine) of the points of an arc of pixel radius r, start and
    // sweep in degrees, split into n chords.
    struct ArcTurns {
        double r = 0.0, start = 0.0, sweep = 0.0;
        int n = 0; // 0: an empty entry
        struct CosSin {
            double x = 0.0, y = 0.0;
        };
        std::vector<CosSin> cosSin;
    };
    const ArcTurns& Turns(double r, double start, double sweep);

    QPagedPaintDevice* FDevice = nullptr;
    QImage FImage;
    QPainter FPainter;
    QPen FPen;
    QColor FFill;
    QFont FFont;
    int32_t FSceneDepth = 0;
    bool FDocOpen = false;
    bool FFailed = false;
    std::map<int64_t, QImage> FImages;
    std::vector<QPointF> FArcPoints;
    std::array<ArcTurns, 8> FArcTurns;
    size_t FArcTurnsNext = 0; // the entry a new arc replaces: the oldest
    std::vector<QLineF> FLines;
    std::vector<QLineF> FLineRun;
    QPainterPath FArcRun;
    bool FRuns = true;
    bool FDirect = true;
    bool FOpaqueSolid = true;       // the pen: solid and opaque (kept: asked for every shape)
    uint32_t FPenRgb = 0xFF000000u; // its colour as the image stores it
    std::function<bool()> FAntialias;
    std::function<void()> FOnChanged;
};

} // namespace frustik
