// The user of a form's window, as the test of the form's behaviour plays it on every window
// backend. The test goes through the window classes' neutral headers; only these few steps go
// through the backend's toolkit, and each backend's test support defines them over what a user
// of that toolkit does (tests/support/<backend>/form_user.cpp, with form_user.cmake beside it,
// which defines mcpi_add_form_test(<test>) to build and run such a test there).
#pragma once

#include "platform/widgets/button.h"
#include "platform/widgets/form.h"
#include "platform/widgets/image.h"

#include <cstdint>
#include <string>
#include <vector>

// An error box as the user saw it; UTF-8.
struct TErrorBoxSeen {
    std::string Caption;
    std::string Text;
    bool StopIcon = false;
    int Buttons = 0;
};

namespace FormUser {

// Shows the form's window and waits until it takes input.
void Open(TForm& form);

// Presses the button as the mouse does, and lets the window handle what the press left pending,
// its repaints included. Returns the error boxes the press showed, each closed with its OK
// button; where a backend's box is still open once the press has returned, as in a browser, it
// is read and closed then.
std::vector<TErrorBoxSeen> Press(TButton& button);

// The picture control's pixels as the screen shows them at 96 pixels per inch, row by row,
// 0xRRGGBB: TCanvas::Width x TCanvas::Height of them.
std::vector<std::uint32_t> Shown(const TImage& image);

} // namespace FormUser
