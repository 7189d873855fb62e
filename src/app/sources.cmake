# Sources of src/app.
target_sources(frustik_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AppStubs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MainUnitStubs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScriptedUi.cpp
)
