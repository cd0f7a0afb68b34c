#pragma once

#include <optional>
#include <string>

namespace platform {

// The user's "Documents" folder as Windows names it, wherever it was moved; nothing when the
// system gives none. Windows only: elsewhere the environment names the user's folders.
std::optional<std::string> DocumentsFolder();

} // namespace platform
