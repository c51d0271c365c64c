// A label sized to its text: as wide as the text and one line of its font high, in the label's
// own font, growing from its left edge.
#pragma once

#include <windows.h>

#include <string_view>

// The size the label takes for `text` in its font.
SIZE LabelSize(HWND label, std::wstring_view text);

// Gives the label a new text and its size, keeping its top-left corner; it is painted whole when
// the message loop runs again, never with pixels of its old text.
void SetLabelTextAndSize(HWND label, std::wstring_view text);
