// The program's window as the program runs it, for tests under Wine: a TApplication with its
// TForm1, and the application's own message loop on the test's thread, while a second thread
// acts as the user: it reads the windows, presses keys and buttons, and finds and closes the
// error box, all through the window system's messages.
#pragma once

#include "platform/widgets/application.h"
#include "platform/widgets/win32/native.h"
#include "ui/unit1.h"
#include "user_steps.h"

#include <windows.h>

#include <functional>

class TForm1Session {
public:
    TForm1Session();
    ~TForm1Session();

    // Runs the loop until `user` returns, then closes the window, and any error box still open.
    void Run(const std::function<void()>& user);

    TApplication& Application() { return application_; }
    HWND Window() const { return NativeWindow(*Form1); }

private:
    int argc_ = 1;
    char program_[16] = "form1_session";
    char* argv_[2] = {program_, nullptr};
    TApplication application_;
};
