// TForm: the window first, then its controls from the description, then the backend's
// arrangement of them; finding a control by name; and its controls' errors handed on.
#include "platform/widgets/form.h"

#include "platform/widgets/control_factory.h"

#include <cstdio>
#include <cstdlib>
#include <string>

TForm::TForm(TErrorSink& owner, const TFormDescription& description)
    : owner_(owner) {
    native_.reset(CreateNative(description));
    controls_.reserve(description.Controls.size());
    // The controls sit on this form's window, and hand their errors to this form.
    for (const TControlDescription& control : description.Controls)
        controls_.push_back(CreateControl(*this, *this, control));
    Arrange(description);
}

TForm::~TForm() {
    controls_.clear(); // before the window they live in
}

void TForm::ShowException(const std::exception& error) {
    owner_.ShowException(error);
}

TControl& TForm::FindControl(std::string_view name) const {
    for (const auto& control : controls_)
        if (control->Name() == name)
            return *control;
    NoSuchControl(name);
}

void TForm::NoSuchControl(std::string_view name) const {
    // A form description and the class that reads it disagree: a fault of the program itself.
    std::fprintf(stderr, "The form has no control %s of the class asked for\n",
                 std::string(name).c_str());
    std::abort();
}
