// SPDX-License-Identifier: GPL-3.0-or-later
// The CAD view widget.
#include "CadView.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <cmath>

#include "drawing/CadDraw.h"

namespace frustik {

namespace {

// Up to this many elements a pan or rotate step is followed by the full picture at once; the
// component's quick picture (its first 200 elements) serves only the larger drawings.
constexpr int32_t kFullDragLimit = 1000;
// One notch of a common mouse wheel; finer wheels and touchpads add up to whole notches.
constexpr int kWheelNotch = 120;

TShiftState ShiftOf(Qt::KeyboardModifiers keys, Qt::MouseButtons buttons)
{
    TShiftState s = 0;
    if (keys & Qt::ShiftModifier)
        s |= ssShift;
    if (keys & Qt::AltModifier)
        s |= ssAlt;
    if (keys & Qt::ControlModifier)
        s |= ssCtrl;
    if (buttons & Qt::LeftButton)
        s |= ssLeft;
    if (buttons & Qt::RightButton)
        s |= ssRight;
    if (buttons & Qt::MiddleButton)
        s |= ssMiddle;
    return s;
}

} // namespace

CadView::CadView(TCadDraw& draw, QWidget* parent) : QWidget(parent), FDraw(draw)
{
    setMinimumSize(100, 100);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    FCanvas.SetAntialiasing([this] { return FDraw.Count() <= kAntialiasLimit; });
    FCanvas.SetOnChanged([this] {
        FDrawn = true;
        if (!FPainting)
            update();
    });
    FDraw.SetCanvas(&FCanvas);
    // The picture is made when the view is painted: the redraws of one calculation come to
    // one, and a view on a hidden tab makes none.
    FDraw.SetDeferredRedraw([this] {
        if (!FPainting)
            update();
    });
    FWheelTimer.setSingleShot(true);
    FWheelTimer.setInterval(kWheelSettleMs);
    connect(&FWheelTimer, &QTimer::timeout, this, [this] { FinishQuickPicture(); });
}

CadView::~CadView()
{
    FDraw.SetDeferredRedraw(nullptr);
    FDraw.SetCanvas(nullptr);
}

void CadView::SyncSize()
{
    const int w = std::max(1, width());
    const int h = std::max(1, height());
    if (FDraw.ControlWidth() != static_cast<float>(w) ||
        FDraw.ControlHeight() != static_cast<float>(h) || FCanvas.Image().width() != w ||
        FCanvas.Image().height() != h) {
        FDraw.SetControlSize(static_cast<float>(w), static_cast<float>(h));
    } else if (!FDrawn) {
        FDraw.Redraw(); // a drawing made before this view existed
    }
}

void CadView::paintEvent(QPaintEvent*)
{
    FPainting = true;
    SyncSize();
    FDraw.PaintPending();
    FPainting = false;
    QPainter p(this);
    const QImage& image = FCanvas.Image();
    p.drawImage(0, 0, image);
    const TZoomBox& box = FDraw.ZoomBox();
    if (box.visible) {
        QPen pen(Qt::red, 1.0, Qt::DashLine);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(box.left, box.top, box.width, box.height).normalized());
    }
}

void CadView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    SyncSize();
}

void CadView::mousePressEvent(QMouseEvent* event)
{
    SyncSize();
    const QPointF at = event->position();
    FDraw.MouseDown(ShiftOf(event->modifiers(), event->buttons()), static_cast<float>(at.x()),
                    static_cast<float>(at.y()));
    if (FDraw.ZoomBox().visible)
        update();
    UpdateCursor();
}

void CadView::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    const TShiftState shift = ShiftOf(event->modifiers(), event->buttons());
    const bool boxBefore = FDraw.ZoomWindowArmed() && FDraw.ZoomBox().visible;
    FDraw.MouseMove(shift, static_cast<float>(at.x()), static_cast<float>(at.y()));
    const TSettings& s = FDraw.CadSettings;
    if ((s.pan_flag || s.dynamic_rotate_flag) && FDraw.Count() <= kFullDragLimit)
        FDraw.Redraw();
    if (boxBefore)
        update();
    UpdateCursor();
}

void CadView::mouseReleaseEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    const bool wasWheel = FDraw.WheelZoomPending();
    FDraw.MouseUp(ShiftOf(event->modifiers(), event->buttons()), static_cast<float>(at.x()),
                  static_cast<float>(at.y()));
    if (wasWheel && !FDraw.WheelZoomPending())
        FWheelTimer.stop();
    update();
    UpdateCursor();
    // The main window hears of every release over it (it ends a change in progress).
    event->ignore();
}

void CadView::wheelEvent(QWheelEvent* event)
{
    SyncSize();
    int delta = event->angleDelta().y();
    if (delta == 0)
        delta = event->angleDelta().x();
    event->accept();
    if (delta == 0)
        return;
    const QPointF at = event->position();
    // The component zooms about its last known mouse position.
    FDraw.CadSettings.Mouse_x = static_cast<float>(at.x());
    FDraw.CadSettings.Mouse_y = static_cast<float>(at.y());
    if ((FWheelRest > 0) != (delta > 0))
        FWheelRest = 0; // a change of direction starts afresh
    FWheelRest += delta;
    const TShiftState shift = ShiftOf(event->modifiers(), event->buttons());
    // Bounded: one event carries at most a few notches, and a flood of them is capped.
    for (int steps = 0; std::abs(FWheelRest) >= kWheelNotch && steps < 10; ++steps) {
        const int notch = FWheelRest > 0 ? kWheelNotch : -kWheelNotch;
        FDraw.MouseWheel(shift, notch, false);
        FWheelRest -= notch;
    }
    if (std::abs(FWheelRest) >= kWheelNotch)
        FWheelRest = 0;
    if (FDraw.WheelZoomPending())
        FWheelTimer.start();
}

void CadView::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    menu.addAction("Zoom All", this, [this] {
        SyncSize();
        FDraw.ZoomAll();
    });
    menu.addAction("Zoom Window", this, [this] {
        FDraw.PickZoomWindow();
        UpdateCursor();
    });
    menu.addAction("Zoom Last", this, [this] {
        SyncSize();
        FDraw.ZoomLast();
    });
    menu.exec(event->globalPos());
}

void CadView::FinishQuickPicture()
{
    // A drag in progress keeps its quick picture; its release redraws in full.
    if (!FDraw.WheelZoomPending() || FDraw.CadSettings.pan_flag ||
        FDraw.CadSettings.dynamic_rotate_flag)
        return;
    FDraw.Redraw();
}

void CadView::UpdateCursor()
{
    const TSettings& s = FDraw.CadSettings;
    Qt::CursorShape shape = Qt::ArrowCursor;
    if (FDraw.CrossCursor())
        shape = Qt::CrossCursor;
    else if (s.pan_flag)
        shape = Qt::ClosedHandCursor;
    else if (s.dynamic_rotate_flag)
        shape = Qt::SizeAllCursor;
    if (cursor().shape() != shape)
        setCursor(shape);
}

} // namespace frustik
