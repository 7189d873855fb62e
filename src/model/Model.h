// SPDX-License-Identifier: GPL-3.0-or-later
// The part being edited: its inputs, its solved values and the application state.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "geometry/CadDrawTypes.h"
#include "model/SaveResult.h"

namespace frustik {

// Lengths are inches as 32-bit floats, angles degrees as 32-bit floats, whatever unit
// the user works in; conversion happens only at the input and display boundary.
struct ConeDefinition {
    float TopAngle = 0;
    float BottomAngle = 0;
    float TopDiameter = 0;
    float BottomDiameter = 0;
    float Height = 0;
    float TopShift = 0;
    float SeamAngle = 0;
    float SideAngle = 0;
    float TopEllipseWidth = 0;
    float BottomEllipseWidth = 0;
    float SideLength = 0;
    float HalfOverlap = 0; // half of the typed overlap
    float SheetWidth = 0;
    float SheetHeight = 0;
    float YClearance = 0;
    float XClearance = 0;
    float TopCutWidth = 0;
    float BottomCutWidth = 0;
    int32_t SegmentCount = 0;
    int32_t BendsPerCorner = 0;
    float SquareWidth = 0;
    float SquareLength = 0;
    float SquareTopXShift = 0;
    float SquareTopYShift = 0;
    float SquareTopAngle = 0;
    float SquareHeight = 0;
    float SquareTopDiameter = 0;
};

struct ConeSolution {
    uint8_t TopDiameterGiven = 0;
    uint8_t BottomDiameterGiven = 0;
    uint8_t HeightGiven = 0;
    uint8_t SideAngleGiven = 0;
    uint8_t SideLengthGiven = 0;
    float AngleA = 0;
    float LargeRadius = 0;
    float SmallRadius = 0;
    float WidthXWithOverlap = 0;
    float HeightYWithOverlap = 0;
    float WidthX = 0;
    float HeightY = 0;
    float InnerChord = 0;
    float OuterChord = 0;
    float InnerChordWithOverlap = 0;
    float OuterChordWithOverlap = 0;
    TDPoint OverlapLineStart;
    TDPoint OverlapLineEnd;
    int32_t NestCount1 = 0;
    int32_t NestCount2 = 0;
    float PatternX1 = 0;
    float PatternX2 = 0;
    float PatternY1 = 0;
    float PatternY2 = 0;
    uint8_t IsCylinder = 0;
    float TopCutAngle = 0;
    float BottomCutAngle = 0;
};

enum class PartKind {
    RegularCone,
    Cylinder,
    ModifiedCone,
    ModifiedCylinder,
    SquareToRound,
    SegmentedElbow,
    BranchPipe,
};

// Bit values of the modifier set; 1 is unused.
enum ConeModifier : uint8_t {
    cmRegular = 2,
    cmTopShift = 4,
    cmTopAngle = 8,
    cmBottomAngle = 16,
    cmTopEllipse = 32,
    cmBottomEllipse = 64,
};
using ConeModifierSet = uint8_t;

enum class UnitSystem : int { Inches = 0, Centimeters = 1, Millimeters = 2 };

// The main window's place on the desktop, kept between runs; a width of 0 means none yet.
struct WindowPlacement {
    int left = 0, top = 0, width = 0, height = 0;
    int splitter = 0; // width of the input column
};

inline constexpr int kRecentFileCount = 8;

struct AppState {
    uint8_t Updating = 0;
    uint8_t SuppressNextStatus = 0;
    int32_t CircleDivisions = 40;
    float ViewScale = 1.0f;
    uint8_t PrintMode = 0;
    std::string CurrentConeFile;
    // The last part file really saved or opened: the one "Load Last File" loads.
    std::string LastFile;
    // Part files saved or opened, newest first, at most kRecentFileCount.
    std::vector<std::string> RecentFiles;
    WindowPlacement Window;
    std::string PartName;
    std::string DataFolder; // ends in a path separator
    char DecimalSeparator = '.';
    // DXF style of the CAD saves, remembered in the settings: 0 classic, 1 for cutting.
    int DxfStyle = 0;
    // Set while a cone calculation has solved the part's dimensions; the fill-in step writes
    // solved values only then.
    bool ConeDimensionsSolved = false;
    // Set by the Dimension File command while a developer writes the coordinate listing.
    bool DimensionFileRequested = false;
    std::string DimensionFilePath;
    // What became of the last requested listing; the developers write it deep inside.
    SaveResult DimensionFileResult;
};

const char* PartKindName(PartKind kind);

} // namespace frustik
