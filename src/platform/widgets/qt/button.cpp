// TButton over QPushButton: each click of the user's goes through Click().
#include "platform/widgets/button.h"

#include "platform/widgets/qt/description_mapping.h"
#include "platform/widgets/qt/native.h"
#include "platform/widgets/qt/utf8_text.h"

#include <QPushButton>

TButton::TButton(TForm& owner, TErrorSink& errors, const TControlDescription& description)
    : TControl(owner, description)
    , errors_(errors) {
    auto* button = new QPushButton(NativeWindow(owner));
    ApplyDescription(*button, description);
    button->setText(FromUtf8(description.Text));
    // Outside a dialog a push button ignores Enter unless it is an auto-default button.
    button->setAutoDefault(true);
    QObject::connect(button, &QPushButton::clicked, button, [this] { Click(); });
    SetNative(new TNative{button});
}
