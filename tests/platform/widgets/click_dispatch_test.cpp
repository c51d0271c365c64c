// A click's error: caught where the click is dispatched and handed on whole, whatever standard
// error it is, so that nothing unwinds into the toolkit's message loop.
#include "platform/widgets/click_dispatch.h"

#include "platform/runtime/run_errors.h"

#include <gtest/gtest.h>

#include <new>
#include <string>
#include <vector>

namespace {

TEST(ClickDispatchTest, HandlerRunsOnceAndNothingIsReported) {
    int runs = 0, reports = 0;
    DispatchClick([&runs] { ++runs; }, [&reports](const std::exception&) { ++reports; });
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(reports, 0);
}

TEST(ClickDispatchTest, NoHandlerIsNoClick) {
    int reports = 0;
    DispatchClick({}, [&reports](const std::exception&) { ++reports; });
    EXPECT_EQ(reports, 0);
}

TEST(ClickDispatchTest, ErrorIsReportedWithItsMessageAndGoesNoFurther) {
    std::vector<std::string> messages;
    const auto report = [&messages](const std::exception& error) {
        messages.push_back(ErrorMessage(error));
    };
    const std::string withNul("'2\0"
                              "5' is not a valid integer value",
                              34);
    EXPECT_NO_THROW(DispatchClick([&withNul] { throw EConvertError(withNul); }, report));
    EXPECT_NO_THROW(
        DispatchClick([] { throw EInvalidOp("Invalid floating point operation"); }, report));
    EXPECT_NO_THROW(DispatchClick([] { throw std::bad_alloc(); }, report));
    const std::vector<std::string> expected{withNul, "Invalid floating point operation",
                                            "std::bad_alloc"};
    EXPECT_EQ(messages, expected);
}

} // namespace
