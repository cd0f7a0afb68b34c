#pragma once

#include "archive/config_fault.h"
#include "archive/header_acceptance.h"
#include "platform/result.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

namespace check {

// What one class under CfgPatches declares, as far as the check needs it.
struct IndexedClass {
    std::string Name;
    std::vector<std::string> Units, Weapons, RequiredAddons;
    std::string RequiredVersion; // as written; empty when none

    friend bool operator==(const IndexedClass&, const IndexedClass&) = default;
};

// One archive of the addon folder, active (".pbo") or hidden (".pbx").
struct IndexedArchive {
    std::string FileName; // bytes as the folder lists them, extension included
    std::uint64_t Size = 0;
    std::int64_t ModifiedTime = 0; // as the folder listing gives it; only compared, never shown
    std::vector<IndexedClass> Classes;
    std::optional<archive::ConfigFault> Problem; // why its config could not be read whole; nothing when it was
    // The file could not be opened, or changed while it was read: a fault of the moment, which
    // the cache never keeps, so that the next check reads the file again.
    bool ReadFailedForNow = false;
    // Why the game skips it for its product header; nothing when it takes it.
    std::optional<archive::HeaderRefusal> RefusedBy = {};
    // Its members' data run past the end of the file.
    bool CutShort = false;
    // The archive name that its config's paths point to, lowered; empty for none.
    std::string PathPrefix = {};
    // A hash of the whole file, taken only of active archives whose size and classes another
    // shares, since only those can be copies that declare the same classes twice.
    std::optional<std::uint64_t> ContentHash = {};

    friend bool operator==(const IndexedArchive&, const IndexedArchive&) = default;
};

// What the game's own config declares: its classes count as present whatever the folder holds.
struct GameConfigIndex {
    std::string InstallFolder;          // where it was looked for, ending with the separator
    std::vector<IndexedArchive> Files;  // each under its full path as FileName
    std::optional<platform::Reason> ListingProblem = {}; // a folder of it that could not be listed: "<folder>: <reason>"

    // Whether the game's classes are known: some file of it declares at least one.
    [[nodiscard]] bool Known() const;
};

struct AddonIndex {
    std::vector<IndexedArchive> Archives; // in caption order of their file names
    GameConfigIndex GameConfig;
    // Why the cache file could not be written, for the user to see; the index stands all the same.
    std::optional<platform::Reason> CacheProblem;
    // Why the addon folder could not be listed whole; then the index holds nothing and no cache
    // is written, as a check of part of the folder would report what it did not see.
    std::optional<platform::Reason> ListingProblem;
    // An archive that was listed was gone or had changed by the time it was read: the folder
    // changed during the check, whose findings may not hold.
    bool FolderChanged = false;
    // Where KeepIndexCache writes the cache and for which folder; an empty path when the cache
    // file is up to date, none is kept, or the reading was stopped.
    std::string PendingCachePath;
    std::string Folder;
    // The index of all that a load set loads, whose findings speak of what the game loads rather
    // than of one folder.
    bool OfLoadSet = false;
};

// The order of captions when no code page is given: Windows' western one.
inline constexpr unsigned WesternCodePage = 1252;

// Whether an index reads the game's own config beside the folder: a check of a load set reads it
// with one folder of the set only.
enum class GameConfigUse { Read, Skip };

// Hears how many archives have been read of how many there are to read.
using IndexProgress = std::function<void(std::size_t archivesRead, std::size_t archivesToRead)>;

// The index of every ".pbo" and ".pbx" of the folder (which ends with its separator), and of the
// game's own config in the install folder beside it (game::FindGameConfig). An archive whose
// name without extension, size and modification time match an entry of the cache file is taken
// from it unread, so hiding or unhiding reads nothing again; a file of the game's config is taken
// alike under its full path; the rest are read, and the progress counts them all. The cache
// file is replaced atomically when anything changed; a cache file that is damaged, foreign or of
// another folder is ignored and rewritten. An empty cachePath keeps no cache. On a stop request
// it returns what it has and writes no cache. The archives are sorted in the caption order of
// codePage, as the addon lists sort them. An archive whose reading failed for a reason of the
// moment is left out of the cache file.
[[nodiscard("the index is the result")]] AddonIndex BuildIndex(const std::string& folder, const std::string& cachePath,
                                                                const IndexProgress& progress, std::stop_token stop,
                                                                unsigned codePage = WesternCodePage);

// BuildIndex without writing the cache file: KeepIndexCache does that once the index has been
// used, so that a failing write never holds back a report.
[[nodiscard("the index is the result")]] AddonIndex ReadIndex(const std::string& folder, const std::string& cachePath,
                                                               const IndexProgress& progress, std::stop_token stop,
                                                               unsigned codePage = WesternCodePage,
                                                               GameConfigUse gameConfig = GameConfigUse::Read);

// Hashes each active archive that another of archives shares its size and classes with and that
// has no hash yet, reading the file at pathOf(archive); gives how many it hashed. An archive that
// cannot be read whole keeps none.
std::size_t HashPossibleCopies(std::vector<IndexedArchive>& archives,
                               const std::function<std::string(const IndexedArchive&)>& pathOf, std::stop_token stop);

// Why an index's cache was not kept, as a kind for the window to word; the text is the command
// line's English.
enum class CacheFault {
    FolderNotMade, // the cache's folder cannot be made; Cause
    NotWritten,    // the cache file cannot be written; Cause
};

struct CacheProblem : platform::Reason {
    CacheFault Fault = CacheFault::NotWritten;
    platform::Reason Cause = {};
    std::string Folder = {}; // the addon folder whose cache it is; bytes
};

// Every cache that was not kept; the text says them all, a line each.
struct CacheProblems : platform::Reason {
    std::vector<CacheProblem> Each;

    // Takes in what keeping one more cache met, its text a line of the whole after prefix.
    void Add(CacheProblems met, const std::string& prefix = {});
};

// Writes the cache file that ReadIndex found out of date, whole or not at all; a success also when
// nothing was to be written.
[[nodiscard("the reason is for the user")]] platform::Result<void, CacheProblems> KeepIndexCache(const AddonIndex& index);

// Where the cache of the folder's index is kept: a file named after the folder under
// $XDG_CACHE_HOME/Brimvale (else ~/.cache/Brimvale), or %LOCALAPPDATA%\Brimvale on Windows.
// Empty when there is no such place.
[[nodiscard]] std::string IndexCachePath(const std::string& folder);

} // namespace check
