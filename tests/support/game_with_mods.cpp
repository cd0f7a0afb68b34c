#include "support/game_with_mods.h"

#include <filesystem>

namespace testing_support {

GameWithMods::GameWithMods(const ArchiveBytes& archiveBytes, std::string_view configText)
{
    for (const std::string_view archive : Archives())
        Write(archive, archiveBytes(archive));
    Write("game/bin/config.cpp", configText);
    std::filesystem::create_directories(PathOf("game/MPMissions"));
}

const std::vector<std::string_view>& GameWithMods::Archives()
{
    static const std::vector<std::string_view> archives = {
        "game/AddOns/base.pbo",       "game/AddOns/x.pbo",         "game/dta/data.pbo",
        "game/dta/x.pbo",             "game/Res/AddOns/restanks.pbo", "game/@A/addons/tanks.pbo",
        "game/@A/addons/helper.pbx",  "game/@B/AddOns/tanks.pbo",  "game/@B/AddOns/bneeds.pbo",
        "data/Cold War Assault/Mods/@R/addons/r.pbo",
    };
    return archives;
}

std::string GameWithMods::ModsFolder() const
{
    return PathOf("data/Cold War Assault/Mods") + Separator();
}

std::string GameWithMods::PathOf(std::string_view relativePath) const
{
    return std::filesystem::path(Temp / relativePath).make_preferred().string();
}

void GameWithMods::Write(std::string_view relativePath, std::string_view bytes) const
{
    const std::filesystem::path path = PathOf(relativePath);
    std::filesystem::create_directories(path.parent_path());
    Temp.Write(std::filesystem::path(relativePath).make_preferred().string(), bytes);
}

std::string GameWithMods::Separator()
{
    return std::string(1, static_cast<char>(std::filesystem::path::preferred_separator));
}

} // namespace testing_support
