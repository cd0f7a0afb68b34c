/*
 * Binds one text value of the settings to a single name for both reading and storing, and leaves
 * the registry work to the shared helpers.
 */
#include "settings/game_version_setting.h"

#include "settings/setting_values.h"

namespace settings {

namespace {

constexpr const char* GameVersionValue = "GameVersion";

} // namespace

std::string ReadGameVersionSetting(platform::Registry& registry)
{
    return ReadTextSetting(registry, GameVersionValue);
}

void StoreGameVersionSetting(platform::Registry& registry, const std::string& version)
{
    StoreTextSetting(registry, GameVersionValue, version);
}

} // namespace settings
