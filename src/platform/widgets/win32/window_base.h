// TWindowBase: a window handle and the object that answers its messages. The object stores itself
// in the window when the window is created, so that every message after that reaches its
// HandleMessage; the object owns the handle and destroys the window when it goes.
#pragma once

#include <windows.h>

struct TWindowClass {
    const wchar_t* Name;
    HBRUSH Background = nullptr; // none: the window paints all of itself
    HICON Icon = nullptr;
};

class TWindowBase {
public:
    TWindowBase(const TWindowBase&) = delete;
    TWindowBase& operator=(const TWindowBase&) = delete;
    virtual ~TWindowBase();

    HWND Handle() const { return handle_; }

protected:
    TWindowBase() = default;

    // Registers the class the first time it is asked for, then creates the window; a window
    // that cannot be created ends the program, which has no way on without it, saying what failed
    // and why (system_failure.h). Called from the
    // constructor of the class that answers the messages, so that the first of them reach it.
    void Create(const TWindowClass& windowClass, DWORD exStyle, DWORD style, const wchar_t* text,
                RECT place, HWND parent);

    // What the window does with a message; the default is the system's.
    virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HWND handle_ = nullptr;
};

// The handle of the module the program runs from.
HINSTANCE ProgramInstance();

// The id of the program's icon, the first of its resources, which the shell shows for the file.
inline constexpr int kProgramIcon = 1;
