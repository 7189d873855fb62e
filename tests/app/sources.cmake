# Tests of src/app.
target_sources(frustik_tests PRIVATE
)
