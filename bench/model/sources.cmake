# Benchmarks of src/model.
target_sources(frustik_bench PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CalculateBench.cpp
)
