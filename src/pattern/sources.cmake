# Sources of src/pattern.
target_sources(frustik_pattern PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BlankArea.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BranchPipe.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BranchPipeDevelop.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BranchPipeDraw.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Cylinder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DevelopGeometry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DimensionFile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ElbowGeometry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ModifiedCone.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ModifiedCylinder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PatternAccuracy.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PatternDraw.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PatternMarks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RegularCone.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SegmentedElbow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SheetNesting.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SquareToRound.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TrueLengthTable.cpp
)
