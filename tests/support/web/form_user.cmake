# mcpi_add_form_test(<file stem>): a GoogleTest program of the form's behaviour, its user played
# in headless Chromium and Firefox (form_user.cpp in the program's worker, form_test.mjs driving
# the page), built as a page of its own and served as the program's page is, cross-origin
# isolated for the threaded build. Asyncify lets the program wait for the driver without holding the worker.
add_library(mcpi_form_user STATIC ${CMAKE_CURRENT_LIST_DIR}/form_user.cpp)
target_include_directories(mcpi_form_user PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(mcpi_form_user PUBLIC mcpi_widgets PRIVATE mcpi_warnings)

set(MCPI_FORM_TEST_DRIVER ${CMAKE_CURRENT_LIST_DIR}/form_test.mjs)

function(mcpi_add_form_test stem)
    add_executable(${stem} ${stem}.cpp)
    target_link_libraries(${stem} PRIVATE mcpi_ui mcpi_form_user GTest::gtest mcpi_warnings)
    target_link_options(${stem} PRIVATE -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536)
    mcpi_add_page(${stem})
    if(MCPI_WEB_THREADS)
        set(threaded 1)
    else()
        set(threaded 0)
    endif()
    set(environment "MCPI_PAGE_DIR=$<TARGET_FILE_DIR:${stem}>;MCPI_PAGE_THREADED=${threaded};MCPI_PAGE_NAME=${stem}.html")
    add_test(NAME ${stem} COMMAND ${MCPI_NODE} ${MCPI_FORM_TEST_DRIVER})
    set_tests_properties(${stem} PROPERTIES
        LABELS "page;page-chromium"
        TIMEOUT 180
        ENVIRONMENT "${environment};MCPI_PAGE_ENGINE=chromium")
    # Firefox too, on the one-thread build's page, as the page's own tests run there. WebKit's
    # driver cannot play it: WebDriver runs no script before the page's, gives the page no function
    # of the driver's to call, and shows no worker's console.
    if(NOT MCPI_WEB_THREADS)
        add_test(NAME ${stem}_firefox COMMAND ${MCPI_NODE} ${MCPI_FORM_TEST_DRIVER})
        set_tests_properties(${stem}_firefox PROPERTIES
            LABELS "page;page-firefox"
            TIMEOUT 180
            ENVIRONMENT "${environment};MCPI_PAGE_ENGINE=firefox")
    endif()
endfunction()
