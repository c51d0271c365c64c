// TButton: a push button whose click runs OnClick. A click comes from the mouse, or from Space or
// Enter while the button has the focus.
#pragma once

#include "platform/widgets/form_description.h"

#include <QPushButton>

#include <functional>

class TButton : public QPushButton {
    Q_OBJECT

public:
    TButton(QWidget* owner, const TControlDescription& description);

    std::function<void()> OnClick;

private:
    void DispatchClick();
};
