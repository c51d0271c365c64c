// TForm: a top-level window built from its form description. It owns the controls the
// description lists, places itself where designed and keeps the designed outer size once the
// window system tells it how wide its frame is.
#pragma once

#include "platform/widgets/form_description.h"

#include <QSize>
#include <QWidget>

#include <string_view>

class TForm : public QWidget {
    Q_OBJECT

public:
    explicit TForm(const TFormDescription& description);

protected:
    // The control the description names, of the class the caller declares for it.
    template <class TControl>
    TControl* Control(std::string_view name) const {
        return static_cast<TControl*>(FindControl(name, TControl::staticMetaObject));
    }

    bool event(QEvent* event) override;

private:
    QWidget* FindControl(std::string_view name, const QMetaObject& kind) const;
    void FitFrame();

    QSize outerSize_;
    bool fitted_ = false; // to the frame, once; later changes are the user's or the system's
};
