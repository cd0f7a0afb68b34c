#pragma once

#include "platform/registry.h"
#include "platform/result.h"

#include <cstdint>
#include <string_view>

namespace settings {

inline constexpr std::uint64_t DefaultDownloadLimitMb = 4096;

// The most, in MB, that one download may unpack to before it is taken for a bomb: the text
// value "DownloadLimitMB" of the settings, a whole number of at least 1; the default of 4 GiB
// when it is missing or is not such a number.
[[nodiscard("the limit is the only result")]] std::uint64_t ReadDownloadLimitSetting(platform::Registry& registry);

// A limit as the player types it: a whole number of MB of at least 1, with spaces around it
// allowed; else why it is no limit.
[[nodiscard]] platform::Result<std::uint64_t> ParseDownloadLimit(std::string_view text);

// Throws std::runtime_error "Failed to set data for 'DownloadLimitMB'" when the value cannot be
// written.
void StoreDownloadLimitSetting(platform::Registry& registry, std::uint64_t megabytes);

} // namespace settings
