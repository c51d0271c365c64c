// A form built from a description of a test's own controls (test_form_description.h), with its
// window and their widgets in reach: the fixture the Qt widget tests share.
#pragma once

#include "platform/widgets/application.h"
#include "platform/widgets/form.h"
#include "platform/widgets/qt/native.h"
#include "tests/support/test_form_description.h"

#include <string_view>

class TTestForm : public TForm {
public:
    explicit TTestForm(const TFormDescription& description)
        : TForm(*Application, description) {}

    using TForm::Control;

    TFormWindow& Window() const { return *NativeWindow(*this); }

    // The widget behind the control of that name.
    template <class TWidget = QWidget>
    TWidget* Widget(std::string_view name) const {
        return NativeWidget<TWidget>(*Control<TControl>(name));
    }
};
