#pragma once

#include "journal/journal_format.h"
#include "platform/result.h"

#include <QString>

namespace ui {

// The journal's refusals of a batch it cannot record, and why it left a step undone, in the
// window's words: from the kind, with the folder or file it names and the system's reason in the
// system's own words. Also the refusals that a lock or a file held by another program gives, on
// which the journal's rest.
QString JournalReasonText(const platform::Reason& reason);

// A step that an undo, a redo or a recovery left, its files named within the folder: "Tanks.pbx
// to the trash".
QString StepText(const journal::Step& step, const std::string& folder);

} // namespace ui
