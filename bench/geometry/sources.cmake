# Benchmarks of src/geometry.
target_sources(frustik_bench PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CadCalcBench.cpp
)
