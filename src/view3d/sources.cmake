# Sources of src/view3d.
target_sources(frustik_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BranchModel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CadExport.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ElbowModel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Model3D.cpp
)
