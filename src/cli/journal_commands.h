#pragma once

#include "cli/commands.h"
#include "journal/journal.h"
#include "journal/reversal.h"

namespace cli {

// The batches of the journal, oldest first, with the one that undo and redo would act on.
[[nodiscard("the exit status")]] ExitStatus History(const journal::Journal& journal, Output& output, Format format,
                                                   const platform::CodePageCodec& codec);

enum class Reverse { Undo, Redo };

// Undoes or redoes the last batch, whatever its folder; a dry run prints what it would do.
[[nodiscard("the exit status")]] ExitStatus UndoOrRedo(const journal::Journal& journal, Output& output,
                                                      Reverse reverse, Run run, const platform::CodePageCodec& codec);

// Finishes or undoes every batch that stopped half-way.
[[nodiscard("the exit status")]] ExitStatus Recover(const journal::Journal& journal, Output& output,
                                                   journal::Recovery choice, const platform::CodePageCodec& codec);

// Says on standard error that a batch awaits recovery, and that a damaged journal file was set
// aside, so that every other command goes on with the user told.
void NoteUnfinished(const journal::Journal& journal, Output& output, const platform::CodePageCodec& codec);

} // namespace cli
