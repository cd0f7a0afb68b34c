#include "archive/addon_info.h"

#include "archive/pbo_reader.h"

#include <algorithm>

namespace archive {

namespace {

constexpr std::string_view ConfigMemberName = "config.cpp";
constexpr std::string_view RequiredVersionWord = "requiredversion";
constexpr std::string_view RequiredVersionSetting = "requiredversion=";

// Only the start of a longer line is scanned, so a version far out in a line is not taken.
constexpr std::size_t ScannedLineLength = 4096;

// Only ASCII capitals fold: the text is in an 8-bit code page whose other letters must stay.
char AsciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameIgnoringCase(char textChar, char lowerChar)
{
    return AsciiLower(textChar) == lowerChar;
}

bool ContainsIgnoringCase(std::string_view text, std::string_view lowerWord)
{
    return std::search(text.begin(), text.end(), lowerWord.begin(), lowerWord.end(), SameIgnoringCase)
        != text.end();
}

// One pass from left to right, so that pieces joined by a removal are not removed again.
std::string RemoveIgnoringCase(std::string_view text, std::string_view lowerWord)
{
    std::string result;
    auto from = text.begin();
    for (;;) {
        const auto found = std::search(from, text.end(), lowerWord.begin(), lowerWord.end(), SameIgnoringCase);
        result.append(from, found);
        if (found == text.end())
            return result;
        from = found + static_cast<std::ptrdiff_t>(lowerWord.size());
    }
}

std::string VersionOfLine(std::string_view line)
{
    std::string value(line);
    std::erase(value, ' ');
    std::erase(value, '\t');
    value = RemoveIgnoringCase(value, RequiredVersionSetting);
    std::erase(value, ';');
    return value;
}

std::string VersionOfLines(const std::vector<std::string_view>& lines)
{
    std::string version;
    for (const std::string_view wholeLine : lines) {
        const std::string_view line = wholeLine.substr(0, ScannedLineLength);
        if (ContainsIgnoringCase(line, RequiredVersionWord))
            version = VersionOfLine(line);
    }
    return version;
}

} // namespace

std::vector<std::string_view> ConfigLines(std::string_view configText)
{
    const std::string_view text = configText.substr(0, configText.find('\0'));
    std::vector<std::string_view> lines;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        lines.push_back(text.substr(lineStart, i - lineStart));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        lineStart = i + 1;
    }
    lines.push_back(text.substr(lineStart));
    return lines;
}

std::string RequiredVersion(std::string_view configText)
{
    return VersionOfLines(ConfigLines(configText));
}

AddonInfo AddonInfoFromConfig(std::string_view configText)
{
    AddonInfo info;
    const std::vector<std::string_view> lines = ConfigLines(configText);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            info.ConfigText += "\r\n";
        info.ConfigText += lines[i];
    }
    info.MinVer = VersionOfLines(lines);
    return info;
}

AddonInfo ReadAddonInfo(const std::string& archivePath)
{
    return AddonInfoFromConfig(ReadPboMember(archivePath, std::string(ConfigMemberName)));
}

} // namespace archive
