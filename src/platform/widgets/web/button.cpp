// TButton as a button on the page: each click of the user's, by mouse, Space or Enter, goes
// through Click().
#include "platform/widgets/button.h"

#include "platform/widgets/web/control_update.h"
#include "platform/widgets/web/native.h"

TButton::TButton(TForm& owner, TErrorSink& errors, const TControlDescription& description)
    : TControl(owner, description)
    , errors_(errors) {
    SetNative(new TNative(description.Text));
    SendNewControl(*this, description);
    ListenToPage(Native().Handle, [this](const emscripten::val& event) {
        if (event["type"].as<std::string>() == "click")
            Click();
    });
}
