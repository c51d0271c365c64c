// TForm: building a window and its controls from a description.
#include "platform/widgets/form.h"

#include "platform/widgets/button.h"
#include "platform/widgets/edit.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/utf8_text.h"

#include <QEvent>
#include <QMargins>
#include <QMetaObject>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// The form is the parent, so the form frees its controls.
QWidget* CreateControl(TForm* owner, const TControlDescription& description) {
    switch (description.Kind) {
    case TControlKind::Label:
        return new TLabel(owner, description);
    case TControlKind::Edit:
        return new TEdit(owner, description);
    case TControlKind::Button:
        return new TButton(owner, description);
    case TControlKind::Image:
        return new TImage(owner, description);
    }
    qFatal("Unknown control kind");
}

} // namespace

TForm::TForm(const TFormDescription& description)
    : QWidget(nullptr, Qt::Window | description.BorderIcons)
    , outerSize_(description.OuterWidth, description.OuterHeight) {
    setObjectName(FromUtf8(description.Name));
    setWindowTitle(FromUtf8(description.Caption));
    QPalette background = palette();
    background.setColor(QPalette::Window, background.color(description.Color));
    setPalette(background);
    setFont(ToQFont(description.Font));
    // pos() of a window is that of its frame, as the description's place is.
    move(description.Left, description.Top);
    resize(description.ClientWidth, description.ClientHeight);

    std::vector<std::pair<int, QWidget*>> tabChain;
    for (const TControlDescription& control : description.Controls) {
        QWidget* widget = CreateControl(this, control);
        if (control.TabOrder >= 0)
            tabChain.emplace_back(control.TabOrder, widget);
        else
            widget->setFocusPolicy(Qt::NoFocus);
    }
    for (const TControlDescription& control : description.Controls) {
        if (!control.FocusControl.empty())
            Control<TLabel>(control.Name)
                ->setBuddy(FindControl(control.FocusControl, QWidget::staticMetaObject));
    }
    std::sort(tabChain.begin(), tabChain.end());
    for (std::size_t i = 1; i < tabChain.size(); ++i)
        setTabOrder(tabChain[i - 1].second, tabChain[i].second);
    // The chain is a ring, so say where the window starts: on the first control in Tab order.
    if (!tabChain.empty())
        tabChain.front().second->setFocus();
}

QWidget* TForm::FindControl(std::string_view name, const QMetaObject& kind) const {
    QWidget* control = findChild<QWidget*>(FromUtf8(name), Qt::FindDirectChildrenOnly);
    if (!control || !kind.cast(control))
        qFatal("The form %s has no %s of class %s", qPrintable(objectName()),
               qPrintable(FromUtf8(name)), kind.className());
    return control;
}

bool TForm::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    // The frame is known only once the window is shown, and with a window manager it can arrive
    // later still, with the move that puts the window inside its frame.
    if (event->type() == QEvent::Show || event->type() == QEvent::Move)
        FitFrame();
    return handled;
}

void TForm::FitFrame() {
    // Only a window in its normal state, and only once: a window manager may change the frame
    // when the window is maximised, and a size the user chose is the user's.
    if (fitted_ || windowState() != Qt::WindowNoState)
        return;
    const QRect outer = frameGeometry();
    const QRect inner = geometry();
    const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
                         outer.right() - inner.right(), outer.bottom() - inner.bottom());
    if (frame.isNull())
        return; // no frame reported (yet): the client area keeps the designed size
    fitted_ = true;
    resize(outerSize_.shrunkBy(frame));
}
