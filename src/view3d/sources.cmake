# Sources of src/view3d.
target_sources(frustik_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Model3D.cpp
  ${CMAKE_CURRENT_LIST_DIR}/View3DStubs.cpp
)
