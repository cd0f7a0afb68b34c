#include "journal/journal.h"

#include "platform/environment.h"

namespace journal {

Journal Journal::OfThisUser()
{
    const auto state = platform::XdgBaseFolder("XDG_STATE_HOME", "/.local/state");
    return Journal(state ? *state + "/Brimvale/journal/" : std::string());
}

} // namespace journal
