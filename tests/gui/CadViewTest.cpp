// The CAD views: the canvas on a QPainter, mouse handling, fitting, and the main window's views.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPdfWriter>
#include <QTabWidget>
#include <QTest>
#include <QWheelEvent>

#include <cmath>
#include <random>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "CadView.h"
#include "MainForm.h"
#include "PixelLines.h"
#include "QPainterCanvas.h"
#include "TestSupport.h"
#include "util/Ui.h"
#include "drawing/CadDraw.h"
#include "app/Workspace.h"

namespace frustik {
namespace {

struct Lit {
    QRect box;      // bounding box of the pixels that are not black
    int count = 0;  // how many there are
};

Lit LitPixels(const QImage& picture, const QRect& area = {})
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const QRect r = area.isNull() ? image.rect() : area.intersected(image.rect());
    Lit lit;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = r.left(); x <= r.right(); ++x) {
            if ((line[x] & 0xFFFFFFu) != 0) {
                lit.box |= QRect(x, y, 1, 1);
                ++lit.count;
            }
        }
    }
    return lit;
}

// A fitted drawing: its extents (top view) fill about nine tenths of the view's smaller side,
// centred, and what is painted lies within them.
void ExpectFitted(const QImage& image, const TCadDraw& draw, const char* what)
{
    const TSettings& s = draw.CadSettings;
    const TPointF a = draw.WorldToPixel(s.min_x, s.min_y, 0);
    const TPointF b = draw.WorldToPixel(s.max_x, s.max_y, 0);
    const QRectF extents = QRectF(QPointF(a.x, a.y), QPointF(b.x, b.y)).normalized();
    const int side = std::min(image.width(), image.height());
    EXPECT_NEAR(std::max(extents.width(), extents.height()), 0.9 * side, 0.02 * side) << what;
    EXPECT_NEAR(extents.center().x(), image.width() / 2.0, 2.0) << what;
    EXPECT_NEAR(extents.center().y(), image.height() / 2.0, 2.0) << what;
    const Lit lit = LitPixels(image);
    ASSERT_GT(lit.count, 0) << what;
    EXPECT_TRUE(extents.adjusted(-8, -8, 8, 8).contains(QRectF(lit.box))) << what;
    EXPECT_GE(std::max(lit.box.width(), lit.box.height()), 0.25 * side) << what;
}

void Send(QWidget* w, QEvent::Type type, QPointF at, Qt::MouseButton button,
          Qt::MouseButtons buttons, Qt::KeyboardModifiers keys = Qt::NoModifier)
{
    QMouseEvent e(type, at, w->mapToGlobal(at), button, buttons, keys);
    QApplication::sendEvent(w, &e);
}

