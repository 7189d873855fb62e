# Sources of src/drawing.
target_sources(frustik_drawing PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CadDrawSettings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CadElements.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CadDrawStore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CadDrawView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CadDrawRender.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CadDrawMouse.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CadCalc.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CadCalcConstruct.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CadCalcElements.cpp
)
