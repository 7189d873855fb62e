# Tests of frustik-cli: most run the real executable; the stage tests call its library.
find_package(nlohmann_json REQUIRED)
target_sources(frustik_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CliFilesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CliKindsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CliNumbersTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CliProcess.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CliStagesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CliTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HostileCliTest.cpp
)
add_dependencies(frustik_tests frustik-cli)
target_compile_definitions(frustik_tests PRIVATE FRUSTIK_CLI_PATH="$<TARGET_FILE:frustik-cli>")
target_link_libraries(frustik_tests PRIVATE frustik_cli_lib nlohmann_json::nlohmann_json)
