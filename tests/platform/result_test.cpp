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

// A subsystem's own reason: what the window words, beside the English.
struct Refusal : Reason {
    int Which = 0;
};

Result<int, Refusal> Refused() { return Refusal{Failure("refused"), 3}; }

TEST(Result, AReasonOfItsOwnKeepsItsDetailsAndHandsOnItsEnglish)
{
    const auto refused = Refused();
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().Which, 3);

    const auto handedOn = [](Result<int, Refusal> result) -> Result<std::string> {
        if (!result)
            return std::move(result).error();
        return std::to_string(*result);
    };
    const auto plain = handedOn(Refused());
    ASSERT_FALSE(plain);
    EXPECT_EQ(plain.error(), Failure("refused"));
    EXPECT_EQ(*handedOn(5), "5");

    const Result<std::string> converted = Result<std::string, Refusal>(Refusal{Failure("refused"), 3});
    EXPECT_EQ(converted.error(), Failure("refused"));
    EXPECT_EQ(*Result<std::string>(Result<std::string, Refusal>(std::string("kept"))), "kept");

    const Result<void, Refusal> status = Refusal{Failure("no"), 1};
    ASSERT_FALSE(status);
    EXPECT_EQ(status.error().Which, 1);
    const Status plainStatus = Result<void, Refusal>(Refusal{Failure("no"), 1});
    EXPECT_EQ(plainStatus.error(), Failure("no"));
    EXPECT_TRUE(Status(Result<void, Refusal>()));
}

} // namespace
} // namespace platform
