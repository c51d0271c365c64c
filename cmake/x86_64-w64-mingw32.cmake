# Cross build for 64-bit Windows with Debian's mingw-w64 compilers. The -posix ones, whose
# libstdc++ has std::thread. The test programs run on this machine under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# Libraries, headers and packages from the target's tree only, never the host's; programs run
# during the build are the host's.
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# GCC keeps the Windows stack 16-byte aligned only, yet may spill 32-byte AVX registers with
# aligned moves; the assembler turns every aligned vector move into an unaligned one, which
# costs nothing on aligned data.
set(CMAKE_C_FLAGS_INIT "-Wa,-muse-unaligned-vector-move")
set(CMAKE_CXX_FLAGS_INIT "-Wa,-muse-unaligned-vector-move")

# One .exe that needs no DLL beside it: the compiler's run-time and threads linked in.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

set(MCPI_WINDOW_BACKEND win32 CACHE STRING "The window backend: qt, win32 or none")

# Programs built here run under Wine; Debian's `wine` picks its 64-bit loader for them.
find_program(MCPI_WINE wine REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${MCPI_WINE})
