#include "mods/mod_set_file.h"

#include "platform/file_system.h"
#include "platform/replacement_file.h"

#include <algorithm>
#include <utility>

namespace mods {

namespace {

// The length of the UTF-8 sequence that begins at the byte, or 0 when none does there.
std::size_t SequenceLength(std::string_view text, std::size_t at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (text.size() - at < length || byte(at + 1) < low || byte(at + 1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(at + i) < 0x80 || byte(at + i) > 0xBF)
            return 0;
    }
    return length;
}

using enum ModSetFault;

ModSetRefusal Refused(ModSetFault fault, std::string english, std::size_t line = 0)
{
    return {platform::Failure(std::move(english)), fault, line};
}

platform::Result<void, ModSetRefusal> CheckText(std::string_view text)
{
    std::size_t line = 1;
    for (std::size_t at = 0; at < text.size();) {
        if (text[at] == '\0')
            return Refused(NotText, "it is not a text file (line " + std::to_string(line) + " holds a NUL byte)", line);
        if (text[at] == '\n')
            ++line;
        const std::size_t length = SequenceLength(text, at);
        if (length == 0)
            return Refused(NotUtf8, "it is not UTF-8 text (line " + std::to_string(line) + ")", line);
        at += length;
    }
    return {};
}

// The reason of a file named, which says which file it is.
ModSetRefusal OfFile(ModSetRefusal refusal, const std::string& path, std::string_view english)
{
    refusal.Text = path + std::string(english) + refusal.Text;
    refusal.Path = path;
    return refusal;
}

std::string_view Trimmed(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace

platform::Result<std::vector<std::string>, ModSetRefusal> ReadModSetText(std::string_view bytes)
{
    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.remove_prefix(3);
    if (auto text = CheckText(bytes); !text)
        return std::move(text).error();
    std::vector<std::string> mods;
    std::size_t line = 0;
    for (std::size_t start = 0; start < bytes.size();) {
        ++line;
        const std::size_t end = std::min(bytes.find('\n', start), bytes.size());
        const std::string_view name = Trimmed(bytes.substr(start, end - start));
        start = end + 1;
        if (name.empty() || name.front() == '#')
            continue;
        const auto at = [&](ModNameRefusal why) {
            ModSetRefusal refusal = Refused(BadName, "line " + std::to_string(line) + ": " + why.Text, line);
            refusal.Name = std::move(why);
            return refusal;
        };
        if (auto checked = CheckModName(name); !checked)
            return at(std::move(checked).error());
        const bool twice = std::any_of(mods.begin(), mods.end(), [&](const std::string& mod) { return SameModName(mod, name); });
        if (twice)
            return at(NamedTwice(name));
        mods.emplace_back(name);
    }
    if (mods.empty())
        return Refused(NoMod, "it names no mod");
    return mods;
}

platform::Result<std::vector<std::string>, ModSetRefusal> ReadModSetFile(const std::string& path)
{
    platform::Result<std::string> bytes = platform::ReadFileBytes(path, MaxModSetFileBytes);
    if (!bytes) {
        ModSetRefusal refusal = Refused(Unreadable, bytes.error().Text);
        refusal.Cause = std::move(bytes).error();
        return OfFile(std::move(refusal), path, " cannot be read as a mod set: ");
    }
    auto mods = ReadModSetText(*bytes);
    if (!mods)
        return OfFile(std::move(mods).error(), path, " is not a mod set: ");
    return mods;
}

std::string FormatModSet(std::string_view setName, const std::vector<std::string>& mods)
{
    std::string text = "# Mod set";
    if (!setName.empty())
        text += " \"" + std::string(setName) + "\"";
    text += ", one mod a line in load order: the last one's archives win.\n";
    for (const std::string& mod : mods)
        text += mod + "\n";
    return text;
}

platform::Result<void, ModSetRefusal> WriteModSetFile(const std::string& path, std::string_view setName,
                                                      const std::vector<std::string>& mods)
{
    platform::Status written = platform::ReplaceFileContents(path, FormatModSet(setName, mods));
    if (!written) {
        ModSetRefusal refusal = Refused(Unwritable, written.error().Text);
        refusal.Cause = std::move(written).error();
        return OfFile(std::move(refusal), path, " cannot be written: ");
    }
    return {};
}

} // namespace mods
