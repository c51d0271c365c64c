# mcpi_add_form_test(<file stem>): a GoogleTest program of the form's behaviour, its user played
# over Win32 (form_user.cpp), run under Wine in the build's prefix, taking its turn with the other
# window tests, since only one window at a time can be the active one.
add_library(mcpi_form_user STATIC ${CMAKE_CURRENT_LIST_DIR}/form_user.cpp)
target_include_directories(mcpi_form_user PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(mcpi_form_user PUBLIC mcpi_widgets PRIVATE mcpi_win32_api mcpi_warnings)

function(mcpi_add_form_test stem)
    add_executable(${stem} ${stem}.cpp)
    target_link_libraries(${stem} PRIVATE mcpi_ui mcpi_form_user GTest::gtest mcpi_warnings)
    add_test(NAME ${stem} COMMAND ${stem})
    set_tests_properties(${stem} PROPERTIES RESOURCE_LOCK form1_window TIMEOUT 120 LABELS win32)
endfunction()
