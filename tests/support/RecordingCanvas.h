// SPDX-License-Identifier: GPL-3.0-or-later
// RecordingCanvas: a canvas and printer that logs each call as one text line, for tests.
#pragma once

#include <string>
#include <vector>

#include "drawing/Canvas.h"

namespace frustik {

class RecordingCanvas : public PrinterCanvas {
public:
    std::vector<std::string> Calls;

    // Every call as one line each, in order.
    std::string Text() const;
    // Number of recorded calls whose line starts with the given word (e.g. "line").
    int Count(const std::string& word) const;
    void Reset() { Calls.clear(); }

    void BeginScene() override;
    void EndScene() override;
    void Clear(TAlphaColor color) override;
    void Resize(int32_t width, int32_t height) override;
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
    TPointF MeasureText(const std::string& text) override; // 7 by 14 pixels per character
    void DrawBitmap(int64_t image, const TRectF& source, const TRectF& destination) override;
    void BeginNextPage() override;
    void SetTitle(const std::string& title) override;
    void BeginDoc() override;
    void EndDoc() override;
    void Abort() override;
    float PageWidth() const override { return PageSize.x; }
    float PageHeight() const override { return PageSize.y; }
    float DotsPerInch() const override { return Dpi; }
    void SetFont(const std::string& family, float points) override;

    TPointF PageSize{2480.0f, 3508.0f}; // A4 at Dpi
    float Dpi = 300.0f;

private:
    void Log(std::string line) { Calls.push_back(std::move(line)); }
};

} // namespace frustik
