# mcpi_add_form_test(<file stem>): a GoogleTest program of the form's behaviour, its user played
# over Qt (form_user.cpp), run as the Qt tests run, on the offscreen platform with the locale,
# the density and the screen pinned.
include(${CMAKE_CURRENT_LIST_DIR}/../qtest_support.cmake)

add_library(mcpi_form_user STATIC ${CMAKE_CURRENT_LIST_DIR}/form_user.cpp)
target_link_libraries(mcpi_form_user PUBLIC mcpi_qtest_support PRIVATE mcpi_warnings)

function(mcpi_add_form_test stem)
    mcpi_add_qtest(${stem} LIBRARIES mcpi_ui mcpi_form_user GTest::gtest)
endfunction()
