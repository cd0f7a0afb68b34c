#pragma once

#include "check/addon_index.h"
#include "mods/load_plan.h"

#include <map>
#include <stop_token>
#include <string>
#include <vector>

namespace check {

// What the game loads for a load set, with the index of every folder of it, each read through
// that folder's own cache, so that another set with the same folders reads no archive again.
struct LoadIndex {
    mods::LoadPlan Plan;
    // The index of each dta and addons folder of the set, by its path. Their caches are not
    // written yet: KeepLoadIndexCaches does that once the report is shown. The classes of a folder
    // whose cache is up to date are Combined's alone.
    std::map<std::string, AddonIndex> Folders;
    // One index of all that the game loads: the archives of the addons folders in load order,
    // then the hidden ones of every addons folder; the dta archives and the game's own config
    // as the game's. Archives of the folder named by the check keep their file names, so that
    // the window finds them in its lists; the others are named as the game names them
    // ("@ECP\addons\tanks.pbo").
    AddonIndex Combined;
    // Where each archive of Combined that is not of that folder lies, by its name there.
    std::map<std::string, std::string> PathsByName;
    // The dta and addons folders covered, as the game names them, in the order searched.
    std::vector<std::string> Covered;
};

// Plans the set's load and indexes every folder it loads from. mainFolder (ending with its
// separator) is the addon folder shown, whose archives keep their names; it may be none of the
// set's. A folder that cannot be listed is a problem of the plan, the rest stands; only when the
// main folder cannot be listed is Combined left with its ListingProblem and nothing else.
[[nodiscard("the index is the result")]] LoadIndex ReadLoadIndex(const mods::LoadSet& set, const mods::ModRoots& roots,
                                                                  const std::string& mainFolder,
                                                                  const IndexProgress& progress, std::stop_token stop,
                                                                  unsigned codePage = WesternCodePage);

// Writes the cache of every folder whose cache was out of date; why not, one line a folder, when
// one was not.
[[nodiscard("the reason is for the user")]] platform::Result<void, CacheProblems> KeepLoadIndexCaches(const LoadIndex& index);

} // namespace check
