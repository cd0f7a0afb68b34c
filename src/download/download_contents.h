#pragma once

#include "download/download_listing.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace download {

// What a file of a download is, which decides where it goes.
enum class ContentKind {
    Addon,     // a loose ".pbo", at any depth: into the addon folder
    ModFolder, // a file of a folder that holds "addons": the folder goes beside the game
    Mission,   // a mission folder (with "mission.sqm") or a mission ".pbo": into "MPMissions"
    Other,     // a readme, a picture: never installed
    Refused,   // not to be written, for the reason its listing gives
};

struct PlacedFile {
    std::size_t Index = 0; // in the listing
    ContentKind Kind = ContentKind::Other;
    // Below the place of its kind: {"Tanks.pbo"}, {"@ECP", "addons", "ecp.pbo"}, {"Hold.Intro", "mission.sqm"}.
    std::vector<std::string> Target;
    // The mod folder or the mission that it belongs to, for the plan; empty for an addon.
    std::string Group;
    // Why a file that could be written is not: another file of the download takes its place.
    std::optional<DownloadRefusal> Refusal;
};

// Sorts every file of the listing; a download named downloadName ("Hold.Intro.zip") that holds
// a mission at its top gives the mission that name.
[[nodiscard]] std::vector<PlacedFile> ClassifyDownload(const DownloadListing& listing, std::string_view downloadName);

} // namespace download
