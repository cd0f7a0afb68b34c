#pragma once

#include "launch/launch_refusal.h"
#include "platform/result.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace launch {

// How an install is started.
enum class Starter {
    Program,       // the game's Windows program itself, on Windows
    Wine,          // "wine PROGRAM" in the Wine prefix that the game is installed in
    Steam,         // Steam starts it (in Proton, on Linux)
    NativeProgram, // the remaster's own program for this system
};

// The install to start.
struct GameInstall {
    Starter By = Starter::Program;
    // The game folder, where the game starts and finds its mods; ends with the separator.
    std::string Folder;
    // The program's path; empty for Steam, which knows its own.
    std::string Program;
    // The prefix for Wine.
    std::string WinePrefix;
};

// The server to join. Without a port the game takes its own default; an empty password gives none.
struct Server {
    std::string Host;
    std::optional<std::uint16_t> Port;
    std::string Password;
};

struct LaunchRequest {
    // The mod folders' names, in load order.
    std::vector<std::string> Mods;
    std::optional<Server> Join;
    // The player's own, from the "Game program" setting, before ours.
    std::vector<std::string> ExtraArguments;
};

// What runs: the program, its arguments as a list, what its environment has besides ours, and
// the folder it starts in.
struct LaunchPlan {
    std::string Program;
    std::vector<std::string> Arguments;
    std::vector<std::pair<std::string, std::string>> Environment;
    std::string WorkingFolder;
    // The argument that holds the password, and where the password begins in it, so that what
    // is shown hides it.
    std::optional<std::pair<std::size_t, std::size_t>> Secret;
};

// The text with each control character written as "\xNN", so that a message naming it stays one
// line and shows what is there.
[[nodiscard]] std::string Escaped(std::string_view text);

// A mod name that the game's command line carries as one mod: not empty, no ";" (which splits
// the line), no leading "-" (read as an option), no double quote or control character.
[[nodiscard]] LaunchStatus CheckModName(std::string_view name);

// A host, a port and a password that the game's command line can carry; the reason otherwise.
[[nodiscard]] LaunchStatus CheckServer(const Server& server);

// "HOST" or "HOST:PORT" ("[v6]:PORT" for an IPv6 address with a port), checked.
[[nodiscard]] LaunchResult<Server> ParseServerAddress(std::string_view text);

// "HOST:PORT", or HOST alone, as ParseServerAddress reads it back.
[[nodiscard]] std::string ServerAddressText(const Server& server);

// The player's extra arguments, as Steam's launch options are written: blanks between them,
// double quotes around one that holds blanks. An unclosed quote is refused.
[[nodiscard]] LaunchResult<std::vector<std::string>> SplitArguments(std::string_view text);

// The exact start for the install, the mods and the server; programs named without a folder
// (steam, flatpak, wine) are found on the search path now, so that a missing one is told before
// anything runs. Refuses, with the reason, a mod or a server that the line cannot carry and a
// program that is not there.
[[nodiscard]] LaunchResult<LaunchPlan> PlanLaunch(const GameInstall& install, const LaunchRequest& request);

// The plan as it is shown and copied: "Program:", one "Argument:" line each, "Working folder:",
// and each variable set as NAME=value; the password as "********".
[[nodiscard]] std::string ShownPlan(const LaunchPlan& plan);

// Starts the game and returns without waiting for it.
[[nodiscard]] platform::Status StartGame(const LaunchPlan& plan);

} // namespace launch
