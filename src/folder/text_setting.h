#pragma once

#include "platform/registry.h"

#include <string>

namespace folder {

// A text value of the program's settings; empty when it or its key is missing, or when it is of
// another type.
[[nodiscard("the text is the only result")]] std::string ReadTextSetting(platform::Registry& registry,
                                                                         const char* value);

// Creates the settings key if missing. Throws std::runtime_error "Failed to set data for '<value>'"
// when the value cannot be written.
void StoreTextSetting(platform::Registry& registry, const char* value, const std::string& text);

} // namespace folder
