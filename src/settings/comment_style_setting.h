#pragma once

#include "platform/registry.h"

namespace settings {

// The comment style setting: whether the DKM-Mod comment style is chosen. A missing key or
// value, or one of another type, reads as false without a report.
bool ReadDkmStyleSetting(platform::Registry& registry);

// Throws std::runtime_error "Failed to set data for 'DKMStyle'" when the value cannot be written.
void StoreDkmStyleSetting(platform::Registry& registry, bool dkmStyle);

} // namespace settings
