# What every cross toolchain file here shares: Debian's cross compilers for the target triplet
# MCPI_CROSS_TRIPLET (g++-<triplet>), and the test programs run on this machine under qemu's
# user-mode emulator MCPI_CROSS_QEMU, with the target's loader and libraries taken from Debian's
# cross tree. A toolchain file sets CMAKE_SYSTEM_PROCESSOR and those two, then includes this.
set(CMAKE_SYSTEM_NAME Linux)

set(CMAKE_C_COMPILER ${MCPI_CROSS_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${MCPI_CROSS_TRIPLET}-g++)

# Libraries, headers and packages from the target's tree only, never the host's; programs run
# during the build (localedef) are the host's.
set(CMAKE_FIND_ROOT_PATH /usr/${MCPI_CROSS_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

find_program(MCPI_QEMU ${MCPI_CROSS_QEMU} REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR
    ${MCPI_QEMU} -L ${CMAKE_FIND_ROOT_PATH} ${MCPI_CROSS_QEMU_OPTIONS})
