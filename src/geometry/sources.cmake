# Sources of src/geometry.
target_sources(frustik_geometry PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/SingleGeometry.cpp
)
