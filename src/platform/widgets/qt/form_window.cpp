// TFormWindow: the form's window placed on the screen, its frame fitted once the window system
// tells it, and the scroll bars and focus ring over the controls.
#include "platform/widgets/qt/form_window.h"

#include "platform/widgets/qt/description_mapping.h"
#include "platform/widgets/qt/focus_frame.h"
#include "platform/widgets/qt/scroll_bars.h"
#include "platform/widgets/qt/utf8_text.h"
#include "platform/widgets/qt/window_placement.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QMargins>
#include <QScreen>

namespace {

QMargins FrameMargins(const QWidget& window) {
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

} // namespace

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
