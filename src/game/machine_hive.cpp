#include "game/machine_hive.h"

#include "platform/file_system.h"
#include "platform/reg_file.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace game {

namespace {

constexpr std::string_view SoftwareBranch = "software\\";
constexpr std::string_view Wow64Branch = "software\\wow6432node\\";

// The keys whose values finding the game reads, folded to lower case, below "Software\".
constexpr std::array WantedKeys = {
    std::string_view("codemasters\\operation flashpoint"),
    std::string_view("codemasters\\flashpoint resistance"),
    std::string_view("bohemia interactive studio\\coldwarassault"),
    std::string_view("microsoft\\windows\\currentversion\\uninstall\\steam app 65790"),
};
constexpr std::string_view GogGames = "gog.com\\games\\";

// One of the game's keys, or a key below one, whose presence opens its parent.
bool Wanted(std::string_view path)
{
    const std::string folded = platform::FoldedRegName(path);
    std::string_view rest(folded);
    if (rest.starts_with(Wow64Branch))
        rest.remove_prefix(Wow64Branch.size());
    else if (rest.starts_with(SoftwareBranch))
        rest.remove_prefix(SoftwareBranch.size());
    else
        return false;
    if (rest.starts_with(GogGames))
        return true;
    return std::ranges::any_of(WantedKeys, [&](std::string_view key) {
        return rest.starts_with(key) && (rest.size() == key.size() || rest[key.size()] == '\\');
    });
}

// The sections of the game's keys in a system.reg. A fresh prefix's file holds thousands of keys,
// so the lines are only scanned, and the few sections kept are then read in full. Key names in
// the file double their backslashes; the game's keys need no other escape.
std::string GameSections(std::string_view file)
{
    std::string kept;
    bool keeping = false;
    while (!file.empty()) {
        const auto end = file.find('\n');
        const std::string_view line = file.substr(0, end == std::string_view::npos ? file.size() : end + 1);
        file.remove_prefix(line.size());
        if (line.starts_with('[')) {
            std::string path(line.substr(1, line.find(']') - 1));
            for (std::size_t at = path.find("\\\\"); at != std::string::npos; at = path.find("\\\\", at + 1))
                path.erase(at, 1);
            keeping = Wanted(path);
        }
        if (keeping)
            kept += line;
    }
    return kept;
}

// The key's path, and its path in the 32-bit branch when it lies under "Software".
std::vector<std::string> PathsOf(const std::string& key)
{
    std::vector<std::string> paths{key};
    if (platform::FoldedRegName(key).starts_with(SoftwareBranch))
        paths.push_back("Software\\Wow6432Node\\" + key.substr(SoftwareBranch.size()));
    return paths;
}

} // namespace

WineHive::WineHive(const std::string& prefix)
{
    if (const auto bytes = platform::ReadFileBytes(prefix + "/system.reg", platform::MaxRegistryFileBytes))
        File = platform::ParseRegFile(GameSections(*bytes), platform::RegDialect::Wine);
}

StringRead WineHive::Read(const std::string& key, const std::string& name)
{
    StringRead read;
    for (const std::string& path : PathsOf(key)) {
        if (!File.HasKey(path))
            continue;
        read.KeyFound = true;
        const platform::RegKey* found = File.FindKey(path);
        const platform::RegValue* value = found != nullptr ? found->FindValue(name) : nullptr;
        if (value == nullptr)
            continue;
        platform::Result<std::string> text = platform::TextOfValue(*value, name);
        if (text)
            read.Text = std::move(*text);
        else
            read.Problem = std::move(text).error();
        return read;
    }
    return read;
}

std::vector<std::string> WineHive::SubKeys(const std::string& key)
{
    std::vector<std::string> names;
    for (const std::string& path : PathsOf(key)) {
        const std::string parent = platform::FoldedRegName(path) + '\\';
        for (const platform::RegKey& child : File.Keys()) {
            if (!platform::FoldedRegName(child.Path()).starts_with(parent))
                continue;
            const std::string rest = child.Path().substr(parent.size());
            const std::string name = rest.substr(0, rest.find('\\'));
            if (std::ranges::find(names, name) == names.end())
                names.push_back(name);
        }
    }
    return names;
}

StringRead SystemHive::Read(const std::string& key, const std::string& name)
{
    StringRead read;
    Registry.SetRootKey(platform::RootKey::LocalMachine);
    read.KeyFound = Registry.OpenKey(key, platform::KeyAccess::OpenExisting);
    if (!read.KeyFound)
        return read;
    platform::Result<std::string> text = Registry.ReadText(name);
    if (!text)
        read.Problem = std::move(text).error();
    else if (!text->empty())
        read.Text = std::move(*text);
    return read;
}

std::vector<std::string> SystemHive::SubKeys(const std::string& key)
{
    Registry.SetRootKey(platform::RootKey::LocalMachine);
    if (!Registry.OpenKey(key, platform::KeyAccess::OpenExisting))
        return {};
    return Registry.SubKeyNames();
}

} // namespace game
