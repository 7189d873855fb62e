# Tests of src/pattern.
target_sources(frustik_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BranchPipeTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CylinderTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ModifiedConeTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ModifiedCylinderTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ObliqueCylinderTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PatternAccuracyTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TrueLengthTableTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PatternDrawTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PatternGoldenTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PatternMarksTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RegularConeTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SegmentedElbowTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SheetNestingTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SquareToRoundTest.cpp
)
