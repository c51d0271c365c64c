// The Qt backend's part of each window class: the widget behind a control, the window behind a
// form, the QApplication behind the application. The backend's own code and its tests reach the
// widgets through these; the program's code never includes this header.
//
// Implemented features:
//  - all that backend.h asks of a backend, over Qt 6 Widgets on X11 or Wayland;
//  - results the user can select and copy, and a tooltip with a result too wide for its room;
//  - a focus ring that stands out against the window's background;
//  - a window that fits itself onto the screen, with scroll bars, Tab scrolling the focused
//    control into view, and the mouse wheel;
//  - scaling by the screen's density, each pixel of the picture a square of whole device pixels.
// Missing features: none of the contract. What the window does on each backend: docs/window.md.
#pragma once

#include "platform/widgets/backend.h"
#include "platform/widgets/qt/form_window.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <memory>

struct TControl::TNative {
    // A child of the form's window, which would free it with itself; the control frees it first.
    QPointer<QWidget> Widget;

    ~TNative() { delete Widget.data(); }
};

struct TForm::TNative {
    std::unique_ptr<TFormWindow> Window;
};

// Reads the number settings again whenever the system announces a change of its regional
// settings, which Qt tells the application object.
class TQtApplication : public QApplication {
public:
    using QApplication::QApplication;

protected:
    bool event(QEvent* event) override;
};

struct TApplication::TNative {
    TNative(int& argc, char** argv)
        : Application(argc, argv) {}

    TQtApplication Application;
};

// The widget behind a control, as the class the caller asks for (null where it is not one).
template <class TWidget = QWidget>
TWidget* NativeWidget(const TControl& control) {
    return qobject_cast<TWidget*>(control.Native().Widget.data());
}

inline TFormWindow* NativeWindow(const TForm& form) {
    return form.Native().Window.get();
}
