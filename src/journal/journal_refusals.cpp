#include "journal/journal_refusals.h"

#include <utility>
#include <vector>

namespace journal {

namespace {

platform::Reason Refused(platform::ReasonKind kind, std::string text, std::vector<std::string> names,
                         platform::Reason cause)
{
    text += ": " + cause.Text;
    return {kind, std::move(text), std::move(names), {std::move(cause)}};
}

} // namespace

platform::Reason Unwritable(const std::string& folder, platform::Reason cause)
{
    return Refused(platform::ReasonKind::JournalUnwritable, "Cannot write the journal in " + folder, {folder},
                   std::move(cause));
}

platform::Reason FileUnwritable(const std::string& path, platform::Reason cause)
{
    return Refused(platform::ReasonKind::JournalFileUnwritable, "Cannot write the journal file " + path, {path},
                   std::move(cause));
}

platform::Reason CopyNotKept(const std::string& path, const std::string& folder, platform::Reason cause)
{
    return Refused(platform::ReasonKind::CopyNotKept, "Cannot keep a copy of " + path + " in " + folder, {path, folder},
                   std::move(cause));
}

platform::Reason Unlocked(const std::string& folder, platform::Reason cause)
{
    return Refused(platform::ReasonKind::JournalUnlocked, "Cannot lock the journal", {folder}, std::move(cause));
}

} // namespace journal
