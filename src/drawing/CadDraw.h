// SPDX-License-Identifier: GPL-3.0-or-later
// TCadDraw: the 2D CAD component (element store, views and zoom, rendering, mouse and picking).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "drawing/Canvas.h"
#include "drawing/CadDrawSettings.h"
#include "drawing/CadElements.h"
#include "geometry/CadDrawTypes.h"

namespace frustik {

enum class TDView { vTOP, vFRONT, vSIDE, vISO };
using enum TDView;

enum class TDFilter { fAll, fPoints, fLines, fArcs, fPointLine, fPointArc, fLineArc };
using enum TDFilter;

// Pressed modifier keys and mouse buttons of a mouse event, compared as exact sets.
enum TShiftFlag : uint8_t {
    ssShift = 1,
    ssAlt = 2,
    ssCtrl = 4,
    ssLeft = 8,
    ssRight = 16,
    ssMiddle = 32,
};
using TShiftState = uint8_t;

// The dashed rectangle shown over the drawing while a zoom box is dragged.
struct TZoomBox {
    float left = 0.0f;
    float top = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    bool visible = false;
};

class TCadDraw {
public:
    using TPickEvent = std::function<void(TCadDraw& sender, int32_t elementNumber,
                                          const TDPoint& nearEnd, const TDPoint& farEnd,
                                          const TDPoint& mid, const TDPoint& closest)>;
    using TZoomEvent =
        std::function<void(TCadDraw& sender, double size, double centerX, double centerY)>;
    using TChangeViewEvent = std::function<void(TCadDraw& sender, TDView newView)>;

    TCadDraw();
    TCadDraw(const TCadDraw&) = delete;
    TCadDraw& operator=(const TCadDraw&) = delete;

    TSettings CadSettings;
    TElements Elements{this};
    TElementChain ElementChain{this};
    TPickEvent OnPick;
    TZoomEvent OnZoom;
    TChangeViewEvent OnChangeView;
    int64_t Tag = 0;

    static constexpr const char* Version = "3.0.0.0";

    // ---- element store (CadDrawStore.cpp)
    int32_t Count() const { return Elements.Count(); }
    void Clear(); // empties the store and the chain
    void SetElements(const TElements& source) { Elements.Assign(source); }

    int32_t MakePoint(double x, double Y, double Z);
    int32_t MakeLine(double x1, double y1, double z1, double x2, double y2, double z2);
    int32_t MakeArc(int32_t view, double x, double Y, double Z, double radius,
                    double StartAngle, double EndAngle);
    int32_t MakeText(double x1, double y1, const std::string& s);
    int32_t MakeRectangle(double center_x, double center_y, double rect_width, double rect_height,
                          TAlphaColor Fillcolor, TAlphaColor LineColor);
    int32_t MakePointX(const TDPoint& point1);
    int32_t MakeLineX(const TDLine& line1);
    int32_t MakeArcX(const TDArc& Arc1);
    // The one door into the store; returns the new index, or 0 when the coordinates are
    // rejected. A text element keeps `text` and starts unhighlighted; the others ignore `text`.
    int32_t AddElement(TElementKind kind, TAlphaColor lineColor, int32_t view, uint8_t highlight,
                       const std::string& text, int32_t layer, int32_t linetype,
                       TAlphaColor fillColor, double c1, double c2, double c3, double c4,
                       double c5, double c6);

    void SetExtents();
    void WidenExtents(const TElement& e);

    void MakeElementChain(const TElement* StartElement, const TElement* EndElement,
                          const TDPoint& StartPoint, int32_t StartSearch, int32_t EndSearch);

    int32_t CadType() const { return CadSettings.cad_type; }
    void SetCadType(int32_t t) { CadSettings.cad_type = (t >= 1 && t <= 3) ? t : 1; }

    // ---- views and zoom (CadDrawView.cpp)
    void SetControlSize(float width, float height); // the resize handler
    float ControlWidth() const { return FWidth; }
    float ControlHeight() const { return FHeight; }

