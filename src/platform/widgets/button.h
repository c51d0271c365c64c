// TButton: a push button whose click runs OnClick. A click comes from the mouse, or from Space or
// Enter while the button has the focus.
#pragma once

#include "platform/widgets/control.h"

#include <functional>

class TErrorSink;

class TButton : public TControl {
public:
    // `errors` is where the errors its clicks end with go: the form the button sits on. Defined
    // by the window backend, as every kind's constructor is (backend.h).
    TButton(TForm& owner, TErrorSink& errors, const TControlDescription& description);

    std::function<void()> OnClick;

    // What a click does: runs OnClick, and hands an error it ends with on, to be shown. The
    // window backend calls it for each click of the user's.
    void Click();

private:
    TErrorSink& errors_;
};