void Wheel(QWidget* w, QPointF at, int delta)
{
    QWheelEvent e(at, w->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
}

// ---------------------------------------------------------------- the canvas alone

// An arc about the world origin in the top view, 50 pixels in radius; y grows upwards in
// the drawing and downwards on the screen.
TEST(QPainterCanvasTest, ArcsLightOnlyTheirOwnQuadrants)
{
    struct Case {
        const char* name;
        double start, end;
        bool upperRight, upperLeft, lowerLeft, lowerRight;
    };
    const Case cases[] = {
        {"first quarter", 0, 90, true, false, false, false},
        {"second quarter", 90, 180, false, true, false, false},
        {"third quarter", 180, 270, false, false, true, false},
        {"fourth quarter", 270, 360, false, false, false, true},
        {"across zero", 300, 60, true, false, false, true},
        {"upper half", 0, 180, true, true, false, false},
    };
    for (const Case& c : cases) {
        TCadDraw d;
        QPainterCanvas canvas;
        d.SetCanvas(&canvas);
        d.MakeArc(1, 0, 0, 0, 5, c.start, c.end);
        d.SetControlSize(201, 201);
        d.ViewCenter(0, 0);
        d.SetViewSize(40); // 10 pixels a unit
        d.Redraw();
        const TPointF o = d.WorldToPixel(0, 0, 0);
        const int cx = static_cast<int>(o.x), cy = static_cast<int>(o.y);
        const QImage& image = canvas.Image();
        // Quadrants without a band of 3 pixels along the axes, where ends and smoothing fall.
        auto lit = [&](int x0, int y0, int x1, int y1) {
            return LitPixels(image, QRect(QPoint(x0, y0), QPoint(x1, y1))).count > 0;
        };
        EXPECT_EQ(lit(cx + 3, 0, 200, cy - 3), c.upperRight) << c.name;
        EXPECT_EQ(lit(0, 0, cx - 3, cy - 3), c.upperLeft) << c.name;
        EXPECT_EQ(lit(0, cy + 3, cx - 3, 200), c.lowerLeft) << c.name;
        EXPECT_EQ(lit(cx + 3, cy + 3, 200, 200), c.lowerRight) << c.name;
        // On the circle: nothing lit well inside or outside it.
        const Lit all = LitPixels(image);
        EXPECT_GE(all.box.left(), cx - 53) << c.name;
        EXPECT_LE(all.box.right(), cx + 53) << c.name;
        EXPECT_EQ(LitPixels(image, QRect(cx - 30, cy - 30, 60, 60)).count, 0) << c.name;
    }
}

// A canvas that hands each line of a run to the painter on its own, as before runs existed.
class LineByLineCanvas : public QPainterCanvas {
public:
    void DrawLines(std::span<const TPointF> ends) override { Canvas::DrawLines(ends); }
};

// Runs of lines leave the picture as it was, pixel for pixel: crossing and touching lines,
// lines far outside the surface, in both pen widths, smoothed or not.
TEST(QPainterCanvasTest, RunsOfLinesPaintTheSamePixelsAsSingleLines)
{
    for (const bool smooth : {false, true}) {
        for (const float width : {1.0f, 2.0f}) {
            SCOPED_TRACE(std::string(smooth ? "smoothed" : "aliased") + " width " +
                         std::to_string(width));
            auto paint = [&](QPainterCanvas& canvas) {
                TCadDraw d;
                canvas.SetDirectPixels(false); // Qt's drawLines against its single lines
                canvas.SetAntialiasing([smooth] { return smooth; });
                d.SetCanvas(&canvas);
                d.CadSettings.SetPenWidth(width);
                for (int i = 0; i < 400; ++i) {
                    const double x = (i % 25) * 0.7, y = (i / 25) * 0.9;
                    d.CadSettings.CurrentColor = i % 9 == 0 ? 0xFFFF0000u : 0xFFFFFFFFu;
                    d.MakeLine(x, y, 0, x + 1.3, y + 0.4, 0);
                    d.MakeLine(x, y + 0.5, 0, x + 0.6, y - 0.7, 0);
                    d.MakeLine(x, y, 0, x, y, 0); // a single pixel
                    d.MakeArc(1, x, y, 0, 0.3, 0, 180);
                }
                d.SetExtents();
                d.SetControlSize(320, 240);
                d.MakeLine(-1e6, -3, 0, 1e6, 4, 0); // after the fit, which it would spoil
                d.Redraw();
                d.SetCanvas(nullptr);
                return canvas.Image().copy();
            };
            QPainterCanvas runs;
            LineByLineCanvas single;
            const QImage a = paint(runs);
            const QImage b = paint(single);
            ASSERT_GT(LitPixels(a).count, 1000);
            EXPECT_TRUE(a == b);
        }
    }
}

// Lines and small arcs gathered into runs leave the picture as each call painted at once did,
// each arc its own polyline, pixel for pixel: radii from nothing to a large arc, part and
// whole circles, crossing lines, pen changes between them (translucent and dashed too), large
// arcs in between, in both pen widths, smoothed or not.
TEST(QPainterCanvasTest, RunsOfSmallArcsPaintTheSamePixelsAsOnePolylineAnArc)
{
    struct Arc {
        float r, start, sweep;
    };
    const Arc arcs[] = {{0.0f, 0.0f, 360.0f}, {0.4f, 30.0f, 90.0f}, {1.0f, 0.0f, 360.0f},
                        {1.0f, 200.0f, 45.0f},  {2.0f, 90.0f, 180.0f}, {3.0f, 0.0f, 360.0f},
                        {7.0f, 300.0f, -120.0f}, {30.0f, 10.0f, 350.0f}, {2500.0f, 80.0f, 20.0f}};
    for (const bool smooth : {false, true}) {
        for (const float width : {1.0f, 2.0f}) {
            SCOPED_TRACE(std::string(smooth ? "smoothed" : "aliased") + " width " +
                         std::to_string(width));
            auto paint = [&](bool runs) {
                QPainterCanvas canvas;
                canvas.SetDirectPixels(false); // Qt's own runs; the direct pixels are below
                canvas.SetRuns(runs);
                canvas.SetAntialiasing([smooth] { return smooth; });
                canvas.Resize(320, 240);
                canvas.Clear(0xFF000000u);
                canvas.BeginScene();
                for (int i = 0; i < 300; ++i) {
                    const Arc& a = arcs[i % std::size(arcs)];
                    const float x = 5.5f + (i % 20) * 16.0f, y = 5.5f + (i / 20) * 15.0f;
                    if (i % 7 == 0)
                        canvas.SetStroke(i % 2 ? 0xFFFF0000u : 0xFFFFFFFFu, width, TDash::Solid);
                    if (i % 50 == 3)
                        canvas.SetStroke(0x80FFFF00u, width, TDash::Solid); // translucent
                    if (i % 50 == 23)
                        canvas.SetStroke(0xFF00FF00u, width, TDash::DashDot);
                    if (i % 11 == 0)
                        canvas.DrawLine({x - 4.0f, y}, {x + 9.0f, y + 3.0f});
                    if (i % 3 == 0) { // a run of lines crossing the arcs
                        const TPointF ends[] = {{x - 3.0f, y - 3.0f}, {x + 3.0f, y + 4.0f},
                                                {x + 2.0f, y - 5.0f}, {x + 2.0f, y + 5.0f}};
                        canvas.DrawLines(ends);
                    }
                    canvas.DrawArc({x, y + (a.r > 100.0f ? a.r : 0.0f)}, {a.r, a.r}, a.start,
                                   a.sweep);
                }
                canvas.EndScene();
                return canvas.Image().copy();
            };
            const QImage runs = paint(true);
            const QImage single = paint(false);
            ASSERT_GT(LitPixels(runs).count, 2000);
            EXPECT_TRUE(runs == single);
        }
    }
}

// The exact pixels of a few hairlines, the same Qt's rasteriser lights for them: sub-pixel
// ends, a whole-pixel line, a level line, a point, and a line far longer than the surface,
// written only inside it.
TEST(PixelLinesTest, LightsThePixelsUnderTheLine)
{
    struct Case {
        double ax, ay, bx, by;
        std::vector<std::pair<int, int>> pixels; // x, y in rising x, then y
    };
    auto row = [](int x0, int x1, int y) {
        std::vector<std::pair<int, int>> v;
        for (int x = x0; x <= x1; ++x)
            v.emplace_back(x, y);
        return v;
    };
    const Case cases[] = {
        {10.3, 20.7, 30.3, 25.2, {{10, 20}, {11, 20}, {12, 21}, {13, 21}, {14, 21}, {15, 21},
                                  {16, 22}, {17, 22}, {18, 22}, {19, 22}, {20, 22}, {21, 23},
                                  {22, 23}, {23, 23}, {24, 23}, {25, 24}, {26, 24}, {27, 24},
                                  {28, 24}, {29, 25}, {30, 25}}},
        {30.0, 25.0, 10.0, 20.0, {{10, 20}, {11, 20}, {12, 20}, {13, 20}, {14, 21}, {15, 21},
                                  {16, 21}, {17, 21}, {18, 22}, {19, 22}, {20, 22}, {21, 22},
                                  {22, 23}, {23, 23}, {24, 23}, {25, 23}, {26, 24}, {27, 24},
                                  {28, 24}, {29, 24}, {30, 25}}},
        {10.3, 20.6, 30.3, 20.6, row(10, 30, 20)},
        {5.5, 5.5, 5.5, 5.5, {{5, 5}}},
        {-1e9, 40.5, 1e9, 40.5, row(0, 49, 40)},
        {-3.0, -3.0, -1.0, -2.0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.ax) + "," + std::to_string(c.ay));
        std::vector<uint32_t> bits(50 * 50, 0u);
        PlotLine({bits.data(), 50, 50, 50}, 1u, c.ax, c.ay, c.bx, c.by);
        std::vector<std::pair<int, int>> lit;
        for (int x = 0; x < 50; ++x)
            for (int y = 0; y < 50; ++y)
                if (bits[static_cast<size_t>(y * 50 + x)] != 0u)
                    lit.emplace_back(x, y);
        EXPECT_EQ(lit, c.pixels);
    }
}

