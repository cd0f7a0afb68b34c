#pragma once

#include "platform/result.h"

#include <stdexcept>
#include <utility>

namespace platform {

// A reason raised for the window's general guard, whose what() is its English text; the reason
// stays whole, so that the window words it in its language.
class ReasonError final : public std::runtime_error {
public:
    explicit ReasonError(Reason reason) : std::runtime_error(reason.Text), Why(std::move(reason)) {}

    [[nodiscard]] const Reason& Cause() const { return Why; }

private:
    Reason Why;
};

} // namespace platform
