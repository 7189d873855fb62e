# Tests of what the Debian package installs besides the programs, and of the package itself.
find_program(FRUSTIK_PYTHON python3 REQUIRED)

# The manual page and the completion describe frustik-cli as the package ships it: built
# beside the desktop program, which gives it --datasheet.
if(DEFINED FRUSTIK_COMPLETION AND TARGET frustik)
  add_test(NAME packaging_completion
           COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/completion_test.sh ${FRUSTIK_COMPLETION}
                   $<TARGET_FILE:frustik-cli>)
  add_test(NAME packaging_manpage
           COMMAND ${FRUSTIK_PYTHON} ${CMAKE_CURRENT_LIST_DIR}/manpage_test.py
                   $<TARGET_FILE:frustik-cli> ${PROJECT_SOURCE_DIR}/docs/man/frustik-cli.1)
  set_tests_properties(packaging_completion packaging_manpage PROPERTIES LABELS packaging)
endif()

# A package of sanitized programs would be no use to anyone; the test needs both programs.
if(TARGET frustik AND TARGET frustik-cli AND NOT FRUSTIK_SANITIZE)
  add_test(NAME packaging_deb
           COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/package_test.sh ${CMAKE_BINARY_DIR}
                   ${PROJECT_VERSION})
  set_tests_properties(packaging_deb PROPERTIES
    LABELS packaging SKIP_RETURN_CODE 77 TIMEOUT 600)
endif()

# The desktop entry's "frustik %f": the real program opening a part file under Xvfb.
if(TARGET frustik AND TARGET frustik-cli)
  add_test(NAME packaging_open_file_xvfb
           COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/open_file_xvfb.sh $<TARGET_FILE:frustik>
                   $<TARGET_FILE:frustik-cli>)
  set_tests_properties(packaging_open_file_xvfb PROPERTIES
    LABELS "packaging;gui;e2e" SKIP_RETURN_CODE 77 TIMEOUT 600 RUN_SERIAL TRUE)
endif()
