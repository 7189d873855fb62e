# Sources of src/cad.
target_sources(frustik_core PRIVATE
)
