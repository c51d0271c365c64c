// TButton as a button on the page: each click of the user's, by mouse, Space or Enter, goes
// through Click().
#include "platform/widgets/button.h"

#include "platform/widgets/web/control_update.h"
#include "platform/widgets/web/native.h"

TButton::TButton(TForm& owner, const TControlDescription& description)
    : TControl(owner, description) {
    SetNative(new TNative(description.Text));
    SendNewControl(*this, "button", description);
    ListenToPage(Native().Handle, [this](const emscripten::val& event) {
        if (event["type"].as<std::string>() == "click")
            Click();
    });
}
