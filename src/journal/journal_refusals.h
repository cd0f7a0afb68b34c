#pragma once

#include "platform/result.h"

#include <string>

namespace journal {

// The journal's refusals of a batch it cannot record, each of its own kind with what it names and
// the system's reason it rests on, so that the window words them; the text is the English of the
// command line.

// "Cannot write the journal in <folder>: <reason>"
[[nodiscard]] platform::Reason Unwritable(const std::string& folder, platform::Reason cause);
// "Cannot write the journal file <path>: <reason>"
[[nodiscard]] platform::Reason FileUnwritable(const std::string& path, platform::Reason cause);
// "Cannot keep a copy of <path> in <folder>: <reason>"
[[nodiscard]] platform::Reason CopyNotKept(const std::string& path, const std::string& folder, platform::Reason cause);
// "Cannot lock the journal: <reason>"
[[nodiscard]] platform::Reason Unlocked(const std::string& folder, platform::Reason cause);

} // namespace journal
