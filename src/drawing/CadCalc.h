// SPDX-License-Identifier: GPL-3.0-or-later
// TCadCalc: stateless plane-geometry routines with numbered result codes.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "geometry/CadDrawTypes.h"

namespace frustik {

struct TElement;
class TElementChain;
struct TRectF;

// Result codes of the routines that can fail; 0 is success.
inline constexpr int kParallelLines = 902;
inline constexpr int kUndefinedLine = 903;
inline constexpr int kArcDoesNotIntersect = 904;
inline constexpr int kRadiusDoesNotIntersect = 905;
inline constexpr int kConcentricCircles = 906;
inline constexpr int kCantAllocateMemory = 907;
inline constexpr int kPointsOnSameLine = 908;

// Record arguments are taken by value on purpose: an output may be the same object as an
// input (Point2Arcs(a, b, p, p)), and every routine works on its own copies.
// Results that carry no information are 0.
class TCadCalc {
public:
    double FChainTolerance = 0.0;

    // Evaluates a typed expression for Parse; the part model gives its evaluator, so that the
    // calculator does not reach up into the model. Without one Parse reads nothing (0).
    std::function<double(std::string_view)> Parser;

    // Angles, distances, points.
    double FixAngle(double Angle) const;
    double GetAngle(double X1, double Y1, double X2, double Y2) const;
    double GetAngle2Points(TDPoint Point1, TDPoint Point2) const;
    double GetAngleLine(TDLine Line1) const;
    double Distance(double X1, double Y1, double X2, double Y2) const;
    double Distance2Points(TDPoint Point1, TDPoint Point2) const;
    double Distance3D(TDPoint Point1, TDPoint Point2) const;
    double GetLineLength(TDLine Line1) const;
    TDPoint MidPoint(double X1, double Y1, double Z1, double X2, double Y2, double Z2) const;
    TDPoint MidPoint2Points(TDPoint Point1, TDPoint Point2) const;
    int PointXYZ(double X, double Y, double Z, TDPoint& Point1) const;
    int PointArcAngle(TDArc Arc1, double Angle, TDPoint& Point1) const;
    int PointCenterArc(TDArc Arc1, TDPoint& Point1) const;
    int GetArcEndPoints(TDArc Arc1, TDPoint& Point1, TDPoint& Point2) const;
    double GetArcAngle(double StartAngle, double EndAngle) const;
    double GetArcLength(double Radius, double StartAngle, double EndAngle) const;
    double GetVertexAngle(double x1, double y1, double z1, double vertex_x, double vertex_y,
                          double vertex_z, double x3, double y3, double z3) const;

    // Lines and intersections.
    int Line2Points(TDPoint Point1, TDPoint Point2, TDLine& Line1) const;
    int LinePointAngle(TDPoint Point1, double Angle, double Length, TDLine& Line1) const;
    int Point2Lines(TDLine Line1, TDLine Line2, TDPoint& Point1) const;
    int GetClosestPointLine(TDLine Line1, TDPoint PickPoint, TDPoint& Point1) const;
    int LineOffset(TDLine Line1, double Distance, TDPoint PickPoint, TDLine& Line2) const;
    int Points2Arcs(TDArc Arc1, TDArc Arc2, TDPoint& Point1, TDPoint& Point2) const;
    int Point2Arcs(TDArc Arc1, TDArc Arc2, TDPoint PickPoint, TDPoint& Point1) const;
    int PointLineArc(TDLine Line1, TDArc Arc1, TDPoint PickPoint, TDPoint& Point1) const;

    // Constructed lines.
    int LinePerpPoint(TDPoint Point1, TDLine Line1, TDLine& Line2) const;
    int LineParPoint(TDPoint Point1, TDLine Line1, TDLine& Line2) const;
    int LineTangentPoint(TDPoint PickPoint, TDPoint Point1, TDArc Arc1, TDLine& Line1) const;
    int LineTanAngle(TDArc Arc1, double Angle, double Length, TDLine& Line1) const;
    int LineTan2Arcs(TDArc Arc1, TDArc Arc2, TDPoint PickPoint1, TDPoint PickPoint2,
                     TDLine& Line1) const;

