#include "mods/mod_set_file.h"

#include "mods/load_set.h"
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

platform::Status CheckText(std::string_view text)
{
    std::size_t line = 1;
    for (std::size_t at = 0; at < text.size();) {
        if (text[at] == '\0')
            return platform::Failure("it is not a text file (line " + std::to_string(line) + " holds a NUL byte)");
        if (text[at] == '\n')
            ++line;
        const std::size_t length = SequenceLength(text, at);
        if (length == 0)
            return platform::Failure("it is not UTF-8 text (line " + std::to_string(line) + ")");
        at += length;
    }
    return platform::Success();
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

platform::Result<std::vector<std::string>> ReadModSetText(std::string_view bytes)
{
    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.remove_prefix(3);
    if (platform::Status text = CheckText(bytes); !text)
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
        const auto at = [&](const platform::Reason& why) {
            return platform::Failure("line " + std::to_string(line) + ": " + why.Text);
        };
        if (platform::Status checked = CheckModName(name); !checked)
            return at(checked.error());
        const bool twice = std::any_of(mods.begin(), mods.end(), [&](const std::string& mod) { return SameModName(mod, name); });
        if (twice)
            return at(platform::Failure("The mod name \"" + std::string(name) + "\" is named twice."));
        mods.emplace_back(name);
    }
    if (mods.empty())
        return platform::Failure("it names no mod");
    return mods;
}

platform::Result<std::vector<std::string>> ReadModSetFile(const std::string& path)
{
    const platform::Result<std::string> bytes = platform::ReadFileBytes(path, MaxModSetFileBytes);
    if (!bytes)
        return platform::Failure(path + " cannot be read as a mod set: " + bytes.error().Text);
    auto mods = ReadModSetText(*bytes);
    if (!mods)
        return platform::Failure(path + " is not a mod set: " + mods.error().Text);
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

platform::Status WriteModSetFile(const std::string& path, std::string_view setName, const std::vector<std::string>& mods)
{
    const platform::Status written = platform::ReplaceFileContents(path, FormatModSet(setName, mods));
    if (!written)
        return platform::Failure(path + " cannot be written: " + written.error().Text);
    return platform::Success();
}

} // namespace mods
