# Tests of src/drawing.
target_sources(frustik_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CadStoreTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CadViewTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CadRenderTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CadPickTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CadDeferredTest.cpp
)
