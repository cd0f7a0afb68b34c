#include "check/addon_index.h"

#include "archive/addon_config.h"
#include "archive/header_acceptance.h"
#include "archive/loose_config.h"
#include "archive/pbo_reader.h"
#include "check/content_hash.h"
#include "check/index_cache.h"
#include "folder/addon_folder.h"
#include "game/game_config.h"
#include "platform/ascii_case.h"
#include "platform/caption_order.h"
#include "platform/file_names.h"
#include "platform/file_system.h"
#include "platform/replacement_file.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <span>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <utility>

namespace check {

namespace {

// No config of a real addon comes near this; a larger one is read no further.
constexpr std::size_t MaxConfigBytes = std::size_t{64} << 20;

// A cache file holds some hundred bytes an archive; this is far above that of any real folder.
constexpr std::size_t MaxCacheBytes = 256 * platform::MiB;

// Telling the progress of every archive would cost more than reading a small one.
constexpr std::size_t ProgressEvery = 64;

std::vector<IndexedClass> ClassesOf(std::vector<archive::PatchClass>& classes)
{
    std::vector<IndexedClass> indexed;
    indexed.reserve(classes.size());
    for (archive::PatchClass& patch : classes)
        indexed.push_back({std::move(patch.Name), std::move(patch.Units), std::move(patch.Weapons),
                           std::move(patch.RequiredAddons), std::move(patch.RequiredVersion)});
    return indexed;
}

// Whether the file is no longer the one that was listed: gone, renamed, or written meanwhile.
bool ChangedSinceListed(const std::string& path, const IndexedArchive& indexed)
{
    const platform::Result<platform::FileStamp> now = platform::StampOfFile(path);
    return !now || *now != platform::FileStamp{indexed.Size, indexed.ModifiedTime};
}

void ReadArchive(const std::string& path, IndexedArchive& indexed, std::stop_token stop)
{
    archive::PboArchive pbo(path);
    archive::ArchiveReading reading(pbo, {}, std::move(stop));
    archive::ArchivePatches read = archive::ReadArchivePatches(reading, MaxConfigBytes);
    indexed.ReadFailedForNow = pbo.CouldNotOpen();
    indexed.RefusedBy = archive::RefusalOfHeader(pbo.Properties());
    indexed.CutShort = pbo.IsCutShort();
    indexed.PathPrefix = std::move(read.PathPrefix);
    indexed.Classes = ClassesOf(read.Patches.Classes);
    // An archive that cannot be read, or is cut short, says so rather than what its config lacks.
    if (read.Problem)
        indexed.Problem = std::move(read.Problem);
    else if (read.Patches.StopReason)
        indexed.Problem = std::move(read.Patches.StopReason);
}

void ReadGameFile(const game::GameConfigFile& file, IndexedArchive& indexed, std::stop_token stop)
{
    if (file.Kind == game::GameConfigKind::Archive) {
        ReadArchive(file.Path, indexed, std::move(stop));
        return;
    }
    archive::LooseConfig config = archive::ReadLooseConfig(file.Path);
    indexed.Classes = ClassesOf(config.Patches.Classes);
    indexed.Problem = std::move(config.Problem);
}

// The entries of a valid cache file, found by key; each entry notes whether a file took it.
class CacheLookup final {
public:
    CacheLookup(bool valid, std::vector<CachedArchive> archives)
        : Valid(valid), Archives(std::move(archives)), Taken(Archives.size(), false)
    {
        ByKey.reserve(Archives.size());
        for (std::size_t i = 0; i < Archives.size(); ++i)
            ByKey.emplace(Archives[i].Key, i);
    }

    // Fills the archive from its entry when one matches its key, size and write time. Two files
    // can match alike (a copy that kept its time, hidden beside the original); each takes an entry
    // of its own while one is left, so that an unchanged folder leaves no entry unused.
    bool Fill(IndexedArchive& archive, std::string_view key)
    {
        const auto [first, last] = ByKey.equal_range(key);
        std::optional<std::size_t> match;
        for (auto found = first; found != last; ++found) {
            const CachedArchive& cached = Archives[found->second];
            if (cached.Size != archive.Size || cached.ModifiedTime != archive.ModifiedTime)
                continue;
            if (!match || !Taken[found->second])
                match = found->second;
            if (!Taken[*match])
                break;
        }
        if (!match)
            return false;
        archive.Classes = Archives[*match].Classes;
        const CachedArchive& cached = Archives[*match];
        archive.Problem = cached.Problem;
        archive.RefusedBy = cached.RefusedBy;
        archive.CutShort = cached.CutShort;
        archive.PathPrefix = cached.PathPrefix;
        archive.ContentHash = cached.ContentHash;
        Taken[*match] = true;
        return true;
    }

