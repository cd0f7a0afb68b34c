#pragma once

#include "cli/program_run.h"
#include "support/temp_folder.h"

#include <filesystem>
#include <string>
#include <vector>

#ifndef _WIN32
#include "platform/scoped_environment.h"
#endif

namespace testing_support {

// A game folder with its "AddOns" for brimvale-cli to install into; on Linux with settings and
// a home, a trash and a journal of its own, so that nothing reaches the user's.
class InstallFixture {
protected:
    InstallFixture()
    {
        std::filesystem::create_directories(Root / "Game/AddOns");
#ifndef _WIN32
        Environment.Set("WINEPREFIX", Root / "prefix");
        Environment.Set("XDG_CONFIG_HOME", Root / "config");
        Environment.Set("HOME", Root / "home");
        Environment.Set("XDG_DATA_HOME", Root / "home/.local/share");
        Environment.Set("XDG_STATE_HOME", Root / "home/.local/state");
#endif
    }

    std::string Addons() const { return Root / "Game/AddOns"; }

    ProgramRun Install(std::vector<std::string> arguments) const
    {
        arguments.insert(arguments.begin(), "install");
        arguments.insert(arguments.end(), {"--folder", Addons()});
        return RunProgram(ProgramBeside("brimvale-cli"), arguments);
    }

    TempFolder Root;
#ifndef _WIN32
    ScopedEnvironment Environment;
#endif
};

} // namespace testing_support
