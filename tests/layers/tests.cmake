# The layer order of src/: no include points up, a backward include is caught, and the
# diagram in CONTRIBUTING.md is the one the code has.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(layers_script ${PROJECT_SOURCE_DIR}/tools/layers.py)
add_test(NAME layers_src_includes_only_lower_layers
         COMMAND Python3::Interpreter ${layers_script} check --layers "${FRUSTIK_LAYERS_CHECKED}"
                 ${PROJECT_SOURCE_DIR}/src)
add_test(NAME layers_backward_include_rejected
         COMMAND Python3::Interpreter ${layers_script} check --layers "${FRUSTIK_LAYERS_CHECKED}"
                 ${CMAKE_CURRENT_LIST_DIR}/backward)
# The script must fail, name the file and line, and let the upward direction pass.
set_tests_properties(layers_backward_include_rejected PROPERTIES
  PASS_REGULAR_EXPRESSION "model/Part.h:4: layer 'model' includes 'app'"
  FAIL_REGULAR_EXPRESSION "app/Workspace.h")
add_test(NAME layers_contributing_diagram_current
         COMMAND Python3::Interpreter ${layers_script} compare --layers "${FRUSTIK_LAYERS_CHECKED}"
                 ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/CONTRIBUTING.md)
set_tests_properties(layers_src_includes_only_lower_layers layers_backward_include_rejected
                     layers_contributing_diagram_current PROPERTIES LABELS layers)
