# Sources of src/pdf.
target_sources(frustik_core PRIVATE
)
