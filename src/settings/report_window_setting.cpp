/*
 * Keeps a window size as one text, width and height joined by "x" as in "800x600", and reads it
 * back strictly: unless both sides parse, the result is nothing.
 */
#include "settings/report_window_setting.h"

#include "settings/setting_values.h"

#include <charconv>
#include <string>

namespace settings {

namespace {

constexpr const char* ReportWindowSizeValue = "ReportWindowSize";

// A size larger than any screen is not a size that was kept.
constexpr int LargestSide = 100000;

std::optional<int> SideOf(std::string_view text)
{
    int side = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    // The end check refuses anything after the digits: "800x600x2" splits at the first "x", and
    // the "600x2" left for the height fails here. An empty side fails too, as from_chars finds no
    // digits.
    if (error != std::errc() || end != text.data() + text.size() || side <= 0 || side > LargestSide)
        return std::nullopt;
    return side;
}

} // namespace

std::optional<WindowSize> ReadReportWindowSize(platform::Registry& registry)
{
    const std::string text = ReadTextSetting(registry, ReportWindowSizeValue);
    const auto x = text.find('x');
    if (x == std::string::npos)
        return std::nullopt;
    const auto width = SideOf(std::string_view(text).substr(0, x));
    const auto height = SideOf(std::string_view(text).substr(x + 1));
    if (!width || !height)
        return std::nullopt;
    return WindowSize{*width, *height};
}

void StoreReportWindowSize(platform::Registry& registry, WindowSize size)
{
    StoreTextSetting(registry, ReportWindowSizeValue, std::to_string(size.Width) + "x" + std::to_string(size.Height));
}

} // namespace settings
