# Sources of src/geometry.
target_sources(frustik_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CadCalcConstruct.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CadCalcElements.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CadCalc.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SingleGeometry.cpp
)
