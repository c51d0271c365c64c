// The Tab chain a form description gives.
#include "platform/widgets/form_description.h"

#include <algorithm>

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
