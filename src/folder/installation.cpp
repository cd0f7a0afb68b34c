#include "folder/installation.h"

#include "download/download_reader.h"
#include "folder/addon_names.h"
#include "game/game_version.h"
#include "platform/ascii_case.h"
#include "journal/copy_steps.h"
#include "platform/file_names.h"
#include "platform/file_system.h"
#include "platform/replacement_file.h"

#include <algorithm>
#include <map>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace folder {

namespace {

constexpr char Separator = platform::PathSeparator;

std::string Joined(const std::vector<std::string>& parts, std::string_view between)
{
    std::string joined;
    for (const auto& part : parts)
        joined += (joined.empty() ? "" : std::string(between)) + part;
    return joined;
}

// The names of the folders that a plan looks into, each listed once.
class FolderNames final {
public:
    // The name that the folder holds for the name in any letter case, else the name itself.
    std::string Existing(const std::string& folder, const std::string& name)
    {
        auto [at, added] = Listed.try_emplace(folder);
        if (added) {
            for (auto& entry : platform::ListFolder(folder).Entries)
                at->second.push_back(std::move(entry.Name));
        }
        const auto same = std::ranges::find_if(at->second, [&](const std::string& held) {
            return platform::SameIgnoringAsciiCase(held, name);
        });
        return same != at->second.end() ? *same : name;
    }

private:
    std::unordered_map<std::string, std::vector<std::string>> Listed;
};

// Plans where each file goes; the names already given out in this batch count as there.
class Planner final {
public:
    Planner(const std::string& addonFolder, const DownloadReading& reading)
        : AddonFolder(addonFolder), GameFolder(game::InstallFolderOf(addonFolder)), Reading(reading)
    {
    }

    void AddPlain(const std::string& path, InstallPlan& plan)
    {
        InstallCandidate candidate;
        candidate.Path = path;
        candidate.TargetFolder = AddonFolder;
        candidate.ShownFrom = AddonFolder;
        candidate.TargetName = platform::FileNameOf(path);
        candidate.Shown = platform::FileNameToUtf8(Reading.Codec, candidate.TargetName);
        PlaceAddon(candidate);
        plan.Candidates.push_back(std::move(candidate));
    }

    void AddDownload(const std::string& path, InstallPlan& plan)
    {
        PlannedDownload planned;
        planned.Path = path;
        auto listing = download::ListDownload(path, Reading.Codec, Reading.Limits);
        if (!listing) {
            planned.Refused.push_back({platform::FileNameToUtf8(Reading.Codec, path), std::move(listing).error()});
            plan.Downloads.push_back(std::move(planned));
            return;
        }
        planned.NamesInCodePage = listing->NamesInCodePage;
        const std::string downloadName(platform::FileNameOf(path));
        std::string readmeLine;
        for (const auto& placed : download::ClassifyDownload(*listing, downloadName)) {
            const auto& file = listing->Files[placed.Index];
            if (placed.Kind == ContentKind::Other) {
                planned.Others.push_back(file.Name);
                if (readmeLine.empty() && !file.FirstLine.empty()
                    && platform::AsciiLowered(file.Path.back()).starts_with("readme"))
                    readmeLine = file.FirstLine;
                continue;
            }
            if (placed.Kind == ContentKind::Refused) {
                planned.Refused.push_back({file.Name, file.Refused ? *file.Refused : placed.Refusal.value()});
                continue;
            }
            InstallCandidate candidate;
            candidate.Path = path;
            candidate.Entry = placed.Index;
            candidate.EntryName = file.Name;
            candidate.What = placed.Kind;
            candidate.Group = placed.Group;
            candidate.Size = file.StatedSize;
            if (auto placedWell = Place(placed.Target, candidate); !placedWell) {
                planned.Refused.push_back({file.Name, std::move(placedWell).error()});
                continue;
            }
            plan.Candidates.push_back(std::move(candidate));
        }
        planned.Comment = CommentOf(downloadName, readmeLine);
        plan.Downloads.push_back(std::move(planned));
    }

private:
    // A plain ".pbo" is taken by its exact name, as a drop has always been; a download's file
    // takes the name that the folder holds in any letter case, as the game would load either.
    void PlaceAddon(InstallCandidate& candidate)
    {
        const bool exact = !candidate.Entry;
        const std::string hidden = NameInState(candidate.TargetName, AddonState::Hidden);
        const std::string name = exact ? candidate.TargetName : Names.Existing(candidate.TargetFolder, candidate.TargetName);
        const std::string hiddenName = exact ? hidden : Names.Existing(candidate.TargetFolder, hidden);
        const std::string path = candidate.TargetFolder + candidate.TargetName;
        const std::string key = exact ? path : platform::AsciiLowered(path);
        if (Given.contains(key) || platform::IsFile(candidate.TargetFolder + name)) {
            candidate.Kind = InstallKind::ReplacesActive;
            candidate.TargetName = name;
        } else if (platform::IsFile(candidate.TargetFolder + hiddenName)) {
            candidate.Kind = InstallKind::ReplacesHidden;
            candidate.TargetName = hiddenName;
        } else {
            candidate.Kind = InstallKind::New;
        }
        if (candidate.Kind != InstallKind::ReplacesHidden) {
            Given.insert(candidate.TargetFolder + candidate.TargetName);
            Given.insert(platform::AsciiLowered(candidate.TargetFolder + candidate.TargetName));
        }
    }

