#pragma once

#include <optional>
#include <string>

namespace platform {

// The user's "Documents" folder as Windows names it, wherever it was moved; nothing when the
// system gives none. Windows only: elsewhere the environment names the user's folders.
std::optional<std::string> DocumentsFolder();

// The user's local application data folder ("AppData\Local"), where caches belong; else the
// LOCALAPPDATA variable; nothing when neither names one. Windows only, as above.
std::optional<std::string> LocalAppDataFolder();

} // namespace platform
