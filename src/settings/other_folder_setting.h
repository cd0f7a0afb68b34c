#pragma once

#include "platform/registry.h"

#include <string>

namespace settings {

// The folder last picked with "Other", beside the comment style in the settings; empty when none
// was kept or the value is of another type.
[[nodiscard("the folder is the only result")]] std::string ReadOtherFolderSetting(platform::Registry& registry);

// Throws std::runtime_error "Failed to set data for 'OtherFolder'" when the value cannot be written.
void StoreOtherFolderSetting(platform::Registry& registry, const std::string& folder);

} // namespace settings
