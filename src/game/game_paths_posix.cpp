#include "game/game_paths.h"

#include "platform/ascii_case.h"
#include "platform/file_names.h"
#include "platform/file_system.h"

#include <algorithm>
#include <optional>

namespace game {

namespace {

bool IsDrivePath(std::string_view path)
{
    return path.size() >= 2 && path[1] == ':' && platform::AsciiLower(path[0]) >= 'a'
        && platform::AsciiLower(path[0]) <= 'z';
}

// The sub-folder of folder whose name matches without regard to case, as Windows finds it.
// The exact spelling wins; of several others the first in byte order, so the choice does not
// hang on the order of the listing. With no match the name stays as given.
std::string MatchFolderName(const std::string& folder, const std::string& name)
{
    std::optional<std::string> match;
    const platform::FolderListing listing = platform::ListFolder(
        folder, [&](std::string_view entryName) { return platform::SameIgnoringAsciiCase(entryName, name); });
    for (const platform::FolderEntry& entry : listing.Entries) {
        if (!entry.IsFolder)
            continue;
        if (entry.Name == name)
            return name;
        if (!match || entry.Name < *match)
            match = entry.Name;
    }
    return match.value_or(name);
}

// Appends each folder name of a path to folder, matched against the folders that exist.
std::string AppendMatched(std::string folder, std::string_view rest)
{
    while (!rest.empty()) {
        const auto separator = rest.find_first_of("\\/");
        const std::string name(rest.substr(0, separator));
        rest = separator == std::string_view::npos ? std::string_view() : rest.substr(separator + 1);
        if (!name.empty())
            folder += '/' + MatchFolderName(folder, name);
    }
    return folder + '/';
}

} // namespace

std::string ResolveGameFolder(const std::string& winePrefix, const std::string& installPath,
                              std::string_view windowsSuffix)
{
    if (!winePrefix.empty() && IsDrivePath(installPath)) {
        // Wine reaches each drive through a link named after its lower-case letter.
        const std::string drive = winePrefix + "/dosdevices/" + platform::AsciiLower(installPath[0]) + ':';
        return AppendMatched(drive, installPath.substr(2) + std::string(windowsSuffix));
    }
    if (installPath.empty() || installPath.find('/') == std::string::npos) {
        // No native path: the game's own rule forms a folder at the root, joined as Windows would.
        std::string windowsPath = installPath + std::string(windowsSuffix);
        std::ranges::replace(windowsPath, '\\', '/');
        return platform::WithTrailingSeparator(std::move(windowsPath));
    }
    std::string native = installPath;
    while (native.size() > 1 && native.back() == '/')
        native.pop_back();
    return AppendMatched(native == "/" ? std::string() : native, windowsSuffix);
}

} // namespace game
