#include "platform/registry.h"

#include "platform/reg_file.h"
#include "platform/windows_support.h"

#include <stdexcept>
#include <vector>

namespace platform {

namespace {

Reason FailedToGetData(const std::string& name)
{
    return NotFound("Failed to get data for '" + name + "'");
}

// The game's installer is a 32-bit program, so on a 64-bit Windows its keys live in the 32-bit
// view of HKEY_LOCAL_MACHINE. That root is only ever read.
HKEY OpenMachineKey(const std::string& path)
{
    HKEY key = nullptr;
    if (::RegOpenKeyExA(HKEY_LOCAL_MACHINE, path.c_str(), 0, KEY_READ | KEY_WOW64_32KEY, &key) != ERROR_SUCCESS)
        return nullptr;
    return key;
}

HKEY OpenUserKey(const std::string& path, KeyAccess access)
{
    constexpr REGSAM Rights = KEY_READ | KEY_SET_VALUE;
    HKEY key = nullptr;
    const LSTATUS status = access == KeyAccess::CreateIfMissing
        ? ::RegCreateKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, Rights, nullptr, &key,
                            nullptr)
        : ::RegOpenKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, Rights, &key);
    return status == ERROR_SUCCESS ? key : nullptr;
}

} // namespace

struct Registry::State {
    // The registry object of Windows starts at HKEY_CURRENT_USER.
    RootKey Root = RootKey::CurrentUser;
    HKEY OpenedKey = nullptr;
};

// Windows has one registry; a Wine prefix has no meaning here.
Registry::Registry(std::string) : Current(std::make_unique<State>()) {}

Registry::~Registry()
{
    CloseKey();
}

void Registry::SetRootKey(RootKey root)
{
    Current->Root = root;
    CloseKey();
}

bool Registry::OpenKey(const std::string& path, KeyAccess access)
{
    const HKEY key = Current->Root == RootKey::LocalMachine ? OpenMachineKey(path) : OpenUserKey(path, access);
    if (key == nullptr)
        return false;
    CloseKey();
    Current->OpenedKey = key;
    return true;
}

Result<std::string> Registry::ReadText(const std::string& name)
{
    if (Current->OpenedKey == nullptr)
        return std::string();
    DWORD type = REG_NONE;
    DWORD size = 0;
    if (::RegQueryValueExA(Current->OpenedKey, name.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS)
        return std::string();
    // An expandable string is read as it is stored, its variables not expanded.
    if (type != REG_SZ && type != REG_EXPAND_SZ)
        return InvalidDataType(name);
    std::vector<char> data;
    LSTATUS status = ERROR_MORE_DATA;
    while (status == ERROR_MORE_DATA) {
        data.resize(size + 1);
        status = ::RegQueryValueExA(Current->OpenedKey, name.c_str(), nullptr, &type,
                                    reinterpret_cast<BYTE*>(data.data()), &size);
    }
    if (status != ERROR_SUCCESS)
        return std::string();
    // The stored text need not end with a NUL, and ends at the first one it holds.
    data.resize(size);
    std::string text(data.begin(), data.end());
    return text.substr(0, text.find('\0'));
}

Result<bool> Registry::ReadTruth(const std::string& name)
{
    if (Current->OpenedKey == nullptr)
        return FailedToGetData(name);
    DWORD type = REG_NONE;
    DWORD size = 0;
    if (::RegQueryValueExA(Current->OpenedKey, name.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS)
        return FailedToGetData(name);
    if (type != REG_DWORD)
        return InvalidDataType(name);
    DWORD number = 0;
    size = sizeof number;
    if (::RegQueryValueExA(Current->OpenedKey, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(&number), &size)
        != ERROR_SUCCESS)
        return FailedToGetData(name);
    return number != 0;
}

void Registry::WriteBool(const std::string& name, bool value)
{
    const DWORD number = value ? 1 : 0;
    if (Current->OpenedKey == nullptr
        || ::RegSetValueExA(Current->OpenedKey, name.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number),
                            sizeof number)
            != ERROR_SUCCESS)
        throw SettingUnwritable(name);
}

void Registry::WriteString(const std::string& name, const std::string& text)
{
    if (Current->OpenedKey == nullptr
        || ::RegSetValueExA(Current->OpenedKey, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                            static_cast<DWORD>(text.size() + 1))
            != ERROR_SUCCESS)
        throw SettingUnwritable(name);
}

std::vector<std::string> Registry::SubKeyNames()
{
    std::vector<std::string> names;
    if (Current->OpenedKey == nullptr)
        return names;
    // A key name has at most 255 characters.
    char name[256];
    for (DWORD index = 0;; ++index) {
        DWORD length = sizeof name;
        const LSTATUS status = ::RegEnumKeyExA(Current->OpenedKey, index, name, &length, nullptr, nullptr, nullptr,
                                               nullptr);
        if (status == ERROR_NO_MORE_ITEMS)
            return names;
        if (status == ERROR_SUCCESS)
            names.emplace_back(name, length);
        else if (status != ERROR_MORE_DATA)
            return names;
    }
}

void Registry::CloseKey()
{
    if (Current->OpenedKey != nullptr)
        ::RegCloseKey(Current->OpenedKey);
    Current->OpenedKey = nullptr;
}

} // namespace platform
