// A form built from a description of a test's own controls, with its window and their widgets in
// reach: the fixture the Qt widget tests share. The form sits where the main window does, with a
// sizeable frame of 8 pixels a side and a title bar of 23 around its client area.
#pragma once

#include "platform/widgets/application.h"
#include "platform/widgets/form.h"
#include "platform/widgets/qt/native.h"

#include <span>
#include <string_view>

inline constexpr TFontDescription kTestFont{.Name = "MS Sans Serif", .Height = 24};

constexpr TFormDescription TestFormDescription(std::span<const TControlDescription> controls,
                                               int outerWidth, int outerHeight) {
    return {.Name = "Form1",
            .Caption = "Form1",
            .Left = 192,
            .Top = 114,
            .OuterWidth = outerWidth,
            .OuterHeight = outerHeight,
            .ClientWidth = outerWidth - 16,
            .ClientHeight = outerHeight - 39,
            .BorderIcons = {.SystemMenu = true, .Minimize = true, .Maximize = true},
            .Color = TSystemColor::ButtonFace,
            .Font = {.Name = "MS Sans Serif", .Height = 11},
            .Controls = controls};
}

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
