#include "settings/setting_values.h"

#include <type_traits>

namespace settings {

namespace {

// Runs read on the settings key. A value of another type (platform::InvalidDataType) reads as
// missing, as a setting left by another version must not stop the program.
template <typename Read>
auto ReadFromSettings(platform::Registry& registry, Read read) -> std::optional<std::remove_cvref_t<decltype(*read())>>
{
    registry.SetRootKey(platform::RootKey::CurrentUser);
    if (!registry.OpenKey(SettingsKey, platform::KeyAccess::OpenExisting))
        return std::nullopt;
    auto value = read();
    if (!value)
        return std::nullopt;
    return *std::move(value);
}

template <typename Write>
void StoreInSettings(platform::Registry& registry, Write write)
{
    registry.SetRootKey(platform::RootKey::CurrentUser);
    (void)registry.OpenKey(SettingsKey, platform::KeyAccess::CreateIfMissing);
    write();
    registry.CloseKey();
}

} // namespace

std::string ReadTextSetting(platform::Registry& registry, const char* value)
{
    return ReadFromSettings(registry, [&] { return registry.ReadText(value); }).value_or(std::string());
}

std::optional<bool> ReadTruthSetting(platform::Registry& registry, const char* value)
{
    return ReadFromSettings(registry, [&] { return registry.ReadTruth(value); });
}

void StoreTextSetting(platform::Registry& registry, const char* value, const std::string& text)
{
    StoreInSettings(registry, [&] { registry.WriteString(value, text); });
}

void StoreTruthSetting(platform::Registry& registry, const char* value, bool truth)
{
    StoreInSettings(registry, [&] { registry.WriteBool(value, truth); });
}

} // namespace settings
