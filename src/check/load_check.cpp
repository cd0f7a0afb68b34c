#include "check/load_check.h"

#include "platform/file_names.h"
#include "folder/addon_names.h"
#include "platform/file_system.h"

#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace check {

namespace {

// The folder indexes looked up by file name.
class Lookup final {
public:
    explicit Lookup(const std::map<std::string, AddonIndex>& folders)
    {
        for (const auto& [folder, index] : folders) {
            auto& names = ByFolder[folder];
            for (const IndexedArchive& archive : index.Archives)
                names.emplace(archive.FileName, &archive);
        }
    }

    [[nodiscard]] const IndexedArchive* Find(const mods::PlannedArchive& planned) const
    {
        const auto folder = ByFolder.find(planned.Folder);
        if (folder == ByFolder.end())
            return nullptr;
        const auto found = folder->second.find(planned.FileName);
        return found == folder->second.end() ? nullptr : found->second;
    }

private:
    std::unordered_map<std::string, std::unordered_map<std::string_view, const IndexedArchive*>> ByFolder;
};

class Combiner final {
public:
    Combiner(LoadIndex& index, const std::string& mainFolder)
        : Index(index), Found(index.Folders), MainIdentity(platform::FolderIdentity(mainFolder))
    {
    }

    void Add(const mods::PlannedArchive& planned, std::vector<IndexedArchive>& into)
    {
        const IndexedArchive* indexed = Found.Find(planned);
        if (indexed == nullptr)
            return;
        IndexedArchive& archive = into.emplace_back(*indexed);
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
            if (Index.Combined.GameConfig.ListingProblem.empty())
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

} // namespace

LoadIndex ReadLoadIndex(const mods::LoadSet& set, const mods::ModRoots& roots, const std::string& mainFolder,
                        const IndexProgress& progress, std::stop_token stop, unsigned codePage)
{
    LoadIndex index;
    std::size_t readBefore = 0;
    // The game's own config is read once, with its own addons folder, else with the first folder.
    std::string gameConfigFolder = mods::GameFolderItself(roots).AddonsFolder;
    const mods::ArchiveLister lister = [&](const std::string& folder) -> platform::Result<std::vector<mods::FolderArchive>> {
        std::size_t readHere = 0;
        const IndexProgress tell = [&](std::size_t read, std::size_t toRead) {
            readHere = read;
            if (progress)
                progress(readBefore + read, readBefore + toRead);
        };
        if (gameConfigFolder.empty())
            gameConfigFolder = folder;
        const GameConfigUse use = folder == gameConfigFolder ? GameConfigUse::Read : GameConfigUse::Skip;
        AddonIndex& folderIndex = index.Folders[folder] =
            ReadIndex(folder, IndexCachePath(folder), tell, stop, codePage, use);
        readBefore += readHere;
        if (!folderIndex.ListingProblem.empty())
            return platform::Failure(folderIndex.ListingProblem);
        std::vector<mods::FolderArchive> archives;
        archives.reserve(folderIndex.Archives.size());
        for (const IndexedArchive& archive : folderIndex.Archives)
            archives.push_back({archive.FileName, archive.Size, archive.ModifiedTime});
        return archives;
    };
    index.Plan = mods::PlanLoad(set, roots, lister);

    const std::string main = platform::WithTrailingSeparator(mainFolder);
    const auto mainIndex = index.Folders.find(main);
    if (mainIndex != index.Folders.end() && !mainIndex->second.ListingProblem.empty()) {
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
    index.Combined.GameConfig.InstallFolder = roots.GameFolder;
    for (const auto& [folder, folderIndex] : index.Folders)
        index.Combined.FolderChanged = index.Combined.FolderChanged || folderIndex.FolderChanged;
    return index;
}

std::string KeepLoadIndexCaches(const LoadIndex& index)
{
    std::string problems;
    for (const auto& [folder, folderIndex] : index.Folders) {
        const std::string problem = KeepIndexCache(folderIndex);
        if (!problem.empty())
            problems += (problems.empty() ? "" : "\n") + folder + ": " + problem;
    }
    return problems;
}

} // namespace check
