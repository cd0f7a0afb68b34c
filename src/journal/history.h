#pragma once

#include "journal/journal.h"

#include <optional>
#include <string>
#include <vector>

namespace journal {

struct BatchFile {
    std::string Path;
    BatchRecord Record;
    // Its program is still writing it.
    bool Live = false;
};

// A batch file that could not be read, and where it was put so that it is never read again.
struct DamagedFile {
    std::string Path;
    std::string KeptAs;
    std::string Reason;
    // What is wrong with its bytes; nothing when the file could not be read, whose Reason is the
    // system's.
    std::optional<JournalDamage> Damage = {};
};

struct History {
    std::vector<BatchFile> Batches; // oldest first
    std::vector<DamagedFile> Damaged;
};

// Every batch of the journal. A damaged file is moved aside and reported, and nothing is done on
// its word.
History ReadHistory(const Journal& journal);

// Only the batches that stopped half-way, with their program gone, which every start looks for;
// the ended ones are known by their last byte and not read.
History ReadUnfinished(const Journal& journal);

// What Undo and Redo would act on, newest last. A new change ends what could be redone.
struct Stacks {
    std::vector<const BatchFile*> Undoable;
    std::vector<const BatchFile*> Redoable; // the undo batches that a redo reverses
};
Stacks StacksOf(const History& history);

// How many steps of the batch are done, and whether all of them are renames, for the words
// "1,200 of 3,000 renames done".
std::size_t DoneSteps(const BatchRecord& record);
bool AllRenames(const BatchRecord& record);

// A count with its thousands set apart: "1,200".
std::string Grouped(std::size_t count);

// "Brimvale stopped while applying coop.fac to /games/ofp/addons/ (1,200 of 3,000 renames done)."
std::string StoppedText(const BatchRecord& record);

// "The journal file ... could not be read (...); it was kept as ... and nothing was done on its word."
std::string DamagedText(const DamagedFile& damaged);

} // namespace journal
