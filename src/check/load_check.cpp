#include "check/load_check.h"

#include "platform/file_names.h"
#include "folder/addon_names.h"
#include "platform/file_system.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace check {

namespace {

// No more threads than this read archives at once; more would only wait on the same disk.
constexpr std::size_t MostReaders = 4;

// An archive of a folder index, and whether that folder's cache is still to be written from it.
struct FoundArchive {
    IndexedArchive* Archive = nullptr;
    bool CachePending = false;
};

// The folder indexes looked up by file name.
class Lookup final {
public:
    explicit Lookup(std::map<std::string, AddonIndex>& folders)
    {
        for (auto& [folder, index] : folders) {
            auto& names = ByFolder[folder];
            names.first = !index.PendingCachePath.empty();
            for (IndexedArchive& archive : index.Archives)
                names.second.emplace(archive.FileName, &archive);
        }
    }

    [[nodiscard]] FoundArchive Find(const mods::PlannedArchive& planned) const
    {
        const auto folder = ByFolder.find(planned.Folder);
        if (folder == ByFolder.end())
            return {};
        const auto found = folder->second.second.find(planned.FileName);
        return found == folder->second.second.end() ? FoundArchive{} : FoundArchive{found->second, folder->second.first};
    }

private:
    std::unordered_map<std::string, std::pair<bool, std::unordered_map<std::string_view, IndexedArchive*>>> ByFolder;
};

class Combiner final {
public:
    Combiner(LoadIndex& index, const std::string& mainFolder)
        : Index(index), Found(index.Folders), MainIdentity(platform::FolderIdentity(mainFolder))
    {
    }

    void Add(const mods::PlannedArchive& planned, std::vector<IndexedArchive>& into)
    {
        const FoundArchive found = Found.Find(planned);
        if (found.Archive == nullptr)
            return;
        // Everything but the classes is copied; they are taken over unless the folder's cache is
        // still to be written from them.
        std::vector<IndexedClass> classes = std::move(found.Archive->Classes);
        IndexedArchive& archive = into.emplace_back(*found.Archive);
        if (found.CachePending)
            found.Archive->Classes = classes;
        archive.Classes = std::move(classes);
        if (IsMain(planned.Folder))
            return;
        archive.FileName = planned.Shown;
        Index.PathsByName.emplace(planned.Shown, planned.Path());
    }

    // The game's own config files that the folder indexes found, each once; their dta archives
    // are the plan's to order.
    void AddGameConfig()
    {
        std::unordered_set<std::string> seen;
        for (const auto& [folder, index] : Index.Folders) {
            const GameConfigIndex& game = index.GameConfig;
            if (!Index.Combined.GameConfig.ListingProblem)
                Index.Combined.GameConfig.ListingProblem = game.ListingProblem;
            for (const IndexedArchive& file : game.Files) {
                const bool archive = folder::StateOfName(file.FileName).has_value();
                if (!archive && seen.insert(file.FileName).second)
                    Index.Combined.GameConfig.Files.push_back(file);
            }
        }
    }

private:
    bool IsMain(const std::string& folder)
    {
        const auto known = Identities.find(folder);
        if (known != Identities.end())
            return known->second;
        return Identities.emplace(folder, platform::FolderIdentity(folder) == MainIdentity).first->second;
    }

    LoadIndex& Index;
    const Lookup Found;
    const std::string MainIdentity;
    std::unordered_map<std::string, bool> Identities;
};

// Every folder of the set indexed through its own cache, a few at a time, as reading archives
// waits mostly on the disk and a set has a handful of folders.
std::map<std::string, AddonIndex> ReadFolders(const std::vector<std::string>& folders, const std::string& gameConfigFolder,
                                              const IndexProgress& progress, std::stop_token stop, unsigned codePage)
{
    std::vector<AddonIndex> read(folders.size());
    std::vector<std::pair<std::size_t, std::size_t>> counts(folders.size());
    std::mutex telling;
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t at; (at = next++) < folders.size();) {
            const IndexProgress tell = [&, at](std::size_t done, std::size_t toRead) {
                const std::lock_guard held(telling);
                counts[at] = {done, toRead};
                std::size_t allDone = 0, all = 0;
                for (const auto& [folderDone, folderAll] : counts) {
                    allDone += folderDone;
                    all += folderAll;
                }
                if (progress)
                    progress(allDone, all);
            };
            const GameConfigUse use = folders[at] == gameConfigFolder ? GameConfigUse::Read : GameConfigUse::Skip;
            read[at] = ReadIndex(folders[at], IndexCachePath(folders[at]), tell, stop, codePage, use);
        }
    };
    // A failure on a reader's thread is raised on the caller's, where a front end's guard sees it.
    std::exception_ptr failure;
    const auto guarded = [&] {
        try {
            work();
        } catch (...) {
            const std::lock_guard held(telling);
            failure = std::current_exception();
            next = folders.size();
        }
    };
    {
        const std::size_t workers = std::min<std::size_t>(folders.size(), MostReaders);
        std::vector<std::jthread> threads;
        for (std::size_t i = 1; i < workers; ++i)
            threads.emplace_back(guarded);
        guarded();
    }
    if (failure)
        std::rethrow_exception(failure);
    std::map<std::string, AddonIndex> byFolder;
    for (std::size_t at = 0; at < folders.size(); ++at)
        byFolder.emplace(folders[at], std::move(read[at]));
    return byFolder;
}

} // namespace

