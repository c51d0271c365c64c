// The Tab chain a form description gives, and the names of the control kinds.
#include "platform/widgets/form_description.h"

#include <algorithm>

std::string_view NameOf(TControlKind kind) {
    switch (kind) {
    case TControlKind::Label:
        return "label";
    case TControlKind::Edit:
        return "edit";
    case TControlKind::Button:
        return "button";
    case TControlKind::Image:
        return "image";
    }
    return "";
}

std::vector<std::size_t> TabChain(const TFormDescription& form) {
    std::vector<std::size_t> chain;
    for (std::size_t i = 0; i < form.Controls.size(); ++i)
        if (form.Controls[i].TabOrder >= 0)
            chain.push_back(i);
    std::stable_sort(chain.begin(), chain.end(), [&form](std::size_t a, std::size_t b) {
        return form.Controls[a].TabOrder < form.Controls[b].TabOrder;
    });
    return chain;
}
