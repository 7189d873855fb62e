# Sources of src/geometry.
target_sources(frustik_core PRIVATE
)
