# Sources of src/cadio.
target_sources(frustik_cadio PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CadFile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CadNumber.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CdlWriter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CutContour.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DxfCutWriter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DxfWriter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IgesWriter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WireModel.cpp
)
