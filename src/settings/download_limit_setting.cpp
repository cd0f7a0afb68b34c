#include "settings/download_limit_setting.h"

#include "settings/setting_values.h"

#include <charconv>
#include <string>

namespace settings {

namespace {

constexpr const char* DownloadLimitValue = "DownloadLimitMB";

// Past this many MB the limit would no longer fit in bytes.
constexpr std::uint64_t MostMegabytes = std::uint64_t{1} << 40;

} // namespace

std::uint64_t ReadDownloadLimitSetting(platform::Registry& registry)
{
    const std::string text = ReadTextSetting(registry, DownloadLimitValue);
    // The stored value is the number alone, as it is written.
    if (text.empty() || text.front() == ' ' || text.back() == ' ')
        return DefaultDownloadLimitMb;
    return ParseDownloadLimit(text).value_or(DefaultDownloadLimitMb);
}

platform::Result<std::uint64_t> ParseDownloadLimit(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return platform::Failure("no number was given");
    text = text.substr(first, text.find_last_not_of(' ') + 1 - first);
    std::uint64_t megabytes = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), megabytes);
    const bool whole = error == std::errc() && end == text.data() + text.size();
    if (error == std::errc::result_out_of_range || (whole && megabytes > MostMegabytes))
        return platform::Failure("it is more than " + std::to_string(MostMegabytes) + " MB");
    if (!whole)
        return platform::Failure("\"" + std::string(text) + "\" is not a whole number");
    if (megabytes == 0)
        return platform::Failure("it must be at least 1 MB");
    return megabytes;
}

void StoreDownloadLimitSetting(platform::Registry& registry, std::uint64_t megabytes)
{
    StoreTextSetting(registry, DownloadLimitValue, std::to_string(megabytes));
}

} // namespace settings
