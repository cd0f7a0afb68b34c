#include "launch/game_launch.h"

#include "game/steam_library.h"
#include "platform/file_system.h"
#include "platform/process_start.h"

#include <algorithm>
#include <charconv>

namespace launch {

namespace {

using platform::Failure;
using enum LaunchRefusalKind;

// Bytes that no argument of the game's line can hold: Windows' own parsing of a command line
// ends it at a NUL, splits it at a line break and takes double quotes for its own.
bool CannotCarry(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return c == '"' || byte < 0x20 || byte == 0x7F;
}

bool HoldsUncarried(std::string_view text)
{
    return std::ranges::any_of(text, CannotCarry);
}

// In quotes, as a message names it.
std::string Quoted(std::string_view text)
{
    return "\"" + Escaped(text) + "\"";
}

LaunchRefusal PortOutsideRange(std::string_view port)
{
    return Refused(PortOutside, Failure("the port " + std::string(port) + " is outside 1-65535"), std::string(port));
}

// A program that is not there is told as such; the system's other reasons are its own.
LaunchRefusal Unrunnable(const std::string& program, platform::Reason why)
{
    if (why.Kind == platform::ReasonKind::NotFound)
        return Refused(ProgramMissing, std::move(why), program);
    LaunchRefusal refusal = Refused(ProgramUnrunnable, why, program);
    refusal.Cause = std::move(why);
    return refusal;
}

// How the game's programs spell their options: the old ones "-mod=A;B", the remaster
// "--mod=A;B" (it reads the old "-mod" too, and "--name=value" carries a value that begins with
// "-", which "--name value" would not).
std::string OptionPrefix(Starter by)
{
    return by == Starter::NativeProgram ? "--" : "-";
}

struct GameArguments {
    std::vector<std::string> Arguments;
    std::optional<std::pair<std::size_t, std::size_t>> Secret;
};

LaunchResult<GameArguments> ArgumentsFor(Starter by, const LaunchRequest& request)
{
    GameArguments game;
    const std::string dash = OptionPrefix(by);
    if (!request.Mods.empty()) {
        std::string line = dash + "mod=";
        for (const std::string& mod : request.Mods) {
            if (LaunchStatus carried = CheckModName(mod); !carried)
                return std::move(carried).error();
            line += (&mod == &request.Mods.front() ? "" : ";") + mod;
        }
        game.Arguments.push_back(std::move(line));
    }
    if (!request.Join)
        return game;
    const Server& server = *request.Join;
    if (LaunchStatus carried = CheckServer(server); !carried)
        return std::move(carried).error();
    game.Arguments.push_back(dash + "connect=" + server.Host);
    if (server.Port)
        game.Arguments.push_back(dash + "port=" + std::to_string(*server.Port));
    if (!server.Password.empty()) {
        const std::string option = dash + "password=";
        game.Secret = std::pair{game.Arguments.size(), option.size()};
        game.Arguments.push_back(option + server.Password);
    }
    return game;
}

// Steam itself, or the Flatpak's when it is the only one.
LaunchResult<std::vector<std::string>> SteamCommand()
{
    if (auto steam = platform::FindOnSearchPath("steam"))
        return std::vector<std::string>{std::move(*steam), "-applaunch", game::SteamAppId};
    if (auto flatpak = platform::FindOnSearchPath("flatpak"))
        return std::vector<std::string>{std::move(*flatpak), "run", "com.valvesoftware.Steam", "-applaunch", game::SteamAppId};
    return Refused(SteamMissing, platform::NotFound("Steam was not found: neither steam nor flatpak is on the search path (PATH)"));
}

// The program and the arguments before the player's and the game's own.
LaunchResult<std::vector<std::string>> CommandFor(const GameInstall& install)
{
    switch (install.By) {
    case Starter::Steam:
        return SteamCommand();
    case Starter::Wine: {
        auto wine = platform::FindOnSearchPath("wine");
        if (!wine)
            return Refused(WineMissing, platform::NotFound("Wine is not installed: wine is not on the search path (PATH)"));
        if (!platform::IsFile(install.Program))
            return Refused(ProgramMissing, platform::NotFound("the program was not found: " + install.Program), install.Program);
        return std::vector<std::string>{std::move(*wine), install.Program};
    }
    case Starter::Program:
    case Starter::NativeProgram:
        if (platform::Status runnable = platform::CheckRunnable(install.Program); !runnable)
            return Unrunnable(install.Program, std::move(runnable).error());
        return std::vector<std::string>{install.Program};
    }
    return Refused(NoStarter, Failure("no way to start this install is known"));
}

} // namespace

std::string Escaped(std::string_view text)
{
    std::string escaped;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7F) {
            escaped += c;
            continue;
        }
        constexpr const char* digits = "0123456789ABCDEF";
        escaped += {'\\', 'x', digits[byte >> 4], digits[byte & 0xF]};
    }
    return escaped;
}

