# Tests of src/cadio.
target_sources(frustik_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BlankAreaDxfTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CadExportTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CadFileTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CadNumberTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CadTestDrawings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CadValidatorTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CdlWriterTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CutContourTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DxfWriterTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IgesWriterTest.cpp
)
