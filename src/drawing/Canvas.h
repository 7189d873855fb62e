// SPDX-License-Identifier: GPL-3.0-or-later
// Canvas: the 2D drawing surface and printer the CAD component paints on, plus a null canvas.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "drawing/CadDrawSettings.h"

namespace frustik {

struct TRectF {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
};

enum class TDash { Solid, Dot, DashDot, DashDotDot };

// Image handle that names the component's own screen bitmap (used by PrintBMP); any other
// handle is resolved by the canvas implementation.
inline constexpr int64_t kScreenBitmap = -1;

// A drawing surface: an off-screen bitmap shown by a view, or a printer page. All drawing is
// at opacity 1 in pixel coordinates, y growing downwards. Until told otherwise strokes are
// black, 1 pixel wide and solid, and fills are black.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void BeginScene() {}
    virtual void EndScene() {}
    virtual void Clear(TAlphaColor color) = 0;
    virtual void Resize(int32_t width, int32_t height) = 0;

    virtual void SetStroke(TAlphaColor color, float thickness, TDash dash) = 0;
    virtual void SetFill(TAlphaColor color) = 0;

    virtual void DrawLine(TPointF from, TPointF to) = 0;
    // Angles in degrees in screen orientation: clockwise positive, 0 along +x.
    virtual void DrawArc(TPointF center, TPointF radius, float startAngle, float sweepAngle) = 0;
    virtual void DrawEllipse(const TRectF& box) = 0;
    virtual void FillEllipse(const TRectF& box) = 0;
    virtual void DrawRect(const TRectF& box) = 0;
    virtual void FillRect(const TRectF& box) = 0;
    virtual void DrawPolygon(std::span<const TPointF> points) = 0;
    virtual void FillPolygon(std::span<const TPointF> points) = 0;

    // Left-aligned, vertically centred, no word wrap, in the current fill colour.
    virtual void FillText(const TRectF& box, const std::string& text) = 0;
    // Width (x) and height (y) of the text in the current font.
    virtual TPointF MeasureText(const std::string& text) = 0;

    virtual void DrawBitmap(int64_t image, const TRectF& source, const TRectF& destination) = 0;

    // Ends the current page and goes on drawing on a blank next one, at the same coordinates.
    // A surface without pages (the screen's bitmap) ignores it.
    virtual void BeginNextPage() = 0;
};

// A printer: a canvas with a print job around it.
class PrinterCanvas : public Canvas {
public:
    virtual void SetTitle(const std::string& title) = 0;
    virtual void BeginDoc() = 0;
    virtual void EndDoc() = 0;
    virtual void Abort() = 0;
    virtual float PageWidth() const = 0;
    virtual float PageHeight() const = 0;
    // The device's resolution: how many of the page's pixels make an inch.
    virtual float DotsPerInch() const = 0;
    // The size is in points (1/72 inch); the canvas applies the device's resolution, so a
    // font of a given size prints equally large on every printer.
    virtual void SetFont(const std::string& family, float points) = 0;
};

// Paints nothing: for drawings that have no surface (batch runs) and for benchmarks.
class NullCanvas : public PrinterCanvas {
public:
    void Clear(TAlphaColor) override {}
    void Resize(int32_t, int32_t) override {}
    void SetStroke(TAlphaColor, float, TDash) override {}
    void SetFill(TAlphaColor) override {}
    void DrawLine(TPointF, TPointF) override {}
    void DrawArc(TPointF, TPointF, float, float) override {}
    void DrawEllipse(const TRectF&) override {}
    void FillEllipse(const TRectF&) override {}
    void DrawRect(const TRectF&) override {}
    void FillRect(const TRectF&) override {}
    void DrawPolygon(std::span<const TPointF>) override {}
    void FillPolygon(std::span<const TPointF>) override {}
    void FillText(const TRectF&, const std::string&) override {}
    TPointF MeasureText(const std::string& text) override
    {
        return {7.0f * static_cast<float>(text.size()), 14.0f};
    }
    void DrawBitmap(int64_t, const TRectF&, const TRectF&) override {}
    void BeginNextPage() override {}
    void SetTitle(const std::string&) override {}
    void BeginDoc() override {}
    void EndDoc() override {}
    void Abort() override {}
    float PageWidth() const override { return 4960.0f; }
    float PageHeight() const override { return 7016.0f; }
    float DotsPerInch() const override { return 600.0f; } // A4 at 600 dots per inch
    void SetFont(const std::string&, float) override {}
};

} // namespace frustik
