#pragma once

#include "mods/mod_folders.h"
#include "platform/result.h"

#include <string>
#include <utility>

namespace launch {

// Why the game cannot be started as asked, as a kind and what it names for the window to word;
// the Reason's text is the command line's English of the same.
enum class LaunchRefusalKind {
    ModNameEmpty,             // a mod of the line has no name
    ModNameSplits,            // Subject: the mod name, which holds a ";"
    ModNameIsOption,          // Subject: the mod name, which begins with "-"
    ModNameUncarried,         // Subject: the mod name, which holds a quote or a control character
    HostEmpty,                // no host was given
    HostIsOption,             // Subject: the host, which begins with "-"
    HostUncarried,            // Subject: the host, which holds a blank, a quote or a control character
    PortOutside,              // Subject: the port as written, outside 1-65535
    PortNotNumber,            // Subject: the port as written
    PasswordUncarried,        // the password holds a quote or a control character; it is never named
    AddressUnclosed,          // Subject: the address, which opens a "[" that it does not close
    AddressAfterBracket,      // Subject: the address, with text after its "]" that is not a port
    AddressNoPort,            // Subject: the address, which ends with ":"
    ArgumentsUnclosed,        // Subject: the arguments, which open a quote that they do not close
    SettingArgumentsUnclosed, // Subject: the "Game program" setting's arguments, alike
    SteamMissing,             // neither steam nor flatpak is on the search path
    WineMissing,              // wine is not on the search path
    ProgramMissing,           // Subject: the program's path
    ProgramUnrunnable,        // Subject: the program's path; Cause
    NoStarter,                // no way to start the install is known
    GameFolderMissing,        // Subject: the game folder
    ModMissing,               // Subject: the mod as the line names it; Folder: the game folder
    ModUnusable,              // Subject: the mod; Load: why its folder cannot be used
    GameNotFound,             // no install was found and no program is named
    NoGameProgram,            // Subject: the game folder, which holds none of the game's programs
};

struct LaunchRefusal : platform::Reason {
    LaunchRefusalKind Refusal = LaunchRefusalKind::ModNameEmpty;
    std::string Subject = {};    // bytes
    std::string Folder = {};     // bytes
    platform::Reason Cause = {}; // the system's reason
    mods::LoadProblem Load = {};
};

// The refusal of its kind, with the English text and what it names.
inline LaunchRefusal Refused(LaunchRefusalKind kind, platform::Reason english, std::string subject = {})
{
    return {std::move(english), kind, std::move(subject)};
}

template <class T>
using LaunchResult = platform::Result<T, LaunchRefusal>;
using LaunchStatus = platform::Result<void, LaunchRefusal>;

} // namespace launch
