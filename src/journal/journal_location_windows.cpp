#include "journal/journal.h"

#include "platform/known_folders.h"

namespace journal {

Journal Journal::OfThisUser()
{
    const std::optional<std::string> local = platform::LocalAppDataFolder();
    if (!local || local->empty())
        return Journal(std::string());
    return Journal(*local + "\\Brimvale\\journal\\");
}

} // namespace journal
