#include "journal/journal.h"

#include "journal/journal_refusals.h"
#include "platform/environment.h"
#include "platform/file_names.h"
#include "platform/file_system.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>

namespace journal {

namespace {

constexpr std::string_view BatchEnding = ".bvj";
constexpr std::string_view KeptEnding = ".kept";

// The time in microseconds, fixed in width so that names sort as the batches began, then the
// process, then a count of the process's own, so that no two names meet.
std::string NewId()
{
    static std::atomic<unsigned> count {0};
    const auto now = std::chrono::duration_cast<std::chrono::microseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    char id[64];
    std::snprintf(id, sizeof id, "%017lld-%lu-%u", static_cast<long long>(now), platform::ThisProcessId(),
                  count.fetch_add(1));
    return id;
}

std::int64_t NowSeconds()
{
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// The copies of old contents that a batch keeps beside itself. Only a comment's batch keeps any,
// and it is small, so a large batch of renames is not read to find none.
std::vector<std::string> KeptCopiesOf(const std::string& path, const std::string& root)
{
    constexpr std::uint64_t SmallBatch = 1u << 20;
    std::vector<std::string> copies;
    const auto bytes = platform::ReadFileBytes(path, SmallBatch);
    if (!bytes)
        return copies;
    const auto record = DecodeBatch(*bytes);
    if (!record)
        return copies;
    const auto ours = [&](const std::string& file) { return file.starts_with(root) && file.ends_with(KeptEnding); };
    for (std::size_t i = 0; i < record->Steps.size(); ++i) {
        if (record->Steps[i].Kind != StepKind::Replace)
            continue;
        for (const std::string* file : {&record->Steps[i].Other, &record->States[i].Place}) {
            if (ours(*file))
                copies.push_back(*file);
        }
    }
    return copies;
}

// A batch is undone from wherever a later program runs, so its paths must not depend on the
// current folder of this one.
std::string Absolute(const std::string& path)
{
    if (path.empty() || path.starts_with('/'))
        return path;
#ifdef _WIN32
    if (path.size() >= 3 && path[1] == ':' && (path[2] == '\\' || path[2] == '/'))
        return path;
#endif
    std::error_code error;
    const auto absolute = std::filesystem::absolute(std::filesystem::path(path), error);
    if (error)
        return path;
    return absolute.string();
}

void MakeAbsolute(BatchHeader& header, std::vector<Step>& steps)
{
    header.Folder = Absolute(header.Folder);
    for (auto& step : steps) {
        step.Path = Absolute(step.Path);
        if (step.Kind == StepKind::Rename || step.Kind == StepKind::Create || step.Kind == StepKind::Place)
            step.Other = Absolute(step.Other);
    }
}

} // namespace

void Batch::Mark(const std::string& mark)
{
    if (!File.IsOpen() || MarkFailed)
        return;
    Pending += mark;
    if (++PendingMarks >= MarksPerWrite)
        Flush();
}

Batch::~Batch()
{
    Flush();
}

void Batch::Flush()
{
    if (Pending.empty() || MarkFailed || !File.IsOpen())
        return;
    // A mark that cannot be written is made good at recovery, which checks the files themselves.
    if (!File.Append(Pending))
        MarkFailed = true;
    Pending.clear();
    PendingMarks = 0;
}

void Batch::Done() { Mark(DoneMark()); }
void Batch::Failed() { Mark(FailedMark()); }
void Batch::Reverted() { Mark(RevertedMark()); }
void Batch::Intend(std::string_view place, std::string_view note)
{
    if (!Root.empty() && place.starts_with(Root) && place.ends_with(KeptEnding))
        KeptCopies.emplace_back(place);
    // A file put in the trash without its place written down could not be found again.
    Mark(IntentMark(place, note));
    Flush();
}
void Batch::DoneLeaving(std::string_view left) { Mark(LeftMark(left)); }

platform::Status Batch::Finish()
{
    if (!File.IsOpen())
        return platform::Success();
    Flush();
    auto ended = File.Append(EndMark());
    if (ended)
        ended = File.Sync();
    File.Close();
    if (!Root.empty())
        Journal(Root).Prune();
    return ended;
}

void Batch::Abandon()
{
    if (!File.IsOpen())
        return;
    File.Close();
    (void)platform::RemoveFile(Path);
    for (const auto& copy : KeptCopies)
        (void)platform::RemoveFile(copy);
}

Journal::Journal(std::string folder) : Root(std::move(folder)) {}

const Journal& Journal::Off()
{
    static const Journal off {std::string()};
    return off;
}

platform::Result<Batch> Journal::Begin(BatchHeader header, std::vector<Step> steps) const
{
    Batch batch;
    header.Id = NewId();
    header.Time = NowSeconds();
    batch.Header = std::move(header);
    batch.Planned = std::move(steps);
    // A batch that changes nothing leaves nothing to undo.
    if (!IsOn() || batch.Planned.empty())
        return batch;
    MakeAbsolute(batch.Header, batch.Planned);
    if (auto made = platform::CreateFolders(Root); !made)
        return Unwritable(Root, std::move(made).error());
    // Written under a name that no reader takes for a batch, so that none meets a plan half-written.
    const std::string writing = Root + batch.Header.Id + ".new";
    const std::string path = Root + batch.Header.Id + std::string(BatchEnding);
    if (auto created = batch.File.Create(writing); !created)
        return Unwritable(Root, std::move(created).error());
    // A power loss before the plan reached the disk leaves a plan that reads as damaged, which
    // nothing is done on; no step starts before both the plan and its name are there.
    auto written = batch.File.Append(EncodePlan(batch.Header, batch.Planned));
    if (written)
        written = batch.File.MoveTo(path);
    if (written)
        written = batch.File.Sync();
    if (!written) {
        batch.File.Close();
        (void)platform::RemoveFile(writing);
        (void)platform::RemoveFile(path);
        return Unwritable(Root, std::move(written).error());
    }
    batch.Root = Root;
    batch.Path = path;
    return batch;
}

platform::Result<Batch> Journal::Resume(const std::string& path, const BatchRecord& record) const
{
    Batch batch;
    batch.Header = record.Header;
    batch.Planned = record.Steps;
    if (auto opened = batch.File.OpenExisting(path); !opened)
        return FileUnwritable(path, std::move(opened).error());
    batch.Root = Root;
    batch.Path = path;
    return batch;
}

platform::Result<std::string> Journal::KeepCopy(const std::string& path) const
{
    if (!IsOn() || !platform::IsFile(path))
        return std::string();
    if (auto made = platform::CreateFolders(Root); !made)
        return Unwritable(Root, std::move(made).error());
    const std::string kept = Root + NewId() + std::string(KeptEnding);
    if (auto copied = platform::CopyOver(path, kept); !copied)
        return CopyNotKept(path, Root, std::move(copied).error());
    return kept;
}

std::vector<std::string> Journal::BatchFiles() const
{
    std::vector<std::string> files;
    if (!IsOn())
        return files;
    for (const auto& entry : platform::ListFolder(Root).Entries) {
        if (!entry.IsFolder && entry.Name.ends_with(BatchEnding))
            files.push_back(Root + entry.Name);
    }
    std::ranges::sort(files);
    return files;
}

std::string Journal::DamagedFolder() const
{
    return Root + "damaged" + platform::PathSeparator;
}

void Journal::Prune() const
{
    if (!IsOn())
        return;
    struct Entry {
        std::string Name;
        std::uint64_t Size;
    };
    std::vector<Entry> batches;
    std::uint64_t total = 0;
    for (const auto& entry : platform::ListFolder(Root).Entries) {
        if (entry.IsFolder || !(entry.Name.ends_with(BatchEnding) || entry.Name.ends_with(KeptEnding)))
            continue;
        total += entry.Size;
        if (entry.Name.ends_with(BatchEnding))
            batches.push_back({entry.Name, entry.Size});
    }
    std::ranges::sort(batches, {}, &Entry::Name);
    std::size_t count = batches.size();
    // The newest batch stays whatever its size, so that the last change can always be undone.
    for (std::size_t i = 0; i + 1 < batches.size() && (count > KeptBatches || total > KeptBytes); ++i) {
        const std::string path = Root + batches[i].Name;
        // A batch that stopped half-way waits for its recovery, and one under way for its end.
        if (!BatchFileHasEnded(path))
            continue;
        for (const auto& copy : KeptCopiesOf(path, Root))
            (void)platform::RemoveFile(copy);
        if (platform::RemoveFile(path)) {
            --count;
            total -= std::min(total, batches[i].Size);
        }
    }
}

} // namespace journal
