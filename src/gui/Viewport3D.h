// SPDX-License-Identifier: GPL-3.0-or-later
// Viewport3D1: the "Solid" tab's 3D view of the part, with the mouse turning and zooming the
// camera. It shows the scene through OpenGL on a graphics card, else by painting.
#pragma once

#include <QPoint>
#include <QString>
#include <QWidget>

namespace frustik {

class Workspace;

// True when OpenGL widgets can work here: a real window system and a context that can be
// made current. Qt's offscreen and minimal platforms never qualify, nor does a non-empty
// FRUSTIK_NO_OPENGL environment variable. When it is true and `renderer` is given, it
// receives the context's GL_RENDERER.
bool OpenGLViewAvailable(QString* renderer = nullptr);

// True for a GL_RENDERER that names one of Mesa's software rasterisers.
bool SoftwareOpenGL(const QString& renderer);

// True when the machine has a device a hardware OpenGL driver could use: on Linux a DRM
// node under devFolder/dri, an NVIDIA device or WSL's GPU device; elsewhere always true.
bool GraphicsDevicePresent(const QString& devFolder = QStringLiteral("/dev"));

// Whether the 3D view should draw through OpenGL: only on a graphics card, since a software
// rasteriser's shader compiling and buffers cost most of the start-up and over 100 MB while
// a part's few hundred triangles and lines paint in milliseconds; a non-empty FRUSTIK_OPENGL
// asks for OpenGL whatever renders it.
bool OpenGLViewPreferred();

class Viewport3D : public QWidget {
    Q_OBJECT
public:
    explicit Viewport3D(Workspace& ws, QWidget* parent = nullptr);

    // Shows the workspace's model as it is now.
    void Refresh();
    bool UsesOpenGL() const { return FOpenGL; }
    // The widget that draws (and receives the mouse).
    QWidget* Surface() const { return FSurface; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Workspace& FWs;
    QWidget* FSurface = nullptr;
    bool FOpenGL = false;
    QPoint FLastPos;
};

// The painted view: depth-sorted flat-shaded triangles and the lines.
class Viewport3DPainter : public QWidget {
    Q_OBJECT
public:
    explicit Viewport3DPainter(Workspace& ws, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Workspace& FWs;
};

} // namespace frustik