    void ZoomAll();
    void ZoomDouble();
    void ZoomHalf();
    void ZoomLast();
    void ZoomByFactor(float factor);
    void ZoomWindow(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    void SetScale(double x);
    void ViewCenter(double x, double Y);
    double CenterX() const;
    double CenterY() const;
    double ViewSize() const;
    void SetViewSize(double size);
    void Pan(double x, double Y);
    TDView view() const;
    void SetView(TDView v);
    void RotateView(double x, double Y, double Z);
    TDPoint PixelToCoord(float x, float Y) const;
    void NewOrigin(double x, double Y, double Z);
    void SetBitmapSize(int32_t x, int32_t Y);
    void ComputeRotation();
    // World point to pixel (rounded half to even), with the rotation outside plot window 1.
    TPointF WorldToPixel(double x, double y, double z) const;

    // ---- rendering (CadDrawRender.cpp)
    void SetCanvas(Canvas* canvas); // nullptr: paint nowhere
    void SetPrinter(PrinterCanvas* printer) { FPrinter = printer; }
    void SetShowAxis(bool on);

    void Redraw();
    // A view on the screen sets this: Redraw then only marks the picture out of date and calls
    // requestPaint, and the view calls PaintPending when it shows the picture. A calculation
    // that redraws a view several times then costs one picture, and a hidden view none until
    // it is shown. Switching it off drops a picture not yet painted.
    void SetDeferredRedraw(std::function<void()> requestPaint);
    bool RedrawPending() const { return FRedrawPending; }
    void PaintPending();
    // Full pictures painted since the drawing was made.
    int64_t RedrawCount() const { return FRedrawCount; }
    void DrawElement(int32_t Index);
    void DrawSingle(const TElement& e);    // the same for any element, e.g. a chain copy
    void DrawLayer(int32_t LayerNumber);
    void DrawAxis();
    void DrawPoint(float x, float Y, float Z);
    void DrawPoint2(float x, float Y, float Z, TAlphaColor Color);
    void DrawLine(float x1, float y1, float z1, float x2, float y2, float z2);
    void DrawLine2(float start_x, float start_y, float start_z, float end_x, float end_y,
                   float end_z, TAlphaColor Color, int32_t linetype);
    void DrawArc(float CenterX, float CenterY, float CenterZ, float radius, float StartAngle,
                 float EndAngle, int32_t view);
    void DrawArc2(float CenterX, float CenterY, float CenterZ, float radius, float StartAngle,
                  float EndAngle, TAlphaColor Color, int32_t linetype, int32_t view);
    void drawcircle2(float center_x, float center_y, float center_z, float radius,
                     TAlphaColor Color, int32_t linetype, int32_t cdl_view);
    void drawtext(float x, float Y, float TextWidth, float TextHeight, TAlphaColor Color,
                  int32_t linetype, int32_t cdl_view, const std::string& s);
    void DrawRectangle(float center_x, float center_y, float RectWidth, float RectHeight,
                       TAlphaColor LineColor, TAlphaColor FillColor, int32_t linetype,
                       int32_t cdl_view);
    void drawellipse(float center_x, float center_y, float EllipseWidth, float EllipseHeight,
                     TAlphaColor Color, int32_t linetype, int32_t cdl_view);
    void drawimage(float x, float Y, float ImageWidth, float ImageHeight, int64_t image);
    void DrawCandle(float x, float CandleWidth, float Top, float Bottom, float TopWick,
                    float BottomWick, TAlphaColor Color);
    void DrawPolygon(std::span<const TPointF> PolyPoints, bool Fill);
    float PrintCad(TPointF StartPoint, float scale);
    void PrintCad() { PrintCad({0, 0}, 0); }
    float PrintBMP(TPointF StartPoint, float scale);
    void PrintBMP() { PrintBMP({0, 0}, 0); }
    // Number of segments a segmented arc of this radius and sweep gets in the current view.
    int32_t ArcSegments(double radius, double sweep) const;

    // ---- mouse and picking (CadDrawMouse.cpp)
    void Pick() { Pick(true); }
    void Pick(bool active);
    void PickZoomWindow();
    bool ZoomWindowArmed() const { return FZoomWindow; }
    const TZoomBox& ZoomBox() const { return FZoomBox; }
    TDFilter PickFilter() const;
    void SetPickFilter(TDFilter f);
    void MouseDown(TShiftState shift, float X, float Y);
    void MouseMove(TShiftState shift, float X, float Y);
    void MouseUp(TShiftState shift, float X, float Y);
    // `handled` says whether the control's own handling already took the event.
    void MouseWheel(TShiftState shift, int32_t WheelDelta, bool handled = false);
    // Finds the element at a pixel; returns its index or -1. Fills the points when found.
    int32_t PickAt(int32_t px, int32_t py, int32_t filter, TDPoint& nearEnd, TDPoint& farEnd,
                   TDPoint& mid, TDPoint& closest) const;
    bool WheelZoomPending() const { return FWheelZoomFlag; }
    bool CrossCursor() const { return FCrossCursor; }

private:
    friend class TElements;
    void ZoomCore(double mode, float factor);
    void ComputeScale(int32_t w, double height);
    void PlaceOrigin(int32_t w);
    void FireZoom();
    void FireChangeView();
    int32_t PixelW() const;
    int32_t PixelH() const;
    void ClampCenter(int32_t w);

    void DrawElementStyled(const TElement& e, bool singleStyle);
    void DrawSelection();
    Canvas& Target();
    // Chooses the stroke of the next screen line from a colour and a line type; the canvas
    // hears of it only when something is drawn (see SendStroke).
    void WantStroke(TAlphaColor color, int32_t linetype);
    void SendStroke(Canvas& c, TAlphaColor color, float width, TDash dash);
    TAlphaColor HighlightColor(const TElement& e) const;
    bool OffSurface(double minX, double minY, double maxX, double maxY) const;
    void SegmentedArc(double cx, double cy, double cz, double r, double sa, double ea,
                      TAlphaColor color, int32_t linetype, int32_t view);
    void BeginScene();
    void EndScene();
    void PaintPicture();
    Canvas& Screen();
    void FlushLines();

    float FWidth = 640.0f;
    float FHeight = 480.0f;
    float FScreenScale = 1.0f;
    TAlphaColor FBackgroundColor = 0xFF000000u;
    NullCanvas FNullCanvas;
    Canvas* FCanvas = &FNullCanvas;
    PrinterCanvas* FPrinter = nullptr;
    // The wanted screen stroke, and what the canvas was last told within the current scene:
    // repeated settings are not sent again, which halves the calls of a redraw of a drawing
    // in few colours. The dash persists between lines (an unknown line type keeps it).
    TAlphaColor FStrokeColor = 0;
    TDash FDash = TDash::Solid;
    TAlphaColor FSentColor = 0;
    float FSentWidth = 0.0f;
    TDash FSentDash = TDash::Solid;
    bool FStrokeSent = false;
    int32_t FSceneDepth = 0;
    // Solid screen lines of one stroke wait here and go to the canvas in one call when the
    // stroke changes, something else is drawn or the scene ends.
    std::vector<TPointF> FLineRun;

    // Deferred redrawing: the redraw mode asked for, and the elements drawn singly since
    // (they go on top of the picture, as they would have on an immediate one).
    std::function<void()> FRequestPaint;
    bool FRedrawPending = false;
    int32_t FPendingMode = 1;
    struct SingleDraw {
        TElement element;
        bool singleStyle;
    };
    std::vector<SingleDraw> FSingles;
    int64_t FRedrawCount = 0;

    bool FZoomWindow = false;
    bool FCrossCursor = false;
    TZoomBox FZoomBox;
    bool FWheelZoomFlag = false;
};

} // namespace frustik
