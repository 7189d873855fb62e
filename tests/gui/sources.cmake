# Widget tests of the desktop program, on Qt's offscreen platform.
find_package(Qt6 REQUIRED COMPONENTS Widgets Test)
add_executable(frustik_gui_tests
  ${CMAKE_CURRENT_LIST_DIR}/gui_test_main.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CadViewTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DataSheetPdfTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HelpDocumentTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MainFormTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MessageDialogTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QtUiTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SolidViewTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WindowFaultsTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/TestSupport.cpp
)
target_include_directories(frustik_gui_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_compile_definitions(frustik_gui_tests PRIVATE FRUSTIK_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/data")
target_link_libraries(frustik_gui_tests PRIVATE frustik_gui_lib Qt6::Test GTest::gtest)
frustik_use_readers(frustik_gui_tests)
gtest_discover_tests(frustik_gui_tests
  EXTRA_ARGS --gtest_shuffle
  DISCOVERY_TIMEOUT 60
  PROPERTIES LABELS gui ENVIRONMENT "QT_QPA_PLATFORM=offscreen")

# The real program under Xvfb, driven by xdotool; the screenshot lands in the build folder.
if(TARGET frustik-cli)
  add_test(NAME gui.e2e_xvfb
           COMMAND ${CMAKE_CURRENT_LIST_DIR}/e2e_xvfb.sh $<TARGET_FILE:frustik> $<TARGET_FILE:frustik-cli>
                   ${FRUSTIK_READERS_DIR} ${CMAKE_BINARY_DIR}/screenshots)
  set_tests_properties(gui.e2e_xvfb PROPERTIES LABELS "gui;e2e" SKIP_RETURN_CODE 77 TIMEOUT 300
                       RESOURCE_LOCK screenshots RUN_SERIAL TRUE)
endif()

# The desktop program at the bench under openbox: five parts typed or opened and saved, the
# files checked, save / quit / reload; a screenshot of each job lands in the build folder.
add_test(NAME gui.e2e_desktop_xvfb
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/e2e_desktop_xvfb.sh $<TARGET_FILE:frustik> ${FRUSTIK_READERS_DIR}
                 ${CMAKE_BINARY_DIR}/screenshots)
set_tests_properties(gui.e2e_desktop_xvfb PROPERTIES LABELS "gui;e2e" SKIP_RETURN_CODE 77 TIMEOUT 420
                     RESOURCE_LOCK screenshots)

# The 3D view through OpenGL on Mesa's software renderer under Xvfb.
add_test(NAME gui.e2e_solid_xvfb
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/e2e_solid_xvfb.sh $<TARGET_FILE:frustik> ${CMAKE_BINARY_DIR}/screenshots)
set_tests_properties(gui.e2e_solid_xvfb PROPERTIES LABELS "gui;e2e" SKIP_RETURN_CODE 77 TIMEOUT 420
                     RESOURCE_LOCK screenshots)
# The 3D view's widget tests on Xvfb: painted under software OpenGL, OpenGL when asked for.
add_test(NAME gui.solid_view_xvfb
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/solid_view_xvfb.sh $<TARGET_FILE:frustik_gui_tests>)
set_tests_properties(gui.solid_view_xvfb PROPERTIES LABELS "gui;e2e" SKIP_RETURN_CODE 77 TIMEOUT 300)
# The real program races its own key strokes when the other core is busy with a parallel
# test: the runs through the window go alone.
set_tests_properties(gui.e2e_desktop_xvfb gui.e2e_solid_xvfb PROPERTIES RUN_SERIAL TRUE)

if(TARGET frustik-cli)
  add_test(NAME cli.datasheet_pdf
           COMMAND ${CMAKE_CURRENT_LIST_DIR}/datasheet_cli.sh $<TARGET_FILE:frustik-cli>
                   ${FRUSTIK_READERS_DIR})
  set_tests_properties(cli.datasheet_pdf PROPERTIES LABELS "gui;cli" SKIP_RETURN_CODE 77)
endif()
