/*
 * Puts one seeding interface over two stores, chosen by _WIN32, so that the same tests run on
 * both. A fixture builds the seed, checks Ready, adds values and gives MachinePrefix to the
 * registry object it tests. The Windows class writes through an open key handle, and the other one
 * gathers lines in memory and writes system.reg again after each machine addition. The seed has to
 * outlive the registry objects that read from it.
 */
#pragma once

// Test keys for the registry object, with values of each type, removed at the end: a machine
// key (HKEY_LOCAL_MACHINE, 32-bit view) and a user key (HKEY_CURRENT_USER). On Windows they are
// real keys under Software\Dunmarrow\BrimvaleTest; elsewhere a Wine prefix's system.reg and a
// settings file in a temporary folder that the environment points to.

#include <cstdint>
#include <cstdio>
#include <string>

#ifdef _WIN32
#include <windows.h>
#else
#include "platform/scoped_environment.h"
#include "support/temp_folder.h"

#include <filesystem>
#endif

namespace testing_support {

inline constexpr const char* MachineTestKey = "Software\\Dunmarrow\\BrimvaleTest\\Machine";
inline constexpr const char* UserTestKey = "Software\\Dunmarrow\\BrimvaleTest";

#ifdef _WIN32

class RegistrySeed final {
public:
    RegistrySeed()
    {
        // A run that ended without its destructor leaves keys behind, and their values and sub
        // keys would show up in this one.
        Remove();
        Ready = ::RegCreateKeyExA(HKEY_LOCAL_MACHINE, MachineTestKey, 0, nullptr, 0, KEY_ALL_ACCESS | KEY_WOW64_32KEY,
                                  nullptr, &Machine, nullptr)
            == ERROR_SUCCESS;
    }
    ~RegistrySeed()
    {
        // The handle is null when the key could not be created. It is closed before Remove because
        // Windows keeps a deleted key until its last handle is closed.
        if (Machine != nullptr)
            ::RegCloseKey(Machine);
        Remove();
    }
    RegistrySeed(const RegistrySeed&) = delete;
    RegistrySeed& operator=(const RegistrySeed&) = delete;

    // False where this user may not create machine keys.
    bool Ready = false;

    // The size of a REG_SZ value counts its terminating null, so the null is made part of the
    // bytes: "abc" is stored as four.
    void MachineString(const std::string& name, const std::string& text) { MachineValue(name, REG_SZ, text + '\0'); }
    void MachineNumber(const std::string& name, std::uint32_t number)
    {
        MachineValue(name, REG_DWORD, std::string(reinterpret_cast<const char*>(&number), sizeof number));
    }
    void MachineBinary(const std::string& name) { MachineValue(name, REG_BINARY, "\x01\x02"); }
    void MachineSubKey(const std::string& name)
    {
        // RegCreateKeyExA also makes the keys in between, so "Game 2\Deeper" creates both levels.
        // The handle is not needed once the key exists.
        HKEY key = nullptr;
        ::RegCreateKeyExA(Machine, name.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS | KEY_WOW64_32KEY, nullptr, &key,
                          nullptr);
        if (key != nullptr)
            ::RegCloseKey(key);
    }
    // Windows has one registry, whatever prefix a registry object is given.
    std::string MachinePrefix() const { return {}; }

    // Stores the bytes exactly as given and adds no terminator, so a test can also store strings
    // that lack one or hold nulls inside.
    void MachineValue(const std::string& name, DWORD type, const std::string& bytes)
    {
        ::RegSetValueExA(Machine, name.c_str(), 0, type, reinterpret_cast<const BYTE*>(bytes.data()),
                         static_cast<DWORD>(bytes.size()));
    }

