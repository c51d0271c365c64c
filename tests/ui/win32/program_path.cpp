// The program's path read from the command line in UTF-16, as the system has it, so that a file
// name outside the ANSI code page comes through whole.
#include "program_path.h"

#include <windows.h>

#include <shellapi.h>

std::wstring ProgramPath() {
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    std::wstring path = count > 1 ? arguments[count - 1] : L"";
    LocalFree(arguments);
    return path;
}
