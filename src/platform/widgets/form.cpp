// TForm: the window first, then its controls from the description, then the backend's
// arrangement of them; and finding a control by name.
#include "platform/widgets/form.h"

#include "platform/widgets/button.h"
#include "platform/widgets/edit.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::unique_ptr<TControl> CreateControl(TForm& owner, const TControlDescription& description) {
    switch (description.Kind) {
    case TControlKind::Label:
        return std::make_unique<TLabel>(owner, description);
    case TControlKind::Edit:
        return std::make_unique<TEdit>(owner, description);
    case TControlKind::Button:
        return std::make_unique<TButton>(owner, description);
    case TControlKind::Image:
        return std::make_unique<TImage>(owner, description);
    }
    std::abort(); // every kind is handled above
}

} // namespace

TForm::TForm(TApplication& owner, const TFormDescription& description)
    : owner_(owner) {
    native_.reset(CreateNative(description));
    controls_.reserve(description.Controls.size());
    for (const TControlDescription& control : description.Controls)
        controls_.push_back(CreateControl(*this, control));
    Arrange(description);
}

TForm::~TForm() {
    controls_.clear(); // before the window they live in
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
