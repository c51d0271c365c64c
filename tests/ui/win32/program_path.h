// The program file a test of the real program is given: the last argument of its command line,
// after GoogleTest's own.
#pragma once

#include <string>

std::wstring ProgramPath();
