# Sources of src/model.
target_sources(frustik_model PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/EndTilts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Evaluator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Form.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Input.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Plate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ResultPanels.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Solver.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Status.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Units.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PartJob.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OutputPath.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PipePart.cpp
)
