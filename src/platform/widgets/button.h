// TButton: a push button whose click runs OnClick. A click comes from the mouse, or from Space or
// Enter while the button has the focus.
#pragma once

#include "platform/widgets/control.h"

#include <functional>

class TButton : public TControl {
public:
    TButton(TForm& owner, const TControlDescription& description);

    std::function<void()> OnClick;

    // What a click does: runs OnClick, and hands an error it ends with to the application that
    // owns the form, which shows it. The window backend calls it for each click of the user's.
    void Click();
};
