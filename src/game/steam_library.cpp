#include "game/steam_library.h"

#include "game/vdf_reader.h"
#include "platform/file_system.h"

#include <algorithm>

namespace game {

namespace {

// Older Steam spelt its folder "SteamApps".
std::string AppsFolder(const std::string& library)
{
    const std::string lower = library + "/steamapps";
    if (platform::IsFolder(lower))
        return lower;
    const std::string mixed = library + "/SteamApps";
    return platform::IsFolder(mixed) ? mixed : lower;
}

platform::Result<VdfNode> ReadVdfFile(const std::string& path)
{
    // Only a regular file is read: a pipe in its place would never end.
    const auto stamp = platform::StampOfFile(path);
    if (!stamp)
        return stamp.error();
    if (!platform::IsFile(path))
        return platform::Failure("not a regular file");
    if (stamp->Size > SteamFileLimit)
        return platform::Oversized(SteamFileLimit);
    auto bytes = platform::ReadFileBytes(path, SteamFileLimit);
    if (!bytes)
        return std::move(bytes).error();
    VdfDocument document = ParseVdf(*bytes);
    if (document.Problem)
        return std::move(*document.Problem);
    return std::move(document.Root);
}

bool IsNumber(const std::string& text)
{
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// The libraries that the file names: under numbered keys, a path (the old format) or a block
// with "path" (the new one).
std::vector<std::string> NamedLibraries(const VdfNode& root)
{
    std::vector<std::string> libraries;
    const VdfNode* list = root.Find("libraryfolders");
    if (list == nullptr || !list->IsBlock)
        return libraries;
    for (const VdfNode& entry : list->Children) {
        if (!IsNumber(entry.Key))
            continue;
        const VdfNode* path = entry.IsBlock ? entry.Find("path") : &entry;
        if (path != nullptr && !path->IsBlock && !path->Value.empty())
            libraries.push_back(path->Value);
    }
    return libraries;
}

bool IsPlainName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos;
}

} // namespace

std::vector<std::string> SteamLibraries(const std::vector<std::string>& steamFolders)
{
    std::vector<std::string> libraries;
    std::vector<std::string> identities;
    const auto add = [&](const std::string& library) {
        if (!platform::IsFolder(library))
            return;
        std::string identity = platform::FolderIdentity(library);
        if (std::ranges::find(identities, identity) != identities.end())
            return;
        identities.push_back(std::move(identity));
        libraries.push_back(library);
    };
    for (const std::string& steam : steamFolders) {
        if (!platform::IsFolder(steam))
            continue;
        add(steam);
        if (const auto root = ReadVdfFile(AppsFolder(steam) + "/libraryfolders.vdf")) {
            for (const std::string& library : NamedLibraries(*root))
                add(library);
        }
    }
    return libraries;
}

std::optional<std::string> SteamInstallFolder(const std::string& library)
{
    const std::string apps = AppsFolder(library);
    const auto root = ReadVdfFile(apps + "/appmanifest_" + SteamAppId + ".acf");
    if (!root)
        return std::nullopt;
    const VdfNode* state = root->Find("AppState");
    const VdfNode* folder = state != nullptr && state->IsBlock ? state->Find("installdir") : nullptr;
    if (folder == nullptr || folder->IsBlock || !IsPlainName(folder->Value))
        return std::nullopt;
    return apps + "/common/" + folder->Value;
}

std::string ProtonPrefix(const std::string& library)
{
    return AppsFolder(library) + "/compatdata/" + SteamAppId + "/pfx";
}

} // namespace game
