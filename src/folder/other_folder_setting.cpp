#include "folder/other_folder_setting.h"

#include "folder/comment_style_setting.h"

#include <stdexcept>

namespace folder {

namespace {

constexpr const char* OtherFolderValue = "OtherFolder";

} // namespace

std::string ReadOtherFolderSetting(platform::Registry& registry)
{
    registry.SetRootKey(platform::RootKey::CurrentUser);
    if (!registry.OpenKey(SettingsKey, platform::KeyAccess::OpenExisting))
        return {};
    try {
        return registry.ReadString(OtherFolderValue);
    } catch (const std::runtime_error&) {
        return {};
    }
}

void StoreOtherFolderSetting(platform::Registry& registry, const std::string& folder)
{
    registry.SetRootKey(platform::RootKey::CurrentUser);
    (void)registry.OpenKey(SettingsKey, platform::KeyAccess::CreateIfMissing);
    registry.WriteString(OtherFolderValue, folder);
    registry.CloseKey();
}

} // namespace folder
