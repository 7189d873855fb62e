# Tests of src/pdf.
target_sources(frustik_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/PdfTestSupport.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PatternPrintCommandTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DataSheetTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PatternPrintTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PrintAidsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PrintCoverageTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PrintFixture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TPrintPDFTest.cpp
)
