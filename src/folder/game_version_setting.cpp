#include "folder/game_version_setting.h"

#include "folder/text_setting.h"

namespace folder {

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

} // namespace folder
