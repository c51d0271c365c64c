// TLabelWidget: the label's text, sized to it, named by its caption label for screen readers,
// and shown whole in its tooltip where the window's edge cuts it off.
#include "platform/widgets/qt/label_widget.h"

#include "platform/widgets/qt/description_mapping.h"
#include "platform/widgets/qt/utf8_text.h"

#include <QEvent>
#include <QFontMetrics>
#include <QTextDocument>

TLabelWidget::TLabelWidget(QWidget* owner, const TControlDescription& description)
    : QLabel(owner) {
    ApplyDescription(*this, description);
    // The text is the user's or the run's, never markup.
    setTextFormat(Qt::PlainText);
    setAlignment(ToQtAlignment(description.Alignment));
    setAutoFillBackground(true);
    if (description.Selectable) // with the mouse; Ctrl+C and the context menu copy the selection
        setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The room the window leaves the label changes with the window's size and its scroll bars.
    owner->installEventFilter(this);
    SetCaption(FromUtf8(description.Text));
}

void TLabelWidget::SetCaption(const QString& caption) {
    setText(caption);
    // One line of the font, as wide as the text; resizing keeps the top-left corner in place.
    const QFontMetrics metrics(font());
    resize(metrics.horizontalAdvance(text()), metrics.height());
    UpdateAccessibleName();
    ShowWholeTextWhereCut();
}

void TLabelWidget::SetFocusControl(QWidget* control) {
    // The buddy is what Qt's accessibility reads as "label for" and "labelled by".
    setBuddy(control);
    if (auto* label = qobject_cast<TLabelWidget*>(control)) {
        label->captionLabel_ = this;
        label->UpdateAccessibleName();
    }
}

bool TLabelWidget::event(QEvent* event) {
    const bool handled = QLabel::event(event);
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
        ShowWholeTextWhereCut();
    return handled;
}

bool TLabelWidget::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() &&
        (event->type() == QEvent::Resize || event->type() == QEvent::ContentsRectChange))
        ShowWholeTextWhereCut();
    return false;
}

void TLabelWidget::UpdateAccessibleName() {
    // A result reads "S 31400.2", not "S" nor "31400.2" alone.
    if (captionLabel_)
        setAccessibleName(text().isEmpty() ? captionLabel_->text()
                                           : captionLabel_->text() + QLatin1Char(' ') + text());
}

void TLabelWidget::ShowWholeTextWhereCut() {
    const bool cut = !text().isEmpty() && !parentWidget()->contentsRect().contains(geometry());
    const QString whole = cut ? text() : QString();
    setToolTip(PlainToolTip(whole));
    // Qt tells screen readers of every description set, an unchanged one too.
    if (accessibleDescription() != whole)
        setAccessibleDescription(whole);
}

QString PlainToolTip(const QString& text) {
    // A tooltip takes a text that looks like markup for markup.
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpacePre) : text;
}
