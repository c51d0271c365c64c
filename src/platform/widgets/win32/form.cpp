// TForm's Win32 part: the window of class T<name>, its controls placed and in their Tab chain,
// and each button's click handed to the button.
#include "platform/widgets/application.h"
#include "platform/widgets/button.h"
#include "platform/widgets/win32/accessible_annotation.h"
#include "platform/widgets/win32/native.h"
#include "platform/widgets/win32/wide_text.h"

#include <vector>

namespace {

DWORD FrameStyle(const TBorderIcons& icons) {
    // Always a sizeable border with a title bar.
    DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_THICKFRAME;
    if (icons.SystemMenu)
        style |= WS_SYSMENU;
    if (icons.Minimize)
        style |= WS_MINIMIZEBOX;
    if (icons.Maximize)
        style |= WS_MAXIMIZEBOX;
    return style;
}

TFontRequest ToFontRequest(const TFontDescription& font) {
    return {.Face = ToWide(font.Name), .Height = font.Height, .Bold = font.Bold};
}

TFormDesign ToFormDesign(const TFormDescription& description, HWND owner) {
    std::wstring texts = ToWide(description.Caption);
    for (const TControlDescription& control : description.Controls)
        texts += ToWide(control.Text);
    return {.ClassName = L"T" + ToWide(description.Name),
            .Caption = ToWide(description.Caption),
            .Style = FrameStyle(description.BorderIcons),
            .Left = description.Left,
            .Top = description.Top,
            .OuterWidth = description.OuterWidth,
            .OuterHeight = description.OuterHeight,
            .Font = ToFontRequest(description.Font),
            .Texts = std::move(texts),
            .Owner = owner};
}

} // namespace

TForm::TNative::TNative(TForm& form, const TFormDesign& design)
    : Window(design) {
    Window.OnClick = [&form](HWND button) {
        for (const auto& control : form.Controls())
            if (control->Native().Handle() == button)
                if (auto* pressed = dynamic_cast<TButton*>(control.get()))
                    pressed->Click();
    };
}

void TForm::TNative::Add(const TControl::TNative& control, const TControlDescription& description) {
    Window.AddControl(control.Handle(), {.Left = description.Left,
                                         .Top = description.Top,
                                         .Width = description.Width,
                                         .Height = description.Height,
                                         .Font = ToFontRequest(description.Font),
                                         .FitsText = description.Kind == TControlKind::Label,
                                         .EditBox = description.Kind == TControlKind::Edit});
    if (!description.AccessibleName.empty())
        AnnotateName(control.Handle(), description.AccessibleName);
    if (!description.AccessibleDescription.empty())
        AnnotateDescription(control.Handle(), description.AccessibleDescription);
    if (description.Kind == TControlKind::Image)
        AnnotateAsGraphic(control.Handle());
}

void TForm::TNativeDeleter::operator()(TNative* native) const {
    delete native;
}

TForm::TNative* TForm::CreateNative(const TFormDescription& description) {
    // Owned by the application's window, which carries the taskbar's button; a form made without
    // an application has a button of its own.
    HWND owner = Application ? Application->Native().Window.Handle() : nullptr;
    return new TNative(*this, ToFormDesign(description, owner));
}

void TForm::Arrange(const TFormDescription& description) {
    std::vector<HWND> chain;
    std::vector<HWND> order;
    for (std::size_t place : TabChain(description)) {
        const TControlDescription& control = description.Controls[place];
        for (std::size_t label = 0; label < description.Controls.size(); ++label)
            if (description.Controls[label].FocusControl == control.Name)
                order.push_back(Controls()[label]->Native().Handle());
        chain.push_back(Controls()[place]->Native().Handle());
        order.push_back(chain.back());
    }
    Native().Window.SetTabChain(chain, order);
}