// Hairlines lit straight in the screen image's pixels stay where Qt's rasteriser puts them:
// lines at any slope and sub-pixel position, short ones, points, lines with ends far off the
// image, and small and partial arcs, some off the image too. The two round a line passing
// between pixel centres differently, so a lit pixel may be Qt's neighbour instead, but never
// further away, and the amount of ink is the same.
TEST(QPainterCanvasTest, DirectHairlinesLightThePixelsQtLights)
{
    auto paint = [](bool direct) {
        QPainterCanvas canvas;
        canvas.SetDirectPixels(direct);
        canvas.SetAntialiasing([] { return false; });
        canvas.Resize(300, 200);
        canvas.Clear(0xFF000000u);
        canvas.BeginScene();
        canvas.SetStroke(0xFF20C0FFu, 1.0f, TDash::Solid);
        std::mt19937 random(7);
        std::uniform_real_distribution<float> x(-40.0f, 340.0f), y(-40.0f, 240.0f),
            step(-25.0f, 25.0f), radius(0.0f, 12.0f), angle(-360.0f, 360.0f);
        std::vector<TPointF> ends;
        for (int i = 0; i < 600; ++i) {
            const TPointF a{x(random), y(random)};
            ends.push_back(a);
            ends.push_back({a.x + step(random), a.y + step(random)});
        }
        ends.push_back({150.25f, 100.75f}); // a point
        ends.push_back({150.25f, 100.75f});
        ends.push_back({-1e30f, 20.5f}); // far off both ways
        ends.push_back({1e30f, 30.5f});
        canvas.DrawLines(ends);
        canvas.DrawLine({10.5f, 190.0f}, {290.0f, 185.3f});
        for (int i = 0; i < 200; ++i)
            canvas.DrawArc({x(random), y(random)}, {radius(random), radius(random)}, angle(random),
                           angle(random));
        canvas.DrawArc({-5000.0f, 100.0f}, {1500.0f, 1500.0f}, 300.0f, 120.0f); // off the image
        canvas.EndScene();
        return canvas.Image().convertToFormat(QImage::Format_RGB32);
    };
    const QImage direct = paint(true);
    const QImage qt = paint(false);
    auto lit = [](const QImage& im, int px, int py) {
        return px >= 0 && py >= 0 && px < im.width() && py < im.height() &&
               (im.pixel(px, py) & 0xFFFFFFu) != 0;
    };
    auto nearLit = [&](const QImage& im, int px, int py) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (lit(im, px + dx, py + dy))
                    return true;
        return false;
    };
    int litDirect = 0, litCount = 0;
    for (int py = 0; py < qt.height(); ++py) {
        for (int px = 0; px < qt.width(); ++px) {
            const bool d = lit(direct, px, py), q = lit(qt, px, py);
            litCount += q ? 1 : 0;
            litDirect += d ? 1 : 0;
            // Qt lights an edge pixel for some shapes that only come near the edge from outside.
            const bool edge = px == 0 || py == 0 || px == qt.width() - 1 || py == qt.height() - 1;
            if (d != q) {
                if (!edge)
                    ASSERT_TRUE(d ? nearLit(qt, px, py) : nearLit(direct, px, py)) << px << "," << py;
            }
            if (d)
                ASSERT_EQ(direct.pixel(px, py), 0xFF20C0FFu) << px << "," << py;
        }
    }
    ASSERT_GT(litCount, 5000);
    EXPECT_NEAR(litDirect, litCount, litCount / 50);
}

