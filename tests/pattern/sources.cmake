# Tests of src/pattern.
target_sources(frustik_tests PRIVATE
)
