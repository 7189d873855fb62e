# Tests of src/app.
target_sources(frustik_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AppTestSupport.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ControlsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DefinitionFileTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IniFileTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SettingsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShellTest.cpp
)
