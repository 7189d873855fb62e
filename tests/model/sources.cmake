# Tests of src/model.
target_sources(frustik_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BranchDriverTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DriverTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ElbowDriverTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EvaluatorTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InputTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlateTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ResultPanelsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PartGeometryTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SolverTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TypedValuesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UnitsTest.cpp
)
