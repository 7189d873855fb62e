# Tests of src/cadio.
target_sources(frustik_tests PRIVATE
)