LaunchStatus CheckModName(std::string_view name)
{
    const auto refused = [&](LaunchRefusalKind kind, std::string_view why) {
        return Refused(kind, Failure("the mod name " + Quoted(name) + " " + std::string(why)), std::string(name));
    };
    if (name.empty())
        return Refused(ModNameEmpty, Failure("a mod name is empty"));
    if (name.find(';') != std::string_view::npos)
        return refused(ModNameSplits, "holds a \";\", which the game's line takes for the end of a mod");
    if (name.front() == '-')
        return refused(ModNameIsOption, "begins with \"-\", which the game would read as an option");
    if (HoldsUncarried(name))
        return refused(ModNameUncarried,
                       "holds a double quote, a line break or another control character, which the game's line cannot carry");
    return {};
}

LaunchStatus CheckServer(const Server& server)
{
    if (server.Host.empty())
        return Refused(HostEmpty, Failure("the server's host is empty"));
    if (server.Host.front() == '-')
        return Refused(HostIsOption,
                       Failure("the host " + Quoted(server.Host) + " begins with \"-\", which the game would read as an option"),
                       server.Host);
    if (HoldsUncarried(server.Host) || server.Host.find(' ') != std::string::npos)
        return Refused(HostUncarried,
                       Failure("the host " + Quoted(server.Host)
                               + " holds a blank, a double quote, a line break or another control character, which no host has"),
                       server.Host);
    if (server.Port && *server.Port == 0)
        return PortOutsideRange("0");
    // The password itself is never part of a message.
    if (HoldsUncarried(server.Password))
        return Refused(PasswordUncarried,
                       Failure("the password holds a double quote, a line break or another control character, which the "
                               "game's line cannot carry"));
    return {};
}

LaunchResult<Server> ParseServerAddress(std::string_view text)
{
    const auto refusedAddress = [&](LaunchRefusalKind kind, std::string_view why) {
        return Refused(kind, Failure("the address " + Quoted(text) + " " + std::string(why)), std::string(text));
    };
    Server server;
    std::string_view port;
    if (text.starts_with('[')) {
        const std::size_t close = text.find(']');
        if (close == std::string_view::npos)
            return refusedAddress(AddressUnclosed, "opens a \"[\" that it does not close");
        server.Host = std::string(text.substr(1, close - 1));
        const std::string_view rest = text.substr(close + 1);
        if (!rest.empty() && !rest.starts_with(':'))
            return refusedAddress(AddressAfterBracket, "has text after its \"]\" that is not a port");
        port = rest.empty() ? rest : rest.substr(1);
        if (rest == ":")
            return refusedAddress(AddressNoPort, "ends with \":\" and no port");
    } else if (const std::size_t colon = text.find(':');
               colon != std::string_view::npos && text.find(':', colon + 1) == std::string_view::npos) {
        server.Host = std::string(text.substr(0, colon));
        port = text.substr(colon + 1);
        if (port.empty())
            return refusedAddress(AddressNoPort, "ends with \":\" and no port");
    } else {
        // No colon, or an IPv6 address of several without a port.
        server.Host = std::string(text);
    }
    if (!port.empty()) {
        unsigned value = 0;
        const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), value);
        if (error == std::errc::result_out_of_range || (error == std::errc() && end == port.data() + port.size() && value > 65535))
            return PortOutsideRange(port);
        if (error != std::errc() || end != port.data() + port.size())
            return Refused(PortNotNumber, Failure("the port " + Quoted(port) + " is not a number"), std::string(port));
        if (value == 0)
            return PortOutsideRange("0");
        server.Port = static_cast<std::uint16_t>(value);
    }
    if (LaunchStatus carried = CheckServer(server); !carried)
        return std::move(carried).error();
    return server;
}

