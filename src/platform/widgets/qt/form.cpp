// The Qt part of TForm: its window, placed on the screen, and the controls' Tab chain, focus
// controls, scroll bars and focus ring.
#include "platform/widgets/form.h"

#include "platform/widgets/label.h"
#include "platform/widgets/qt/description_mapping.h"
#include "platform/widgets/qt/focus_frame.h"
#include "platform/widgets/qt/label_widget.h"
#include "platform/widgets/qt/native.h"
#include "platform/widgets/qt/scroll_bars.h"
#include "platform/widgets/qt/utf8_text.h"
#include "platform/widgets/qt/window_placement.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QMargins>
#include <QScreen>

#include <algorithm>

namespace {

QMargins FrameMargins(const QWidget& window) {
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

} // namespace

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

TFormWindow::TFormWindow(const TFormDescription& description)
    : QWidget(nullptr, Qt::Window | ToWindowFlags(description.BorderIcons))
    , place_(description.Left, description.Top)
    , outerSize_(description.OuterWidth, description.OuterHeight)
    , clientSize_(description.ClientWidth, description.ClientHeight) {
    setObjectName(FromUtf8(description.Name));
    setWindowTitle(FromUtf8(description.Caption));
    QPalette background = palette();
    background.setColor(QPalette::Window, background.color(ToColorRole(description.Color)));
    setPalette(background);
    setFont(ToQFont(description.Font));
    // pos() of a window is that of its frame, as the description's place is.
    move(place_);
    resize(clientSize_);
}

TFormWindow::~TFormWindow() {
    // The window's children go after this, and the focus leaves each as it goes.
    disconnect(focusWatch_);
}

void TFormWindow::WatchControls(const std::vector<QWidget*>& controls) {
    scrollBars_ = new TScrollBars(*this, controls, TFocusFrame::Margin);
    focusFrame_ = new TFocusFrame(this);
    for (QWidget* control : controls)
        control->installEventFilter(this);
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this,
                          [this](QWidget*, QWidget* now) { FocusChanged(now); });
}

bool TFormWindow::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    // The frame is known only once the window is shown, and with a window manager it can arrive
    // later still, with the move that puts the window inside its frame.
    if (event->type() == QEvent::Show || event->type() == QEvent::Move)
        Place();
    return handled;
}

bool TFormWindow::eventFilter(QObject* watched, QEvent* event) {
    // Only a focus that Tab, Backtab or a shortcut moved scrolls. A click gives the focus to what
    // the user can see already, and scrolling then would move the control away from under the
    // pointer before the button is released, so that the click would miss it.
    if (event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
            reason == Qt::ShortcutFocusReason)
            scrollBars_->EnsureVisible(*static_cast<QWidget*>(watched), TFocusFrame::Margin);
    }
    return false;
}

void TFormWindow::Place() {
    // Only a window in its normal state: a window manager may change the frame when the window is
    // maximised, and a place or size the user chose is the user's.
    if (placement_ == TPlacement::WithFrame || windowState() != Qt::WindowNoState)
        return;
    const QMargins frame = FrameMargins(*this);
    if (frame.isNull() && placement_ == TPlacement::WithoutFrame)
        return; // placed already, and still no frame to fit
    placement_ = frame.isNull() ? TPlacement::WithoutFrame : TPlacement::WithFrame;
    // Without a frame the client area is the whole window, and keeps its designed size.
    const QSize outer = frame.isNull() ? clientSize_ : outerSize_;
    const QRect fitted = FitIntoArea(QRect(place_, outer), ScreenAt(place_)->availableGeometry());
    move(fitted.topLeft());
    resize(fitted.size().shrunkBy(frame));
}

void TFormWindow::FocusChanged(QWidget* now) {
    focusFrame_->setWidget(now && now->parentWidget() == this ? now : nullptr);
}
