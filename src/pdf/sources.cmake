# Sources of src/pdf.
target_sources(frustik_pdf PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/PdfWriter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PatternPrint.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PrintAids.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DataSheet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DataSheetTable.cpp
)
