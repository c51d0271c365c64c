# The copyright line of LICENSE, "2026 The montecarlo-pi developers" after its "Copyright (c) ",
# in MCPI_COPYRIGHT, and the holder it names in MCPI_PUBLISHER: the publisher, or company, that the
# program's version information, the installer's and Apps & Features name. Included where they
# are needed, so that every one reads the same line.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE copyright REGEX "^Copyright \\(c\\) " LIMIT_COUNT 1)
if(NOT copyright)
    message(FATAL_ERROR "${PROJECT_SOURCE_DIR}/LICENSE has no \"Copyright (c) \" line")
endif()
string(REGEX REPLACE "^Copyright \\(c\\) " "" MCPI_COPYRIGHT "${copyright}")
string(REGEX REPLACE "^[0-9, -]+ " "" MCPI_PUBLISHER "${MCPI_COPYRIGHT}")