// Small arcs become polylines and large ones Qt's own arcs; both must keep the same angles.
TEST(QPainterCanvasTest, SmallAndLargeArcsRunThroughTheSamePoints)
{
    for (const float r : {40.0f, 2500.0f}) {
        QPainterCanvas canvas;
        canvas.Resize(100, 100);
        canvas.Clear(0xFF000000u);
        canvas.SetStroke(0xFFFFFFFFu, 1.0f, TDash::Solid);
        // Screen angles: 260 to 280 clockwise is the top of the circle, through (50, 50).
        canvas.DrawArc({50.0f, 50.0f + r}, {r, r}, 260.0f, 20.0f);
        const QImage& image = canvas.Image();
        EXPECT_GT(LitPixels(image, QRect(48, 48, 5, 5)).count, 0) << r;
        EXPECT_EQ(LitPixels(image, QRect(0, 0, 100, 45)).count, 0) << r;
        EXPECT_EQ(LitPixels(image, QRect(45, 56, 10, 44)).count, 0) << r;
    }
}

TEST(QPainterCanvasTest, DrawsEachPrimitiveWhereItIsAsked)
{
    QPainterCanvas canvas;
    canvas.Resize(100, 100);
    canvas.Clear(0xFF000000u);
    QImage red(4, 4, QImage::Format_ARGB32);
    red.fill(Qt::red);
    canvas.SetImage(7, red);
    canvas.BeginScene();
    canvas.SetFill(0xFF00FF00u);
    canvas.FillRect({10, 10, 20, 20});
    canvas.SetStroke(0xFF0000FFu, 1.0f, TDash::Solid);
    canvas.DrawLine({0.5f, 50.5f}, {99.5f, 50.5f});
    canvas.DrawBitmap(7, {}, {80, 80, 90, 90});
    canvas.DrawBitmap(8, {}, {80, 0, 90, 10}); // unknown handle: nothing
    canvas.SetFill(0xFFFFFFFFu);
    canvas.FillText({10, 60, 60, 75}, "Sheet");
    canvas.DrawLine({NAN, 0}, {10, 10});          // ignored, no crash
    canvas.DrawLine({-1e30f, 30.5f}, {1e30f, 30.5f}); // clipped to the image
    canvas.EndScene();
    const QImage image = canvas.Image();
    EXPECT_EQ(image.pixelColor(15, 15), QColor(0, 255, 0));
    EXPECT_EQ(image.pixelColor(5, 15), QColor(0, 0, 0));
    EXPECT_EQ(image.pixelColor(40, 50), QColor(0, 0, 255));
    EXPECT_EQ(image.pixelColor(85, 85), QColor(255, 0, 0));
    EXPECT_EQ(LitPixels(image, QRect(80, 0, 11, 11)).count, 0);
    EXPECT_GT(LitPixels(image, QRect(10, 60, 50, 15)).count, 0);
    EXPECT_EQ(image.pixelColor(50, 30), QColor(0, 0, 255));
    const TPointF size = canvas.MeasureText("Sheet");
    EXPECT_GT(size.x, 10.0f);
    EXPECT_GT(size.y, 5.0f);
}

