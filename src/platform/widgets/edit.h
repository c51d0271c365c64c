// TEdit: a one-line input box.
#pragma once

#include "platform/widgets/control.h"

#include <string>
#include <string_view>

class TEdit : public TControl {
public:
    TEdit(TForm& owner, const TControlDescription& description);

    // The constructor and these are defined by the window backend (backend.h).
    std::string Text() const; // UTF-8
    void SetText(std::string_view text);
};
