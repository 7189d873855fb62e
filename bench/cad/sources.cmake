# Benchmarks of src/cad.
target_sources(frustik_bench PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CadDrawBench.cpp
)
