#include "cli/play_command.h"

#include "folder/extension_change.h"
#include "game/game_paths.h"
#include "game/places.h"
#include "journal/journal.h"
#include "launch/play.h"
#include "launch/play_check.h"
#include "platform/file_system.h"
#include "platform/registry.h"
#include "platform/terminal.h"
#include "platform/text_codec.h"
#include "settings/game_program_setting.h"
#include "settings/game_version_setting.h"
#include "settings/recent_servers_setting.h"

namespace cli {

namespace {

// No password comes near this; a larger file is not one.
constexpr std::size_t PasswordFileCap = platform::MiB;

platform::Result<std::string> PasswordFrom(const PlayRequest& request)
{
    if (request.Password == PasswordSource::Terminal) {
        auto typed = platform::ReadHiddenLine("Password for " + request.Join->Host + " (Enter for none): ");
        if (!typed)
            return platform::Failure("Cannot read the password: " + std::move(typed).error().Text);
        return typed;
    }
    auto read = platform::ReadFileBytes(request.PasswordFile, PasswordFileCap);
    if (!read)
        return platform::Failure("Cannot read the password file " + request.PasswordFile + ": " + read.error().Text);
    // The one line of the file, as an editor ends it.
    std::string password = std::move(*read);
    if (password.ends_with('\n'))
        password.pop_back();
    if (password.ends_with('\r'))
        password.pop_back();
    return password;
}

// The addon folder of the edition in the game folder, as the game's own check names it.
std::string AddonFolderIn(const mods::ModRoots& roots, game::Game edition)
{
    // The suffix brings its own separator.
    std::string gameFolder = roots.GameFolder;
    if (!gameFolder.empty())
        gameFolder.pop_back();
    return game::ResolveGameFolder({}, gameFolder,
                                   edition == game::Game::Resistance ? "\\res\\addons\\" : "\\addons\\");
}

// Tells what the game would miss and, when asked to, unhides what Brimvale can provide; false
// when an unhiding failed, which is told too.
bool CheckWhatIsMissing(const game::Discovery& found, Output& output, const PlayRequest& request,
                        const mods::ModRoots& roots, platform::Registry& registry)
{
    const platform::CodePageCodec codec(platform::GameCodePage(game::GamePrefix(found)));
    const launch::PlayCheck missing =
        launch::CheckLoadSetBeforePlay(request.Set, roots, AddonFolderIn(roots, request.Set.Edition), codec.CodePage(),
                                       settings::ReadGameVersionSetting(registry), {});
    if (missing.Missing.empty())
        return true;
    const std::string heading =
        "The game would miss " + folder::Counted(missing.Missing.size(), "addon", "addons") + ":";
    std::vector<std::string> names;
    for (const std::string& name : missing.Missing)
        names.push_back(codec.ToUtf8(name));
    output.Err << folder::DescribeList(heading, names).Text << '\n';
    if (request.Missing != Fix::Unhide || request.Mode == Run::Dry || missing.Unhide.empty()) {
        output.Err << (missing.Unhide.empty()
                           ? std::string("Brimvale can provide none of them.")
                           : "With --unhide, Brimvale first unhides what it can provide: "
                                 + folder::Counted(missing.Unhide.size(), "archive", "archives") + ".")
                   << '\n';
        return true;
    }
    const auto failures = folder::UnhideNeededAddonsAt(missing.Unhide, journal::Journal::OfThisUser());
    for (const folder::FileFailure& failure : failures)
        output.Err << "Cannot unhide " << failure.Name << ": " << failure.Why.Text << '\n';
    return failures.empty();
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
    const auto planned = launch::PlanPlay(found, request.Set, request.Join, settings::ReadGameProgramSetting(registry),
                                          game::PlacesOfThisSystem().ModsFolder);
    if (!planned) {
        output.Err << "Cannot start the game: " << planned.error().Text << '\n';
        return ExitStatus::Failed;
    }
    if (!CheckWhatIsMissing(found, output, request, planned->Roots, registry))
        return ExitStatus::Failed;
    if (request.Mode == Run::Dry) {
        output.Out << launch::ShownPlan(planned->Plan);
        return ExitStatus::Done;
    }
    if (const auto started = launch::StartGame(planned->Plan); !started) {
        output.Err << "Cannot start the game: " << started.error().Text << '\n';
        return ExitStatus::Failed;
    }
    if (request.Join)
        settings::RememberServer(registry, launch::ServerAddressText(*request.Join));
    return ExitStatus::Done;
}

} // namespace cli
