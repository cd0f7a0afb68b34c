#pragma once

#include "platform/result.h"

#include <QString>

namespace ui {

// The journal's refusals of a batch it cannot record, and why it left a step undone, in the
// window's words: from the kind, with the folder or file it names and the system's reason in the
// system's own words. Also the refusals that a lock or a file held by another program gives, on
// which the journal's rest.
QString JournalReasonText(const platform::Reason& reason);

// Why a setting was not kept, from SettingUnwritable, naming the value.
QString SettingReasonText(const platform::Reason& reason);

} // namespace ui