    // The target below its place, each folder under the name that the disk holds already.
    platform::Result<void, download::DownloadRefusal> Place(const std::vector<std::string>& target, InstallCandidate& candidate)
    {
        std::vector<std::string> shown;
        std::string folder = AddonFolder;
        candidate.ShownFrom = AddonFolder;
        if (candidate.What != ContentKind::Addon) {
            if (GameFolder.empty())
                return download::Refused(download::RefusalKind::NoGameFolder,
                                         "the addon folder has no folder above it for mod folders and missions");
            folder = GameFolder;
            candidate.ShownFrom = GameFolder;
            if (candidate.What == ContentKind::Mission) {
                const std::string missions = Names.Existing(folder, "MPMissions");
                shown.push_back(missions);
                folder += missions + Separator;
            }
            for (std::size_t i = 0; i + 1 < target.size(); ++i) {
                const std::string part = Names.Existing(folder, target[i]);
                shown.push_back(part);
                folder += part + Separator;
            }
        }
        candidate.TargetFolder = folder;
        candidate.TargetName = target.back();
        candidate.InFolder = target.size() > 1;
        const bool inAddons = !shown.empty() && platform::SameIgnoringAsciiCase(shown.back(), "addons");
        if (candidate.What == ContentKind::Addon || (inAddons && IsPboPath(candidate.TargetName))) {
            PlaceAddon(candidate);
        } else {
            const std::string name = Names.Existing(folder, candidate.TargetName);
            const std::string key = platform::AsciiLowered(folder + name);
            candidate.TargetName = name;
            candidate.Kind = Given.contains(key) || platform::IsFile(folder + name) ? InstallKind::ReplacesActive : InstallKind::New;
            Given.insert(key);
        }
        if (platform::IsFolder(candidate.TargetFolder + candidate.TargetName))
            return download::Refused(download::RefusalKind::FolderInTheWay, "a folder of its name is in the way");
        shown.push_back(candidate.TargetName);
        candidate.Shown = platform::FileNameToUtf8(Reading.Codec, Joined(shown, "/"));
        return {};
    }

    std::string CommentOf(const std::string& downloadName, const std::string& readmeLine) const
    {
        std::string comment = platform::FileNameToUtf8(Reading.Codec, downloadName);
        if (readmeLine.empty())
            return comment;
        // A readme in UTF-8 stays as it is; one in the code page is read in it.
        const auto decoded = download::DecodeEntryName(readmeLine, Reading.Codec);
        std::string line = decoded ? decoded->Utf8 : Reading.Codec.ToUtf8(readmeLine);
        // A comment is a line to read at a glance; it is cut between two characters.
        std::size_t end = std::min<std::size_t>(line.size(), 200);
        while (end < line.size() && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80)
            --end;
        return comment + ": " + line.substr(0, end);
    }

