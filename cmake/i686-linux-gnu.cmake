# Cross build for 32-bit x86 Linux (g++-i686-linux-gnu), tested under qemu-i386.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(MCPI_CROSS_TRIPLET i686-linux-gnu)
set(MCPI_CROSS_QEMU qemu-i386-static)
# Where the host has 32-bit x86 libraries of its own (libc6-i386), its ld.so.cache, which the
# cross tree's loader reads too, names them, and two builds of the one C library in a process
# hang it in pthread_cond_wait. The library path puts the cross tree's first.
set(MCPI_CROSS_QEMU_OPTIONS -E LD_LIBRARY_PATH=/usr/${MCPI_CROSS_TRIPLET}/lib)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
