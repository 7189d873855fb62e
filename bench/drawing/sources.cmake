# Benchmarks of src/drawing.
target_sources(frustik_bench PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CadDrawBench.cpp
)