    // Constructed arcs.
    int ArcCenterRad(TDPoint Point1, double Radius, double StartAngle, double EndAngle,
                     TDArc& Arc1) const;
    int ArcCenterPoint(TDPoint Point1, TDPoint Point2, double StartAngle, double EndAngle,
                       TDArc& Arc1) const;
    int ArcCenterTanLine(TDPoint Point1, TDLine Line1, double StartAngle, double EndAngle,
                         TDArc& Arc1) const;
    int ArcCenterTanArc(TDPoint PickPoint, TDPoint Point1, TDArc Arc1, double StartAngle,
                        double EndAngle, TDArc& Arc2) const;
    int Arc3Points(TDPoint Point1, TDPoint Point2, TDPoint Point3, double StartAngle,
                   double EndAngle, TDArc& Arc1) const;
    int ArcBetween2Points(TDPoint Point1, TDPoint Point2, double StartAngle, double EndAngle,
                          TDArc& Arc1) const;
    int ArcThrough2Points(TDPoint Point1, TDPoint Point2, double Radius, double StartAngle,
                          double EndAngle, TDArc& Arc1, TDArc& Arc2) const;
    int ArcTan2Lines(TDLine Line1, TDLine Line2, double Radius, double StartAngle,
                     double EndAngle, TDPoint PickPoint1, TDPoint PickPoint2,
                     TDArc& Arc1) const;
    int ArcTanLinePoint(TDLine Line1, TDPoint PickPoint, TDPoint POint1, double Radius,
                        double StartAngle, double EndAngle, TDArc& Arc1) const;
    int ArcTanArcPoint(TDArc Arc1, TDPoint PickPoint, TDPoint POint1, double Radius,
                       double StartAngle, double EndAngle, TDArc& Arc2) const;
    int ArcTanLineArc(TDLine Line1, TDArc Arc1, double Radius, double StartAngle,
                      double EndAngle, TDPoint PickPoint1, TDPoint PickPoint2,
                      TDArc& Arc2) const;
    int ArcTan2Arcs(TDArc Arc1, TDArc Arc2, double Radius, double StartAngle, double EndAngle,
                    TDPoint PickPoint1, TDPoint PickPoint2, TDArc& Arc3) const;
    int ArcTan3Lines(TDLine Line1, TDLine Line2, TDLine Line3, TDPoint PickPoint,
                     double StartAngle, double EndAngle, TDArc& Arc1) const;
    int ArcTanLine2Points(TDLine Line1, TDPoint Point1, TDPoint Point2, double StartAngle,
                          double EndAngle, TDArc& Arc1) const;

    // Queries and conversions.
    int GetClosestPointArc(TDArc Arc1, TDPoint PickPoint, TDPoint& Point1) const;
    int GetClosestPoint(const TElement& E, TDPoint PickPoint, TDPoint& Point1) const;
    int GetClosestEndPoint(const TElement& E, TDPoint PickPoint, TDPoint& Point1) const;
    TDPoint PointFromElement(const TElement& E) const;
    TDLine LineFromElement(const TElement& E) const;
    TDArc ArcFromElement(const TElement& E) const;
    TDPoint MidArc(TDArc Arc1) const;
    double AngleOfLine(TDLine Line1) const;
    bool LineInRect(const TRectF& Arect, TDPoint Point1, TDPoint Point2) const;

    // Point-in-region tests on element chains (lines and arcs in chain order). The inner
    // chain of ChainInsideChain is walked from InsideStart, its chain start point.
    bool PointInsideChain(TDPoint InsidePoint, std::span<const TElement> Chain) const;
    bool ChainInsideChain(TDPoint InsideStart, std::span<const TElement> InsideChain,
                          std::span<const TElement> OutsideChain) const;
    bool PointInsideChain(TDPoint InsidePoint, const TElementChain& Chain) const;
    bool ChainInsideChain(const TElementChain& InsideChain,
                          const TElementChain& OutsideChain) const;

    std::string CalcErr(int index) const;
    std::string GetVersion() const;
    double Parse(std::string_view text) const;

private:
    // Clockwise sweep from StartAngle to EndAngle, the kernel's second arc-angle mode.
    double GetArcAngleClockwise(double StartAngle, double EndAngle) const;
    // Point at Angle on the circle of Radius about Center; unlike PointArcAngle a zero
    // radius gives the centre itself.
    TDPoint PointOnCircle(TDPoint Center, double Radius, double Angle) const;
    // Foot of the perpendicular; returns the code of the construction (0 when written).
    int FootOnLine(TDLine Line1, TDPoint PickPoint, TDPoint& Point1) const;
};

} // namespace frustik
