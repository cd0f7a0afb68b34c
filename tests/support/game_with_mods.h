#pragma once

#include "support/temp_folder.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

// A game installed with mods, as players keep it, in a temporary folder:
//   game/AddOns/base.pbo, x.pbo          game/dta/data.pbo, x.pbo       game/bin/config.cpp
//   game/Res/AddOns/restanks.pbo         game/MPMissions/ (no mod)
//   game/@A/addons/tanks.pbo, helper.pbx (hidden)
//   game/@B/AddOns/tanks.pbo, bneeds.pbo
//   data/Cold War Assault/Mods/@R/addons/r.pbo
// Each archive's bytes come from archiveBytes, given the archive's path below the temporary
// folder with "/" between its parts; bin/config.cpp from configText.
class GameWithMods final {
public:
    using ArchiveBytes = std::function<std::string(std::string_view relativePath)>;

    GameWithMods(const ArchiveBytes& archiveBytes, std::string_view configText);

    // Each ends with the separator.
    std::string GameFolder() const { return Temp / "game" + Separator(); }
    std::string ModsFolder() const;
    // The system's path of a file given with "/" between its parts below the temporary folder.
    std::string PathOf(std::string_view relativePath) const;
    // Writes a file, making the folders above it.
    void Write(std::string_view relativePath, std::string_view bytes) const;

    static const std::vector<std::string_view>& Archives();

private:
    static std::string Separator();

    TempFolder Temp;
};

} // namespace testing_support
