// SPDX-License-Identifier: GPL-3.0-or-later
// The OpenGL view of the 3D scene: smooth-shaded two-sided silver mesh, lines and grids.
#pragma once

#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>
#include <QOpenGLWidget>

namespace frustik {

class Workspace;

class Viewport3DGL : public QOpenGLWidget, protected QOpenGLFunctions {
    Q_OBJECT
public:
    explicit Viewport3DGL(Workspace& ws, QWidget* parent = nullptr);
    ~Viewport3DGL() override;

protected:
    void initializeGL() override;
    void paintGL() override;

private:
    Workspace& FWs;
    QOpenGLShaderProgram* FProgram = nullptr;
};

} // namespace frustik