// The printer side: the component prints its elements and its screen bitmap into a PDF.
TEST(QPainterCanvasTest, PrintsElementsAndTheScreenBitmapIntoAPdf)
{
    test::TempDir dir;
    TCadDraw d;
    QPainterCanvas screen;
    d.SetCanvas(&screen);
    d.MakeLine(0, 0, 0, 10, 5, 0);
    d.MakeArc(1, 5, 5, 0, 3, 0, 180);
    d.SetExtents();
    d.SetControlSize(200, 100);
    d.CadSettings.cdl_filename = "part.cdl";
    for (const bool bitmap : {false, true}) {
        const QString path = QString::fromStdString((dir / (bitmap ? "bmp.pdf" : "cad.pdf")).string());
        {
            QPdfWriter pdf(path);
            QPainterCanvas printer(&pdf);
            printer.SetImage(kScreenBitmap, screen.Image());
            d.SetPrinter(&printer);
            EXPECT_GT(printer.PageWidth(), 1000.0f);
            const float below = bitmap ? d.PrintBMP({0, 0}, 0) : d.PrintCad({0, 0}, 0);
            EXPECT_GT(below, 0.0f);
            d.SetPrinter(nullptr);
        }
        const std::string bytes = test::ReadFileBytes(path.toStdString());
        EXPECT_EQ(bytes.rfind("%PDF", 0), 0u) << bitmap;
        // The job's title, in the UTF-16 the PDF's information dictionary holds.
        const std::string title("\0p\0a\0r\0t\0.\0c\0d\0l", 16);
        EXPECT_NE(bytes.find(title), std::string::npos) << bitmap;
    }
}

