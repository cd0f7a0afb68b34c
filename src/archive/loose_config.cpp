#include "archive/loose_config.h"

#include "archive/binarized_config.h"
#include "platform/file_names.h"
#include "platform/file_system.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace archive {

namespace {

constexpr std::string_view BinarizedSignature{"\0raP", 4};

// The game's own config is a few megabytes; one far larger is no config.
constexpr std::size_t MaxConfigBytes = 64 * platform::MiB;

std::string FolderOf(const std::string& path)
{
    return path.substr(0, path.size() - platform::FileNameOf(path).size());
}

} // namespace

LooseConfig ReadLooseConfig(const std::string& path)
{
    LooseConfig read;
    const std::string name(platform::FileNameOf(path));
    const platform::FileBytes bytes = platform::ReadFileBytes(path, MaxConfigBytes);
    if (!bytes) {
        read.Patches.Complete = false;
        read.Problem = name + (bytes.TooLarge ? ": too large to be read" : " cannot be read");
        return read;
    }
    std::string text = bytes.Bytes;
    if (bytes.Bytes.starts_with(BinarizedSignature)) {
        ConfigText unpacked = TextOfBinarizedConfig(bytes.Bytes);
        if (!unpacked.Problem.empty()) {
            read.Patches.Complete = false;
            read.Problem = name + ": " + unpacked.Problem;
            return read;
        }
        text = std::move(unpacked.Text);
    }
    const std::string folder = FolderOf(path);
    // An include from the root would name the game's virtual file system, which is not read here.
    const IncludeReader include = [&folder](const std::string& memberName) -> std::optional<std::string> {
        if (memberName.starts_with('\\'))
            return std::nullopt;
        std::string relative = memberName;
        std::replace(relative.begin(), relative.end(), '\\', platform::PathSeparator);
        platform::FileBytes included = platform::ReadFileBytes(folder + relative, MaxConfigBytes);
        return included ? std::optional<std::string>(std::move(included.Bytes)) : std::nullopt;
    };
    read.Patches = ReadConfigPatches(text, name, include);
    if (!read.Patches.Complete)
        read.Problem = name + ": " + read.Patches.StopReason;
    return read;
}

} // namespace archive
