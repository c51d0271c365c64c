// TLabel over QLabel.
#include "platform/widgets/label.h"

#include "platform/widgets/qt/label_widget.h"
#include "platform/widgets/qt/native.h"
#include "platform/widgets/qt/utf8_text.h"

TLabel::TLabel(TForm& owner, const TControlDescription& description)
    : TControl(owner, description) {
    SetNative(new TNative{new TLabelWidget(NativeWindow(owner), description)});
}

std::string TLabel::Caption() const {
    return ToUtf8(NativeWidget<TLabelWidget>(*this)->text());
}

void TLabel::SetCaption(std::string_view caption) {
    NativeWidget<TLabelWidget>(*this)->SetCaption(FromUtf8(caption));
}
