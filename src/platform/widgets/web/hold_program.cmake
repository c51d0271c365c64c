# cmake -DPROGRAM=<program.js> -DHELD=<program.held.js> -P hold_program.cmake
# Writes the one-thread program (its WebAssembly inside) as the body of a function that a plain
# script defines, so that the page holds the program's text (the function's own text gives it) and
# can run it in a worker with nothing to fetch, even opened from the disk.
file(READ ${PROGRAM} code)
get_filename_component(name ${PROGRAM} NAME)
file(WRITE ${HELD} "// ${name} for one thread, held by the page: this function's body is its text.
self.heldProgram = function () {
${code}
};
")
