#include "journal/journal.h"

#include "platform/environment.h"

namespace journal {

Journal Journal::OfThisUser()
{
    std::string state;
    if (const auto own = platform::EnvironmentValue("XDG_STATE_HOME"); own && own->starts_with('/'))
        state = *own;
    else if (const auto home = platform::EnvironmentValue("HOME"); home && !home->empty())
        state = *home + "/.local/state";
    else
        return Journal(std::string());
    return Journal(state + "/Brimvale/journal/");
}

} // namespace journal