    std::string AddonFolder;
    std::string GameFolder;
    const DownloadReading& Reading;
    FolderNames Names;
    std::unordered_set<std::string> Given;
};

// The distinct groups of the candidates of a kind, in their order.
std::vector<std::string> GroupsOf(const std::vector<InstallCandidate>& candidates, ContentKind kind)
{
    std::vector<std::string> groups;
    for (const auto& candidate : candidates) {
        if (candidate.What == kind && std::ranges::find(groups, candidate.Group) == groups.end())
            groups.push_back(candidate.Group);
    }
    return groups;
}

} // namespace

bool IsPboPath(const std::string& path)
{
    // Only the exact extension, as a drop has always been taken.
    return platform::FileExtension(path) == ActiveExtension;
}

std::vector<FileFailure> PlainFailures(const std::vector<InstallFailure>& failures)
{
    std::vector<FileFailure> plain;
    plain.reserve(failures.size());
    for (const auto& failure : failures)
        plain.push_back({failure.Name, failure.Why});
    return plain;
}

bool InstallPlan::HasRefusals() const
{
    return std::ranges::any_of(Downloads, [](const PlannedDownload& planned) { return !planned.Refused.empty(); });
}

InstallPlan PlanInstall(const std::string& folder, const std::vector<std::string>& paths, const DownloadReading& reading)
{
    InstallPlan plan;
    Planner planner(folder, reading);
    for (const auto& path : paths) {
        if (IsPboPath(path))
            planner.AddPlain(path, plan);
        else if (download::IsDownloadPath(path))
            planner.AddDownload(path, plan);
        else
            ++plan.LeftOut;
    }
    return plan;
}

PlanTally TallyPlan(const std::string& folder, const InstallPlan& plan)
{
    PlanTally tally;
    tally.Addons = static_cast<std::size_t>(std::ranges::count(plan.Candidates, ContentKind::Addon, &InstallCandidate::What));
    tally.ModFolders = GroupsOf(plan.Candidates, ContentKind::ModFolder);
    tally.Missions = GroupsOf(plan.Candidates, ContentKind::Mission);
    std::string_view name = folder;
    while (!name.empty() && (name.back() == '/' || name.back() == '\\'))
        name.remove_suffix(1);
    tally.AddonFolderName = std::string(platform::FileNameOf(name));
    for (const auto& planned : plan.Downloads) {
        tally.OtherFiles += planned.Others.size();
        tally.RefusedFiles += planned.Refused.size();
    }
    return tally;
}

std::string DescribePlan(const std::string& folder, const InstallPlan& plan)
{
    const PlanTally tally = TallyPlan(folder, plan);
    std::vector<std::string> parts;
    if (tally.Addons > 0)
        parts.push_back(Counted(tally.Addons, "addon", "addons") + " into " + tally.AddonFolderName);
    if (!tally.ModFolders.empty())
        parts.push_back(Counted(tally.ModFolders.size(), "mod folder", "mod folders") + " " + Joined(tally.ModFolders, ", ")
                        + " beside the game");
    if (!tally.Missions.empty())
        parts.push_back(Counted(tally.Missions.size(), "mission", "missions") + " into MPMissions");
    std::string text = parts.empty() ? "Install nothing" : "Install " + Joined(parts, ", ");
    if (tally.OtherFiles > 0)
        text += "; skip " + Counted(tally.OtherFiles, "other file", "other files");
    if (tally.RefusedFiles > 0)
        text += "; refuse " + Counted(tally.RefusedFiles, "file", "files");
    return text;
}

