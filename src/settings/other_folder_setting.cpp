/*
 * Reads and stores one text value of the settings under a single name; the shared helpers open the
 * key and turn a missing value into an empty text.
 */
#include "settings/other_folder_setting.h"

#include "settings/setting_values.h"

namespace settings {

namespace {

constexpr const char* OtherFolderValue = "OtherFolder";

} // namespace

std::string ReadOtherFolderSetting(platform::Registry& registry)
{
    return ReadTextSetting(registry, OtherFolderValue);
}

void StoreOtherFolderSetting(platform::Registry& registry, const std::string& folder)
{
    StoreTextSetting(registry, OtherFolderValue, folder);
}

} // namespace settings
