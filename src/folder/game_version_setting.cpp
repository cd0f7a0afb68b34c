#include "folder/game_version_setting.h"

#include "folder/comment_style_setting.h"

#include <stdexcept>

namespace folder {

namespace {

constexpr const char* GameVersionValue = "GameVersion";

} // namespace

std::string ReadGameVersionSetting(platform::Registry& registry)
{
    registry.SetRootKey(platform::RootKey::CurrentUser);
    if (!registry.OpenKey(SettingsKey, platform::KeyAccess::OpenExisting))
        return {};
    try {
        return registry.ReadString(GameVersionValue);
    } catch (const std::runtime_error&) {
        return {};
    }
}

void StoreGameVersionSetting(platform::Registry& registry, const std::string& version)
{
    registry.SetRootKey(platform::RootKey::CurrentUser);
    (void)registry.OpenKey(SettingsKey, platform::KeyAccess::CreateIfMissing);
    registry.WriteString(GameVersionValue, version);
    registry.CloseKey();
}

} // namespace folder
