# Benchmarks of src/gui: a program of their own, frustik_gui_bench, since they need Qt and
# frustik_bench (like frustik_core) stays free of it. Built only with the desktop program.
if(TARGET frustik_gui_lib)
  find_package(Qt6 REQUIRED COMPONENTS Widgets)
  add_executable(frustik_gui_bench
    ${CMAKE_CURRENT_LIST_DIR}/gui_bench_main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CadViewBench.cpp
    ${CMAKE_CURRENT_LIST_DIR}/KeystrokeViewBench.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SolidViewBench.cpp
  )
  target_link_libraries(frustik_gui_bench PRIVATE frustik_gui_lib benchmark::benchmark)
endif()
