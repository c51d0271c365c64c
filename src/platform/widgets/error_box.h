// The error box: the message of an error that ended a click, in a modal box with the stop icon
// and one OK button.
#pragma once

#include <string>
#include <string_view>

class TForm;

// The text the box shows for a message: the message, with a full stop added when its last
// character has a code above that of the full stop. UTF-8.
std::string ErrorBoxText(std::string_view message);

// Shows `text` as it stands, never as markup, captioned `caption`, owned by `owner` and modal to
// it (to the whole application where owner is none). It may return before the user has closed
// the box: defined by the window backend, under the contract that backend.h writes down.
void ShowErrorBox(std::string_view caption, std::string_view text, TForm* owner);
