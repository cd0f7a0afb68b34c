/*
 * Turns an in-memory config tree into three forms: a binary layout with a string table, a binary
 * layout with body offsets, and config text. Each is made by a recursive walk that appends to one
 * string, so what has been written fixes what follows: string indexes in the first layout,
 * absolute positions in the second. TableWriter carries its string table through the walk, while
 * the offset functions keep no state but the output. The factory functions build entries in the
 * shape the walkers rely on: one body for a class, a ConfigArray for an array.
 */
#include "archive/binarized_config_writer.h"

#include <bit>
#include <charconv>
#include <map>
#include <stdexcept>

namespace archive_testing {

namespace {

std::string Zstring(const std::string& text)
{
    return text + '\0';
}

// Writes the bit pattern, not a converted number: 1.0f is 0x3F800000 and comes out as 00 00 80 3F.
std::string FloatBytes(float value)
{
    return Le32(std::bit_cast<std::uint32_t>(value));
}

// The type byte is the position in ConfigElement's variant: 0 string, 1 float, 2 integer, 3 array.
// Reordering the alternatives there changes the bytes of both binary layouts.
char TypeByte(const ConfigElement& element)
{
    return static_cast<char>(element.Value.index());
}

// Writes one tree. Indexes fills up during the walk, so a second tree written by the same object
// would refer to strings whose text is only in the first.
class TableWriter final {
public:
    explicit TableWriter(std::uint32_t version) : Version(version) {}

    std::string Root(const ConfigClass& root)
    {
        // The length is given because the literal starts with a zero byte; without it the string
        // would be empty.
        std::string bytes = std::string("\0raP", 4) + Le32(Version);
        ClassBytes(root, bytes);
        return bytes;
    }

private:
    void ClassBytes(const ConfigClass& body, std::string& bytes)
    {
        // The root comes through here too, so its name, even an empty one, takes index 0 of the
        // string table. The base is written in full and takes no index.
        bytes += String(body.Name) + Zstring(body.Base) + Count(body.Entries.size());
        for (const ConfigEntry& entry : body.Entries)
            EntryBytes(entry, bytes);
    }

    void EntryBytes(const ConfigEntry& entry, std::string& bytes)
    {
        switch (entry.Kind) {
        case EntryKind::Class:
            bytes += '\0';
            // The name written is the body's, not the entry's; Class() keeps the two equal. The
            // body follows at once, nested in place, so this layout needs no offsets.
            return ClassBytes(entry.Body.front(), bytes);
        case EntryKind::Value:
            bytes += '\1';
            bytes += TypeByte(entry.Value);
            bytes += String(entry.Name);
            return ElementBytes(entry.Value, bytes);
        case EntryKind::Array:
            bytes += '\2';
            bytes += String(entry.Name);
            return ArrayBytes(std::get<ConfigArray>(entry.Value.Value), bytes);
        default:
            throw std::logic_error("the older layout has no such entry");
        }
    }

    void ArrayBytes(const ConfigArray& elements, std::string& bytes)
    {
        bytes += Count(elements.size());
        for (const ConfigElement& element : elements) {
            bytes += TypeByte(element);
            ElementBytes(element, bytes);
        }
    }

    // Writes no type byte, so callers must put it out first: directly before an array element, but
    // before the name in a value entry.
    void ElementBytes(const ConfigElement& element, std::string& bytes)
    {
        if (const auto* text = std::get_if<std::string>(&element.Value))
            bytes += String(*text);
        else if (const auto* number = std::get_if<float>(&element.Value))
            bytes += FloatBytes(*number);
        else if (const auto* integer = std::get_if<std::int32_t>(&element.Value))
            bytes += Le32(static_cast<std::uint32_t>(*integer));
        else
            ArrayBytes(std::get<ConfigArray>(element.Value), bytes);
    }

    std::string String(const std::string& text)
    {
        // The size is taken before the insertion, so a new string gets the next free index and a
        // known one keeps its own. Writing "a", "b", "a" gives 0 with text, 1 with text, then 0
        // alone.
        const auto [known, added] = Indexes.try_emplace(text, static_cast<std::uint32_t>(Indexes.size()));
        const std::string index = Version >= 3 ? Compressed(known->second) : Le32(known->second);
        return added ? index + Zstring(text) : index;
    }

