// TLabel: a line of plain text that sizes itself to its text, growing from its left edge, and
// paints the window's background behind it. A label may name another control, its focus
// control, for the user and for screen readers; a label named so by another label, such as a
// result by its caption, reads as the caption followed by its own text.
#pragma once

#include "platform/widgets/control.h"

#include <string>
#include <string_view>

class TLabel : public TControl {
public:
    TLabel(TForm& owner, const TControlDescription& description);

    // The constructor and these are defined by the window backend (backend.h).
    std::string Caption() const; // UTF-8
    void SetCaption(std::string_view caption);
};
