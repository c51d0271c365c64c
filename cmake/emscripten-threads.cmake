# Cross build for WebAssembly with Debian's Emscripten, with threads: workers over one shared
# memory. The page needs cross-origin isolation to run it.
set(MCPI_WEB_THREADS ON)
include(${CMAKE_CURRENT_LIST_DIR}/emscripten.cmake)
