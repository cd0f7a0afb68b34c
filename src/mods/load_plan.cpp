/*
 * Works out which archives of a load set load and which are passed over. PlanLoad turns the mods
 * into an ordered list of folders, then hands each one twice to Planner::Add, first for its dta
 * folder and then for its addons folder; Add gives each name to the first archive that claims it.
 * ArchiveFoldersOf walks the same order without listing archives, so the two must change together.
 * SkipText and PlanText put a finished plan into words.
 */
#include "mods/load_plan.h"

#include "folder/addon_names.h"
#include "platform/ascii_case.h"
#include "platform/file_names.h"
#include "platform/file_system.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

namespace mods {

namespace {

// How the game names a folder of the set: the mod's name and the folder's own spelling.
std::string ShownFolder(const std::string& mod, const std::string& folder)
{
    // The folder ends with its separator, which is cut off so that the last part of the path is
    // the folder's name. With the mod "@ECP" and a folder ending in "\AddOns\" this gives
    // "@ECP\AddOns"; with an empty mod name, "AddOns" alone.
    const std::string_view withoutSeparator = std::string_view(folder).substr(0, folder.size() - 1);
    const std::string own(platform::FileNameOf(withoutSeparator));
    return mod.empty() ? own : mod + "\\" + own;
}

// Gathers the plan over calls of Add, whose order decides the outcome: ByName outlives each call,
// so a name claimed in one folder is taken for all later ones, of either kind. The lister is held
// by reference and must outlive the planner.
class Planner final {
public:
    Planner(const LoadSet& set, const ArchiveLister& lister) : Lister(lister) { Plan.Set = set; }

    void Add(const PlannedFolder& planned, ArchiveKind kind)
    {
        const ModFolder& mod = planned.Mod;
        const std::string& folder = kind == ArchiveKind::Data ? mod.DataFolder : mod.AddonsFolder;
        if (!planned.Found || folder.empty())
            return;
        auto archives = Lister(folder);
        const std::string shownFolder = ShownFolder(mod.Name, folder);
        if (!archives) {
            Plan.Problems.push_back({platform::Failure(shownFolder + " cannot be read, so nothing of it is loaded: "
                                                       + archives.error().Text),
                                     LoadProblemKind::FolderUnreadable, shownFolder, archives.error()});
            return;
        }
        // Within one folder the game takes the names as its listing gives them; an order of
        // their own keeps the report alike at every run.
        std::sort(archives->begin(), archives->end(),
                  [](const FolderArchive& a, const FolderArchive& b) { return a.FileName < b.FileName; });
        for (FolderArchive& archive : *archives) {
            const auto state = folder::StateOfName(archive.FileName);
            PlannedArchive planned{mod.Name,  folder,       std::move(archive.FileName), {}, kind,
                                   archive.Size, archive.ModifiedTime};
            planned.Shown = shownFolder + "\\" + planned.FileName;
            // A hidden archive leaves before its name is claimed, so it never blocks a loadable
            // one of the same name. Hidden ones of a dta folder are dropped without a record.
            if (state == folder::AddonState::Hidden) {
                if (kind == ArchiveKind::Addon)
                    Plan.Hidden.push_back(std::move(planned));
                continue;
            }
            const std::string key = platform::AsciiLowered(folder::BaseNameOf(planned.FileName));
            // Loaded.size() is the place this archive takes if its name is new; otherwise emplace
            // keeps the old entry, and winner->second is the place of the one that loads. With
            // "Tanks.pbo" at place 0, a later "tanks.pbo" has the same key and is skipped with
            // Winner 0. Places stay valid because Loaded only grows at its end.
            const auto [winner, first] = ByName.emplace(key, Plan.Loaded.size());
            if (first)
                Plan.Loaded.push_back(std::move(planned));
            else
                Plan.Skipped.push_back({std::move(planned), winner->second});
        }
    }

