#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace archive_testing {

struct ConfigElement;
using ConfigArray = std::vector<ConfigElement>;

// Not explicit, so that a tree can be written as literals: {"T72", 1.85f, 3, ConfigArray{...}}.
struct ConfigElement {
    ConfigElement(const char* text) : Value(std::string(text)) {}
    ConfigElement(std::string text) : Value(std::move(text)) {}
    ConfigElement(float number) : Value(number) {}
    ConfigElement(std::int32_t integer) : Value(integer) {}
    ConfigElement(ConfigArray elements) : Value(std::move(elements)) {}

    std::variant<std::string, float, std::int32_t, ConfigArray> Value;
};

enum class EntryKind { Class, Value, Array, AppendArray, Extern, Delete };

struct ConfigClass;

struct ConfigEntry {
    EntryKind Kind = EntryKind::Value;
    std::string Name;
    ConfigElement Value{ConfigArray{}}; // a value's value; for an array, a ConfigArray
    std::vector<ConfigClass> Body;      // a class's one body
};

struct ConfigClass {
    std::string Name;
    std::string Base;
    std::vector<ConfigEntry> Entries;
};

ConfigEntry Value(std::string name, ConfigElement value);
ConfigEntry Array(std::string name, ConfigArray elements);
ConfigEntry AppendArray(std::string name, ConfigArray elements);
ConfigEntry Class(ConfigClass body);
ConfigEntry Extern(std::string name);
ConfigEntry Delete(std::string name);

std::string Le32(std::uint32_t value);
// Groups of 7 bits, lowest first, the high bit set on every group but the last.
std::string Compressed(std::uint32_t value);

// The older layout, with its string table, for versions 2, 3 and 4. It holds classes, values and
// arrays only; other entries throw std::logic_error.
std::string TableLayoutBytes(const ConfigClass& root, std::uint32_t version);

// The later layout: each class body after the entries of the body that names it, then an empty
// enum table.
std::string OffsetLayoutBytes(const ConfigClass& root);

// The text that the tree stands for, the root's entries at the outermost level.
std::string ConfigTextOf(const ConfigClass& root);

} // namespace archive_testing
