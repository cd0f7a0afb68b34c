#include "cli/play_command.h"

#include "game/places.h"
#include "launch/play.h"
#include "platform/file_system.h"
#include "platform/registry.h"
#include "platform/terminal.h"
#include "settings/game_program_setting.h"
#include "settings/recent_servers_setting.h"

namespace cli {

namespace {

// No password is longer than this; a larger file is not one.
constexpr std::size_t PasswordFileCap = 4096;

platform::Result<std::string> PasswordFrom(const PlayRequest& request)
{
    if (request.Password == PasswordSource::Terminal)
        return platform::ReadHiddenLine("Password for " + request.Join->Host + " (Enter for none): ");
    const auto read = platform::ReadFileBytes(request.PasswordFile, PasswordFileCap);
    if (!read)
        return platform::Failure("Cannot read the password file " + request.PasswordFile + ": " + read.Reason);
    // The one line of the file, as an editor ends it.
    std::string password = read.Bytes;
    if (password.ends_with('\n'))
        password.pop_back();
    if (password.ends_with('\r'))
        password.pop_back();
    return password;
}

} // namespace

ExitStatus Play(const game::Discovery& found, Output& output, PlayRequest request)
{
    if (request.Join && request.Password != PasswordSource::None) {
        auto password = PasswordFrom(request);
        if (!password) {
            output.Err << password.error().Text << '\n';
            return ExitStatus::Failed;
        }
        request.Join->Password = std::move(*password);
    }
    platform::Registry registry;
    const auto plan = launch::PlanPlay(found, request.Set, request.Join, settings::ReadGameProgramSetting(registry),
                                       game::PlacesOfThisSystem().ModsFolder);
    if (!plan) {
        output.Err << "Cannot start the game: " << plan.error().Text << '\n';
        return ExitStatus::Failed;
    }
    if (request.Mode == Run::Dry) {
        output.Out << launch::ShownPlan(*plan);
        return ExitStatus::Done;
    }
    if (const auto started = launch::StartGame(*plan); !started) {
        output.Err << "Cannot start the game: " << started.error().Text << '\n';
        return ExitStatus::Failed;
    }
    if (request.Join)
        settings::RememberServer(registry, launch::ServerAddressText(*request.Join));
    return ExitStatus::Done;
}

} // namespace cli
