// TScrollBars: the scroll bars of a form that is smaller than its controls reach, so that every
// control can still be reached. A bar shows along the right or the bottom edge only while some
// control lies beyond that edge, and moving it moves the controls; the client area the bars leave
// is the form's contentsRect(). The mouse wheel over the form scrolls it.
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QSize>

#include <vector>

class QScrollBar;
class QWidget;

class TScrollBars : public QObject {
    Q_OBJECT

public:
    // Watches the form and its controls; the bars are children of the form, which frees them.
    // The controls reach `margin` beyond their edges, as far as a focus ring around them.
    TScrollBars(QWidget& form, const std::vector<QWidget*>& controls, int margin);

    // Scrolls the least that brings the whole of `control`, and `margin` around it, into view.
    void EnsureVisible(const QWidget& control, int margin);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QSize Extent() const;
    void Update();
    void ScrollTo(QPoint offset);

    QWidget& form_;
    std::vector<QPointer<QWidget>> controls_; // a control may go before the form does
    int margin_;
    QScrollBar* horizontal_;
    QScrollBar* vertical_;
    QWidget* corner_; // the square between the two bars, over any control that lies under it
    QPoint offset_;   // how far the controls are moved up and to the left of their own places
};
