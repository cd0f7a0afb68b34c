#pragma once

#include "platform/registry.h"

#include <cstdint>

namespace settings {

inline constexpr std::uint64_t DefaultDownloadLimitMb = 4096;

// The most, in MB, that one download may unpack to before it is taken for a bomb: the text
// value "DownloadLimitMB" of the settings, a whole number of at least 1; the default of 4 GiB
// when it is missing or is not such a number.
[[nodiscard("the limit is the only result")]] std::uint64_t ReadDownloadLimitSetting(platform::Registry& registry);

} // namespace settings
