# Tests of src/view3d.
target_sources(frustik_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BranchModelTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Model3DTest.cpp
)
