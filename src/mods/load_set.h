#pragma once

#include "game/discovery.h"
#include "platform/result.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace mods {

// What the game is started with: the edition, and the mods of its mod line in the line's order.
// The game searches them from the last to the first, so the last mod's copy of an archive wins.
struct LoadSet {
    game::Game Edition = game::Game::OperationFlashpoint;
    // Folder names as the line writes them: relative to the game folder, or a folder of the
    // remaster's "Mods" or "Workshop". Each has passed CheckModName, and none comes twice.
    std::vector<std::string> Mods;

    friend bool operator==(const LoadSet&, const LoadSet&) = default;
};

// The Resistance edition loads its own "res" as the first mod, before those of the line.
inline constexpr std::string_view ResistanceMod = "res";

// The game's servers compare only this many bytes of a mod line.
inline constexpr std::size_t ServerComparedModLineBytes = 80;

// Why a name cannot be a mod of the line, as a kind and the name for the window to word; the
// Reason's text is the command line's English of the same.
enum class ModNameFault {
    Empty,           // no name
    Splits,          // a ";", where the game splits its line
    ControlCharacter,
    Drive,           // a ":", which names a drive
    Forbidden,       // Character: one that Windows does not allow in a folder name
    BlankAtEnd,      // a blank at either end
    Absolute,        // a separator first
    EmptyPart,       // two separators together, or one at the end
    LeadsOut,        // a "." or ".." part
    PartEnd,         // a part that ends with a dot or a blank, which Windows drops
    LoadedByEdition, // "res" in a Resistance set
    Twice,           // the same mod named before, in any letter case
};

struct ModNameRefusal : platform::Reason {
    ModNameFault Fault = ModNameFault::Empty;
    std::string Name = {}; // bytes, as the line names it
    char Character = 0;
};

// Whether the game can be given the name as one mod of its line: not empty, no ";" (the game
// splits the line there), no blank at either end, no character that Windows refuses in a file
// name, and no path that leads out of the folder it is looked up in (an absolute path, a drive,
// a "." or ".." part). A name may be a relative path ("Mods\@ECP"), with "\" or "/" between parts.
[[nodiscard]] platform::Result<void, ModNameRefusal> CheckModName(std::string_view name);

// The set of the edition and the mods, each name checked; a name given twice (in any letter
// case, as Windows compares them) is refused, and so is "res" in a Resistance set, which the
// edition loads already.
[[nodiscard]] platform::Result<LoadSet, ModNameRefusal> MakeLoadSet(game::Game edition, std::vector<std::string> mods);

// The mods of a line such as "@ECP;@WGL", in its order. Blanks between ";" and the names are
// taken as part of them, as the game takes them, and refused; an empty piece (";;", a ";" at
// either end) names nothing and is passed over, as the game passes it over.
[[nodiscard]] platform::Result<std::vector<std::string>, ModNameRefusal> ParseModLine(std::string_view line);

// The set of the edition and the mods of the line: ParseModLine, then MakeLoadSet.
[[nodiscard]] platform::Result<LoadSet, ModNameRefusal> ParseLoadSet(game::Game edition, std::string_view line);

// The text that follows "-mod=" on the game's command line: the mods joined by ";". Empty when
// the set has no mods, and then the game is started without the option.
[[nodiscard]] std::string ModLine(const LoadSet& set);

// Every mod that the game loads, in the line's order: "res" first for the Resistance edition.
[[nodiscard]] std::vector<std::string> LoadedMods(const LoadSet& set);

// The mod line is longer than the game's servers compare, so that two players whose lines
// differ past that point are taken to have the same mods.
[[nodiscard]] bool ModLineTooLongForServers(const LoadSet& set);

// The refusal of a mod that a list names a second time.
[[nodiscard]] ModNameRefusal NamedTwice(std::string_view name);

// Both name the same folder as Windows compares names: ASCII letters in any case, "\" and "/" alike.
[[nodiscard]] bool SameModName(std::string_view a, std::string_view b);

} // namespace mods
