// The form descriptions of the window tests: a form of a test's own controls, where the main
// window sits, with a sizeable frame of 8 pixels a side and a title bar of 23 around its client
// area; and a builder for each kind of control, in the test font and the main window's sizes, so
// that a test spells out only where a control sits and what the test looks at.
#pragma once

#include "platform/widgets/form_description.h"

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

// A control's description that a test adds to, a property at a time.
struct TTestControl : TControlDescription {
    // A label that names `control` for the user and for screen readers.
    constexpr TTestControl Naming(std::string_view control) const {
        TTestControl label = *this;
        label.FocusControl = control;
        return label;
    }
    // A label whose text the user can select and copy.
    constexpr TTestControl AsSelectable() const {
        TTestControl label = *this;
        label.Selectable = true;
        return label;
    }
    constexpr TTestControl InBold() const {
        TTestControl control = *this;
        control.Font.Bold = true;
        return control;
    }
};

// An edit box of 97 x 37, empty, that Tab reaches at `tabOrder`.
constexpr TTestControl TestEdit(std::string_view name, int left, int top, int tabOrder) {
    return {{.Name = name,
             .Kind = TControlKind::Edit,
             .Left = left,
             .Top = top,
             .Width = 97,
             .Height = 37,
             .Font = kTestFont,
             .TabOrder = tabOrder}};
}

// A button "Пуск" of 153 x 41 that Tab reaches at `tabOrder`.
constexpr TTestControl TestButton(std::string_view name, int left, int top, int tabOrder) {
    return {{.Name = name,
             .Kind = TControlKind::Button,
             .Left = left,
             .Top = top,
             .Width = 153,
             .Height = 41,
             .Text = "Пуск",
             .Font = kTestFont,
             .TabOrder = tabOrder}};
}

// A label a line of the test font high, which Tab passes by.
constexpr TTestControl TestLabel(std::string_view name, int left, int top, int width,
                                 std::string_view text = {}) {
    return {{.Name = name,
             .Kind = TControlKind::Label,
             .Left = left,
             .Top = top,
             .Width = width,
             .Height = 29,
             .Text = text,
             .Font = kTestFont}};
}

// A picture of the canvas's 200 x 200.
constexpr TTestControl TestImage(std::string_view name, int left, int top) {
    return {{.Name = name,
             .Kind = TControlKind::Image,
             .Left = left,
             .Top = top,
             .Width = 200,
             .Height = 200}};
}
