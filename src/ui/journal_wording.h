#pragma once

#include "journal/history.h"

#include <QString>

namespace ui {

// The journal's batches in the window's words, from their actions; a batch written before there
// were actions keeps the journal's English words.

// "hide of 12 addons", for "Undo hide of 12 addons".
QString ActionText(const journal::BatchHeader& header);

// "Brimvale stopped while hiding 12 addons in /games/ofp/addons/ (1,200 of 3,000 renames done)."
QString StoppedBatchText(const journal::BatchRecord& record);

// What is wrong with a batch file's bytes: "a damaged mark at byte 120".
QString JournalDamageText(const journal::JournalDamage& damage);

// "The journal file ... could not be read (...); it was kept as ... Nothing was changed on its word."
QString DamagedFileText(const journal::DamagedFile& damaged);

} // namespace ui
