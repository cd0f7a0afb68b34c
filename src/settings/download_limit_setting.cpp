#include "settings/download_limit_setting.h"

#include "settings/setting_values.h"

#include <charconv>

namespace settings {

std::uint64_t ReadDownloadLimitSetting(platform::Registry& registry)
{
    const std::string text = ReadTextSetting(registry, "DownloadLimitMB");
    std::uint64_t megabytes = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), megabytes);
    // Past this many MB the limit would no longer fit in bytes.
    constexpr std::uint64_t MostMegabytes = std::uint64_t{1} << 40;
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || megabytes == 0 || megabytes > MostMegabytes)
        return DefaultDownloadLimitMb;
    return megabytes;
}

} // namespace settings