    void UserString(const std::string& name, const std::string& text)
    {
        HKEY key = nullptr;
        ::RegCreateKeyExA(HKEY_CURRENT_USER, UserTestKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr);
        ::RegSetValueExA(key, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                         static_cast<DWORD>(text.size() + 1));
        ::RegCloseKey(key);
    }

private:
    static void Remove()
    {
        // RegDeleteTreeA takes no view flag, so the parent is opened in the 32-bit view and the
        // tree is deleted relative to it.
        HKEY parent = nullptr;
        if (::RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software\\Dunmarrow", 0, KEY_ALL_ACCESS | KEY_WOW64_32KEY, &parent)
            == ERROR_SUCCESS) {
            ::RegDeleteTreeA(parent, "BrimvaleTest");
            ::RegCloseKey(parent);
        }
        ::RegDeleteTreeA(HKEY_CURRENT_USER, UserTestKey);
        // Only when nothing else, such as the real setting, is left in it.
        ::RegDeleteKeyA(HKEY_CURRENT_USER, "Software\\Dunmarrow");
    }

    HKEY Machine = nullptr;
};

#else

class RegistrySeed final {
public:
    RegistrySeed()
    {
        std::filesystem::create_directories(Temp / "prefix");
        Environment.Set("XDG_CONFIG_HOME", Temp / "config");
        // Writes the header with no values yet, so the machine key exists from the start, as it
        // does on Windows.
        WriteMachine();
    }

    // Files in a temporary folder need no special rights.
    bool Ready = true;

    void MachineString(const std::string& name, const std::string& text)
    {
        MachineValues += Quoted(name) + "=" + Quoted(text) + "\n";
        WriteMachine();
    }
    void MachineNumber(const std::string& name, std::uint32_t number)
    {
        // Eight digits and the null: 1000 becomes 000003e8.
        char hex[9];
        std::snprintf(hex, sizeof hex, "%08x", number);
        MachineValues += Quoted(name) + "=dword:" + hex + "\n";
        WriteMachine();
    }
    void MachineBinary(const std::string& name)
    {
        MachineValues += Quoted(name) + "=hex:01,02\n";
        WriteMachine();
    }
    void MachineSubKey(const std::string& name)
    {
        // "Game 2\Deeper" gets one header for the full path, and "Game 2" exists just as its
        // parent. The 0 stands where Wine puts the time stamp.
        SubKeys += "[" + Escaped(std::string(MachineTestKey) + "\\" + name) + "] 0\n";
        WriteMachine();
    }
    std::string MachinePrefix() const { return Temp / "prefix"; }

    void UserString(const std::string& name, const std::string& text)
    {
        std::filesystem::create_directories(Temp / "config/Dunmarrow");
        // Writes the file anew, so it holds the last value given. The header's backslashes stay
        // single in REGEDIT4, unlike in Wine's format.
        Temp.Write("config/Dunmarrow/Brimvale.reg", "REGEDIT4\n\n[HKEY_CURRENT_USER\\" + std::string(UserTestKey)
                                                        + "]\n" + Quoted(name) + "=" + Quoted(text) + "\n");
    }

private:
    // Puts a backslash before a backslash or a quote, so C:\OFP becomes "C:\\OFP". Both dialects
    // undo these two escapes.
    static std::string Quoted(const std::string& text)
    {
        std::string quoted = "\"";
        for (const char c : text) {
            if (c == '\\' || c == '"')
                quoted += '\\';
            quoted += c;
        }
        return quoted + '"';
    }

    // Doubles the backslashes of a key path as Wine headers need. Brackets pass unchanged, so
    // names must not contain them.
    static std::string Escaped(const std::string& keyPath)
    {
        std::string key;
        for (const char c : keyPath)
            key += c == '\\' ? std::string("\\\\") : std::string(1, c);
        return key;
    }

    void WriteMachine() const
    {
        // Values must follow their own header. With sub keys kept apart and written last, a value
        // added after a sub key still lands in the machine key.
        Temp.Write("prefix/system.reg",
                   "WINE REGISTRY Version 2\n\n[" + Escaped(MachineTestKey) + "] 0\n" + MachineValues + SubKeys);
    }

    TempFolder Temp;
    ScopedEnvironment Environment;
    std::string MachineValues;
    std::string SubKeys;
};

#endif

} // namespace testing_support