std::vector<std::string> PlanLines(const InstallPlan& plan)
{
    std::vector<std::string> lines;
    for (const auto& candidate : plan.Candidates) {
        std::string line = candidate.Shown;
        if (candidate.Kind == InstallKind::ReplacesActive)
            line += " (replaces the file there)";
        else if (candidate.Kind == InstallKind::ReplacesHidden)
            line += " (replaces the hidden copy, which stays hidden)";
        lines.push_back(std::move(line));
    }
    for (const auto& planned : plan.Downloads) {
        if (planned.NamesInCodePage)
            lines.push_back("Names of " + std::string(platform::FileNameOf(planned.Path)) + " that are not UTF-8 were read in the game's code page");
        for (const auto& other : planned.Others)
            lines.push_back("Skip " + other);
        for (const auto& refused : planned.Refused)
            lines.push_back("Refuse " + refused.Name + ": " + refused.Why.Text);
    }
    return lines;
}

std::vector<ReplaceQuestion> ReplaceQuestions(const InstallPlan& plan)
{
    std::vector<ReplaceQuestion> questions;
    std::map<std::pair<std::string, std::string>, std::size_t> folderQuestion; // (download, group) -> question
    for (std::size_t i = 0; i < plan.Candidates.size(); ++i) {
        const auto& candidate = plan.Candidates[i];
        if (candidate.InFolder) {
            const auto key = std::make_pair(candidate.Path, candidate.Group);
            auto at = folderQuestion.find(key);
            if (at == folderQuestion.end() && candidate.Kind == InstallKind::New)
                continue;
            if (at == folderQuestion.end()) {
                at = folderQuestion.emplace(key, questions.size()).first;
                questions.push_back({candidate.Group + " is installed. Replace " + candidate.TargetFolder + candidate.TargetName
                                         + " and the other files of " + candidate.Group + " that the download holds?",
                                     {}});
                // Every file of the folder goes with the answer, those before this one too.
                for (std::size_t k = 0; k < i; ++k) {
                    if (plan.Candidates[k].Path == candidate.Path && plan.Candidates[k].Group == candidate.Group)
                        questions.back().Candidates.push_back(k);
                }
            }
            questions[at->second].Candidates.push_back(i);
            continue;
        }
        if (candidate.Kind == InstallKind::ReplacesActive)
            questions.push_back({"File " + candidate.TargetFolder + candidate.TargetName + " exists. Overwrite?", {i}});
        else if (candidate.Kind == InstallKind::ReplacesHidden)
            questions.push_back({platform::ChangeFileExtension(candidate.TargetName, "") + " is installed and hidden. Replace the hidden copy?", {i}});
    }
    return questions;
}

std::vector<InstallCandidate> KeptCandidates(const InstallPlan& plan, const std::vector<ReplaceQuestion>& declined)
{
    std::unordered_set<std::size_t> left;
    for (const auto& question : declined)
        left.insert(question.Candidates.begin(), question.Candidates.end());
    std::vector<InstallCandidate> kept;
    for (std::size_t i = 0; i < plan.Candidates.size(); ++i) {
        if (!left.contains(i))
            kept.push_back(plan.Candidates[i]);
    }
    return kept;
}

namespace {

// The files of one download, unpacked beside their targets and sealed, so that they are put in
// place only once all of them are whole.
class DownloadUnpacking final {
public:
    using SealedFile = std::pair<const InstallCandidate*, std::unique_ptr<platform::ReplacementFile>>;

    DownloadUnpacking(const std::string& path, const DownloadReading& reading, const InstallProgress& progress, std::stop_token stop)
        : Path(path), Reading(reading), Progress(progress), Stop(std::move(stop))
    {
    }

    ~DownloadUnpacking()
    {
        Staged.clear();
        // Folders made for files that were never put into them go too, the deepest first.
        for (auto made = MadeFolders.rbegin(); made != MadeFolders.rend(); ++made)
            (void)platform::RemoveEmptyFolder(*made);
    }

    DownloadUnpacking(const DownloadUnpacking&) = delete;
    DownloadUnpacking& operator=(const DownloadUnpacking&) = delete;

    const std::string& DownloadPath() const { return Path; }

