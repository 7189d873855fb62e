# Sources of src/pattern.
target_sources(frustik_core PRIVATE
)
