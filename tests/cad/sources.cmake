# Tests of src/cad.
target_sources(frustik_tests PRIVATE
)
