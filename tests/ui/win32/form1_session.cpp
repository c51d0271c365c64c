// TForm1Session: the program's loop on the test's thread, the user's steps on another.
#include "form1_session.h"

#include <thread>

TForm1Session::TForm1Session()
    : application_(argc_, argv_) {
    application_.Initialize();
    application_.CreateForm(Form1);
}

TForm1Session::~TForm1Session() = default;

void TForm1Session::Run(const std::function<void()>& user) {
    HWND window = Window();
    std::thread userThread([&] {
        // Only once the loop runs and the window is up.
        User::WaitUntil([&] { return IsWindowVisible(window) != FALSE; });
        user();
        if (HWND box = User::OpenMessageBox(window))
            User::CloseMessageBox(box);
        PostMessageW(window, WM_CLOSE, 0, 0);
    });
    application_.Run();
    userThread.join();
}
