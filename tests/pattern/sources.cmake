# Tests of src/pattern.
target_sources(frustik_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ModifiedConeTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ModifiedCylinderTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SquareToRoundTest.cpp
)