// On paper: fonts in points come out equally large at any resolution, the guards of the screen
// hold, and each BeginNextPage starts a page of its own (an empty first page included).
TEST(QPainterCanvasTest, PagedDevicesTakePointsGuardsAndNewPages)
{
    test::TempDir dir;
    float lineHeight[2] = {};
    for (const int dpi : {300, 600}) {
        SCOPED_TRACE(dpi);
        const QString path = QString::fromStdString((dir / (std::to_string(dpi) + ".pdf")).string());
        {
            QPdfWriter pdf(path);
            pdf.setResolution(dpi);
            QPainterCanvas printer(&pdf);
            EXPECT_FLOAT_EQ(printer.DotsPerInch(), static_cast<float>(dpi));
            printer.BeginDoc();
            printer.SetFont("Arial", 10);
            lineHeight[dpi / 600] = printer.MeasureText("M").y;
            // A line of text is taller than the font's em, by less than half of it.
            const float em = 10.0f / 72 * static_cast<float>(dpi);
            EXPECT_GT(lineHeight[dpi / 600], em);
            EXPECT_LT(lineHeight[dpi / 600], 1.6f * em);
            printer.BeginNextPage();
            printer.DrawLine({NAN, 0}, {10, 10});
            printer.DrawLine({-1e30f, 30}, {1e30f, 30});
            printer.DrawArc({INFINITY, 0}, {5, 5}, 0, 90);
            const TPointF bad[] = {{0, 0}, {NAN, 1}, {2, 2}};
            printer.FillPolygon(bad);
            printer.FillText({10, 10, 200, 60}, "page 2");
            printer.BeginNextPage();
            printer.FillText({10, 10, 200, 60}, "page 3");
            printer.EndDoc();
            EXPECT_FALSE(printer.Failed());
        }
        const std::string bytes = test::ReadFileBytes(path.toStdString());
        size_t pages = 0;
        for (size_t at = bytes.find("/Type /Page"); at != std::string::npos; at = bytes.find("/Type /Page", at + 1))
            pages += bytes.compare(at, 12, "/Type /Pages") != 0;
        EXPECT_EQ(pages, 3u);
    }
    EXPECT_NEAR(lineHeight[1] / lineHeight[0], 2.0f, 0.1f);
}

// ---------------------------------------------------------------- a view on its own

class CadViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A square frame with its diagonals, 100 by 100 units.
        draw.MakeLine(0, 0, 0, 100, 0, 0);
        draw.MakeLine(100, 0, 0, 100, 100, 0);
        draw.MakeLine(100, 100, 0, 0, 100, 0);
        draw.MakeLine(0, 100, 0, 0, 0, 0);
        draw.MakeLine(0, 0, 0, 100, 100, 0);
        draw.MakeLine(0, 100, 0, 100, 0, 0);
        draw.SetExtents();
        view = std::make_unique<CadView>(draw);
        view->resize(400, 300);
        view->show();
        QApplication::processEvents();
    }

    // Half a pixel in world units: how far a point may move by rounding alone.
    double PixelTolerance() const { return 1.0 / std::fabs(draw.CadSettings.xscale[1]); }

    TCadDraw draw;
    std::unique_ptr<CadView> view;
};

TEST_F(CadViewTest, ShowsTheDrawingFittedAndRefitsOnResize)
{
    ExpectFitted(view->grab().toImage(), draw, "400 x 300");
    view->resize(640, 200);
    QApplication::processEvents();
    EXPECT_EQ(draw.ControlWidth(), 640.0f);
    EXPECT_EQ(draw.ControlHeight(), 200.0f);
    ExpectFitted(view->grab().toImage(), draw, "640 x 200");
}

TEST_F(CadViewTest, WheelZoomsAboutTheCursor)
{
    struct Case {
        const char* name;
        int delta;
        double factor; // of the view size
    };
    const Case cases[] = {{"away: in", 120, 0.9}, {"towards: out", -120, 1.1}};
    for (const Case& c : cases) {
        const QPointF at(110, 70);
        const TDPoint before = draw.PixelToCoord(at.x(), at.y());
        const double size = draw.ViewSize();
        Wheel(view.get(), at, c.delta);
        const TDPoint after = draw.PixelToCoord(at.x(), at.y());
        EXPECT_NEAR(draw.ViewSize(), size * c.factor, 1e-3 * size) << c.name;
        EXPECT_NEAR(after.x, before.x, PixelTolerance()) << c.name;
        EXPECT_NEAR(after.y, before.y, PixelTolerance()) << c.name;
    }
    // A fine wheel adds its small steps up to one notch.
    const double size = draw.ViewSize();
    Wheel(view.get(), {200, 150}, 60);
    EXPECT_EQ(draw.ViewSize(), size);
    Wheel(view.get(), {200, 150}, 60);
    EXPECT_NEAR(draw.ViewSize(), size * 0.9, 1e-3 * size);
}

