# What the user waits for: a keystroke's calculation and repaint; frustik-cli as a process.
target_sources(frustik_bench PRIVATE ${CMAKE_CURRENT_LIST_DIR}/KeystrokeBench.cpp)
if(TARGET frustik-cli)
  target_sources(frustik_bench PRIVATE ${CMAKE_CURRENT_LIST_DIR}/CliProcessBench.cpp)
  add_dependencies(frustik_bench frustik-cli)
  target_compile_definitions(frustik_bench PRIVATE FRUSTIK_CLI_PATH="$<TARGET_FILE:frustik-cli>")
endif()
