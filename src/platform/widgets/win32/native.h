// The Win32 parts behind the toolkit-free window classes: the window of a form, the child window
// of a control, and what the application keeps.
#pragma once

#include "platform/widgets/application.h"
#include "platform/widgets/control.h"
#include "platform/widgets/form.h"
#include "platform/widgets/win32/application_window.h"
#include "platform/widgets/win32/control_window.h"
#include "platform/widgets/win32/form_window.h"
#include "platform/widgets/win32/picture_window.h"

#include <utility>
#include <variant>

struct TApplication::TNative {
    // COM on this thread, for what screen readers are told of the controls.
    TNative();
    ~TNative();
    TNative(const TNative&) = delete;
    TNative& operator=(const TNative&) = delete;

    // The window the forms are owned by, which carries the taskbar's button.
    TApplicationWindow Window;
};

struct TForm::TNative {
    TNative(TForm& form, const TFormDesign& design);

    TFormWindow Window;

    // Places the control as its description says, with its font.
    void Add(const TControl::TNative& control, const TControlDescription& description);
    // What the next control's notifications carry; above the ids the system gives meanings of
    // its own, such as IDOK.
    int NextControlId = 100;
};

struct TControl::TNative {
    template <class TWindow, class... TArguments>
    explicit TNative(std::in_place_type_t<TWindow> kind, TArguments&&... arguments)
        : Window(kind, std::forward<TArguments>(arguments)...) {}
    ~TNative(); // takes the window's annotations off before the window goes
    TNative(const TNative&) = delete;
    TNative& operator=(const TNative&) = delete;

    // A standard control (an edit box, a button, a label) or the picture.
    std::variant<TControlWindow, TPictureWindow> Window;

    HWND Handle() const;
};

// The child window of a standard control on the owner's window, its text the control's first.
TControl::TNative* CreateStandardControl(TForm& owner, const wchar_t* className, DWORD style,
                                         DWORD exStyle, std::string_view text);

// The window of a form or of a control, for the backend's own tests.
inline HWND NativeWindow(const TForm& form) {
    return form.Native().Window.Handle();
}

inline HWND NativeWindow(const TControl& control) {
    return control.Native().Handle();
}
