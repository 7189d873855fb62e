# Benchmark sources, one per subsystem.
target_sources(frustik_bench PRIVATE
)
