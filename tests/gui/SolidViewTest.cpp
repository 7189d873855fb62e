// SPDX-License-Identifier: GPL-3.0-or-later
// The "Solid" tab's 3D view on the offscreen platform (and, through solid_view_xvfb.sh, on
// Xvfb with and without OpenGL): which view paints first and which takes over, what it paints
// and how the mouse moves its camera.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QTabWidget>
#include <QTest>
#include <QWheelEvent>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "MainForm.h"
#include "TestSupport.h"
#include "Viewport3D.h"
#include "Viewport3DScene.h"
#include "util/Ui.h"
#include "app/Workspace.h"

namespace frustik {
namespace {

struct Pixels {
    int lit = 0;    // anything but the black background, in the middle third
    int orange = 0; // the top rim
    int blue = 0;   // the bottom rim and the x axis
};

Pixels Count(const QImage& image)
{
    Pixels n;
    const int w = image.width(), h = image.height();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const QColor c = image.pixelColor(x, y);
            if (x > w / 3 && x < 2 * w / 3 && y > h / 3 && y < 2 * h / 3 &&
                c.red() + c.green() + c.blue() > 60)
                ++n.lit;
            if (c.red() > 200 && c.green() > 120 && c.green() < 190 && c.blue() < 60)
                ++n.orange;
            if (c.red() < 60 && c.green() < 60 && c.blue() > 200)
                ++n.blue;
        }
    return n;
}

// Which view should end up drawing: solid_view_xvfb.sh says so for the display it starts;
// Qt's offscreen platform has no OpenGL.
bool ExpectOpenGL()
{
    return qgetenv("FRUSTIK_TEST_EXPECT_VIEW") == "opengl";
}

// Notes the class of the surface behind the first paint of the 3D view.
class FirstPaint : public QObject {
public:
    QString by;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && by.isEmpty())
            by = QString::fromLatin1(watched->metaObject()->className());
        return false;
    }
};

class SolidViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString(dir.Path().string()));
        form = std::make_unique<TMainForm>(ws);
        form->StartUp();
        view = form->Viewport3DView();
        ASSERT_NE(view, nullptr);
        view->Surface()->installEventFilter(&firstPaint);
        form->resize(1000, 700);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        // F2 is a window shortcut: on a real display it needs the window active.
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        QApplication::processEvents();
    }
    void TearDown() override
    {
        form->close();
        form.reset();
    }

    void Type(const char* name, const char* text)
    {
        auto* e = form->findChild<QLineEdit*>(name);
        ASSERT_NE(e, nullptr) << name;
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, text);
    }
    void Calculate() { QTest::keyClick(form.get(), Qt::Key_F2); }
    QImage Grab() { return view->Surface()->grab().toImage(); }

    void Drag(QPoint from, QPoint to)
    {
        QWidget* s = view->Surface();
        QMouseEvent press(QEvent::MouseButtonPress, from, s->mapToGlobal(from), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(s, &press);
        QMouseEvent move(QEvent::MouseMove, to, s->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(s, &move);
        QMouseEvent release(QEvent::MouseButtonRelease, to, s->mapToGlobal(to), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(s, &release);
    }
    void Wheel(int delta)
    {
        QWidget* s = view->Surface();
        const QPointF at(50, 50);
        QWheelEvent e(at, s->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(s, &e);
    }

    test::TempDir dir;
    ScriptedUi ui;
    Workspace ws{ui};
    std::unique_ptr<TMainForm> form;
    Viewport3D* view = nullptr;
    FirstPaint firstPaint;
};

TEST_F(SolidViewTest, OffscreenUsesThePaintedViewAndShowsItAtStartUp)
{
    EXPECT_FALSE(view->UsesOpenGL());
    EXPECT_EQ(view->Surface()->objectName(), "Viewport3D1");
    auto* tabs = form->findChild<QTabWidget*>("TabControl1");
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->currentWidget(), view);
    // Before any part: black, with at most the axes.
    EXPECT_EQ(Count(Grab()).orange, 0);
}

// The view is settled before the window first paints (swapping it later would recreate the
// window): painted unless OpenGL runs on a graphics card or is asked for. It fills the tab,
// shows the part, and the mouse steers the camera through it.
TEST_F(SolidViewTest, ChosenViewPaintsFirstShowsThePartAndTakesTheMouse)
{
    const bool gl = ExpectOpenGL();
    EXPECT_EQ(firstPaint.by, gl ? "frustik::Viewport3DGL" : "frustik::Viewport3DPainter");
    EXPECT_EQ(view->UsesOpenGL(), gl);
    const QList<QWidget*> surfaces = form->findChildren<QWidget*>("Viewport3D1");
    ASSERT_EQ(surfaces.size(), 1);
    EXPECT_EQ(surfaces[0], view->Surface());
    EXPECT_TRUE(view->Surface()->isVisible());
    EXPECT_EQ(view->Surface()->geometry(), view->rect());

    Type("ConeTopDiameter", "5");
    Type("ConeBottomDiameter", "10");
    Type("ConeHeight", "8");
    Calculate();
    QApplication::processEvents();
    const Pixels n = Count(Grab());
    EXPECT_GT(n.lit, 1000);
    EXPECT_GT(n.orange, 20);

    const Camera3D start = ws.Model3D.Camera;
    ASSERT_GT(start.z, start.farLimit + 1.2f);
    Drag({100, 100}, {120, 100});
    EXPECT_NEAR(ws.Model3D.Camera.pivotYAngle - start.pivotYAngle, 6.0f, 1e-4f);
    Wheel(-120);
    EXPECT_NEAR(ws.Model3D.Camera.z, start.z - 1.2f, 1e-4f);
}

TEST(SolidScene, OnlyMesaSoftwareRenderersCountAsSoftware)
{
    const struct {
        const char* renderer;
        bool software;
    } rows[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        // Hardware drivers that name LLVM (their shader compiler) are not llvmpipe.
        {"AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
        {"", false},
    };
    for (const auto& r : rows)
        EXPECT_EQ(SoftwareOpenGL(QString::fromLatin1(r.renderer)), r.software) << r.renderer;
}

// Without a device a hardware driver could use, the view does not load OpenGL just to hear
// that it renders in software.
TEST(OpenGLCheck, GraphicsDeviceIsFoundByItsNode)
{
#ifndef Q_OS_LINUX
    GTEST_SKIP() << "only Linux names its graphics devices";
#endif
    const struct {
        const char* name;
        std::vector<std::string> entries; // a trailing slash makes a folder
        bool present;
    } rows[] = {
        {"container", {"null", "tty0", "kvm", "shm/"}, false},
        {"empty dri folder", {"dri/"}, false},
        {"dri folder with only its by-path links", {"dri/by-path/"}, false},
        {"render node", {"dri/renderD128"}, true},
        {"card without a render node", {"dri/card0"}, true},
        {"NVIDIA driver", {"nvidiactl", "nvidia0"}, true},
        {"WSL", {"dxg"}, true},
    };
    for (const auto& r : rows) {
        test::TempDir dev;
        for (const std::string& e : r.entries) {
            const std::filesystem::path path = dev / e;
            if (e.back() == '/')
                std::filesystem::create_directories(path);
            else {
                std::filesystem::create_directories(path.parent_path());
                std::ofstream(path).put('\0');
            }
        }
        EXPECT_EQ(GraphicsDevicePresent(QString::fromStdString(dev.Path().string())), r.present)
            << r.name;
    }
}

// The renderer's name comes from a real context: on Xvfb (solid_view_xvfb.sh) that is Mesa's
// software renderer; Qt's offscreen platform never offers OpenGL.
TEST(OpenGLCheck, XvfbNamesASoftwareRendererAndOffscreenHasNone)
{
    QString renderer;
    const bool available = OpenGLViewAvailable(&renderer);
    if (QGuiApplication::platformName() == "offscreen") {
        EXPECT_FALSE(available);
        return;
    }
    ASSERT_TRUE(available);
    EXPECT_TRUE(SoftwareOpenGL(renderer)) << renderer.toStdString();
}

TEST_F(SolidViewTest, EachKindOfPartIsPaintedWithItsRims)
{
    struct Row {
        const char* name;
        bool square;
        std::vector<std::pair<const char*, const char*>> fields;
    };
    const Row rows[] = {
        {"regular cone", false,
         {{"ConeTopDiameter", "5"}, {"ConeBottomDiameter", "10"}, {"ConeHeight", "8"}}},
        {"top-shifted cone", false,
         {{"ConeTopDiameter", "5"}, {"ConeBottomDiameter", "10"}, {"ConeHeight", "8"},
          {"ConeTopXShift", "2"}}},
        {"square to round", true,
         {{"SquareWidth", "20"}, {"SquareLength", "16"}, {"SquareHeight", "12"},
          {"SquareTopDiameter", "10"}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        form->findChild<QTabWidget*>("TabControl2")->setCurrentIndex(r.square ? 1 : 0);
        QApplication::processEvents();
        for (const auto& [name, text] : r.fields)
            Type(name, text);
        Calculate();
        QApplication::processEvents();
        ASSERT_FALSE(ws.Model3D.Indices.empty());
        const Pixels n = Count(Grab());
        EXPECT_GT(n.lit, 1000);
        EXPECT_GT(n.orange, 20);
        EXPECT_GT(n.blue, 20);
    }
}

TEST_F(SolidViewTest, DragTurnsAndWheelZoomsWithinTheLimits)
{
    Type("ConeTopDiameter", "5");
    Type("ConeBottomDiameter", "10");
    Type("ConeHeight", "8");
    Calculate();
    const Camera3D start = ws.Model3D.Camera;
    const QImage before = Grab();

    Drag({100, 100}, {110, 100}); // 10 pixels right: 3 degrees about the vertical
    EXPECT_NEAR(ws.Model3D.Camera.pivotYAngle - start.pivotYAngle, 3.0f, 1e-4f);
    EXPECT_NEAR(ws.Model3D.Camera.pivotXAngle, start.pivotXAngle, 1e-4f);
    Drag({100, 100}, {100, 120}); // 20 pixels down: 6 degrees about x, the other way
    EXPECT_NEAR(ws.Model3D.Camera.pivotXAngle - start.pivotXAngle, -6.0f, 1e-4f);
    EXPECT_NE(Grab(), before);

    // A move without the button held turns nothing.
    QWidget* s = view->Surface();
    QMouseEvent hover(QEvent::MouseMove, QPointF(150, 150), s->mapToGlobal(QPointF(150, 150)),
                      Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(s, &hover);
    EXPECT_NEAR(ws.Model3D.Camera.pivotYAngle - start.pivotYAngle, 3.0f, 1e-4f);

    // The last step may pass the far limit; the next one puts the camera on it, and there
    // it stays.
    const float farLimit = ws.Model3D.Camera.farLimit;
    for (int i = 0; i < 200 && ws.Model3D.Camera.z > farLimit; ++i)
        Wheel(-120);
    EXPECT_GT(ws.Model3D.Camera.z, farLimit - 1.2f - 1e-3f);
    Wheel(-120);
    EXPECT_FLOAT_EQ(ws.Model3D.Camera.z, farLimit);
    Wheel(-120);
    EXPECT_FLOAT_EQ(ws.Model3D.Camera.z, farLimit);
    Wheel(120);
    EXPECT_NEAR(ws.Model3D.Camera.z, farLimit + 1.2f, 1e-4f);
}

// A horizontal drag spins the part about its own upright axis (turntable): the axis stays a
// vertical line in the picture whatever the tilt; the axes lie under everything else.
TEST(SolidScene, TurntableKeepsThePartUprightAndAxesGoUnder)
{
    ScriptedUi ui;
    Workspace ws(ui);
    Camera3D& c = ws.Model3D.Camera;
    c.y = -4;
    c.z = -20;
    const struct { float tilt, spin; } rows[] = {{-15, 0}, {-15, 40}, {-50, 125}, {-90, 300}};
    for (const auto& r : rows) {
        c.pivotXAngle = r.tilt;
        c.pivotYAngle = r.spin;
        const Scene3D s = BuildScene(ws);
        const QVector3D top = s.view.map(QVector3D(0, -8, 0));
        const QVector3D bottom = s.view.map(QVector3D(0, 0, 0));
        EXPECT_NEAR(top.x(), 0, 1e-4) << r.tilt << " " << r.spin;
        EXPECT_NEAR(bottom.x(), 0, 1e-4) << r.tilt << " " << r.spin;
        EXPECT_EQ(s.axes.size(), 3u);
        for (const SceneLine& l : s.lines)
            EXPECT_FALSE(l.a == -l.b && (l.a.x() == 0) + (l.a.y() == 0) + (l.a.z() == 0) == 2);
    }
}

TEST(SolidScene, LeavesOutBadPointsAndBoundsTheGrids)
{
    ScriptedUi ui;
    Workspace ws(ui);
    PartModel3D& m = ws.Model3D;
    m.Vertices = {{0, 0, 0}, {1, 0, 0}, {0, -1, 0}, {NAN, 0, 0}};
    m.Normals = {{0, 0, 1}, {0, 0, 1}, {INFINITY, 0, 0}, {0, 0, 1}};
    m.Indices = {0, 1, 2, 0, 1, 3, 0, 1, 99, -1, 0, 1};
    m.BottomPlane = {{0, 0, 0}, 0, 10, 1e-6f, true};
    m.TopPlane = {{0, -5, 0}, 20, 4, 1, true};
    const Scene3D s = BuildScene(ws);
    EXPECT_EQ(s.mesh.indices, (std::vector<unsigned>{0, 1, 2}));
    EXPECT_TRUE(s.mesh.normals[2].isNull());
    int grid = 0;
    for (const SceneLine& l : s.lines)
        if (l.color == QColor::fromRgba(kGridColor)) {
            ++grid;
            // The top grid's lines stay in its tilted plane: y + 5 = tan(20 deg) x.
            if (l.a.y() != 0 || l.b.y() != 0) {
                EXPECT_NEAR(l.a.y() + 5, std::tan(20 * M_PI / 180) * l.a.x(), 1e-4);
                EXPECT_NEAR(l.b.y() + 5, std::tan(20 * M_PI / 180) * l.b.x(), 1e-4);
            }
        }
    EXPECT_EQ(grid, 2 * 201 + 2 * 5);

    // A painted frame of such a model is still black around it and does not fail.
    QImage image(200, 150, QImage::Format_RGB32);
    QPainter p(&image);
    PaintScene(p, s, image.width(), image.height());
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::black));
}

} // namespace
} // namespace frustik
