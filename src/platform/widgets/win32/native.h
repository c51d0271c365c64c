// The Win32 backend's part of each window class: the window of a form, the child window of a
// control, and what the application keeps. The backend's own code and its tests reach the windows
// through these; the program's code never includes this header.
//
// Implemented features:
//  - all that backend.h asks of a backend, over the Win32 API of Windows 10 and later, and Wine;
//  - the taskbar button, its icon and the Alt+Tab entry on a window of the application's own,
//    captioned with the application title, which owns the forms; minimising the form or the
//    program hides the form, and restoring it brings the focus back where it was;
//  - the density of each monitor: places, sizes and fonts scaled by dpi / 96, again when the
//    window moves to a monitor of another density;
//  - a window that fits itself onto the monitor's work area, with scroll bars, the keyboard's
//    focus scrolled into view, and the mouse wheel;
//  - a stand-in face where the form's font has no glyphs for its texts;
//  - each edit box right behind its label, which names it for screen readers, and the names,
//    descriptions and the picture's role set through the system's accessibility annotations;
//  - the decimal separator read again when the system announces a change of regional settings.
// Missing features:
//  - the results are static texts, which cannot be selected to copy.
// What the window does on each backend: docs/window.md.
#pragma once

#include "platform/widgets/backend.h"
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
