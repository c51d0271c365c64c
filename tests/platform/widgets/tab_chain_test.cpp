// The Tab chain of a form description: the controls that take the focus from Tab, in their Tab
// order, whatever order they are listed in.
#include "platform/widgets/form_description.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace {

// An edit box of this name and Tab order, at a place the chain does not look at.
constexpr TControlDescription Box(std::string_view name, int tabOrder) {
    return {.Name = name,
            .Kind = TControlKind::Edit,
            .Left = 0,
            .Top = 0,
            .Width = 10,
            .Height = 10,
            .TabOrder = tabOrder};
}

// Listed against their Tab order, with one that Tab passes by and a tie, which keeps the listed
// order.
TEST(TabChainTest, FollowsTabOrderNotListing) {
    const TControlDescription controls[] = {Box("A", 2), Box("B", -1), Box("C", 0), Box("D", 2),
                                            Box("E", 1)};
    const TFormDescription form{.Name = "Form",
                                .Caption = "",
                                .Left = 0,
                                .Top = 0,
                                .OuterWidth = 100,
                                .OuterHeight = 100,
                                .ClientWidth = 100,
                                .ClientHeight = 100,
                                .BorderIcons = {},
                                .Color = TSystemColor::ButtonFace,
                                .Font = {.Name = "MS Sans Serif", .Height = 11},
                                .Controls = controls};
    EXPECT_EQ(TabChain(form), (std::vector<std::size_t>{2, 4, 0, 3}));
}

} // namespace
