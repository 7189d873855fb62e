# Sources of src/cadio.
target_sources(frustik_core PRIVATE
)
