# Tests of src/util.
target_sources(frustik_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/NumberTextTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ReplaceFilePlainTest.cpp
)
