# Benchmarks of src/view3d and of the modified developers built on it.
target_sources(frustik_bench PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ModelAndModifiedBench.cpp
)
