#include "config/configuration_file.h"

#include "platform/file_error.h"
#include "platform/file_names.h"
#include "platform/replacement_file.h"

#include <stdexcept>

namespace config {

namespace {

// Reads one section and leaves the bytes after its closing 0x00.
std::vector<std::string_view> ReadSection(std::string_view& bytes)
{
    std::vector<std::string_view> names;
    while (!bytes.empty() && bytes.front() != '\0') {
        const auto end = bytes.find('\0');
        if (end == std::string_view::npos) {
            bytes = {};
            return names;
        }
        names.push_back(bytes.substr(0, end));
        bytes.remove_prefix(end + 1);
    }
    if (!bytes.empty())
        bytes.remove_prefix(1);
    return names;
}

void AppendSection(std::string& bytes, const std::vector<std::string>& names)
{
    for (const auto& name : names) {
        bytes += name;
        bytes += '\0';
    }
    bytes += '\0';
}

} // namespace

std::string FormatConfiguration(const std::vector<std::string>& active, const std::vector<std::string>& hidden)
{
    std::size_t size = 3 + active.size() + hidden.size();
    for (const auto* names : {&active, &hidden}) {
        for (const auto& name : *names)
            size += name.size();
    }
    std::string bytes;
    bytes.reserve(size);
    bytes += '\0';
    AppendSection(bytes, active);
    AppendSection(bytes, hidden);
    return bytes;
}

platform::Result<ConfigurationNames> ParseConfiguration(std::string_view bytes)
{
    if (!bytes.empty()) {
        if (bytes.front() != '\0')
            return platform::Failure("not a configuration file: it does not start with the format mark 0x00");
        bytes.remove_prefix(1);
    }
    ConfigurationNames names;
    names.Active = ReadSection(bytes);
    names.Hidden = ReadSection(bytes);
    return names;
}

void WriteConfiguration(const std::string& path, const std::vector<std::string>& active,
                        const std::vector<std::string>& hidden)
{
    platform::ReplacementFile file(path);
    if (const auto opened = file.Open(); !opened)
        throw platform::FileError(platform::ReasonKind::FileNotCreated, path, opened.error());
    if (const auto written = file.Commit(FormatConfiguration(active, hidden)); !written)
        throw platform::FileError(platform::ReasonKind::FileNotWritten, path, written.error());
}

std::string ConfigurationPath(std::string_view chosen)
{
    return platform::ChangeFileExtension(chosen, ".fac");
}

std::vector<std::string> NamesInCodePage(const std::vector<std::string>& fileNames, const platform::CodePageCodec& codec)
{
    std::vector<std::string> names;
    names.reserve(fileNames.size());
    for (const auto& name : fileNames)
        names.push_back(platform::FileNameToCodePage(codec, name).value_or(name));
    return names;
}

std::string SaveConfiguration(std::string_view chosen, const std::vector<std::string>& activeFileNames,
                              const std::vector<std::string>& hiddenFileNames, const platform::CodePageCodec& codec)
{
    std::string path = ConfigurationPath(chosen);
    WriteConfiguration(path, NamesInCodePage(activeFileNames, codec), NamesInCodePage(hiddenFileNames, codec));
    return path;
}

} // namespace config