LoadIndex ReadLoadIndex(const mods::LoadSet& set, const mods::ModRoots& roots, const std::string& mainFolder,
                        const IndexProgress& progress, std::stop_token stop, unsigned codePage)
{
    LoadIndex index;
    const std::vector<std::string> folders = mods::ArchiveFoldersOf(set, roots);
    // The game's own config is read once, with its own addons folder, else with the first folder.
    std::string gameConfigFolder = mods::GameFolderItself(roots).AddonsFolder;
    if (gameConfigFolder.empty() && !folders.empty())
        gameConfigFolder = folders.front();
    index.Folders = ReadFolders(folders, gameConfigFolder, progress, stop, codePage);
    const mods::ArchiveLister lister = [&](const std::string& folder) -> platform::Result<std::vector<mods::FolderArchive>> {
        // A folder that came to be between the listing of the folders and the plan is read now.
        auto found = index.Folders.find(folder);
        if (found == index.Folders.end())
            found = index.Folders.emplace(folder, ReadIndex(folder, IndexCachePath(folder), {}, stop, codePage,
                                                            GameConfigUse::Skip)).first;
        const AddonIndex& folderIndex = found->second;
        if (folderIndex.ListingProblem)
            return *folderIndex.ListingProblem;
        std::vector<mods::FolderArchive> archives;
        archives.reserve(folderIndex.Archives.size());
        for (const IndexedArchive& archive : folderIndex.Archives)
            archives.push_back({archive.FileName, archive.Size, archive.ModifiedTime});
        return archives;
    };
    index.Plan = mods::PlanLoad(set, roots, lister);

    const std::string main = platform::WithTrailingSeparator(mainFolder);
    const auto mainIndex = index.Folders.find(main);
    if (mainIndex != index.Folders.end() && mainIndex->second.ListingProblem) {
        index.Combined.ListingProblem = mainIndex->second.ListingProblem;
        return index;
    }
    for (const mods::PlannedFolder& folder : index.Plan.Folders) {
        for (const std::string* kindFolder : {&folder.Mod.DataFolder, &folder.Mod.AddonsFolder}) {
            if (folder.Found && !kindFolder->empty() && index.Folders.contains(*kindFolder)) {
                const std::string_view own =
                    platform::FileNameOf(std::string_view(*kindFolder).substr(0, kindFolder->size() - 1));
                index.Covered.push_back(folder.Mod.Name.empty() ? std::string(own) : folder.Mod.Name + "\\" + std::string(own));
            }
        }
    }

    Combiner combiner(index, main);
    for (const mods::PlannedArchive& archive : index.Plan.Loaded)
        combiner.Add(archive, archive.Kind == mods::ArchiveKind::Addon ? index.Combined.Archives
                                                                       : index.Combined.GameConfig.Files);
    for (const mods::PlannedArchive& archive : index.Plan.Hidden)
        combiner.Add(archive, index.Combined.Archives);
    combiner.AddGameConfig();
    // Copies in two folders of the set are hashed here, as each folder's index sees only its own.
    HashPossibleCopies(
        index.Combined.Archives,
        [&](const IndexedArchive& archive) {
            const auto path = index.PathsByName.find(archive.FileName);
            return path == index.PathsByName.end() ? main + archive.FileName : path->second;
        },
        stop);
    index.Combined.GameConfig.InstallFolder = roots.GameFolder;
    index.Combined.OfLoadSet = true;
    for (const auto& [folder, folderIndex] : index.Folders)
        index.Combined.FolderChanged = index.Combined.FolderChanged || folderIndex.FolderChanged;
    return index;
}

platform::Result<void, CacheProblems> KeepLoadIndexCaches(const LoadIndex& index)
{
    CacheProblems problems;
    for (const auto& [folder, folderIndex] : index.Folders) {
        if (auto kept = KeepIndexCache(folderIndex); !kept)
            problems.Add(std::move(kept).error(), folder + ": ");
    }
    return problems.Each.empty() ? platform::Result<void, CacheProblems>() : std::move(problems);
}

} // namespace check
