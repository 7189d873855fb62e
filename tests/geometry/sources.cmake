# Tests of src/geometry.
target_sources(frustik_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CadCalcPrimitivesTest.cpp
)
