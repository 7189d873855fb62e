# Tests of src/view3d.
target_sources(frustik_tests PRIVATE
)
