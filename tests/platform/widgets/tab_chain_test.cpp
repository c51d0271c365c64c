// The Tab chain of a form description: the controls that take the focus from Tab, in their Tab
// order, whatever order they are listed in.
#include "platform/widgets/form_description.h"
#include "tests/support/test_form_description.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Listed against their Tab order, with one that Tab passes by and a tie, which keeps the listed
// order.
TEST(TabChainTest, FollowsTabOrderNotListing) {
    // At places the chain does not look at.
    const TControlDescription controls[] = {TestEdit("A", 0, 0, 2), TestEdit("B", 0, 0, -1),
                                            TestEdit("C", 0, 0, 0), TestEdit("D", 0, 0, 2),
                                            TestEdit("E", 0, 0, 1)};
    const TFormDescription form = TestFormDescription(controls, 100, 100);
    EXPECT_EQ(TabChain(form), (std::vector<std::size_t>{2, 4, 0, 3}));
}

} // namespace
