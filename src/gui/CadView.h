// SPDX-License-Identifier: GPL-3.0-or-later
// The CAD view widget: shows a TCadDraw on a black image and turns mouse events into the
// component's own events.
#pragma once

#include <QImage>
#include <QWidget>

namespace frustik {

class TCadDraw;

class CadView : public QWidget {
    Q_OBJECT
public:
    CadView(TCadDraw& draw, QWidget* parent = nullptr);
    TCadDraw& Draw() { return FDraw; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TCadDraw& FDraw;
    QImage FImage;
};

} // namespace frustik
