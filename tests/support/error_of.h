#pragma once

#include <stdexcept>
#include <string>

namespace testing_support {

// The text of the error that an action throws, or "(no error)".
template <typename Action>
std::string ErrorOf(const Action& action)
{
    try {
        action();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "(no error)";
}

} // namespace testing_support
