#include "folder/text_setting.h"

#include "folder/comment_style_setting.h"

#include <stdexcept>

namespace folder {

std::string ReadTextSetting(platform::Registry& registry, const char* value)
{
    registry.SetRootKey(platform::RootKey::CurrentUser);
    if (!registry.OpenKey(SettingsKey, platform::KeyAccess::OpenExisting))
        return {};
    try {
        return registry.ReadString(value);
    } catch (const std::runtime_error&) {
        return {};
    }
}

void StoreTextSetting(platform::Registry& registry, const char* value, const std::string& text)
{
    registry.SetRootKey(platform::RootKey::CurrentUser);
    (void)registry.OpenKey(SettingsKey, platform::KeyAccess::CreateIfMissing);
    registry.WriteString(value, text);
    registry.CloseKey();
}

} // namespace folder
