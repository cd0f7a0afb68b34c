#include "platform/result.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace platform {
namespace {

Result<std::unique_ptr<int>> Made(bool works)
{
    if (!works)
        return NotFound("there is nothing here");
    return std::make_unique<int>(7);
}

Status Done(bool works)
{
    if (!works)
        return Cancellation();
    return Success();
}

TEST(Result, HoldsTheValueOrTheReasonAndMovesWhatCannotBeCopied)
{
    auto made = Made(true);
    ASSERT_TRUE(made);
    std::unique_ptr<int> taken = std::move(made).value();
    EXPECT_EQ(*taken, 7);

    const auto missing = Made(false);
    ASSERT_FALSE(missing.has_value());
    EXPECT_EQ(missing.error(), NotFound("there is nothing here"));
    EXPECT_THROW((void)missing.value(), std::exception);

    const Result<std::string> text = std::string("abc");
    EXPECT_EQ(text->size(), 3u);
    EXPECT_EQ(Result<std::string>(Failure("no")).value_or("fallback"), "fallback");
}

TEST(Result, StatusCarriesOnlyTheReason)
{
    EXPECT_TRUE(Done(true));
    const Status stopped = Done(false);
    ASSERT_FALSE(stopped);
    EXPECT_EQ(stopped.error().Kind, ReasonKind::Cancelled);
}

} // namespace
} // namespace platform
