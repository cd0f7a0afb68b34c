#include "platform/reg_file.h"

#include "platform/ascii_case.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <utility>

namespace platform {

namespace {

constexpr std::uint32_t ReplacementCharacter = 0xFFFD;

// A stray carriage return counts as blank, so that a line end written "\r\r\n" reads as one.
bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}

std::string_view TrimLeft(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    return text;
}

std::string_view Trim(std::string_view text)
{
    text = TrimLeft(text);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::optional<std::uint32_t> DigitValue(char c, std::uint32_t base)
{
    // The base itself stands for "no digit", so one test refuses both a foreign character and a
    // digit too large for the base, such as '8' in octal.
    std::uint32_t digit = base;
    if (c >= '0' && c <= '9')
        digit = static_cast<std::uint32_t>(c - '0');
    else if (c >= 'a' && c <= 'f')
        digit = static_cast<std::uint32_t>(c - 'a' + 10);
    else if (c >= 'A' && c <= 'F')
        digit = static_cast<std::uint32_t>(c - 'A' + 10);
    if (digit >= base)
        return std::nullopt;
    return digit;
}

// Up to maxDigits digits of the base from the start of the text; nothing when there is none.
std::optional<std::uint32_t> ReadDigits(std::string_view& text, std::uint32_t base, std::size_t maxDigits)
{
    // Stays empty until a digit is read, so that "0" differs from no digit at all.
    std::optional<std::uint32_t> number;
    for (std::size_t count = 0; count < maxDigits && !text.empty(); ++count) {
        const auto digit = DigitValue(text.front(), base);
        if (!digit)
            break;
        number = number.value_or(0) * base + *digit;
        text.remove_prefix(1);
    }
    return number;
}

// The lines of the file without their line ends; a line end may be "\n" or "\r\n".
class LineReader final {
public:
    explicit LineReader(std::string_view bytes) : Rest(bytes) {}

    bool Next(std::string_view& line)
    {
        // A line end at the very end opens no further line: "a\n" gives "a" and then nothing.
        if (Rest.empty())
            return false;
        const auto end = Rest.find('\n');
        line = Rest.substr(0, end);
        Rest = end == std::string_view::npos ? std::string_view() : Rest.substr(end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        return true;
    }

private:
    // Only a view of what is still to be read, so the bytes must outlive the reader and the lines
    // it gives.
    std::string_view Rest;
};

// Decoded text: bytes as they stand, UTF-16 units from escapes as UTF-8. A surrogate without
// its partner becomes U+FFFD, so that the text stays valid UTF-8.
class TextBuilder final {
public:
    void AddByte(char c)
    {
        // A surrogate still waiting stands before this byte in the text, so it has to go out
        // first.
        FlushHighSurrogate();
        Text += c;
    }

    void AddUnit(std::uint32_t unit)
    {
        // A high surrogate is held back until the next unit shows whether its partner follows; one
        // already waiting has then lost its chance and is replaced.
        if (unit >= 0xD800 && unit < 0xDC00) {
            FlushHighSurrogate();
            HighSurrogate = unit;
            return;
        }
        if (unit >= 0xDC00 && unit < 0xE000) {
            const std::uint32_t high = std::exchange(HighSurrogate, 0);
            // 0xD83D followed by 0xDE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. With no high
            // surrogate waiting, the low one is replaced.
            AppendCodePoint(high != 0 ? 0x10000 + ((high - 0xD800) << 10) + (unit - 0xDC00) : ReplacementCharacter);
            return;
        }
        FlushHighSurrogate();
        AppendCodePoint(unit);
    }

    std::string Take()
    {
        // A high surrogate at the very end would otherwise be lost without a trace.
        FlushHighSurrogate();
        return std::move(Text);
    }

private:
    void FlushHighSurrogate()
    {
        if (std::exchange(HighSurrogate, 0) != 0)
            AppendCodePoint(ReplacementCharacter);
    }

    // Writes UTF-8 in one to four bytes, six bits to each byte after the first: 0xE9 becomes 0xC3
    // 0xA9.
    void AppendCodePoint(std::uint32_t point)
    {
        const auto add = [this](std::uint32_t byte) { Text += static_cast<char>(byte); };
        if (point < 0x80) {
            add(point);
        } else if (point < 0x800) {
            add(0xC0 | (point >> 6));
            add(0x80 | (point & 0x3F));
        } else if (point < 0x10000) {
            add(0xE0 | (point >> 12));
            add(0x80 | ((point >> 6) & 0x3F));
            add(0x80 | (point & 0x3F));
        } else {
            add(0xF0 | (point >> 18));
            add(0x80 | ((point >> 12) & 0x3F));
            add(0x80 | ((point >> 6) & 0x3F));
            add(0x80 | (point & 0x3F));
        }
    }

    std::string Text;
    // Zero means that none is waiting, which is free for this as zero is no surrogate.
    std::uint32_t HighSurrogate = 0;
};

// Called just after the backslash with at least one character left, which ReadEscaped makes sure
// of.
void ReadWineEscape(std::string_view& text, TextBuilder& out)
{
    const char c = text.front();
    if (c >= '0' && c <= '7') {
        // The digit seen above guarantees a number. Three octal digits reach 511 at most, and
        // "\101" gives 65, an 'A'.
        out.AddUnit(*ReadDigits(text, 8, 3));
        return;
    }
    text.remove_prefix(1);
    switch (c) {
    case 'a': out.AddByte('\a'); return;
    case 'b': out.AddByte('\b'); return;
    case 'e': out.AddByte('\x1b'); return;
    case 'f': out.AddByte('\f'); return;
    case 'n': out.AddByte('\n'); return;
    case 'r': out.AddByte('\r'); return;
    case 't': out.AddByte('\t'); return;
    case 'v': out.AddByte('\v'); return;
    case 'x':
        // Takes no more than four digits, one UTF-16 unit; a character outside the 16-bit range
        // comes as two such escapes, which TextBuilder joins. Without a digit the 'x' is plain
        // text.
        if (const auto unit = ReadDigits(text, 16, 4))
            out.AddUnit(*unit);
        else
            out.AddByte('x');
        return;
    default: out.AddByte(c); return;
    }
}

// REGEDIT4 escapes nothing but the backslash and the quote; any other backslash is text.
void ReadRegeditEscape(std::string_view& text, TextBuilder& out)
{
    const char c = text.front();
    // The character is left in the text for ReadEscaped to take as an ordinary one, so "\n" here
    // stays a backslash and an 'n'.
    if (c != '\\' && c != '"') {
        out.AddByte('\\');
        return;
    }
    text.remove_prefix(1);
    out.AddByte(c);
}

// The text up to the closing character, which is consumed; nothing when it never comes.
std::optional<std::string> ReadEscaped(std::string_view& text, char close, RegDialect dialect)
{
    TextBuilder out;
    while (!text.empty()) {
        const char c = text.front();
        text.remove_prefix(1);
        // An escaped closing character never gets here, as the escape readers consume it together
        // with its backslash.
        if (c == close)
            return out.Take();
        if (c != '\\') {
            out.AddByte(c);
            continue;
        }
        // Both escape readers look at the next character without asking whether there is one.
        if (text.empty())
            return std::nullopt;
        if (dialect == RegDialect::Wine)
            ReadWineEscape(text, out);
        else
            ReadRegeditEscape(text, out);
    }
    return std::nullopt;
}

// The path of a key line "[path]"; Wine adds a time stamp after the bracket.
std::optional<std::string> ParseKeyLine(std::string_view line, RegDialect dialect)
{
    line.remove_prefix(1);
    // Stops at the first bracket that is not escaped, so the time stamp is left unread:
    // "[Software\\Wine] 12" gives "Software\Wine".
    if (dialect == RegDialect::Wine)
        return ReadEscaped(line, ']', dialect);
    // Paths are not escaped in this dialect, so the last bracket closes: "[a]b]" gives "a]b".
    const auto close = line.rfind(']');
    if (close == std::string_view::npos)
        return std::nullopt;
    return std::string(line.substr(0, close));
}

std::optional<std::uint32_t> ParseDword(std::string_view digits)
{
    digits = Trim(digits);
    if (digits.empty() || digits.size() > 8)
        return std::nullopt;
    const auto number = ReadDigits(digits, 16, 8);
    // ReadDigits stops at the first character that is no hex digit, so anything left over, as in
    // "12g", makes the number malformed.
    if (!digits.empty())
        return std::nullopt;
    return number;
}

// Data that goes on over several lines ends each but the last with a backslash. The result
// never ends with a backslash or a blank, so that it reads the same once written back.
std::string JoinContinuedLines(std::string_view first, LineReader& lines)
{
    std::string data;
    std::string_view piece = first;
    for (;;) {
        data += Trim(piece);
        // Taking off a backslash can bare a blank before it, which shows when the next piece is
        // empty.
        while (!data.empty() && IsBlank(data.back()))
            data.pop_back();
        if (data.empty() || data.back() != '\\')
            return data;
        data.pop_back();
        // Next leaves the piece alone at the end of the text, so it is emptied here, or the last
        // line would be added again and again. Each further round then only shortens the data, and
        // the loop ends.
        if (!lines.Next(piece))
            piece = {};
    }
}

std::optional<RegValue> ParseValueLine(std::string_view line, LineReader& lines, RegDialect dialect)
{
    RegValue value;
    // The caller has checked that the line starts with '@' or a quote. The default value keeps an
    // empty name.
    const bool isDefault = line.front() == '@';
    line.remove_prefix(1);
    if (!isDefault) {
        auto name = ReadEscaped(line, '"', dialect);
        if (!name)
            return std::nullopt;
        value.Name = std::move(*name);
    }
    line = TrimLeft(line);
    if (line.empty() || line.front() != '=')
        return std::nullopt;
    line = TrimLeft(line.substr(1));

    // Strings are read before any joining of lines, since a backslash in them is an escape and no
    // sign of continuation. What follows the closing quote is ignored.
    if (line.starts_with('"')) {
        line.remove_prefix(1);
        auto text = ReadEscaped(line, '"', dialect);
        if (!text)
            return std::nullopt;
        value.Type = RegType::String;
        value.Text = std::move(*text);
        return value;
    }
    constexpr std::string_view dwordTag = "dword:";
    // Joined before the type is looked at, so that continued lines are used up even when the value
    // is then refused.
    std::string data = JoinContinuedLines(line, lines);
    // Happens when a lone backslash follows the "=" and the next line opens with a quote.
    if (data.starts_with('"'))
        return std::nullopt; // a string does not go on over lines
    if (data.starts_with(dwordTag)) {
        const auto number = ParseDword(std::string_view(data).substr(dwordTag.size()));
        if (!number)
            return std::nullopt;
        value.Type = RegType::Number;
        value.Number = *number;
        return value;
    }
    // Data of other kinds, such as "hex:01,02", is kept as joined text and not decoded, so
    // FormatData can write it back unchanged.
    value.Type = RegType::Other;
    value.Data = std::move(data);
    return value;
}

std::string EscapeRegedit(std::string_view text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        // The same two characters that ReadRegeditEscape undoes: "C:\a" is written as "C:\\a".
        if (c == '\\' || c == '"')
            escaped += '\\';
        escaped += c;
    }
    return escaped;
}

std::string FormatData(const RegValue& value)
{
    switch (value.Type) {
    case RegType::String:
        return '"' + EscapeRegedit(value.Text) + '"';
    case RegType::Number: {
        char digits[16];
        // Padded with zeros to eight digits, so 31 gives "dword:0000001f".
        std::snprintf(digits, sizeof digits, "%08x", static_cast<unsigned>(value.Number));
        return std::string("dword:") + digits;
    }
    case RegType::Other:
        break;
    }
    return value.Data;
}

} // namespace

RegKey::RegKey(std::string path) : KeyPath(std::move(path)) {}

const RegValue* RegKey::FindValue(std::string_view name) const
{
    const auto found = IndexByName.find(FoldedRegName(name));
    return found == IndexByName.end() ? nullptr : &ValueList[found->second];
}

void RegKey::SetValue(RegValue value)
{
    // The list's size is the position a new value is about to take. A name already known keeps its
    // old position, and the later value replaces the earlier one there.
    const auto [slot, added] = IndexByName.try_emplace(FoldedRegName(value.Name), ValueList.size());
    if (added)
        ValueList.push_back(std::move(value));
    else
        ValueList[slot->second] = std::move(value);
}

const RegKey* RegFile::FindKey(std::string_view path) const
{
    const auto found = IndexByPath.find(FoldedRegName(path));
    return found == IndexByPath.end() ? nullptr : &KeyList[found->second];
}

bool RegFile::HasKey(std::string_view path) const
{
    if (FindKey(path) != nullptr)
        return true;
    // A key may show only through its subkeys. The added backslash keeps "Software\Wine" from
    // being found through "Software\Winery".
    const std::string parent = FoldedRegName(path) + '\\';
    return std::ranges::any_of(IndexByPath, [&](const auto& entry) { return entry.first.starts_with(parent); });
}

RegKey& RegFile::AddKey(std::string path)
{
    // A path met again gives the key already there, in its first spelling, so values from both
    // places come together.
    const auto [slot, added] = IndexByPath.try_emplace(FoldedRegName(path), KeyList.size());
    if (added)
        KeyList.emplace_back(std::move(path));
    return KeyList[slot->second];
}

RegFile ParseRegFile(std::string_view bytes, RegDialect dialect, const RegKeyFilter& keepValues)
{
    RegFile file;
    // Set anew at each key line, so no pointer taken before AddKey made the list grow is used
    // afterwards.
    RegKey* current = nullptr;
    bool keepCurrent = false;
    LineReader lines(bytes);
    std::string_view line;
    while (lines.Next(line)) {
        line = TrimLeft(line);
        if (line.empty() || line.front() == ';' || line.front() == '#')
            continue;
        if (line.front() == '[') {
            auto path = ParseKeyLine(line, dialect);
            // After a malformed key line there is no current key, so its values are dropped rather
            // than given to the key before it.
            current = path ? &file.AddKey(std::move(*path)) : nullptr;
            // A key whose values are not wanted is still added, so HasKey finds it. Without a
            // filter all values are kept.
            keepCurrent = current != nullptr && (!keepValues || keepValues(current->Path()));
            continue;
        }
        // This also passes over the heading, such as "REGEDIT4", which comes before the first key.
        if (current == nullptr || (line.front() != '"' && line.front() != '@'))
            continue;
        // A value that is not kept is still read, so that its continued lines are passed over.
        auto value = ParseValueLine(line, lines, dialect);
        if (value && keepCurrent)
            current->SetValue(std::move(*value));
    }
    return file;
}

std::string FormatRegFile(const RegFile& file)
{
    std::string text = "REGEDIT4\n\n";
    for (const RegKey& key : file.Keys()) {
        // The path goes out unescaped, as ParseKeyLine expects it in this dialect.
        text += '[' + key.Path() + "]\n";
        for (const RegValue& value : key.Values()) {
            // An empty name means the default value, which ParseValueLine reads back from "@".
            text += value.Name.empty() ? std::string("@") : '"' + EscapeRegedit(value.Name) + '"';
            text += '=' + FormatData(value) + '\n';
        }
        text += '\n';
    }
    return text;
}

std::string FoldedRegName(std::string_view name)
{
    // Both maps are filled and searched by this form; a change on one side alone would hide names
    // already stored.
    return AsciiLowered(name);
}

Reason InvalidDataType(const std::string& name)
{
    return {ReasonKind::ValueOfWrongType, "Invalid data type for '" + name + "'", {name}};
}

Result<std::string> TextOfValue(const RegValue& value, const std::string& name)
{
    if (value.Type != RegType::String)
        return InvalidDataType(name);
    return value.Text.substr(0, value.Text.find('\0'));
}

} // namespace platform
