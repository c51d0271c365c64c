# Cross build for WebAssembly with Debian's Emscripten (package emscripten), over its own CMake
# platform file, for one thread; emscripten-threads.cmake sets MCPI_WEB_THREADS and includes it.
# The test programs run on this machine under node.

# C++ exceptions are off by default there, and a throw would abort: on at compile and at link.
# SIMD128, which every current browser runs, gives the block loop its vector copy.
set(CMAKE_CXX_FLAGS_INIT "-fexceptions -msimd128")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fexceptions")
if(MCPI_WEB_THREADS)
    # Threads share the memory, which the whole program must be compiled for. A thread starts
    # only on a worker that is loaded before main runs: one a usable core (the browser's count,
    # or node's, which follows the affinity mask), the most the run asks for. Past those,
    # starting a thread fails at once rather than waiting for the browser's event loop, which a
    # run never returns to; the run then shares its chunks among those it has. Each thread's
    # stack comes out of the memory, which grows to hold as many as the machine has cores. A
    # program run by node must end its runtime when main returns, or its idle workers keep node
    # alive.
    string(APPEND CMAKE_CXX_FLAGS_INIT " -pthread")
    string(APPEND CMAKE_EXE_LINKER_FLAGS_INIT
        " -pthread -sPTHREAD_POOL_SIZE_STRICT=2 -sALLOW_MEMORY_GROWTH=1"
        " -Wno-pthreads-mem-growth -sEXIT_RUNTIME=1"
        " '-sPTHREAD_POOL_SIZE=typeof navigator==\"object\"&&navigator.hardwareConcurrency"
        "||require(\"os\").availableParallelism()'")
endif()

# The link runs Emscripten's JavaScript optimizer under node, which needs Debian's node-acorn, and
# node looks for Debian's JavaScript packages only where told; so does the compiler check.
set(ENV{NODE_PATH} /usr/share/nodejs)
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)

# Set before the platform file, which would otherwise pick node with a flag that node 20
# refuses. Node's own fetch breaks the loader this Emscripten writes, so it is turned off.
find_program(MCPI_NODE NAMES node nodejs REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${MCPI_NODE} --no-experimental-fetch)

include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
