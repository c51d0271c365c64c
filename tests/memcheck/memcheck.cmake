# Runs one test program under valgrind memcheck: cmake -DVALGRIND=... -DPROGRAM=... -P this.
# Fails unless valgrind ran the program to its end and found no error, definite or indirect
# leak. The program's own verdict is left to the normal suite: valgrind does x87 arithmetic in
# double precision, so the tests of extended-precision results fail under it whatever the code.
if(NOT EXISTS "${PROGRAM}")
    message(FATAL_ERROR "${PROGRAM} has not been built")
endif()
execute_process(
    COMMAND ${VALGRIND} --tool=memcheck --leak-check=full --errors-for-leak-kinds=definite,indirect
        --track-origins=yes ${PROGRAM}
    RESULT_VARIABLE status
    ERROR_VARIABLE log)
message("${log}")
if(NOT status MATCHES "^[0-9]+$")
    message(FATAL_ERROR "${PROGRAM} did not finish under valgrind: ${status}")
elseif(NOT log MATCHES "ERROR SUMMARY: 0 errors from 0 contexts")
    message(FATAL_ERROR "memcheck found errors in ${PROGRAM}")
endif()
