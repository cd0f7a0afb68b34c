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
    platform::Result<std::string> bytes = platform::ReadFileBytes(path, MaxConfigBytes);
    if (!bytes) {
        const bool tooLarge = bytes.error().Kind == platform::ReasonKind::TooLarge;
        read.Problem = FaultOf(tooLarge ? ConfigFaultKind::FileTooLarge : ConfigFaultKind::FileUnreadable);
        read.Problem->Kind = bytes.error().Kind;
        read.Problem->Text = name + (tooLarge ? ": too large to be read" : " cannot be read");
        read.Problem->Member = name;
        read.Problem->Cause = bytes.error();
        read.Patches.StopReason = read.Problem;
        return read;
    }
    std::string text = std::move(*bytes);
    if (text.starts_with(BinarizedSignature)) {
        ConfigText unpacked = TextOfBinarizedConfig(text);
        if (!unpacked) {
            read.Problem = NamedFault(name, BinarizedConfigFault(unpacked.error()));
            read.Patches.StopReason = read.Problem;
            return read;
        }
        text = std::move(*unpacked);
    }
    const std::string folder = FolderOf(path);
    // An include from the root would name the game's virtual file system, which is not read here.
    const IncludeReader include = [&folder](const std::string& memberName) -> std::optional<std::string> {
        if (memberName.starts_with('\\'))
            return std::nullopt;
        std::string relative = memberName;
        std::replace(relative.begin(), relative.end(), '\\', platform::PathSeparator);
        platform::Result<std::string> included = platform::ReadFileBytes(folder + relative, MaxConfigBytes);
        return included ? std::optional<std::string>(std::move(*included)) : std::nullopt;
    };
    read.Patches = ReadConfigPatches(text, name, include);
    if (read.Patches.StopReason)
        read.Problem = NamedFault(name, *read.Patches.StopReason);
    return read;
}

} // namespace archive
