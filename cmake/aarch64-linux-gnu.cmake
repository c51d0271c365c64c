# Cross build for 64-bit Arm Linux (g++-aarch64-linux-gnu), tested under qemu-aarch64.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(MCPI_CROSS_TRIPLET aarch64-linux-gnu)
set(MCPI_CROSS_QEMU qemu-aarch64-static)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