std::string ServerAddressText(const Server& server)
{
    const bool v6 = server.Host.find(':') != std::string::npos;
    if (!server.Port)
        return server.Host;
    return (v6 ? "[" + server.Host + "]" : server.Host) + ":" + std::to_string(*server.Port);
}

LaunchResult<std::vector<std::string>> SplitArguments(std::string_view text)
{
    std::vector<std::string> arguments;
    std::string current;
    bool inArgument = false;
    bool quoted = false;
    for (const char c : text) {
        if (c == '"') {
            quoted = !quoted;
            inArgument = true;
        } else if (!quoted && (c == ' ' || c == '\t' || c == '\r' || c == '\n')) {
            if (inArgument)
                arguments.push_back(std::exchange(current, {}));
            inArgument = false;
        } else {
            current += c;
            inArgument = true;
        }
    }
    if (quoted)
        return Refused(ArgumentsUnclosed, Failure("the arguments " + Quoted(text) + " open a quote that they do not close"),
                       std::string(text));
    if (inArgument)
        arguments.push_back(std::move(current));
    return arguments;
}

LaunchResult<LaunchPlan> PlanLaunch(const GameInstall& install, const LaunchRequest& request)
{
    auto game = ArgumentsFor(install.By, request);
    if (!game)
        return std::move(game).error();
    if (!platform::IsFolder(install.Folder))
        return Refused(GameFolderMissing, platform::NotFound("the game folder was not found: " + install.Folder), install.Folder);
    auto command = CommandFor(install);
    if (!command)
        return std::move(command).error();

    LaunchPlan plan;
    plan.Program = command->front();
    plan.Arguments.assign(command->begin() + 1, command->end());
    plan.Arguments.insert(plan.Arguments.end(), request.ExtraArguments.begin(), request.ExtraArguments.end());
    if (game->Secret)
        plan.Secret = std::pair{plan.Arguments.size() + game->Secret->first, game->Secret->second};
    plan.Arguments.insert(plan.Arguments.end(), game->Arguments.begin(), game->Arguments.end());
    if (install.By == Starter::Wine)
        plan.Environment.emplace_back("WINEPREFIX", install.WinePrefix);
    plan.WorkingFolder = install.Folder;
    return plan;
}

std::string ShownPlan(const LaunchPlan& plan)
{
    std::string shown = "Program: " + plan.Program + "\n";
    for (std::size_t i = 0; i < plan.Arguments.size(); ++i) {
        const std::string& argument = plan.Arguments[i];
        const bool secret = plan.Secret && plan.Secret->first == i;
        shown += "Argument: " + (secret ? argument.substr(0, plan.Secret->second) + "********" : argument) + "\n";
    }
    shown += "Working folder: " + plan.WorkingFolder + "\n";
    for (const auto& [name, value] : plan.Environment)
        shown += name + "=" + value + "\n";
    return shown;
}

platform::Status StartGame(const LaunchPlan& plan)
{
    return platform::StartProcess({plan.Program, plan.Arguments, plan.Environment, plan.WorkingFolder});
}

} // namespace launch
