# Sources of src/view3d.
target_sources(frustik_view3d PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BranchModel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ElbowModel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Model3D.cpp
)
