# Sources of src/cad.
target_sources(frustik_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CadDrawStub.cpp
)
