#include "archive/addon_info.h"

#include "archive/addon_config.h"
#include "platform/ascii_case.h"

#include <algorithm>

namespace archive {

namespace {

constexpr std::string_view RequiredVersionWord = "requiredversion";
constexpr std::string_view RequiredVersionSetting = "requiredversion=";

// Only the start of a longer line is scanned, so a version far out in a line is not taken.
constexpr std::size_t ScannedLineLength = 4096;

constexpr std::string_view CutAtLines = "(the config text is cut here: it has more than 100,000 lines)";
constexpr std::string_view CutAtBytes = "(the config text is cut here: it is larger than 16 MB)";
static_assert(ShownConfigLines == 100000 && ShownConfigBytes == 16 << 20, "the notes name the limits");

// The lines that the box shows, and the note that ends them when the text is cut.
struct ShownLines {
    std::vector<std::string_view> Lines;
    std::string_view CutNote;
};

bool SameIgnoringCase(char textChar, char lowerChar)
{
    return platform::AsciiLower(textChar) == lowerChar;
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

// The note names the limit that the text reaches first: the line limit within the first
// ShownConfigBytes, else the byte limit.
ShownLines LinesShown(std::string_view configText)
{
    std::string_view text = configText.substr(0, configText.find('\0'));
    ShownLines shown;
    if (text.size() > ShownConfigBytes) {
        text = text.substr(0, ShownConfigBytes);
        shown.CutNote = CutAtBytes;
    }
    shown.Lines = ConfigLines(text, ShownConfigLines + 1);
    if (shown.Lines.size() > ShownConfigLines) {
        shown.Lines.pop_back();
        shown.CutNote = CutAtLines;
    }
    return shown;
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

std::string PropertyValue(const std::vector<PboProperty>& properties, std::string_view name)
{
    for (const PboProperty& property : properties) {
        if (property.Name == name)
            return property.Value;
    }
    return {};
}

// The first value that the classes give for the field.
std::string FirstOfClasses(const ConfigPatches& patches, std::string PatchClass::*field)
{
    for (const PatchClass& patchClass : patches.Classes) {
        if (!(patchClass.*field).empty())
            return patchClass.*field;
    }
    return {};
}

void DescribeAddon(AddonInfo& info, const ConfigPatches& patches, const std::vector<PboProperty>& properties)
{
    for (const PatchClass& patchClass : patches.Classes) {
        if (!info.Name.empty())
            info.Name += ", ";
        info.Name += patchClass.Name;
    }
    info.Author = FirstOfClasses(patches, &PatchClass::Author);
    if (info.Author.empty())
        info.Author = PropertyValue(properties, "author");
    info.Version = PropertyValue(properties, "version");
    if (info.Version.empty())
        info.Version = FirstOfClasses(patches, &PatchClass::Version);
}

} // namespace

std::vector<std::string_view> ConfigLines(std::string_view configText, std::size_t maxLines)
{
    const std::string_view text = configText.substr(0, configText.find('\0'));
    std::vector<std::string_view> lines;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < text.size() && lines.size() < maxLines; ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        lines.push_back(text.substr(lineStart, i - lineStart));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        lineStart = i + 1;
    }
    if (lines.size() < maxLines)
        lines.push_back(text.substr(lineStart));
    return lines;
}

std::string ShownConfigText(std::string_view configText)
{
    const ShownLines shown = LinesShown(configText);
    std::string text;
    for (std::size_t i = 0; i < shown.Lines.size(); ++i) {
        if (i > 0)
            text += "\r\n";
        text += shown.Lines[i];
    }
    if (!shown.CutNote.empty()) {
        text += "\r\n";
        text += shown.CutNote;
    }
    return text;
}

std::string ScannedRequiredVersion(std::string_view configText)
{
    return VersionOfLines(LinesShown(configText).Lines);
}

std::string RequiredVersionOf(const ConfigPatches& patches, std::string_view configText)
{
    if (!patches.Classes.empty() && !patches.Classes.front().RequiredVersion.empty())
        return patches.Classes.front().RequiredVersion;
    return patches.Complete() ? std::string() : ScannedRequiredVersion(configText);
}

AddonInfo ReadAddonInfo(const std::string& archivePath)
{
    PboArchive archive(archivePath);
    ArchiveReading reading(archive);
    // One byte more than is shown tells whether the text goes on.
    const AddonConfig config = ReadAddonConfig(reading, ShownConfigBytes + 1);
    AddonInfo info;
    if (config.Problem) {
        info.Problem = config.Problem;
        info.ConfigText = config.Problem->Text;
    }
    if (!archive.IsReadable())
        return info;
    const ConfigPatches patches = ReadAddonPatches(reading, config);
    if (!config.Problem) {
        info.ConfigText = ShownConfigText(config.Text);
        info.MinVer = RequiredVersionOf(patches, config.Text);
    }
    DescribeAddon(info, patches, archive.Properties());
    return info;
}

} // namespace archive
