// TScrollBars: showing, sizing and following the form's two scroll bars.
#include "platform/widgets/qt/scroll_bars.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMargins>
#include <QRect>
#include <QScrollBar>
#include <QWidget>

#include <algorithm>

namespace {

// What an arrow click or a notch of the wheel scrolls: about a line of the controls' text.
constexpr int kLine = 20;

// How far to scroll a view [viewStart, viewEnd] so that [start, end] is in it, its start first
// where it is longer than the view.
int Shift(int start, int end, int viewStart, int viewEnd) {
    int shift = std::max(0, end - viewEnd);
    if (start - shift < viewStart)
        shift = start - viewStart;
    return shift;
}

QScrollBar* MakeBar(Qt::Orientation orientation, QWidget& form) {
    auto* bar = new QScrollBar(orientation, &form);
    // The Tab chain is the form's controls alone; a bar is worked with the mouse.
    bar->setFocusPolicy(Qt::NoFocus);
    bar->setSingleStep(kLine);
    bar->hide();
    return bar;
}

} // namespace

TScrollBars::TScrollBars(QWidget& form, const std::vector<QWidget*>& controls, int margin)
    : QObject(&form)
    , form_(form)
    , controls_(controls.begin(), controls.end())
    , margin_(margin)
    , horizontal_(MakeBar(Qt::Horizontal, form))
    , vertical_(MakeBar(Qt::Vertical, form))
    , corner_(new QWidget(&form)) {
    corner_->setAutoFillBackground(true);
    corner_->hide();
    form_.installEventFilter(this);
    for (QWidget* control : controls)
        control->installEventFilter(this);
    for (QScrollBar* bar : {horizontal_, vertical_})
        connect(bar, &QScrollBar::valueChanged, this, [this] {
            ScrollTo({horizontal_->value(), vertical_->value()});
        });
}

void TScrollBars::EnsureVisible(const QWidget& control, int margin) {
    const QRect view = form_.contentsRect();
    const QRect wanted = control.geometry().marginsAdded({margin, margin, margin, margin});
    horizontal_->setValue(horizontal_->value() +
                          Shift(wanted.left(), wanted.right(), view.left(), view.right()));
    vertical_->setValue(vertical_->value() +
                        Shift(wanted.top(), wanted.bottom(), view.top(), view.bottom()));
}

bool TScrollBars::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize) {
        // The form's own size, or a control's, such as a label sized to a new text.
        Update();
    } else if (watched == &form_ && event->type() == QEvent::Wheel) {
        // A wheel turned over the form, or over a control that has no use for it.
        QScrollBar* bar = vertical_->isVisible() ? vertical_ : horizontal_;
        if (bar->isVisible())
            return QCoreApplication::sendEvent(bar, event);
    }
    return false;
}

// The controls' reach from the form's top-left corner, at their own places, margin included.
QSize TScrollBars::Extent() const {
    QSize extent;
    for (const QWidget* control : controls_) {
        if (!control || control->isHidden())
            continue;
        const QRect place = control->geometry().translated(offset_);
        extent = extent.expandedTo({place.right() + 1 + margin_, place.bottom() + 1 + margin_});
    }
    return extent;
}

void TScrollBars::Update() {
    const QSize extent = Extent();
    const QSize size = form_.size();
    const int barWidth = vertical_->sizeHint().width();
    const int barHeight = horizontal_->sizeHint().height();
    // Each bar takes room from the other direction, so a second look settles both.
    bool across = false, down = false;
    for (int look = 0; look < 2; ++look) {
        across = extent.width() > size.width() - (down ? barWidth : 0);
        down = extent.height() > size.height() - (across ? barHeight : 0);
    }
    const QSize view(size.width() - (down ? barWidth : 0),
                     size.height() - (across ? barHeight : 0));
    form_.setContentsMargins(0, 0, size.width() - view.width(), size.height() - view.height());

    horizontal_->setGeometry(0, view.height(), view.width(), barHeight);
    horizontal_->setRange(0, across ? extent.width() - view.width() : 0);
    horizontal_->setPageStep(view.width());
    horizontal_->setVisible(across);
    vertical_->setGeometry(view.width(), 0, barWidth, view.height());
    vertical_->setRange(0, down ? extent.height() - view.height() : 0);
    vertical_->setPageStep(view.height());
    vertical_->setVisible(down);
    corner_->setGeometry(view.width(), view.height(), barWidth, barHeight);
    corner_->setVisible(across && down);
    for (QWidget* part :
         {static_cast<QWidget*>(horizontal_), static_cast<QWidget*>(vertical_), corner_})
        part->raise();
}

void TScrollBars::ScrollTo(QPoint offset) {
    const QPoint shift = offset - offset_;
    offset_ = offset;
    for (QWidget* control : controls_)
        if (control)
            control->move(control->pos() - shift);
}