TEST_F(CadViewTest, DragsPanOnlyWithCtrlLeftOrMiddle)
{
    struct Case {
        const char* name;
        Qt::MouseButton button;
        Qt::KeyboardModifiers keys;
        bool pans;
    };
    const Case cases[] = {
        {"ctrl and left", Qt::LeftButton, Qt::ControlModifier, true},
        {"middle", Qt::MiddleButton, Qt::NoModifier, true},
        {"left alone", Qt::LeftButton, Qt::NoModifier, false},
    };
    for (const Case& c : cases) {
        const QPointF from(150, 100), to(230, 160);
        const TDPoint grabbed = draw.PixelToCoord(from.x(), from.y());
        const QImage before = view->grab().toImage();
        Send(view.get(), QEvent::MouseButtonPress, from, c.button, c.button, c.keys);
        Send(view.get(), QEvent::MouseMove, (from + to) / 2, Qt::NoButton, c.button, c.keys);
        if (c.pans) {
            EXPECT_EQ(view->cursor().shape(), Qt::ClosedHandCursor) << c.name;
        }
        Send(view.get(), QEvent::MouseMove, to, Qt::NoButton, c.button, c.keys);
        Send(view.get(), QEvent::MouseButtonRelease, to, c.button, Qt::NoButton, c.keys);
        EXPECT_EQ(view->cursor().shape(), Qt::ArrowCursor) << c.name;
        const TDPoint under = draw.PixelToCoord(c.pans ? to.x() : from.x(),
                                                c.pans ? to.y() : from.y());
        EXPECT_NEAR(under.x, grabbed.x, PixelTolerance()) << c.name;
        EXPECT_NEAR(under.y, grabbed.y, PixelTolerance()) << c.name;
        const QImage after = view->grab().toImage();
        EXPECT_EQ(after == before, !c.pans) << c.name;
        draw.ZoomAll();
    }
}

TEST_F(CadViewTest, ZoomBoxShowsARedFrameAndZoomsToIt)
{
    const QPoint a(100, 80), b(200, 155); // 100 x 75: the width decides in a 4:3 view
    const TDPoint middle = draw.PixelToCoord(150, 118); // 117.5 rounds half to even
    const double size = draw.ViewSize();
    const double pixel = PixelTolerance();
    auto redOnTopEdge = [&](const QImage& image) {
        int red = 0;
        for (int y = a.y() - 1; y <= a.y() + 1; ++y)
            for (int x = a.x(); x <= b.x(); ++x)
                red += image.pixelColor(x, y) == QColor(Qt::red) ? 1 : 0;
        return red;
    };
    draw.PickZoomWindow();
    Send(view.get(), QEvent::MouseButtonPress, a, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(view->cursor().shape(), Qt::CrossCursor);
    Send(view.get(), QEvent::MouseMove, b, Qt::NoButton, Qt::LeftButton);
    EXPECT_GT(redOnTopEdge(view->grab().toImage()), 20); // dashed
    EXPECT_EQ(draw.ViewSize(), size); // nothing zooms while the box is dragged

    Send(view.get(), QEvent::MouseButtonRelease, b, Qt::LeftButton, Qt::NoButton);
    EXPECT_FALSE(draw.ZoomBox().visible);
    EXPECT_EQ(view->cursor().shape(), Qt::ArrowCursor);
    EXPECT_NEAR(draw.ViewSize(), size / 4.0, 1e-3 * size);
    const TDPoint centre = draw.PixelToCoord(200, 150);
    EXPECT_NEAR(centre.x, middle.x, pixel);
    EXPECT_NEAR(centre.y, middle.y, pixel);
    EXPECT_EQ(redOnTopEdge(view->grab().toImage()), 0);
}

// Above 1000 elements the wheel shows the component's quick picture (its first 200 elements)
// and the full picture follows when the wheel rests.
TEST(CadViewLargeTest, WheelOnALargeDrawingEndsWithTheFullPicture)
{
    TCadDraw draw;
    for (int i = 0; i < 1500; ++i) {
        // The first 200 on the left half, the rest on the right half.
        const double x = i < 200 ? 10.0 + (i % 20) : 60.0 + (i % 30);
        draw.MakeLine(x, 0, 0, x, 100, 0);
    }
    draw.MakeLine(0, 0, 0, 100, 0, 0);
    draw.SetExtents();
    CadView view(draw);
    view.resize(300, 300);
    view.show();
    QApplication::processEvents();
    const QRect rightHalf(160, 0, 140, 300);
    ASSERT_GT(LitPixels(view.grab().toImage(), rightHalf).count, 0);
    Wheel(&view, {150, 150}, 120);
    EXPECT_TRUE(draw.WheelZoomPending());
    EXPECT_EQ(LitPixels(view.grab().toImage(), rightHalf).count, 0);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return LitPixels(view.grab().toImage(), rightHalf).count > 0; }, 5000));
}

