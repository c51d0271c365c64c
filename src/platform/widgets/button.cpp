// TButton: a click's error goes to the button's error sink.
#include "platform/widgets/button.h"

#include "platform/widgets/click_dispatch.h"
#include "platform/widgets/error_sink.h"

void TButton::Click() {
    DispatchClick(OnClick, [this](const std::exception& error) { errors_.ShowException(error); });
}
