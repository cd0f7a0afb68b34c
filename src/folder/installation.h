#pragma once

#include "download/download_contents.h"
#include "download/download_listing.h"
#include "folder/file_failures.h"
#include "platform/text_codec.h"
#include "journal/journal.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

namespace folder {

// True for a path whose extension is exactly ".pbo", byte for byte.
bool IsPboPath(const std::string& path);

// What installing a file does to its folder.
enum class InstallKind {
    // Nothing of its name is there: it arrives active.
    New,
    // It replaces the file of its name there, or an earlier file of the same batch.
    ReplacesActive,
    // Only the hidden copy of an addon is there: it replaces that one and the addon stays hidden,
    // so that an install never leaves the active and the hidden copy side by side.
    ReplacesHidden,
};

using download::ContentKind;

// A file to be installed, from a plain ".pbo" or from a download, and where it goes.
struct InstallCandidate {
    // The plain file, or the download that holds it.
    std::string Path;
    // The download's file, by its place among the download's files; nothing for a plain file.
    std::optional<std::size_t> Entry;
    // The download's name for it, to know the file again when the download is read once more.
    std::string EntryName;
    std::string TargetFolder; // ends with the separator
    std::string TargetName;
    // Where it goes, for the player: its name in the addon folder, else its path below the
    // game's folder ("@ECP/addons/ecp.pbo", "MPMissions/Hold.Intro.pbo"), in UTF-8.
    std::string Shown;
    // The folder that Shown starts from: the addon folder, else the game's folder.
    std::string ShownFrom;
    InstallKind Kind = InstallKind::New;
    ContentKind What = ContentKind::Addon;
    // The mod folder or the mission it belongs to; empty for an addon.
    std::string Group;
    // One file of a mod folder or a mission folder, rather than an archive of its own.
    bool InFolder = false;
    std::uint64_t Size = 0;
};

// A download, or a file of it or of the install, that is not installed, and why: a download's own
// refusal as its kind, for the window to word; any other reason handed on as it is.
struct InstallFailure {
    std::string Name;
    download::DownloadRefusal Why;
};

// The failures as the command line reports them, in its English.
[[nodiscard]] std::vector<FileFailure> PlainFailures(const std::vector<InstallFailure>& failures);

// What one download holds besides what is installed from it.
struct PlannedDownload {
    std::string Path;
    // Files never installed (readmes, pictures), by their names in UTF-8.
    std::vector<std::string> Others;
    // The download refused whole, or files of it, each with why (names in UTF-8).
    std::vector<InstallFailure> Refused;
    // Some names were not UTF-8 and were read in the game's code page.
    bool NamesInCodePage = false;
    // The download's name and its readme's first line, as a comment in UTF-8.
    std::string Comment;
};

struct InstallPlan {
    std::vector<InstallCandidate> Candidates;
    std::vector<PlannedDownload> Downloads;
    // Plain paths that are neither ".pbo" nor a download, left out without a word.
    std::size_t LeftOut = 0;

    [[nodiscard]] bool HasRefusals() const;
};

// How downloads are read: the code page of names that are not UTF-8, and the limits of a bomb.
struct DownloadReading {
    const platform::CodePageCodec& Codec;
    download::DownloadLimits Limits;
};

// The plan of installing the paths into the addon folder, in their order: each ".pbo" file, and
// each download's addons (into the addon folder), mod folders (beside the game, in the folder
// above the addon folder) and missions (into the game's "MPMissions"). Other paths are left out.
// Names in the game's folders are matched without regard to case, as Windows would. Nothing is
// written. What a file replaces does not depend on whether an earlier one is kept, so a front end
// can ask about every replacement before any copy, on the window's thread, and make the copies on
// another.
[[nodiscard("the plan is the only result")]] InstallPlan
PlanInstall(const std::string& folder, const std::vector<std::string>& paths, const DownloadReading& reading);

// What a plan's sentence counts, for each front end to word.
struct PlanTally {
    std::size_t Addons = 0;
    // The addon folder's own name ("AddOns"), where the addons go.
    std::string AddonFolderName;
    // The distinct mod folders and missions, in their order.
    std::vector<std::string> ModFolders;
    std::vector<std::string> Missions;
    std::size_t OtherFiles = 0;
    std::size_t RefusedFiles = 0;
};

[[nodiscard]] PlanTally TallyPlan(const std::string& folder, const InstallPlan& plan);

// "Install 3 addons into AddOns, 1 mod folder @ECP beside the game, 2 missions into MPMissions;
// skip 4 other files", in UTF-8.
[[nodiscard]] std::string DescribePlan(const std::string& folder, const InstallPlan& plan);
// One line per file: where it goes and what it replaces, or why it is skipped or refused.
[[nodiscard]] std::vector<std::string> PlanLines(const InstallPlan& plan);

// One question before files are replaced, and the candidates that a No leaves out.
struct ReplaceQuestion {
    std::string Text;
    std::vector<std::size_t> Candidates; // in the plan
};

// The questions to ask, naming the file that would be replaced: one for each addon or mission
// archive that replaces a file, and one for each mod folder or mission folder that replaces
// files of its own (a No leaves the whole folder out, so that no mod is left half old).
[[nodiscard("the questions are the only result")]] std::vector<ReplaceQuestion>
ReplaceQuestions(const InstallPlan& plan);

// The candidates kept when the questions of the given indexes were answered No.
[[nodiscard]] std::vector<InstallCandidate> KeptCandidates(const InstallPlan& plan,
                                                          const std::vector<ReplaceQuestion>& declined);

// What an install did: each file installed, each that was not with why, and whether a stop
// request ended it early.
struct InstalledFiles {
    std::vector<std::string> Changed;
    std::vector<InstallFailure> Failures;
    bool Stopped = false;
};

// Hears the name of the file being copied, and how far its copy has come.
using InstallProgress = std::function<void(const std::string& fileName, std::uint64_t bytesCopied, std::uint64_t bytesInAll)>;

// Copies each candidate into its folder under its target name, as one batch of the journal, so
// that Undo removes every file it added and the folders it made, and brings back what it
// replaced: a file that is replaced goes to the trash first, never overwritten. Every download is
// unpacked whole, each file sealed beside its target, before the batch begins and the first file
// takes its place, so a download that turns out damaged, a bomb or changed leaves nothing of
// itself behind, not even the folders made for it, and a stop request while unpacking installs
// nothing. A stop request during a copy ends the install there: the rest are not copied. Gives
// the files installed (a download's as Shown) and the paths whose copies failed.
[[nodiscard("the copies that failed are reported")]] InstalledFiles
InstallAddons(const std::vector<InstallCandidate>& candidates, const DownloadReading& reading,
              const InstallProgress& progress, std::stop_token stop = {},
              const journal::Journal& journal = journal::Journal::Off());

} // namespace folder
