#pragma once

#include <optional>
#include <string>

namespace platform {

// The value of an environment variable of this process; nothing when it is not set.
[[nodiscard("the value is the only result")]] std::optional<std::string> EnvironmentValue(const std::string& name);

// A base folder as the XDG base directories name them, without a trailing '/': the variable's
// value when it is an absolute path (a relative one is to be ignored), else belowHome
// ("/.cache") under $HOME; nothing when HOME is not set either. POSIX only.
[[nodiscard("the folder is the only result")]] std::optional<std::string> XdgBaseFolder(const std::string& variable,
                                                                                        const std::string& belowHome);

// The number the system knows this process by.
unsigned long ThisProcessId();

} // namespace platform
