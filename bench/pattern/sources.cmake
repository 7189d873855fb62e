# Benchmarks of src/pattern.
target_sources(frustik_bench PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BranchPipeBench.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ElbowBench.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PatternBench.cpp
)