// ---------------------------------------------------------------- the main window's views

class MainFormViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString(dir.Path().string()));
        form = std::make_unique<TMainForm>(ws);
        form->StartUp();
        form->show();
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
        QTest::keyClick(e, Qt::Key_Return);
    }

    QImage ShowTab(int index, CadView* view)
    {
        form->findChild<QTabWidget*>("TabControl1")->setCurrentIndex(index);
        QApplication::processEvents();
        return view->grab().toImage();
    }

    test::TempDir dir;
    ScriptedUi ui;
    Workspace ws{ui};
    std::unique_ptr<TMainForm> form;
};

TEST_F(MainFormViewTest, ACalculationPaintsTheShownViewOnceAndTheHiddenOneWhenShown)
{
    CadView* flat = form->CadDraw1View();
    CadView* sheet = form->CadDraw2View();
    ShowTab(1, flat);
    Type("ConeTopDiameter", "5");
    Type("ConeBottomDiameter", "10");
    Type("ConeHeight", "8");
    Type("SheetWidth", "100");
    Type("SheetHeight", "50");
    QTest::keyClick(form.get(), Qt::Key_F2);
    QApplication::processEvents();
    const int64_t flatBefore = ws.CadDraw1.RedrawCount();
    const int64_t sheetBefore = ws.CadDraw2.RedrawCount();
    Type("ConeHeight", "9");
    QTest::keyClick(form.get(), Qt::Key_F2);
    QApplication::processEvents();
    EXPECT_EQ(ws.CadDraw1.RedrawCount() - flatBefore, 1);
    EXPECT_EQ(ws.CadDraw2.RedrawCount() - sheetBefore, 0);
    ExpectFitted(ShowTab(2, sheet), ws.CadDraw2, "sheet, shown after the calculation");
    EXPECT_EQ(ws.CadDraw2.RedrawCount() - sheetBefore, 1);
}

TEST_F(MainFormViewTest, BothViewsShowTheFittedPatternsAfterCalculate)
{
    CadView* flat = form->CadDraw1View();
    CadView* sheet = form->CadDraw2View();
    ASSERT_NE(flat, nullptr);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(LitPixels(ShowTab(1, flat)).count, 0);
    Type("ConeTopDiameter", "5");
    Type("ConeBottomDiameter", "10");
    Type("ConeHeight", "8");
    Type("SheetWidth", "100");
    Type("SheetHeight", "50");
    QTest::keyClick(form.get(), Qt::Key_F2);
    QApplication::processEvents();
    ASSERT_GT(ws.CadDraw1.Count(), 0);
    ASSERT_GT(ws.CadDraw2.Count(), 0);
    ExpectFitted(flat->grab().toImage(), ws.CadDraw1, "flat shape");
    ExpectFitted(ShowTab(2, sheet), ws.CadDraw2, "sheet, shown after the calculation");

    // A zoomed view is fitted again by the next calculation.
    Wheel(sheet, {50, 50}, 360);
    QTest::keyClick(form.get(), Qt::Key_F2);
    QApplication::processEvents();
    ExpectFitted(sheet->grab().toImage(), ws.CadDraw2, "sheet, after a wheel zoom and a new calculation");

    form->resize(1000, 700);
    QApplication::processEvents();
    ExpectFitted(ShowTab(1, flat), ws.CadDraw1, "flat shape in a smaller window");
}

} // namespace
} // namespace frustik
