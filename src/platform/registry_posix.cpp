#include "platform/registry.h"

#include "platform/file_names.h"
#include "platform/ascii_case.h"
#include "platform/environment.h"
#include "platform/file_system.h"
#include "platform/reg_file.h"
#include "platform/replacement_file.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace platform {

namespace {

constexpr std::string_view CurrentUserRoot = "HKEY_CURRENT_USER\\";
constexpr std::string_view SoftwareBranch = "Software\\";
constexpr std::string_view Wow64Branch = "Wow6432Node\\";

bool StartsWithIgnoringCase(std::string_view text, std::string_view start)
{
    return text.size() >= start.size() && SameIgnoringAsciiCase(text.substr(0, start.size()), start);
}

// A 64-bit prefix keeps the keys of 32-bit programs, such as the game's installer, in this branch.
std::optional<std::string> Wow64Path(const std::string& path)
{
    if (!StartsWithIgnoringCase(path, SoftwareBranch))
        return std::nullopt;
    return std::string(SoftwareBranch) + std::string(Wow64Branch) + path.substr(SoftwareBranch.size());
}

// The values of a key as they are when it is found; a key that exists only as the parent of
// another has none.
std::optional<RegKey> KeyOf(const RegFile& file, const std::string& path)
{
    if (const RegKey* key = file.FindKey(path))
        return *key;
    if (file.HasKey(path))
        return RegKey(path);
    return std::nullopt;
}

// The names of the keys just below path.
std::vector<std::string> ChildNames(const RegFile& file, const std::string& path)
{
    std::vector<std::string> names;
    for (const RegKey& key : file.Keys()) {
        const std::string& child = key.Path();
        if (child.size() <= path.size() + 1 || child[path.size()] != '\\' || !StartsWithIgnoringCase(child, path))
            continue;
        const std::string name = child.substr(path.size() + 1, child.find('\\', path.size() + 1) - path.size() - 1);
        if (std::ranges::none_of(names, [&](const std::string& known) { return SameIgnoringAsciiCase(known, name); }))
            names.push_back(name);
    }
    return names;
}

struct MachineKey {
    RegKey Key;
    std::vector<std::string> SubKeys;
};

std::optional<MachineKey> OpenMachineKey(const std::string& prefix, const std::string& path)
{
    if (prefix.empty())
        return std::nullopt;
    const auto bytes = ReadFileBytes(prefix + "/system.reg", MaxRegistryFileBytes);
    if (!bytes)
        return std::nullopt;
    const auto wow64 = Wow64Path(path);
    const RegFile file = ParseRegFile(*bytes, RegDialect::Wine, [&](std::string_view keyPath) {
        return SameIgnoringAsciiCase(keyPath, path) || (wow64 && SameIgnoringAsciiCase(keyPath, *wow64));
    });
    if (auto key = KeyOf(file, path))
        return MachineKey{std::move(*key), ChildNames(file, path)};
    if (!wow64)
        return std::nullopt;
    if (auto key = KeyOf(file, *wow64))
        return MachineKey{std::move(*key), ChildNames(file, *wow64)};
    return std::nullopt;
}

std::optional<std::string> SettingsFilePath()
{
    const auto config = XdgBaseFolder("XDG_CONFIG_HOME", "/.config");
    if (!config)
        return std::nullopt;
    return *config + "/Dunmarrow/Brimvale.reg";
}

// Nothing when the file exists but cannot be read, so that a write never drops what it holds.
std::optional<RegFile> LoadSettings(const std::string& path)
{
    std::error_code error;
    const bool exists = std::filesystem::exists(path, error);
    if (error)
        return std::nullopt;
    if (!exists)
        return RegFile();
    const auto bytes = ReadFileBytes(path, MaxRegistryFileBytes);
    if (!bytes)
        return std::nullopt;
    return ParseRegFile(*bytes, RegDialect::Regedit4);
}

bool SaveSettings(const std::string& path, const RegFile& file)
{
    if (!CreateFolders(path.substr(0, path.size() - FileNameOf(path).size())))
        return false;
    return static_cast<bool>(ReplaceFileContents(path, FormatRegFile(file)));
}

// As the registry does, creating a key writes it at once, so that a refused write shows as a
// failed open.
std::optional<RegKey> OpenUserKey(const std::string& path, KeyAccess access)
{
    const auto file = SettingsFilePath();
    if (!file)
        return std::nullopt;
    auto settings = LoadSettings(*file);
    if (!settings)
        return std::nullopt;
    const std::string fullPath = std::string(CurrentUserRoot) + path;
    if (auto key = KeyOf(*settings, fullPath))
        return key;
    if (access == KeyAccess::OpenExisting)
        return std::nullopt;
    RegKey created = settings->AddKey(fullPath);
    if (!SaveSettings(*file, *settings))
        return std::nullopt;
    return created;
}

bool StoreUserValue(const std::string& keyPath, const RegValue& value)
{
    const auto file = SettingsFilePath();
    if (!file)
        return false;
    auto settings = LoadSettings(*file);
    if (!settings)
        return false;
    settings->AddKey(keyPath).SetValue(value);
    return SaveSettings(*file, *settings);
}

} // namespace

