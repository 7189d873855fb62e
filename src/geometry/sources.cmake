# Sources of src/geometry.
target_sources(frustik_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CadCalcFMX.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SingleGeometry.cpp
)