    std::string Count(std::size_t count) const
    {
        const auto value = static_cast<std::uint32_t>(count);
        // Counts become compressed one version later than string indexes do. A count of 300 is AC
        // 02 in version 4 but 2C 01 00 00 in version 3, where indexes are already compressed.
        return Version >= 4 ? Compressed(value) : Le32(value);
    }

    std::uint32_t Version;
    std::map<std::string, std::uint32_t> Indexes;
};

// Swaps four bytes for four, so nothing moves and positions noted earlier stay right. The four
// bytes must already be there.
void PatchLe32(std::string& bytes, std::size_t at, std::size_t value)
{
    bytes.replace(at, 4, Le32(static_cast<std::uint32_t>(value)));
}

// Declared ahead because arrays and elements call each other for nested arrays.
void OffsetArrayBytes(const ConfigArray& elements, std::string& bytes);

void OffsetElementBytes(const ConfigElement& element, std::string& bytes)
{
    if (const auto* text = std::get_if<std::string>(&element.Value))
        bytes += Zstring(*text);
    else if (const auto* number = std::get_if<float>(&element.Value))
        bytes += FloatBytes(*number);
    else if (const auto* integer = std::get_if<std::int32_t>(&element.Value))
        bytes += Le32(static_cast<std::uint32_t>(*integer));
    else
        OffsetArrayBytes(std::get<ConfigArray>(element.Value), bytes);
}

void OffsetArrayBytes(const ConfigArray& elements, std::string& bytes)
{
    bytes += Compressed(static_cast<std::uint32_t>(elements.size()));
    for (const ConfigElement& element : elements) {
        bytes += TypeByte(element);
        OffsetElementBytes(element, bytes);
    }
}

// Offsets count from the start of the string, so the file header must already be in it when the
// root body is written.
void OffsetBodyBytes(const ConfigClass& body, std::string& bytes)
{
    bytes += Zstring(body.Base) + Compressed(static_cast<std::uint32_t>(body.Entries.size()));
    std::vector<std::pair<std::size_t, const ConfigClass*>> laterBodies;
    for (const ConfigEntry& entry : body.Entries) {
        switch (entry.Kind) {
        case EntryKind::Class:
            bytes += '\0' + Zstring(entry.Name);
            // Keeps a position rather than a pointer into the output, which may reallocate as it
            // grows. The pointer to the body holds because the tree isn't changed during the walk.
            laterBodies.emplace_back(bytes.size(), &entry.Body.front());
            bytes += Le32(0);
            break;
        case EntryKind::Value:
            bytes += '\1';
            bytes += TypeByte(entry.Value);
            bytes += Zstring(entry.Name);
            OffsetElementBytes(entry.Value, bytes);
            break;
        case EntryKind::Array:
            bytes += '\2' + Zstring(entry.Name);
            OffsetArrayBytes(std::get<ConfigArray>(entry.Value.Value), bytes);
            break;
        case EntryKind::AppendArray:
            bytes += '\5' + Le32(1) + Zstring(entry.Name);
            OffsetArrayBytes(std::get<ConfigArray>(entry.Value.Value), bytes);
            break;
        case EntryKind::Extern:
            bytes += '\3' + Zstring(entry.Name);
            break;
        case EntryKind::Delete:
            bytes += '\4' + Zstring(entry.Name);
            break;
        }
    }
    // Each body starts at the current end, so its offset is patched just before it is written. The
    // recursion places a class's nested bodies before its next sibling's body.
    for (const auto& [offsetAt, later] : laterBodies) {
        PatchLe32(bytes, offsetAt, bytes.size());
        OffsetBodyBytes(*later, bytes);
    }
}

// Doubles each inner quote, so a "b" becomes "a ""b""".
std::string QuotedText(const std::string& text)
{
    std::string quoted = "\"";
    for (const char c : text)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

std::string ElementText(const ConfigElement& element)
{
    if (const auto* text = std::get_if<std::string>(&element.Value))
        return QuotedText(*text);
    if (const auto* integer = std::get_if<std::int32_t>(&element.Value))
        return std::to_string(*integer);
    if (const auto* number = std::get_if<float>(&element.Value)) {
        char digits[32];
        // Without a precision, to_chars gives the shortest digits that read back as the same
        // float: 1.85f is 1.85, not 1.85000002. A whole number such as 2.0f prints as 2, just like
        // the integer.
        return std::string(digits, std::to_chars(digits, digits + sizeof digits, *number).ptr);
    }
    std::string text = "{";
    // Text longer than the opening brace means an element came before. This works because no
    // element is blank: even an empty string yields two quotes.
    for (const ConfigElement& inner : std::get<ConfigArray>(element.Value))
        text += (text.size() > 1 ? ", " : "") + ElementText(inner);
    return text + "}";
}

void EntriesText(const ConfigClass& body, std::size_t depth, std::string& text);

void EntryText(const ConfigEntry& entry, std::size_t depth, std::string& text)
{
    const std::string tabs(depth, '\t');
    switch (entry.Kind) {
    case EntryKind::Class: {
        const ConfigClass& body = entry.Body.front();
        const std::string head = tabs + "class " + entry.Name + (body.Base.empty() ? "" : ": " + body.Base);
        // An empty body stays on one line, as in "class A {};".
        if (body.Entries.empty()) {
            text += head + " {};\r\n";
            return;
        }
        text += head + "\r\n" + tabs + "{\r\n";
        EntriesText(body, depth + 1, text);
        text += tabs + "};\r\n";
        return;
    }
    case EntryKind::Value:
        text += tabs + entry.Name + " = " + ElementText(entry.Value) + ";\r\n";
        return;
    case EntryKind::Array:
        text += tabs + entry.Name + "[] = " + ElementText(entry.Value) + ";\r\n";
        return;
    case EntryKind::AppendArray:
        text += tabs + entry.Name + "[] += " + ElementText(entry.Value) + ";\r\n";
        return;
    case EntryKind::Extern:
        text += tabs + "class " + entry.Name + ";\r\n";
        return;
    case EntryKind::Delete:
        text += tabs + "delete " + entry.Name + ";\r\n";
        return;
    }
}

void EntriesText(const ConfigClass& body, std::size_t depth, std::string& text)
{
    for (const ConfigEntry& entry : body.Entries)
        EntryText(entry, depth, text);
}

} // namespace

ConfigEntry Value(std::string name, ConfigElement value)
{
    return {EntryKind::Value, std::move(name), std::move(value), {}};
}

ConfigEntry Array(std::string name, ConfigArray elements)
{
    return {EntryKind::Array, std::move(name), {std::move(elements)}, {}};
}

ConfigEntry AppendArray(std::string name, ConfigArray elements)
{
    return {EntryKind::AppendArray, std::move(name), {std::move(elements)}, {}};
}

ConfigEntry Class(ConfigClass body)
{
    // Copied before the body is moved from, since the entry and its body both need the name.
    std::string name = body.Name;
    return {EntryKind::Class, std::move(name), ConfigArray{}, {std::move(body)}};
}

ConfigEntry Extern(std::string name)
{
    // The empty array only fills the field, as ConfigElement has no default constructor.
    return {EntryKind::Extern, std::move(name), ConfigArray{}, {}};
}

ConfigEntry Delete(std::string name)
{
    return {EntryKind::Delete, std::move(name), ConfigArray{}, {}};
}

std::string Le32(std::uint32_t value)
{
    std::string bytes;
    for (int i = 0; i < 4; ++i)
        bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
    return bytes;
}

std::string Compressed(std::uint32_t value)
{
    std::string bytes;
    // The last group is added after the loop, so 0 still gives one byte. 127 is 7F, and 128 is 80
    // 01.
    for (; value >= 0x80; value >>= 7)
        bytes += static_cast<char>((value & 0x7F) | 0x80);
    return bytes + static_cast<char>(value);
}

std::string TableLayoutBytes(const ConfigClass& root, std::uint32_t version)
{
    return TableWriter(version).Root(root);
}

std::string OffsetLayoutBytes(const ConfigClass& root)
{
    // Sixteen header bytes; the last four, at 12, are a placeholder until the end of the bodies is
    // known. For a root without a base that holds only an empty class A, the class's offset field
    // sits at 21 and is patched to 25. Its body takes two bytes, so position 12 receives 27, where
    // the closing four zero bytes begin.
    std::string bytes = std::string("\0raP", 4) + Le32(0) + Le32(8) + Le32(0);
    OffsetBodyBytes(root, bytes);
    PatchLe32(bytes, 12, bytes.size());
    return bytes + Le32(0);
}

std::string ConfigTextOf(const ConfigClass& root)
{
    std::string text;
    EntriesText(root, 0, text);
    return text;
}

} // namespace archive_testing
