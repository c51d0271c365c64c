// TButton: a click's error goes to the application that owns the button's form.
#include "platform/widgets/button.h"

#include "platform/widgets/application.h"
#include "platform/widgets/click_dispatch.h"
#include "platform/widgets/form.h"

void TButton::Click() {
    DispatchClick(OnClick,
                  [this](const std::exception& error) { Owner().Owner().ShowException(error); });
}
