# Cross build for 64-bit big-endian IBM Z Linux (g++-s390x-linux-gnu), tested under qemu-s390x.
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(MCPI_CROSS_TRIPLET s390x-linux-gnu)
set(MCPI_CROSS_QEMU qemu-s390x-static)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
