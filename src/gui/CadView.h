// SPDX-License-Identifier: GPL-3.0-or-later
// The CAD view widget: shows a TCadDraw on a black image and turns mouse events into the
// component's own events.
#pragma once

#include <QTimer>
#include <QWidget>

#include <cstdint>

#include "QPainterCanvas.h"

namespace frustik {

class TCadDraw;

class CadView : public QWidget {
    Q_OBJECT
public:
    // Drawings with more elements than this are drawn without antialiasing: the smoothed
    // rasteriser is several times slower, and on a dense sheet the steps do not show.
    static constexpr int32_t kAntialiasLimit = 20000;
    // A wheel zoom on a large drawing shows the component's quick picture; the full picture
    // follows once the wheel has rested this long.
    static constexpr int kWheelSettleMs = 200;

    CadView(TCadDraw& draw, QWidget* parent = nullptr);
    ~CadView() override;

    TCadDraw& Draw() { return FDraw; }
    QPainterCanvas& Canvas() { return FCanvas; }
    // Makes the component's control size match the widget; a changed size refits the drawing.
    void SyncSize();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void UpdateCursor();
    void FinishQuickPicture();

    TCadDraw& FDraw;
    QPainterCanvas FCanvas;
    QTimer FWheelTimer;
    int FWheelRest = 0;      // angle delta not yet turned into zoom steps
    bool FPainting = false;  // repaint requests of the canvas are dropped while painting
    bool FDrawn = false;     // the canvas has received a picture of the drawing
};

} // namespace frustik
