#pragma once

#include "journal/journal_format.h"
#include "platform/appending_file.h"
#include "platform/result.h"

#include <cstddef>
#include <string>
#include <vector>

namespace journal {

class Journal;

// One batch being carried out: the program that made it marks each step, in order, as it ends.
// The marks of the ends are written together, MarksPerWrite at a time and without a flush, so that
// a step costs next to nothing more; recovery checks the files themselves for the steps after the
// last mark written. Where a step will put a file is written at once, before the step.
class Batch final {
public:
    Batch() = default;
    // A batch left without its end, as an error leaves it, still writes the marks it has.
    ~Batch();
    Batch(Batch&&) = default;
    Batch& operator=(Batch&&) = default;

    bool IsRecorded() const { return File.IsOpen(); }
    const std::string& Id() const { return Header.Id; }
    const std::vector<Step>& Steps() const { return Planned; }

    // The step's end; steps are marked in their order, each once.
    void Done();
    void Failed();
    // The step went where the place says, before it goes there.
    void Intend(std::string_view place, std::string_view note);
    // Done, and what it leaves that undoing it needs.
    void DoneLeaving(std::string_view left);
    // The last step marked done was put back as it was.
    void Reverted();

    // The end mark, put on the disk with every mark before it. A batch that no one ends is taken
    // for one that stopped half-way.
    platform::Status Finish();
    // Takes back a batch none of whose steps was done, which leaves nothing to undo or recover.
    void Abandon();

private:
    friend class Journal;
    void Mark(const std::string& mark);

    void Flush();

    BatchHeader Header;
    std::vector<Step> Planned;
    std::string Pending;
    std::size_t PendingMarks = 0;
    platform::AppendingFile File;
    std::string Path;
    // The copies of old contents that the batch's marks name, which an abandoned batch removes.
    std::vector<std::string> KeptCopies;
    bool MarkFailed = false;
    std::string Root;
};

// The folder of batch files, one per batch, named by the time it began and the process that wrote
// it, so that two programs never write to one file. It keeps the last batches up to a count and a
// total size, never one that is under way.
class Journal final {
public:
    // A journal in the folder (ending with its separator); an empty folder keeps none, for the
    // callers that keep no history.
    explicit Journal(std::string folder);

    // The user's journal under the state folder: $XDG_STATE_HOME/Brimvale, else
    // ~/.local/state/Brimvale; %LOCALAPPDATA%\Brimvale on Windows.
    static Journal OfThisUser();
    // The journal that keeps nothing.
    static const Journal& Off();

    bool IsOn() const { return !Root.empty(); }
    const std::string& Folder() const { return Root; }

    // Writes the plan and puts it on the disk before the caller changes anything; a journal that
    // cannot be written refuses the batch, which must not be done unrecorded.
    platform::Result<Batch> Begin(BatchHeader header, std::vector<Step> steps) const;

    // Takes over the file of a batch whose program stopped, to mark the rest of its steps; fails
    // while that program still writes it.
    platform::Result<Batch> Resume(const std::string& path, const BatchRecord& record) const;

    // A copy of the file's content beside the batches, for a step that replaces it; "" for a file
    // that is not there.
    platform::Result<std::string> KeepCopy(const std::string& path) const;

    // The batch files, oldest first.
    std::vector<std::string> BatchFiles() const;
    // Where a damaged batch file is moved, so that it is never read as a batch again.
    std::string DamagedFolder() const;

    // Removes the oldest ended batches beyond the count or the size, with their kept copies.
    void Prune() const;

private:
    std::string Root;
};

inline constexpr std::size_t KeptBatches = 100;
// How many marks of steps' ends wait to be written at most, and so how many steps after the last
// mark a recovery checks against the files.
inline constexpr std::size_t MarksPerWrite = 64;
inline constexpr std::size_t KeptBytes = 4u << 20;

} // namespace journal
