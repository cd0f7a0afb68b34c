#include "folder/comment_style_setting.h"

#include <stdexcept>

namespace folder {

namespace {

constexpr const char* DkmStyleValue = "DKMStyle";

} // namespace

bool ReadDkmStyleSetting(platform::Registry& registry)
{
    registry.SetRootKey(platform::RootKey::CurrentUser);
    (void)registry.OpenKey(SettingsKey, platform::KeyAccess::OpenExisting);
    try {
        return registry.ReadBool(DkmStyleValue);
    } catch (const std::runtime_error&) {
        return false;
    }
}

void StoreDkmStyleSetting(platform::Registry& registry, bool dkmStyle)
{
    registry.SetRootKey(platform::RootKey::CurrentUser);
    (void)registry.OpenKey(SettingsKey, platform::KeyAccess::CreateIfMissing);
    registry.WriteBool(DkmStyleValue, dkmStyle);
    registry.CloseKey();
}

} // namespace folder
