// TLabel over QLabel.
#include "platform/widgets/label.h"

#include "platform/widgets/utf8_text.h"

#include <QFontMetrics>

TLabel::TLabel(QWidget* owner, const TControlDescription& description)
    : QLabel(owner) {
    ApplyDescription(*this, description);
    // The text is the user's or the run's, never markup.
    setTextFormat(Qt::PlainText);
    setAlignment(description.Alignment);
    setAutoFillBackground(true);
    SetCaption(description.Text);
}

std::string TLabel::Caption() const {
    return ToUtf8(text());
}

void TLabel::SetCaption(std::string_view caption) {
    setText(FromUtf8(caption));
    // One line of the font, as wide as the text; resizing keeps the top-left corner in place.
    const QFontMetrics metrics(font());
    resize(metrics.horizontalAdvance(text()), metrics.height());
    // A label with a name of its own, such as a result, still lets a screen reader read its text.
    if (!accessibleName().isEmpty())
        setAccessibleDescription(text());
}
