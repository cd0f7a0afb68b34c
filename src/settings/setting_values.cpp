#include "settings/setting_values.h"

#include <stdexcept>

namespace settings {

namespace {

// Runs read on the settings key. A value of another type ("Invalid data type for '<value>'")
// reads as missing, as a setting left by another version must not stop the program.
template <typename Read>
auto ReadFromSettings(platform::Registry& registry, Read read) -> std::optional<decltype(read())>
{
    registry.SetRootKey(platform::RootKey::CurrentUser);
    if (!registry.OpenKey(SettingsKey, platform::KeyAccess::OpenExisting))
        return std::nullopt;
    try {
        return read();
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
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
    return ReadFromSettings(registry, [&] { return registry.ReadString(value); }).value_or(std::string());
}

std::optional<bool> ReadTruthSetting(platform::Registry& registry, const char* value)
{
    return ReadFromSettings(registry, [&] { return registry.ReadBool(value); });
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
