# Benchmarks of src/app.
target_sources(frustik_bench PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/IniBench.cpp
)
