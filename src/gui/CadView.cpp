// SPDX-License-Identifier: GPL-3.0-or-later
// The CAD view widget.
#include "CadView.h"

#include <QPainter>

#include "cad/CadDrawFMXMain.h"

namespace frustik {

CadView::CadView(TCadDraw& draw, QWidget* parent) : QWidget(parent), FDraw(draw)
{
    setMinimumSize(100, 100);
    setMouseTracking(true);
}

void CadView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
}

} // namespace frustik
