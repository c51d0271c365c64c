// The error box's text: the message with a full stop added when its last character has a code
// above that of the full stop, for characters of any length in UTF-8.
#include "platform/widgets/error_box.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ErrorBoxTextTest, FullStopAfterACharacterAboveIt) {
    const struct {
        std::string Message, Text;
    } cases[] = {
        {"Invalid floating point operation", "Invalid floating point operation."},
        {"Done.", "Done."},
        {"a-", "a-"},   // the hyphen is below the full stop
        {"'x'", "'x'"}, // so is the quote
        {"a/", "a/."},  // the slash is just above it
        {"значение", "значение."},
        {"end 😀", "end 😀."},
        {std::string("2\0"
                     "5",
                     3),
         std::string("2\0"
                     "5.",
                     4)},
        {std::string("x\0", 2), std::string("x\0", 2)},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ErrorBoxText(c.Message), c.Text) << c.Message;
}

} // namespace
