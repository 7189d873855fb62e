# frustik-cli as a process, as a script runs it.
if(TARGET frustik-cli)
  target_sources(frustik_bench PRIVATE ${CMAKE_CURRENT_LIST_DIR}/CliProcessBench.cpp)
  add_dependencies(frustik_bench frustik-cli)
  target_compile_definitions(frustik_bench PRIVATE FRUSTIK_CLI_PATH="$<TARGET_FILE:frustik-cli>")
endif()
