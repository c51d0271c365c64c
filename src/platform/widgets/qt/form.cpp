// The Qt part of TForm: its window (TFormWindow), and the controls' Tab chain, focus controls
// and first focus, handed then to the window for its scroll bars and focus ring.
#include "platform/widgets/form.h"

#include "platform/widgets/label.h"
#include "platform/widgets/qt/label_widget.h"
#include "platform/widgets/qt/native.h"

#include <algorithm>
#include <vector>

void TForm::TNativeDeleter::operator()(TNative* native) const {
    delete native;
}

TForm::TNative* TForm::CreateNative(const TFormDescription& description) {
    return new TNative{std::make_unique<TFormWindow>(description)};
}

void TForm::Arrange(const TFormDescription& description) {
    std::vector<QWidget*> widgets;
    for (const auto& control : Controls())
        widgets.push_back(NativeWidget(*control));
    const std::vector<std::size_t> chain = TabChain(description);
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        if (std::find(chain.begin(), chain.end(), i) != chain.end())
            continue;
        // A selectable label still takes the focus from a click, to copy from.
        widgets[i]->setFocusPolicy(
            static_cast<Qt::FocusPolicy>(widgets[i]->focusPolicy() & ~Qt::TabFocus));
    }
    for (const TControlDescription& control : description.Controls) {
        if (!control.FocusControl.empty())
            NativeWidget<TLabelWidget>(*Control<TLabel>(control.Name))
                ->SetFocusControl(NativeWidget(*Control<TControl>(control.FocusControl)));
    }
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(widgets[chain[i - 1]], widgets[chain[i]]);

    NativeWindow(*this)->WatchControls(widgets);
    // The chain is a ring, so say where the window starts: on the first control in Tab order.
    if (!chain.empty())
        widgets[chain.front()]->setFocus();
}
