#pragma once

#include "platform/registry.h"

#include <optional>

namespace settings {

struct WindowSize {
    int Width = 0;
    int Height = 0;
};

// The size the check's report window was last left at, beside the other settings; nothing when
// none was kept or the value is not a size.
[[nodiscard("the size is the only result")]] std::optional<WindowSize> ReadReportWindowSize(platform::Registry& registry);

// Throws std::runtime_error "Failed to set data for 'ReportWindowSize'" when it cannot be written.
void StoreReportWindowSize(platform::Registry& registry, WindowSize size);

} // namespace settings
