# GoogleTest for the test programs: the host's library (libgtest-dev), or in a cross build
# Debian's googletest sources built with the same toolchain, since the host's library is for the
# host's processor only.
include(GoogleTest)

if(CMAKE_CROSSCOMPILING)
    set(googletest_sources /usr/src/googletest)
    if(NOT EXISTS ${googletest_sources}/CMakeLists.txt)
        message(FATAL_ERROR "A cross build needs GoogleTest's sources in ${googletest_sources}: "
            "install Debian's googletest package")
    endif()
    set(BUILD_GMOCK OFF)
    set(INSTALL_GTEST OFF)
    add_subdirectory(${googletest_sources} ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
    # GoogleTest keeps its own warning flags; a warning there is not ours to fail on. GCC 12
    # takes a string insert in libstdc++, inlined into gtest.cc, for an overlapping copy: a false
    # alarm that would only clutter the build's output.
    set_target_properties(gtest gtest_main PROPERTIES COMPILE_WARNING_AS_ERROR OFF)
    target_compile_options(gtest PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
else()
    find_package(GTest REQUIRED)
endif()

# Each test program lists its tests when ctest starts, not when it is built: the build runs no
# program of its own, which a cross build could run only under the emulator.
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)

# mcpi_discover_tests(<target> [<option of gtest_discover_tests>...]) lists a test program's tests
# with a minute's time-out, not CMake's 5 s: under Wine the listing may wait for the session to
# come up on a loaded machine, and a listing cut off takes with it the session it was starting.
function(mcpi_discover_tests target)
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 ${ARGN})
endfunction()
