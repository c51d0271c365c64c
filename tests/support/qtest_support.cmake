# QTest programs on Qt's offscreen platform, one program and one ctest entry per test file, each
# started under the program's own application object (qtest_application.h). That main(), the
# test form, the error box watcher, the widgets behind controls and the grab of a picture
# control's pixels are shared through mcpi_qtest_support.
include_guard(GLOBAL)

add_library(mcpi_qtest_support INTERFACE)
target_include_directories(mcpi_qtest_support INTERFACE ${PROJECT_SOURCE_DIR})
target_link_libraries(mcpi_qtest_support INTERFACE mcpi_widgets Qt6::Widgets Qt6::Test)

# mcpi_add_qtest(<file stem> LIBRARIES <targets>... [ENVIRONMENT <VAR=value>...] [NAME <test>])
# The locale, the density and the screen (1280 x 800, which holds the main window where it is
# designed) are pinned unless ENVIRONMENT says otherwise. NAME adds another ctest entry for a
# program already added, to run it in another environment.
function(mcpi_add_qtest stem)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "NAME" "LIBRARIES;ENVIRONMENT")
    if(NOT TARGET ${stem})
        add_executable(${stem} ${stem}.cpp)
        target_link_libraries(${stem} PRIVATE ${ARG_LIBRARIES} mcpi_qtest_support mcpi_warnings)
        set_target_properties(${stem} PROPERTIES AUTOMOC ON)
    endif()
    if(NOT ARG_NAME)
        set(ARG_NAME ${stem})
    endif()
    add_test(NAME ${ARG_NAME} COMMAND ${stem})
    set(screen ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/screen_1280x800.json)
    set_tests_properties(${ARG_NAME} PROPERTIES
        ENVIRONMENT
            "QT_QPA_PLATFORM=offscreen:configfile=${screen};LC_ALL=C.UTF-8;QT_SCALE_FACTOR=1;${ARG_ENVIRONMENT}"
        TIMEOUT 60
        LABELS qt)
endfunction()
