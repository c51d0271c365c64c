// TFormWindow: the Qt window behind a TForm. It opens where designed, with the designed outer
// size once the window system tells it how wide its frame is, unless that does not fit the
// screen: then it is moved onto the screen's available area, and made smaller only where moving
// is not enough, with scroll bars to reach the controls it no longer shows; a control the focus
// moves to from the keyboard is scrolled into view. The control with the focus wears a clear
// focus ring.
#pragma once

#include "platform/widgets/form_description.h"

#include <QPoint>
#include <QSize>
#include <QWidget>

#include <vector>

class TFocusFrame;
class TScrollBars;

class TFormWindow : public QWidget {
    Q_OBJECT

public:
    explicit TFormWindow(const TFormDescription& description);
    ~TFormWindow() override;

    // Once the controls exist: the scroll bars over them and the focus ring that follows the
    // focus among them.
    void WatchControls(const std::vector<QWidget*>& controls);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // How far the window is placed: the place and size are set once when it is shown, and once
    // more when the window system reports its frame, if it does so only later.
    enum class TPlacement { None, WithoutFrame, WithFrame };

    void Place();
    void FocusChanged(QWidget* now);

    QPoint place_;
    QSize outerSize_;
    QSize clientSize_;
    TPlacement placement_ = TPlacement::None; // later changes are the user's or the system's
    TScrollBars* scrollBars_ = nullptr;
    TFocusFrame* focusFrame_ = nullptr;
    QMetaObject::Connection focusWatch_;
};