    platform::Result<void, download::DownloadRefusal> Unpack(const std::vector<const InstallCandidate*>& wanted)
    {
        std::unordered_map<std::size_t, const InstallCandidate*> byEntry;
        for (const auto* candidate : wanted)
            byEntry.emplace(*candidate->Entry, candidate);
        auto reader = download::DownloadReader::Open(Path);
        if (!reader)
            return std::move(reader).error();
        const std::uint64_t packed = platform::StampOfFile(Path).value_or(platform::FileStamp{}).Size;
        std::uint64_t unpacked = 0;
        std::size_t index = 0;
        std::size_t left = byEntry.size();
        while (left > 0) {
            auto next = (*reader)->Next();
            if (!next)
                return std::move(next).error();
            if (!*next)
                return Changed();
            if ((*next)->Kind == download::EntryKind::Folder)
                continue;
            const auto wantedHere = byEntry.find(index++);
            if (wantedHere == byEntry.end())
                continue;
            const InstallCandidate& candidate = *wantedHere->second;
            const auto name = download::DecodeEntryName((*next)->Name, Reading.Codec);
            if (!name || name->Utf8 != candidate.EntryName)
                return Changed();
            if (auto written = UnpackOne(**reader, candidate, packed, unpacked); !written)
                return written;
            --left;
        }
        return {};
    }

    // The folders made for the files, from the top down, which the batch takes over as its own
    // changes, so that an undo removes them; they are no longer this unpacking's to remove.
    std::vector<std::string> HandOverFolders() { return std::exchange(MadeFolders, {}); }

    // Every file unpacked, sealed beside its target; a file left in it is removed with it.
    std::vector<SealedFile>& Files() { return Staged; }

private:
    static download::DownloadRefusal Changed()
    {
        return download::Refused(download::RefusalKind::Changed, "the download changed since its plan was made");
    }

    // Makes the folders missing above the target, from the top down, keeping each for the undoing.
    platform::Result<void, download::DownloadRefusal> MakeFolders(const std::string& folder)
    {
        std::vector<std::string> missing;
        std::string probe = folder;
        while (probe.size() > 1 && !platform::IsFolder(probe)) {
            missing.push_back(probe);
            probe = probe.substr(0, probe.find_last_of("/\\", probe.size() - 2) + 1);
        }
        for (auto at = missing.rbegin(); at != missing.rend(); ++at) {
            if (auto created = platform::CreateFolder(*at); !created)
                return download::Refused(download::RefusalKind::FolderNotMade,
                                         "cannot make the folder " + *at + ": " + created.error().Text,
                                         platform::FileNameToUtf8(Reading.Codec, *at), 0, created.error());
            MadeFolders.push_back(*at);
        }
        return {};
    }

    // The file as the plan shows it could not be written, for the system's reason.
    static download::DownloadRefusal NotWritten(const InstallCandidate& candidate, const platform::Reason& why)
    {
        return download::Refused(download::RefusalKind::FileNotWritten, candidate.Shown + ": " + why.Text, candidate.Shown, 0, why);
    }

    platform::Result<void, download::DownloadRefusal> UnpackOne(download::DownloadReader& reader, const InstallCandidate& candidate,
                                                                std::uint64_t packed, std::uint64_t& unpacked)
    {
        if (auto made = MakeFolders(candidate.TargetFolder); !made)
            return made;
        auto file = std::make_unique<platform::ReplacementFile>(candidate.TargetFolder + candidate.TargetName);
        if (auto opened = file->Open(); !opened)
            return NotWritten(candidate, opened.error());
        std::uint64_t written = 0;
        if (Progress)
            Progress(candidate.Shown, 0, candidate.Size);
        for (;;) {
            if (Stop.stop_requested())
                return download::HandedOn(platform::Cancellation());
            auto piece = reader.Read();
            if (!piece) {
                download::DownloadRefusal refusal = std::move(piece).error();
                refusal.Text = candidate.EntryName + ": " + refusal.Text;
                refusal.Subject = candidate.EntryName;
                return refusal;
            }
            if (piece->empty())
                break;
            unpacked += piece->size();
            if (auto within = download::CheckUnpacked(unpacked, packed, Reading.Limits); !within)
                return within;
            if (auto wrote = file->Write(*piece); !wrote)
                return NotWritten(candidate, wrote.error());
            written += piece->size();
            if (Progress)
                Progress(candidate.Shown, written, std::max(written, candidate.Size));
        }
        if (auto sealed = file->Seal(); !sealed)
            return NotWritten(candidate, sealed.error());
        Staged.emplace_back(&candidate, std::move(file));
        return {};
    }

