#pragma once

#include "platform/registry.h"

#include <cstddef>
#include <string>
#include <vector>

namespace settings {

// How many servers joined are remembered.
inline constexpr std::size_t RecentServerCount = 10;

// The servers last joined, latest first, each as "HOST" or "HOST:PORT". Passwords are never
// kept. Empty when none were, or the value is of another type.
[[nodiscard("the servers are the only result")]] std::vector<std::string> ReadRecentServers(platform::Registry& registry);

// Puts the server first, once, and keeps the latest RecentServerCount. An address that holds a
// blank is no server's and is not kept. Throws std::runtime_error
// "Failed to set data for 'RecentServers'" when the value cannot be written.
void RememberServer(platform::Registry& registry, const std::string& address);

} // namespace settings
