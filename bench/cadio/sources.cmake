# Benchmarks of src/cadio.
target_sources(frustik_bench PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CadWritersBench.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CutDxfBench.cpp
)
