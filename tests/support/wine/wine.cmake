# The Windows build's programs run under Wine through run-under-wine.sh, in a Wine prefix and an
# Xvfb display of this build tree's own: every test added with add_test(NAME ... COMMAND <target>)
# or gtest_discover_tests gets it as its emulator. MCPI_WINE_RUN is the same command for a test
# that starts a Windows program some other way.
# The script finds them on the PATH; these say at configure time which one is missing.
find_program(MCPI_XVFB Xvfb REQUIRED)
find_program(MCPI_WINESERVER wineserver REQUIRED)
find_program(MCPI_WINEBOOT wineboot REQUIRED)
find_program(MCPI_XWININFO xwininfo REQUIRED)
set(MCPI_WINE_RUN ${CMAKE_CURRENT_LIST_DIR}/run-under-wine.sh ${PROJECT_BINARY_DIR}/wine)
set(CMAKE_CROSSCOMPILING_EMULATOR ${MCPI_WINE_RUN})

# The prefix is made while building, once: the first test program's listing of its tests would
# otherwise wait out the 10 s it takes, and be cut off at 5.
set(wine_prefix_made ${PROJECT_BINARY_DIR}/wine/96-dpi/prefix-made)
add_custom_command(OUTPUT ${wine_prefix_made}
    COMMAND ${MCPI_WINE_RUN} cmd /c exit
    COMMENT "Making the Wine prefix of the tests")
add_custom_target(wine_prefix ALL DEPENDS ${wine_prefix_made})

# mcpi_wine_at_192_dpi(<test>...) runs tests in a prefix of their own whose screen has 192 pixels
# per inch, made by a fixture before the first of them.
function(mcpi_wine_at_192_dpi)
    get_property(made GLOBAL PROPERTY mcpi_wine_192_dpi_fixture)
    if(NOT made)
        add_test(NAME wine_prefix_192_dpi
            COMMAND ${CMAKE_COMMAND} -E env MCPI_WINE_DPI=192 ${MCPI_WINE_RUN} cmd /c exit)
        set_tests_properties(wine_prefix_192_dpi PROPERTIES
            FIXTURES_SETUP wine_192_dpi TIMEOUT 120)
        set_property(GLOBAL PROPERTY mcpi_wine_192_dpi_fixture TRUE)
    endif()
    set_tests_properties(${ARGN} PROPERTIES
        FIXTURES_REQUIRED wine_192_dpi ENVIRONMENT MCPI_WINE_DPI=192)
endfunction()


# The harness itself, in a state folder of its own: its first run makes a prefix there.
add_test(NAME wine_harness_test
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/harness_test.sh ${CMAKE_CURRENT_LIST_DIR}/run-under-wine.sh
            ${PROJECT_BINARY_DIR}/wine-harness-test $<TARGET_FILE:montecarlo-pi>
            $<TARGET_FILE:close_form>)
set_tests_properties(wine_harness_test PROPERTIES TIMEOUT 120)
