# Cross build for 32-bit Arm Linux with the hardware floating point (g++-arm-linux-gnueabihf),
# tested under qemu-arm.
set(CMAKE_SYSTEM_PROCESSOR arm)
set(MCPI_CROSS_TRIPLET arm-linux-gnueabihf)
set(MCPI_CROSS_QEMU qemu-arm-static)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
