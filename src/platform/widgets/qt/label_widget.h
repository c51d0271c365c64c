// TLabelWidget: the QLabel behind a TLabel. Where the window's edge cuts its text off, its tooltip
// and accessible description hold the whole of it.
#pragma once

#include "platform/widgets/form_description.h"

#include <QLabel>
#include <QPointer>

class TLabelWidget : public QLabel {
    Q_OBJECT

public:
    TLabelWidget(QWidget* owner, const TControlDescription& description);

    void SetCaption(const QString& caption);

    // The control this label names; a sibling of the label.
    void SetFocusControl(QWidget* control);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void UpdateAccessibleName();
    void ShowWholeTextWhereCut();

    QPointer<TLabelWidget> captionLabel_; // the label that names this one, if one does
};

// A tooltip that shows `text` as it stands, never as markup.
QString PlainToolTip(const QString& text);
