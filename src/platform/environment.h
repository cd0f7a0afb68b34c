#pragma once

#include <optional>
#include <string>

namespace platform {

// The value of an environment variable of this process; nothing when it is not set.
[[nodiscard("the value is the only result")]] std::optional<std::string> EnvironmentValue(const std::string& name);

// The number the system knows this process by.
unsigned long ThisProcessId();

} // namespace platform
