#pragma once

#include "platform/result.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

// The two text forms of a registry that we read. They differ only in how names and strings
// are spelled.
enum class RegDialect {
    // A Wine prefix's system.reg: key names relative to the root, with key names and strings
    // escaped as in C, and "\xHHHH" for a UTF-16 unit.
    Wine,
    // A REGEDIT4 export: full key names as they stand; strings escape only "\\" and "\"".
    Regedit4,
};

enum class RegType { String, Number, Other };

struct RegValue {
    std::string Name; // empty for the default value, written "@"
    RegType Type = RegType::Other;
    std::string Text = {}; // a String, decoded (UTF-16 units become UTF-8)
    std::uint32_t Number = 0; // a Number (dword)
    std::string Data = {}; // an Other value as the file spells it after "=", so it is written back unchanged
};

// Why a value of the registry is not read: it is there, but not of the type asked for. The one
// wording of it: "Invalid data type for '<name>'".
Reason InvalidDataType(const std::string& name);

// A String value's text, which ends at its first NUL as Windows programs read it; InvalidDataType
// of the name asked for when the value is of another type.
Result<std::string> TextOfValue(const RegValue& value, const std::string& name);

// A key or value name in the one letter case in which names compare, as Windows compares them.
std::string FoldedRegName(std::string_view name);

// Key and value names compare without regard to case, as in Windows.
class RegKey final {
public:
    explicit RegKey(std::string path);

    const std::string& Path() const { return KeyPath; }
    const std::vector<RegValue>& Values() const { return ValueList; }

    const RegValue* FindValue(std::string_view name) const;
    // Replaces a value of the same name in its place, or adds it at the end.
    void SetValue(RegValue value);

private:
    std::string KeyPath;
    std::vector<RegValue> ValueList;
    std::unordered_map<std::string, std::size_t> IndexByName;
};

class RegFile final {
public:
    const std::vector<RegKey>& Keys() const { return KeyList; }

    const RegKey* FindKey(std::string_view path) const;
    // A key exists when it has a section of its own or when it is the parent of one, as the
    // registry holds every parent of a key.
    bool HasKey(std::string_view path) const;
    // The key of that path, added at the end when the file has none.
    RegKey& AddKey(std::string path);

private:
    std::vector<RegKey> KeyList;
    std::unordered_map<std::string, std::size_t> IndexByPath;
};

// Which keys keep their values. Reading one key of a large system.reg then need not index
// every value in it; the other keys are still listed, so that HasKey answers for them.
using RegKeyFilter = std::function<bool(std::string_view path)>;

// A Wine prefix's system.reg is some megabytes; a registry file is never read past this.
inline constexpr std::size_t MaxRegistryFileBytes = std::size_t{256} << 20;

// Reads the keys and values of a registry text file. The bytes come from outside: lines that
// are not understood are passed over, and a key that appears twice is merged, later values
// replacing earlier ones of the same name. Without a filter every key keeps its values.
RegFile ParseRegFile(std::string_view bytes, RegDialect dialect, const RegKeyFilter& keepValues = {});

// The file in the REGEDIT4 form.
std::string FormatRegFile(const RegFile& file);

} // namespace platform
