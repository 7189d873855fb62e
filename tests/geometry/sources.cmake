# Tests of src/geometry.
target_sources(frustik_tests PRIVATE
)
