# Tests of src/pdf.
target_sources(frustik_tests PRIVATE
)
