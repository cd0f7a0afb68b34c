#pragma once

#include "journal/history.h"

#include <optional>
#include <string>
#include <vector>

namespace journal {

// A step that was not carried out, and why: a kind that a front end words (a taken name, a file
// no longer there), or the system's or the journal's own words.
struct StepFailure {
    Step What;
    platform::Reason Reason;
};

// What an undo, a redo or a recovery did.
struct Reversal {
    std::string What;   // the batch's own words: "hide of 12 addons"
    std::string Folder; // where it changed files
    std::vector<Step> Steps;
    std::size_t Done = 0;
    std::vector<StepFailure> Failures;
};

enum class Run { Real, Dry };

// A step in words, its files named within the folder: "Tanks.pbx -> Tanks.pbo".
std::string DescribeStep(const Step& step, const std::string& folder);
// The path named within the folder when it lies inside it, else whole.
std::string NameWithin(const std::string& path, const std::string& folder);

// The header of what Undo and Redo would act on now, whose What and Action say it; nothing when
// there is none.
std::optional<BatchHeader> NextUndo(const Journal& journal);
std::optional<BatchHeader> NextRedo(const Journal& journal);

// Reverses the last batch that is done, with the same steps the other way: the renames back, a
// file from the trash, the old content of a replaced file. A step whose file changed since is
// reported and the rest go on. The undo is a batch of the journal itself, so that it can be
// redone and survives a crash. A dry run plans it and changes nothing. NotFound when there is
// nothing to undo.
platform::Result<Reversal> UndoLast(const Journal& journal, Run run = Run::Real);
// Reverses the last undo, while no change came after it.
platform::Result<Reversal> RedoLast(const Journal& journal, Run run = Run::Real);

enum class Recovery {
    Finish, // the steps that were not done are done
    Undo,   // the steps that were done are reversed
    Leave,  // the files stay as they are, and the question is not asked again
};

// Settles a batch that stopped half-way: every step without a mark is first checked against the
// files, as its change may have been made just before the program stopped.
platform::Result<Reversal> Recover(const Journal& journal, const BatchFile& batch, Recovery choice);

} // namespace journal