    // Whether the file differs from what the index now holds, when every archive has been looked up.
    [[nodiscard]] bool Outdated() const
    {
        return !Valid || std::find(Taken.begin(), Taken.end(), false) != Taken.end();
    }

private:
    bool Valid;
    std::vector<CachedArchive> Archives;
    std::vector<bool> Taken;
    std::unordered_multimap<std::string_view, std::size_t> ByKey;
};

platform::Result<CachedIndex> LoadCache(const std::string& cachePath, const std::string& folder)
{
    if (cachePath.empty())
        return platform::NotFound("no cache is kept");
    // A file over the cap (or a link to a device) is taken as damaged, and so rewritten.
    platform::Result<std::string> bytes = platform::ReadFileBytes(cachePath, MaxCacheBytes);
    if (!bytes)
        return std::move(bytes).error();
    return ReadIndexCache(*bytes, folder);
}

// What a read that failed for the moment gave is left out, so that the next check reads it again.
std::vector<IndexedArchive> Lasting(const std::vector<IndexedArchive>& archives)
{
    std::vector<IndexedArchive> lasting;
    lasting.reserve(archives.size());
    std::copy_if(archives.begin(), archives.end(), std::back_inserter(lasting),
                 [](const IndexedArchive& archive) { return !archive.ReadFailedForNow; });
    return lasting;
}

// What was not read is left out rather than shown as an archive without classes.
void DropUnread(std::vector<IndexedArchive>& archives, std::span<const std::size_t> unread)
{
    std::vector<bool> dropped(archives.size(), false);
    for (const std::size_t at : unread)
        dropped[at] = true;
    // Each is tested where it stands before anything is moved onto it.
    const IndexedArchive* first = archives.data();
    std::erase_if(archives, [&](const IndexedArchive& archive) { return dropped[static_cast<std::size_t>(&archive - first)]; });
}

// Every listed archive in the index, filled from the cache where it can be; gives the places of
// those that are still to be read.
std::vector<std::size_t> FillFromCache(std::vector<folder::Addon> listed, CacheLookup& cache,
                                       std::vector<IndexedArchive>& archives)
{
    std::vector<std::size_t> toRead;
    archives.reserve(listed.size());
    for (folder::Addon& entry : listed) {
        IndexedArchive& archive = archives.emplace_back();
        archive.FileName = std::move(entry.Name);
        archive.Size = entry.Size;
        archive.ModifiedTime = entry.ModifiedTime;
        if (!cache.Fill(archive, CacheKey(archive.FileName)))
            toRead.push_back(archives.size() - 1);
    }
    return toRead;
}

// The same for the files of the game's own config, in the order found, keyed by their full paths.
std::vector<std::size_t> FillFromCache(const std::vector<game::GameConfigFile>& found, CacheLookup& cache,
                                       std::vector<IndexedArchive>& files)
{
    std::vector<std::size_t> toRead;
    files.reserve(found.size());
    for (const game::GameConfigFile& file : found) {
        IndexedArchive& indexed = files.emplace_back();
        indexed.FileName = file.Path;
        indexed.Size = file.Size;
        indexed.ModifiedTime = file.ModifiedTime;
        if (!cache.Fill(indexed, indexed.FileName))
            toRead.push_back(files.size() - 1);
    }
    return toRead;
}

// What two copies of one archive share: their size and the classes they declare, folded; only
// archives that share them are hashed, so that a folder of archives of one size reads no file
// again unless they declare the same classes twice.
std::string CopyKey(const IndexedArchive& archive)
{
    std::vector<std::string> classes;
    for (const IndexedClass& patchClass : archive.Classes)
        classes.push_back(platform::AsciiLowered(patchClass.Name));
    std::sort(classes.begin(), classes.end());
    std::string key = std::to_string(archive.Size);
    for (const std::string& name : classes)
        key += '\0' + name;
    return key;
}

bool MayBeACopy(const IndexedArchive& archive)
{
    return !archive.Classes.empty() && !archive.Problem && !archive.ReadFailedForNow
        && folder::StateOfName(archive.FileName) == folder::AddonState::Active;
}

} // namespace

std::size_t HashPossibleCopies(std::vector<IndexedArchive>& archives,
                               const std::function<std::string(const IndexedArchive&)>& pathOf, std::stop_token stop)
{
    std::unordered_map<std::string, std::size_t> sharing;
    std::vector<std::string> keys(archives.size());
    for (std::size_t i = 0; i < archives.size(); ++i) {
        if (MayBeACopy(archives[i]))
            ++sharing[keys[i] = CopyKey(archives[i])];
    }
    std::size_t hashed = 0;
    for (std::size_t i = 0; i < archives.size() && !stop.stop_requested(); ++i) {
        if (keys[i].empty() || sharing[keys[i]] < 2 || archives[i].ContentHash)
            continue;
        const auto hash = HashFileContent(pathOf(archives[i]), stop);
        if (!hash)
            continue;
        archives[i].ContentHash = *hash;
        ++hashed;
    }
    return hashed;
}

bool GameConfigIndex::Known() const
{
    return std::any_of(Files.begin(), Files.end(), [](const IndexedArchive& file) { return !file.Classes.empty(); });
}

AddonIndex ReadIndex(const std::string& folder, const std::string& cachePath, const IndexProgress& progress,
                     std::stop_token stop, unsigned codePage, GameConfigUse gameConfig)
{
    // A cache that cannot be read is rebuilt: why does not matter to the index.
    platform::Result<CachedIndex> cached = LoadCache(cachePath, folder);
    CacheLookup archiveCache(cached.has_value(), cached ? std::move(cached->Archives) : std::vector<CachedArchive> {});
    CacheLookup gameCache(cached.has_value(), cached ? std::move(cached->GameFiles) : std::vector<CachedArchive> {});
    AddonIndex index;
    folder::AddonFolder archives = folder::ReadAddonFolder(folder, codePage, folder::ListOrder::Caption);
    // A folder read in part would pass for one without the rest of its addons.
    if (!archives.Complete()) {
        index.ListingProblem = std::move(archives.ListingProblem);
        return index;
    }
    // Both lists as one, so that where hidden archives compete the first shown wins.
    const std::vector<std::size_t> toRead = FillFromCache(folder::InCaptionOrder(archives), archiveCache, index.Archives);
    const game::GameConfigFiles game =
        gameConfig == GameConfigUse::Read ? game::FindGameConfig(folder) : game::GameConfigFiles{};
    index.GameConfig.InstallFolder = game.InstallFolder;
    index.GameConfig.ListingProblem = game.ListingProblem;
    const std::vector<std::size_t> gameToRead = FillFromCache(game.Files, gameCache, index.GameConfig.Files);

    // The game's few files first, then the archives.
    const std::size_t total = gameToRead.size() + toRead.size();
    const auto tell = [&](std::size_t read) {
        if (progress)
            progress(read, total);
    };
    if (total > 0)
        tell(0);
    const std::string base = platform::WithTrailingSeparator(folder);
    // A file whose reading the stop cut short counts as unread.
    const auto dropFrom = [&](std::size_t read) {
        const std::size_t gameRead = std::min(read, gameToRead.size());
        DropUnread(index.GameConfig.Files, std::span(gameToRead).subspan(gameRead));
        DropUnread(index.Archives, std::span(toRead).subspan(read - gameRead));
    };
    for (std::size_t read = 0; read < total; ++read) {
        if (stop.stop_requested()) {
            dropFrom(read);
            return index;
        }
        if (read < gameToRead.size()) {
            const std::size_t at = gameToRead[read];
            ReadGameFile(game.Files[at], index.GameConfig.Files[at], stop);
        } else {
            IndexedArchive& archive = index.Archives[toRead[read - gameToRead.size()]];
            const std::string path = base + archive.FileName;
            ReadArchive(path, archive, stop);
            if (ChangedSinceListed(path, archive)) {
                archive.ReadFailedForNow = true;
                index.FolderChanged = true;
            }
        }
        if (stop.stop_requested()) {
            dropFrom(read);
            return index;
        }
        if ((read + 1) % ProgressEvery == 0 && read + 1 < total)
            tell(read + 1);
    }
    const std::size_t hashed =
        HashPossibleCopies(index.Archives, [&](const IndexedArchive& archive) { return base + archive.FileName; }, stop);
    if (stop.stop_requested())
        return index;
    tell(total);

    if (!cachePath.empty() && (total > 0 || hashed > 0 || archiveCache.Outdated() || gameCache.Outdated())) {
        index.PendingCachePath = cachePath;
        index.Folder = folder;
    }
    return index;
}

namespace {

CacheProblems NotKept(const std::string& folder, CacheFault fault, const char* what, const platform::Reason& cause)
{
    CacheProblem problem{platform::Failure(what + cause.Text), fault, cause, folder};
    return {problem, {problem}};
}

} // namespace

void CacheProblems::Add(CacheProblems met, const std::string& prefix)
{
    Text += (Text.empty() ? "" : "\n") + prefix + met.Text;
    std::move(met.Each.begin(), met.Each.end(), std::back_inserter(Each));
}

platform::Result<void, CacheProblems> KeepIndexCache(const AddonIndex& index)
{
    if (index.PendingCachePath.empty())
        return {};
    const std::string& path = index.PendingCachePath;
    const std::string cacheFolder = path.substr(0, path.size() - platform::FileNameOf(path).size());
    if (const platform::Status made = platform::CreateFolders(cacheFolder); !made)
        return NotKept(index.Folder, CacheFault::FolderNotMade, "the cache folder cannot be made: ", made.error());
    // Written to a temporary file and renamed over the old one, so a reader finds it whole or not at all.
    const platform::Status written = platform::ReplaceFileContents(
        index.PendingCachePath,
        FormatIndexCache(index.Folder, Lasting(index.Archives), Lasting(index.GameConfig.Files)));
    if (!written)
        return NotKept(index.Folder, CacheFault::NotWritten, "the cache cannot be written: ", written.error());
    return {};
}

AddonIndex BuildIndex(const std::string& folder, const std::string& cachePath, const IndexProgress& progress,
                      std::stop_token stop, unsigned codePage)
{
    AddonIndex index = ReadIndex(folder, cachePath, progress, stop, codePage);
    if (auto kept = KeepIndexCache(index); !kept)
        index.CacheProblem = std::move(kept).error();
    return index;
}

} // namespace check
