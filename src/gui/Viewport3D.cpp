// SPDX-License-Identifier: GPL-3.0-or-later
// The 3D viewport: choosing its renderer, the mouse, and the painted view.
#include "Viewport3D.h"

#include <QDir>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QPainter>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "Viewport3DGL.h"
#include "Viewport3DScene.h"
#include "app/Workspace.h"
#include "view3d/Model3D.h"

namespace frustik {

bool OpenGLViewAvailable(QString* renderer)
{
    // Qt 6.4 crashes when a window holding a QOpenGLWidget is shown on these platforms.
    const QString platform = QGuiApplication::platformName();
    if (platform == "offscreen" || platform == "minimal" ||
        !qEnvironmentVariableIsEmpty("FRUSTIK_NO_OPENGL"))
        return false;
    QOffscreenSurface surface;
    surface.create();
    if (!surface.isValid())
        return false;
    QOpenGLContext context;
    if (!context.create() || !context.makeCurrent(&surface))
        return false;
    if (renderer) {
        const auto* name = context.functions()->glGetString(GL_RENDERER);
        *renderer = name ? QString::fromLatin1(reinterpret_cast<const char*>(name)) : QString();
    }
    context.doneCurrent();
    return true;
}

bool SoftwareOpenGL(const QString& renderer)
{
    // "llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe", "Software Rasterizer" (swrast).
    for (const char* name : {"llvmpipe", "softpipe", "swrast", "software rasterizer"})
        if (renderer.contains(QLatin1String(name), Qt::CaseInsensitive))
            return true;
    return false;
}

bool GraphicsDevicePresent(const QString& devFolder)
{
#ifdef Q_OS_LINUX
    // A DRM node (every Mesa hardware driver, AMD's and virtual GPUs), NVIDIA's own driver,
    // or WSL's GPU bridge.
    const auto filter = QDir::Files | QDir::System;
    return !QDir(devFolder + "/dri").entryList({"card*", "renderD*"}, filter).isEmpty() ||
           !QDir(devFolder).entryList({"nvidia*", "dxg"}, filter).isEmpty();
#else
    (void)devFolder;
    return true; // no cheap way to tell: the context will say
#endif
}

bool OpenGLViewPreferred()
{
    const bool forced = !qEnvironmentVariableIsEmpty("FRUSTIK_OPENGL");
    // Without a graphics device only a software renderer could answer, and asking it costs
    // about 40 ms and 56 MB of start-up for loading the driver and LLVM.
    if (!forced && !GraphicsDevicePresent())
        return false;
    QString renderer;
    if (!OpenGLViewAvailable(&renderer))
        return false;
    return forced || !SoftwareOpenGL(renderer);
}

Viewport3D::Viewport3D(Workspace& ws, QWidget* parent) : QWidget(parent), FWs(ws)
{
    // Chosen once, before the window exists: Qt 6.4 recreates a shown top-level window (a new
    // X window, losing its activation) when an OpenGL widget first joins it, so swapping the
    // view in after the first paint would flash the window on every machine with a graphics
    // card.
    FOpenGL = OpenGLViewPreferred();
    if (FOpenGL)
        FSurface = new Viewport3DGL(ws, this);
    else
        FSurface = new Viewport3DPainter(ws, this);
    FSurface->setObjectName("Viewport3D1");
    FSurface->installEventFilter(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FSurface);
    setMinimumSize(100, 100);
}

void Viewport3D::Refresh()
{
    FSurface->update();
}

bool Viewport3D::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != FSurface)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        FLastPos = static_cast<QMouseEvent*>(event)->position().toPoint();
        return true;
    case QEvent::MouseMove: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (!(e->buttons() & Qt::LeftButton))
            return false;
        const QPoint pos = e->position().toPoint();
        DragCamera(FWs, static_cast<float>(pos.x() - FLastPos.x()),
                   static_cast<float>(pos.y() - FLastPos.y()));
        FLastPos = pos;
        Refresh();
        return true;
    }
    case QEvent::Wheel: {
        auto* e = static_cast<QWheelEvent*>(event);
        WheelCamera(FWs, static_cast<float>(e->angleDelta().y()));
        Refresh();
        return true;
    }
    default:
        return QWidget::eventFilter(watched, event);
    }
}

Viewport3DPainter::Viewport3DPainter(Workspace& ws, QWidget* parent) : QWidget(parent), FWs(ws)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Viewport3DPainter::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    PaintScene(p, BuildScene(FWs), width(), height());
}

} // namespace frustik
