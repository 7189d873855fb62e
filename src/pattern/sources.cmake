# Sources of src/pattern.
target_sources(frustik_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/PatternStubs.cpp
)
