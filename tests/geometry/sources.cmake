# Tests of src/geometry.
target_sources(frustik_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CadCalcChainTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CadCalcConstructTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CadCalcPrimitivesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CadCalcRobustnessTest.cpp
)
