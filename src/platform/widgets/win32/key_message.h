// Which moves of the focus the keyboard made. The message loop marks the time it hands on a key's
// message, to the keys that move between the controls or to a control itself; a focus that moves
// meanwhile was moved by the keyboard: Tab, Shift+Tab, an arrow or an access key. One that moves
// at any other time came from the mouse, or from a window's activation.
#pragma once

#include <windows.h>

// Marks the handling of a message while it lasts: of a key's, or of another.
class TKeyMessageScope {
public:
    explicit TKeyMessageScope(UINT message);
    ~TKeyMessageScope();
    TKeyMessageScope(const TKeyMessageScope&) = delete;
    TKeyMessageScope& operator=(const TKeyMessageScope&) = delete;

private:
    bool outer_; // the mark of the message whose handling this one is part of
};

// Whether the message being handled on this thread just now is a key's.
bool KeyMessageInHand();
