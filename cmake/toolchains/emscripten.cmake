# The core for WebAssembly with Debian's Emscripten (em++ and its libc++).
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
# {fmt} and fast_float come as the build machine's headers (no cross-built libfmt).
set(FRUSTIK_HOST_HEADER_LIBS ON)
