#pragma once

#include "platform/registry.h"

#include <string>

namespace settings {

// The language of the window that the user chose under "Options" > "Language", as its code
// ("cs", "de"); empty when none was chosen, so that the system's locale decides.
[[nodiscard("the language is the only result")]] std::string ReadLanguageSetting(platform::Registry& registry);

// An empty code goes back to the system's locale. Throws std::runtime_error
// "Failed to set data for 'Language'" when the value cannot be written.
void StoreLanguageSetting(platform::Registry& registry, const std::string& language);

} // namespace settings