    std::string Path;
    const DownloadReading& Reading;
    const InstallProgress& Progress;
    std::stop_token Stop;
    std::vector<SealedFile> Staged;
    std::vector<std::string> MadeFolders;
};

// One piece of the install's batch, in the order of its steps: a folder made for a download, a
// download's file to put in place, or a plain archive to copy.
struct InstallWork {
    std::string MadeFolder;
    DownloadUnpacking::SealedFile* Sealed = nullptr;
    const InstallCandidate* Plain = nullptr;
};

// "3 addons, 1 mod folder, 2 missions", for the journal's words of the batch.
std::string InstallWords(const std::vector<InstallCandidate>& installed)
{
    const auto addons = static_cast<std::size_t>(std::ranges::count(installed, ContentKind::Addon, &InstallCandidate::What));
    const auto mods = GroupsOf(installed, ContentKind::ModFolder).size();
    const auto missions = GroupsOf(installed, ContentKind::Mission).size();
    std::vector<std::string> parts;
    if (addons > 0)
        parts.push_back(Counted(addons, "addon", "addons"));
    if (mods > 0)
        parts.push_back(Counted(mods, "mod folder", "mod folders"));
    if (missions > 0)
        parts.push_back(Counted(missions, "mission", "missions"));
    return Joined(parts, ", ");
}

// The batch of the whole install: the addon folder, or the game's folder once the install reaches
// mod folders or missions beside it.
platform::Result<journal::Batch> BeginInstall(const journal::Journal& journal, const std::vector<InstallCandidate>& installed,
                                              std::vector<journal::Step> steps)
{
    journal::BatchHeader header;
    const std::string words = InstallWords(installed);
    header.What = "install of " + words;
    header.Doing = "installing " + words + " into";
    header.Action = {journal::ActionKind::Install,
                     static_cast<std::size_t>(std::ranges::count(installed, ContentKind::Addon, &InstallCandidate::What)),
                     GroupsOf(installed, ContentKind::ModFolder).size(), GroupsOf(installed, ContentKind::Mission).size()};
    const auto beside = std::ranges::find_if(installed, [](const InstallCandidate& candidate) {
        return candidate.What != ContentKind::Addon;
    });
    header.Folder = beside != installed.end() ? beside->ShownFrom : installed.front().ShownFrom;
    return journal.Begin(std::move(header), std::move(steps));
}

// Unpacks every download of the candidates whole, each on its own; gives nothing once a stop
// request came, as then nothing is to be installed.
std::optional<std::vector<std::unique_ptr<DownloadUnpacking>>> UnpackDownloads(
    const std::vector<InstallCandidate>& candidates, const DownloadReading& reading, const InstallProgress& progress,
    const std::stop_token& stop, InstalledFiles& changes)
{
    std::vector<std::unique_ptr<DownloadUnpacking>> unpacked;
    std::unordered_set<std::string> seen;
    for (const auto& candidate : candidates) {
        if (!candidate.Entry || !seen.insert(candidate.Path).second)
            continue;
        std::vector<const InstallCandidate*> wanted;
        for (const auto& other : candidates) {
            if (other.Entry && other.Path == candidate.Path)
                wanted.push_back(&other);
        }
        auto unpacking = std::make_unique<DownloadUnpacking>(candidate.Path, reading, progress, stop);
        auto done = unpacking->Unpack(wanted);
        if (!done && done.error().Kind == platform::ReasonKind::Cancelled) {
            changes.Stopped = true;
            return std::nullopt;
        }
        if (!done) {
            changes.Failures.push_back({platform::FileNameToUtf8(reading.Codec, candidate.Path), std::move(done).error()});
            continue;
        }
        unpacked.push_back(std::move(unpacking));
    }
    return unpacked;
}

} // namespace

