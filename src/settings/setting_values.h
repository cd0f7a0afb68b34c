#pragma once

#include "platform/registry.h"

#include <optional>
#include <string>

namespace settings {

// The key of the program's settings under HKEY_CURRENT_USER.
inline constexpr const char* SettingsKey = "Software\\Dunmarrow\\Brimvale";

// A text value of the program's settings; empty when it or its key is missing, or when it is of
// another type.
[[nodiscard("the text is the only result")]] std::string ReadTextSetting(platform::Registry& registry,
                                                                         const char* value);

// A truth value of the program's settings; nothing when it or its key is missing, or when it is
// of another type.
[[nodiscard("the truth value is the only result")]] std::optional<bool> ReadTruthSetting(platform::Registry& registry,
                                                                                        const char* value);

// Each creates the settings key if missing. Throws std::runtime_error
// "Failed to set data for '<value>'" when the value cannot be written.
void StoreTextSetting(platform::Registry& registry, const char* value, const std::string& text);
void StoreTruthSetting(platform::Registry& registry, const char* value, bool truth);

} // namespace settings
