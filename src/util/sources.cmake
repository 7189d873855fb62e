# Sources of src/util.
target_sources(frustik_util PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/NumberText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Platform.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ReplaceFile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScriptedUi.cpp
)