InstalledFiles InstallAddons(const std::vector<InstallCandidate>& candidates, const DownloadReading& reading,
                             const InstallProgress& progress, std::stop_token stop, const journal::Journal& journal)
{
    InstalledFiles changes;
    // Every download is whole beside its targets before the batch begins, so that the batch's plan
    // names only files that stand complete, and a recovery can finish it.
    auto unpacked = UnpackDownloads(candidates, reading, progress, stop, changes);
    if (!unpacked)
        return changes;
    // One batch for the whole install, in the candidates' order: a plain archive is copied, its old
    // file to the trash first; a download's folders and files follow at its first file.
    std::vector<InstallWork> works;
    std::vector<journal::Step> steps;
    std::vector<InstallCandidate> installed;
    std::unordered_set<std::string> targets;
    for (const auto& candidate : candidates) {
        if (!candidate.Entry) {
            works.push_back({{}, nullptr, &candidate});
            journal::AddCopySteps(steps, candidate.Path, candidate.TargetFolder + candidate.TargetName);
            targets.insert(candidate.TargetFolder + candidate.TargetName);
            installed.push_back(candidate);
            continue;
        }
        const auto unpacking = std::ranges::find(*unpacked, candidate.Path, &DownloadUnpacking::DownloadPath);
        if (unpacking == unpacked->end() || (*unpacking)->Files().empty() || (*unpacking)->Files().front().first != &candidate)
            continue;
        for (auto& folder : (*unpacking)->HandOverFolders()) {
            steps.push_back({journal::StepKind::MakeFolder, folder, {}, {}});
            works.push_back({std::move(folder), nullptr, nullptr});
        }
        for (auto& sealed : (*unpacking)->Files()) {
            const std::string target = sealed.first->TargetFolder + sealed.first->TargetName;
            // A file of an earlier download of this install is replaced, as the plan said, and
            // only once it stands there.
            if (!targets.insert(target).second && !platform::IsFile(target))
                steps.push_back({journal::StepKind::Trash, target, {}, {}});
            journal::AddPlaceSteps(steps, target, sealed.second->SealedPath());
            works.push_back({{}, &sealed, nullptr});
            installed.push_back(*sealed.first);
        }
    }
    if (installed.empty())
        return changes;
    auto batch = BeginInstall(journal, installed, std::move(steps));
    if (!batch) {
        for (const auto& candidate : installed)
            changes.Failures.push_back({candidate.Entry ? candidate.Shown : candidate.Path, download::HandedOn(batch.error())});
        return changes;
    }
    std::size_t at = 0;
    for (const auto& work : works) {
        if (!work.MadeFolder.empty()) {
            // Made for the unpacking, just before the batch began.
            batch->Done();
            ++at;
            continue;
        }
        if (work.Sealed != nullptr) {
            const InstallCandidate& candidate = *work.Sealed->first;
            if (auto placed = journal::RunPlaceSteps(*batch, at, *work.Sealed->second); !placed)
                changes.Failures.push_back({candidate.Shown, download::HandedOn(std::move(placed).error())});
            else
                changes.Changed.push_back(candidate.Shown);
            continue;
        }
        const InstallCandidate& candidate = *work.Plain;
        const auto told = [&](std::uint64_t copied, std::uint64_t inAll) {
            if (progress)
                progress(candidate.TargetName, copied, inAll);
        };
        told(0, 0);
        auto copied = journal::RunCopySteps(*batch, at, [&](const std::string& destination) {
            return platform::CopyOver(candidate.Path, destination, told, stop);
        });
        if (!copied && copied.error().Kind == platform::ReasonKind::Cancelled) {
            changes.Stopped = true;
            break;
        }
        if (!copied) {
            changes.Failures.push_back({candidate.Path, download::HandedOn(std::move(copied).error())});
            continue;
        }
        changes.Changed.push_back(candidate.TargetName);
    }
    (void)batch->Finish();
    return changes;
}

} // namespace folder