    LoadPlan Plan;

private:
    const ArchiveLister& Lister;
    std::unordered_map<std::string, std::size_t> ByName;
};

} // namespace

platform::Result<std::vector<FolderArchive>> ListArchives(const std::string& folder)
{
    platform::FolderListing listing = platform::ListFolder(folder, folder::IsAddonName);
    // An incomplete listing is refused whole, even if it has some entries: a plan made from part
    // of a folder could name the wrong winner.
    if (!listing.Complete())
        return std::move(*listing.Problem);
    std::vector<FolderArchive> archives;
    archives.reserve(listing.Entries.size());
    for (platform::FolderEntry& entry : listing.Entries) {
        if (!entry.IsFolder && !entry.IsSpecial)
            archives.push_back({std::move(entry.Name), entry.Size, entry.ModifiedTime});
    }
    return archives;
}

LoadPlan PlanLoad(const LoadSet& set, const ModRoots& roots, const ArchiveLister& lister)
{
    Planner planner(set, lister);
    LoadPlan& plan = planner.Plan;
    plan.ModLine = ModLine(set);
    const std::vector<std::string> loaded = LoadedMods(set);
    // For the line "@A;@B" the folders come as @B, @A, then the edition's own mod if it has one,
    // then the game folder.
    for (auto mod = loaded.rbegin(); mod != loaded.rend(); ++mod) {
        auto located = LocateMod(roots, *mod);
        if (located) {
            if (located->Problem) {
                const std::string shown = ShownFolder(*mod, located->AddonsFolder);
                plan.Problems.push_back({platform::Failure(shown + " cannot be read whole: " + located->Problem->Text),
                                         LoadProblemKind::ModReadInPart, shown, *located->Problem});
            }
            plan.Folders.push_back({std::move(*located), true});
            continue;
        }
        if (located.error().Kind == platform::ReasonKind::NotFound) {
            plan.ModMissing = true;
            plan.Problems.push_back({platform::NotFound(located.error().Text + " The game stops at its start."),
                                     LoadProblemKind::ModMissing, *mod});
        } else {
            // Other failures are told as they came and leave ModMissing false, so they do not make
            // the plan unstartable.
            plan.Problems.push_back({located.error()});
        }
        // The mod keeps its place in Folders with Found false, which makes Add pass it over.
        PlannedFolder missing;
        missing.Mod.Name = *mod;
        plan.Folders.push_back(std::move(missing));
    }
    if (!roots.GameFolder.empty())
        plan.Folders.push_back({GameFolderItself(roots), true});
    if (ModLineTooLongForServers(set))
        plan.Problems.push_back(
            {platform::Failure("The mod line is " + std::to_string(plan.ModLine.size())
                               + " bytes long; the game's servers compare only its first "
                               + std::to_string(ServerComparedModLineBytes) + ", so mods past them are not told apart."),
             LoadProblemKind::LineTooLong, {}, {}, plan.ModLine.size()});
    // The kinds are the outer loop, so the game folder's dta, though last among the folders, still
    // goes before the first mod's addons. Add must not touch Folders, which is walked here while
    // the same plan changes.
    for (const ArchiveKind kind : {ArchiveKind::Data, ArchiveKind::Addon}) {
        for (const PlannedFolder& folder : plan.Folders)
            planner.Add(folder, kind);
    }
    // plan is a reference into planner, so a plain return would copy it.
    return std::move(plan);
}

std::vector<std::string> ArchiveFoldersOf(const LoadSet& set, const ModRoots& roots)
{
    std::vector<ModFolder> found;
    const std::vector<std::string> loaded = LoadedMods(set);
    for (auto mod = loaded.rbegin(); mod != loaded.rend(); ++mod) {
        if (auto located = LocateMod(roots, *mod))
            found.push_back(std::move(*located));
    }
    if (!roots.GameFolder.empty())
        found.push_back(GameFolderItself(roots));
    std::vector<std::string> folders;
    for (const std::string ModFolder::*kind : {&ModFolder::DataFolder, &ModFolder::AddonsFolder}) {
        for (const ModFolder& mod : found) {
            const std::string& folder = mod.*kind;
            if (!folder.empty() && std::find(folders.begin(), folders.end(), folder) == folders.end())
                folders.push_back(folder);
        }
    }
    return folders;
}

std::string SkipText(const LoadPlan& plan, const SkippedArchive& skipped, const platform::CodePageCodec& codec)
{
    // Winner is a place in this very plan; at() throws for one past the end of Loaded.
    const PlannedArchive& winner = plan.Loaded.at(skipped.Winner);
    const std::string loser = platform::FileNameToUtf8(codec, skipped.Archive.Shown);
    const std::string first = platform::FileNameToUtf8(codec, winner.Shown);
    if (winner.Kind == ArchiveKind::Data && skipped.Archive.Kind == ArchiveKind::Addon)
        return loser + " is not loaded: it loses to " + first + ", as every dta folder loads before the addons.";
    return loser + " is not loaded: " + first + " has the same name and loads first.";
}

std::string PlanText(const LoadPlan& plan, const platform::CodePageCodec& codec)
{
    std::string text = plan.ModLine.empty() ? "No mods: the game loads its own folders only.\n"
                                            : "Mod line: -mod=" + platform::FileNameToUtf8(codec, plan.ModLine) + "\n";
    for (const platform::Reason& problem : plan.Problems)
        text += platform::FileNameToUtf8(codec, problem.Text) + "\n";
    // What is skipped first: it is what the player came to read, above the long list of the rest.
    if (!plan.Skipped.empty()) {
        text += "\nNot loaded (" + std::to_string(plan.Skipped.size()) + ")\n";
        for (const SkippedArchive& skipped : plan.Skipped)
            text += "  " + SkipText(plan, skipped, codec) + "\n";
    }
    text += "\nLoaded, in order (" + std::to_string(plan.Loaded.size()) + ")\n";
    for (const PlannedArchive& archive : plan.Loaded)
        text += "  " + platform::FileNameToUtf8(codec, archive.Shown) + "\n";
    return text;
}

} // namespace mods
