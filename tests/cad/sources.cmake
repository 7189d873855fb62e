# Tests of src/cad.
target_sources(frustik_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CadStoreTest.cpp
)
