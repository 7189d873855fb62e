# Sources of src/view3d.
target_sources(frustik_core PRIVATE
)
