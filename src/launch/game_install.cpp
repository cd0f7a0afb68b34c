#include "launch/game_install.h"

#include "game/game_paths.h"
#include "game/steam_library.h"
#include "platform/ascii_case.h"
#include "platform/file_names.h"
#include "platform/file_system.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace launch {

namespace {

using namespace std::string_view_literals;

// The remaster's program, as its build names it.
constexpr std::string_view RemasterProgram = "PoseidonGame";

constexpr std::array WindowsPrograms = {"ColdWarAssault.exe"sv, "FlashpointResistance.exe"sv,
                                        "OperationFlashpoint.exe"sv, "flashpoint.exe"sv};

#ifdef _WIN32
constexpr bool OnWindows = true;
#else
constexpr bool OnWindows = false;
#endif

// The first of the names that the folder holds as a file, matched without regard to case.
std::optional<std::string> FirstIn(const std::string& folder, const std::vector<std::string_view>& names)
{
    const platform::NameFilter wanted = [&](std::string_view name) {
        return std::ranges::any_of(names, [&](std::string_view n) { return platform::SameIgnoringAsciiCase(name, n); });
    };
    const auto entries = platform::ListFolder(folder, wanted).Entries;
    for (const std::string_view name : names) {
        for (const platform::FolderEntry& entry : entries) {
            if (!entry.IsFolder && !entry.IsSpecial && platform::SameIgnoringAsciiCase(entry.Name, name))
                return folder + entry.Name;
        }
    }
    return std::nullopt;
}

bool IsWindowsProgram(std::string_view program)
{
    return platform::SameIgnoringAsciiCase(platform::FileExtension(program), ".exe");
}

bool InSteam(const game::Install& install)
{
    const std::string proton = std::string("/compatdata/") + game::SteamAppId + "/pfx";
    return install.From == game::Source::SteamLibrary || install.WinePrefix.find(proton) != std::string::npos;
}

std::string FolderOf(const std::string& program)
{
    const std::string_view name = platform::FileNameOf(program);
    return platform::WithTrailingSeparator(program.substr(0, program.size() - name.size()));
}

GameInstall GivenInstall(const game::Discovery& found, const std::string& program)
{
    GameInstall install{Starter::NativeProgram, FolderOf(program), program, {}};
    if (!IsWindowsProgram(program))
        return install;
    install.By = OnWindows ? Starter::Program : Starter::Wine;
    install.WinePrefix = game::GamePrefix(found);
    return install;
}

} // namespace

LaunchResult<GameInstall> FindGameInstall(const game::Discovery& found, game::Game game, const std::string& givenProgram)
{
    if (!givenProgram.empty())
        return GivenInstall(found, givenProgram);
    const game::Install* best = game::BestInstall(found, game);
    if (best == nullptr)
        return Refused(LaunchRefusalKind::GameNotFound,
                       platform::NotFound("the game was not found; name its program in Options > Game program... "
                                          "or with --program"));
    GameInstall install;
    install.Folder = game::ResolveGameFolder(best->WinePrefix, best->InstallPath, "\\");
    if (!OnWindows) {
        if (auto remaster = FirstIn(install.Folder, {RemasterProgram})) {
            install.By = Starter::NativeProgram;
            install.Program = std::move(*remaster);
            return install;
        }
        if (InSteam(*best)) {
            install.By = Starter::Steam;
            return install;
        }
    }
    std::vector<std::string_view> names(WindowsPrograms.begin(), WindowsPrograms.end());
    // The Resistance program loads "res" of itself, so the first edition takes it only when the
    // folder holds no program of its own.
    if (game != game::Game::Resistance)
        std::rotate(names.begin() + 1, names.begin() + 2, names.end());
    auto program = FirstIn(install.Folder, names);
    if (!program)
        return Refused(LaunchRefusalKind::NoGameProgram,
                       platform::NotFound("no game program (ColdWarAssault.exe, FlashpointResistance.exe, "
                                          "OperationFlashpoint.exe or flashpoint.exe) in " + install.Folder),
                       install.Folder);
    install.Program = std::move(*program);
    install.By = OnWindows ? Starter::Program : Starter::Wine;
    install.WinePrefix = best->WinePrefix.empty() ? found.DefaultPrefix : best->WinePrefix;
    return install;
}

} // namespace launch
