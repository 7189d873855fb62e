# Benchmarks of src/pdf; cairo is linked into the benchmark program only, for comparison.
find_package(PkgConfig REQUIRED)
pkg_check_modules(FRUSTIK_BENCH_CAIRO REQUIRED IMPORTED_TARGET cairo)
target_sources(frustik_bench PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/PdfBench.cpp
)
target_link_libraries(frustik_bench PRIVATE PkgConfig::FRUSTIK_BENCH_CAIRO)
