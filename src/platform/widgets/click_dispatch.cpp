// Catching a click's error, and the message the error box shows for it.
#include "platform/widgets/click_dispatch.h"

#include "platform/runtime/run_errors.h"

void DispatchClick(const std::function<void()>& handler,
                   const std::function<void(const std::exception&)>& report) {
    if (!handler)
        return;
    try {
        handler();
    } catch (const std::exception& error) {
        report(error);
    }
}

std::string ErrorMessage(const std::exception& error) {
    if (const auto* runError = dynamic_cast<const Exception*>(&error))
        return runError->Message();
    return error.what();
}
