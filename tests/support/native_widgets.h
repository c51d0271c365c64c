// The widgets behind a list of controls, for the Qt tests that look at several in turn.
#pragma once

#include "platform/widgets/qt/native.h"

#include <initializer_list>
#include <vector>

inline std::vector<QWidget*> Widgets(std::initializer_list<const TControl*> controls) {
    std::vector<QWidget*> widgets;
    for (const TControl* control : controls)
        widgets.push_back(NativeWidget(*control));
    return widgets;
}
