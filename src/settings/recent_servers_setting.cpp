#include "settings/recent_servers_setting.h"

#include "settings/setting_values.h"

#include <algorithm>

namespace settings {

namespace {

constexpr const char* RecentServersValue = "RecentServers";

// No host holds a blank, so the addresses are kept in one text, a blank between each two.
std::vector<std::string> Split(const std::string& text)
{
    std::vector<std::string> addresses;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        if (end > start)
            addresses.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return addresses;
}

} // namespace

std::vector<std::string> ReadRecentServers(platform::Registry& registry)
{
    std::vector<std::string> addresses = Split(ReadTextSetting(registry, RecentServersValue));
    if (addresses.size() > RecentServerCount)
        addresses.resize(RecentServerCount);
    return addresses;
}

void RememberServer(platform::Registry& registry, const std::string& address)
{
    if (address.empty() || address.find(' ') != std::string::npos)
        return;
    std::vector<std::string> addresses = ReadRecentServers(registry);
    std::erase(addresses, address);
    addresses.insert(addresses.begin(), address);
    if (addresses.size() > RecentServerCount)
        addresses.resize(RecentServerCount);
    std::string text;
    for (const std::string& kept : addresses)
        text += (text.empty() ? "" : " ") + kept;
    StoreTextSetting(registry, RecentServersValue, text);
}

} // namespace settings
