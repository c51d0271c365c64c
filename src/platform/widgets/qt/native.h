// The Qt backend's part of each window class: the widget behind a control, the window behind a
// form, the QApplication behind the application. The backend's own code and its tests reach the
// widgets through these; the program's code never includes this header.
#pragma once

#include "platform/widgets/application.h"
#include "platform/widgets/control.h"
#include "platform/widgets/form.h"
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
