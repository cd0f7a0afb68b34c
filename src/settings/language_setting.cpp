#include "settings/language_setting.h"

#include "settings/setting_values.h"

namespace settings {

namespace {

constexpr const char* LanguageValue = "Language";

} // namespace

std::string ReadLanguageSetting(platform::Registry& registry)
{
    return ReadTextSetting(registry, LanguageValue);
}

void StoreLanguageSetting(platform::Registry& registry, const std::string& language)
{
    StoreTextSetting(registry, LanguageValue, language);
}

} // namespace settings
