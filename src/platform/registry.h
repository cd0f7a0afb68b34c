#pragma once

#include "platform/reason_error.h"
#include "platform/result.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

enum class RootKey { LocalMachine, CurrentUser };

// What a value that cannot be written raises: "Failed to set data for '<name>'", of the kind
// SettingUnwritable that names the value, for the window to word.
[[nodiscard]] ReasonError SettingUnwritable(const std::string& name);
enum class KeyAccess { OpenExisting, CreateIfMissing };

// The registry access object. On Windows it is the Win32 registry; elsewhere HKEY_LOCAL_MACHINE
// is read from the system.reg of the Wine prefix given (none when it is empty) and
// HKEY_CURRENT_USER is a REGEDIT4 file of our own.
class Registry final {
public:
    explicit Registry(std::string winePrefix = {});
    ~Registry();
    Registry(const Registry&) = delete;
    Registry& operator=(const Registry&) = delete;

    // Choosing a root key closes the key that is open.
    void SetRootKey(RootKey root);

    // A successful open replaces the key that is open; a failed one keeps it.
    bool OpenKey(const std::string& path, KeyAccess access);

    // A string value, empty when no key is open or the value is missing; InvalidDataType for a
    // value that is not a string.
    Result<std::string> ReadText(const std::string& name);

    // True for any non-zero 32-bit number; NotFound "Failed to get data for '<name>'" when no key
    // is open or the value is missing, InvalidDataType when it is not a 32-bit number.
    Result<bool> ReadTruth(const std::string& name);

    // ReadText and ReadTruth as the registry object of Windows answers them: a failure is thrown
    // as std::runtime_error with its reason's text.
    std::string ReadString(const std::string& name);
    bool ReadBool(const std::string& name);

    // Throws SettingUnwritable(name), a std::runtime_error "Failed to set data for '<name>'", when
    // the value cannot be written.
    void WriteBool(const std::string& name, bool value);
    void WriteString(const std::string& name, const std::string& text);

    // The names of the open key's sub-keys; none when no key is open.
    [[nodiscard("the names are the only result")]] std::vector<std::string> SubKeyNames();

    void CloseKey();

private:
    struct State;
    std::unique_ptr<State> Current;
};

} // namespace platform
