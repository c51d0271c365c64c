// TButton over QPushButton, and the one place where a click's error is caught.
#include "platform/widgets/button.h"

#include "platform/widgets/application.h"
#include "platform/widgets/utf8_text.h"

#include <exception>

TButton::TButton(QWidget* owner, const TControlDescription& description)
    : QPushButton(owner) {
    ApplyDescription(*this, description);
    setText(FromUtf8(description.Text));
    // Outside a dialog a push button ignores Enter unless it is an auto-default button.
    setAutoDefault(true);
    connect(this, &QPushButton::clicked, this, &TButton::DispatchClick);
}

void TButton::DispatchClick() {
    if (!OnClick)
        return;
    // An exception must not unwind through Qt's event loop: the application shows it and the
    // loop goes on with whatever the handler had done.
    try {
        OnClick();
    } catch (const std::exception& error) {
        Application->ShowException(error);
    }
}
