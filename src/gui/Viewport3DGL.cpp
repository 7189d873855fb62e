// SPDX-License-Identifier: GPL-3.0-or-later
// The OpenGL view of the 3D scene.
#include "Viewport3DGL.h"

#include <QSurfaceFormat>
#include <vector>

#include "Viewport3DScene.h"
#include "app/Workspace.h"

namespace frustik {

namespace {

// GLSL 1.10 / ES 2: what every desktop context, Mesa's software renderer included, accepts.
const char* const kVertexShader = R"(
attribute vec3 position;
attribute vec3 normal;
attribute vec4 color;
uniform mat4 projection;
uniform mat4 view;
varying vec3 eyeNormal;
varying vec4 lineColor;
void main()
{
    eyeNormal = (view * vec4(normal, 0.0)).xyz;
    lineColor = color;
    gl_Position = projection * view * vec4(position, 1.0);
}
)";

const char* const kFragmentShader = R"(
#ifdef GL_ES
precision mediump float;
#endif
uniform int lit;
uniform vec3 toLight;
uniform vec3 silver;
varying vec3 eyeNormal;
varying vec4 lineColor;
void main()
{
    if (lit == 1) {
        float d = 1.0;
        if (length(eyeNormal) > 1e-6)
            d = abs(dot(normalize(eyeNormal), toLight)); // lit from either side
        vec3 c = silver * (0.25 + 0.75 * d);
        float highlight = pow(d, 24.0) * 0.35;
        gl_FragColor = vec4(min(c + vec3(highlight), vec3(1.0)), 1.0);
    } else {
        gl_FragColor = lineColor;
    }
}
)";

} // namespace

Viewport3DGL::Viewport3DGL(Workspace& ws, QWidget* parent) : QOpenGLWidget(parent), FWs(ws)
{
    QSurfaceFormat f = format();
    f.setDepthBufferSize(24);
    f.setSamples(4);
    setFormat(f);
}

Viewport3DGL::~Viewport3DGL()
{
    makeCurrent();
    delete FProgram;
    doneCurrent();
}

void Viewport3DGL::initializeGL()
{
    initializeOpenGLFunctions();
    FProgram = new QOpenGLShaderProgram(this);
    FProgram->addShaderFromSourceCode(QOpenGLShader::Vertex, kVertexShader);
    FProgram->addShaderFromSourceCode(QOpenGLShader::Fragment, kFragmentShader);
    FProgram->bindAttributeLocation("position", 0);
    FProgram->bindAttributeLocation("normal", 1);
    FProgram->bindAttributeLocation("color", 2);
    if (!FProgram->link())
        qWarning("3D view: %s", qPrintable(FProgram->log()));
}

void Viewport3DGL::paintGL()
{
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!FProgram || !FProgram->isLinked())
        return;
    const Scene3D scene = BuildScene(FWs);

    // Camera coordinates have y down and z away from the viewer; OpenGL's eye looks down -z
    // with y up, which is the same frame turned half a turn about x.
    QMatrix4x4 flip;
    flip.scale(1, -1, -1);
    QMatrix4x4 projection;
    const float aspect = height() > 0 ? static_cast<float>(width()) / height() : 1.0f;
    projection.perspective(kViewAngleDegrees, aspect, scene.nearPlane, scene.farPlane);

    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    FProgram->bind();
    FProgram->setUniformValue("projection", projection);
    FProgram->setUniformValue("view", flip * scene.view);
    FProgram->setUniformValue("toLight", QVector3D(-0.35f, 0.6f, 1.0f).normalized());
    const QColor silver = QColor::fromRgba(kSilver);
    FProgram->setUniformValue("silver", QVector3D(silver.redF(), silver.greenF(), silver.blueF()));

    // The axes first and without depth: the part and every other line draw over them.
    const auto drawLines = [this](const std::vector<SceneLine>& lines) {
        if (lines.empty())
            return;
        std::vector<QVector3D> points;
        std::vector<QVector4D> colors;
        points.reserve(lines.size() * 2);
        colors.reserve(lines.size() * 2);
        for (const SceneLine& l : lines) {
            const QVector4D c(l.color.redF(), l.color.greenF(), l.color.blueF(), 1);
            points.push_back(l.a);
            points.push_back(l.b);
            colors.push_back(c);
            colors.push_back(c);
        }
        FProgram->setUniformValue("lit", 0);
        FProgram->enableAttributeArray(0);
        FProgram->disableAttributeArray(1);
        FProgram->enableAttributeArray(2);
        FProgram->setAttributeArray(0, GL_FLOAT, points.data(), 3);
        FProgram->setAttributeValue(1, QVector3D(0, 0, 0));
        FProgram->setAttributeArray(2, GL_FLOAT, colors.data(), 4);
        glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(points.size()));
    };
    glDepthMask(GL_FALSE);
    drawLines(scene.axes);
    glDepthMask(GL_TRUE);

    // The mesh, pushed back a little so the rims and seam drawn on it stay visible.
    const SceneMesh& m = scene.mesh;
    if (!m.indices.empty()) {
        FProgram->setUniformValue("lit", 1);
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(1.0f, 1.0f);
        FProgram->enableAttributeArray(0);
        FProgram->enableAttributeArray(1);
        FProgram->disableAttributeArray(2);
        FProgram->setAttributeArray(0, GL_FLOAT, m.vertices.data(), 3);
        FProgram->setAttributeArray(1, GL_FLOAT, m.normals.data(), 3);
        FProgram->setAttributeValue(2, QVector4D(1, 1, 1, 1));
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(m.indices.size()), GL_UNSIGNED_INT,
                       m.indices.data());
        glDisable(GL_POLYGON_OFFSET_FILL);
    }

    // Where two lines lie on each other (a rim along the edges of the faces it bounds), the
    // later one shows, as in the painted view: the rims and seam come after the edges.
    glDepthFunc(GL_LEQUAL);
    drawLines(scene.lines);
    glDepthFunc(GL_LESS);
    FProgram->disableAttributeArray(0);
    FProgram->disableAttributeArray(1);
    FProgram->disableAttributeArray(2);
    FProgram->release();
}

} // namespace frustik
