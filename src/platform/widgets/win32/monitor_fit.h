// A top-level window kept on the screen: moved onto the work area of the monitor it is on, as
// little as it takes, and cut to that area only where moving is not enough.
#pragma once

#include <windows.h>

void FitOntoMonitor(HWND window);