struct Registry::State {
    std::string WinePrefix;
    // The registry object of Windows starts at HKEY_CURRENT_USER too.
    RootKey Root = RootKey::CurrentUser;
    std::optional<RegKey> OpenedKey;
    std::vector<std::string> SubKeys;
};

Registry::Registry(std::string winePrefix) : Current(std::make_unique<State>())
{
    Current->WinePrefix = std::move(winePrefix);
}

Registry::~Registry() = default;

namespace {

void StoreInOpenKey(std::optional<RegKey>& opened, RootKey root, RegValue value)
{
    const bool writable = opened && root == RootKey::CurrentUser;
    if (!writable || !StoreUserValue(opened->Path(), value))
        throw SettingUnwritable(value.Name);
    opened->SetValue(std::move(value));
}

} // namespace

void Registry::SetRootKey(RootKey root)
{
    Current->Root = root;
    CloseKey();
}

bool Registry::OpenKey(const std::string& path, KeyAccess access)
{
    // The Wine prefix belongs to the system, so HKEY_LOCAL_MACHINE keys are never created.
    if (Current->Root == RootKey::LocalMachine) {
        auto machine = OpenMachineKey(Current->WinePrefix, path);
        if (!machine)
            return false;
        Current->OpenedKey = std::move(machine->Key);
        Current->SubKeys = std::move(machine->SubKeys);
        return true;
    }
    auto key = OpenUserKey(path, access);
    if (!key)
        return false;
    Current->OpenedKey = std::move(key);
    Current->SubKeys.clear();
    return true;
}

Result<std::string> Registry::ReadText(const std::string& name)
{
    const RegValue* value = Current->OpenedKey ? Current->OpenedKey->FindValue(name) : nullptr;
    if (value == nullptr)
        return std::string();
    return TextOfValue(*value, name);
}

Result<bool> Registry::ReadTruth(const std::string& name)
{
    const RegValue* value = Current->OpenedKey ? Current->OpenedKey->FindValue(name) : nullptr;
    if (value == nullptr)
        return NotFound("Failed to get data for '" + name + "'");
    if (value->Type != RegType::Number)
        return InvalidDataType(name);
    return value->Number != 0;
}

void Registry::WriteBool(const std::string& name, bool value)
{
    RegValue number;
    number.Name = name;
    number.Type = RegType::Number;
    number.Number = value ? 1 : 0;
    StoreInOpenKey(Current->OpenedKey, Current->Root, std::move(number));
}

void Registry::WriteString(const std::string& name, const std::string& text)
{
    RegValue value;
    value.Name = name;
    value.Type = RegType::String;
    value.Text = text;
    StoreInOpenKey(Current->OpenedKey, Current->Root, std::move(value));
}

std::vector<std::string> Registry::SubKeyNames()
{
    return Current->OpenedKey ? Current->SubKeys : std::vector<std::string>{};
}

void Registry::CloseKey()
{
    Current->OpenedKey.reset();
    Current->SubKeys.clear();
}

} // namespace platform
