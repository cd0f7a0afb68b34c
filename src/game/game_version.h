#pragma once

#include "platform/result.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace game {

// The file version that a program's version resource states.
struct ProgramVersion {
    std::uint16_t Major = 0;
    std::uint16_t Minor = 0;
    std::uint16_t Build = 0;
    std::uint16_t Revision = 0;

    friend bool operator==(const ProgramVersion&, const ProgramVersion&) = default;
};

struct GameVersion {
    std::string Text;   // "1.96": the major number, then the minor in at least two digits
    double Value = 0;   // the number that Text reads as, to compare with an addon's requiredVersion
    std::string Program; // the program's file name as the folder lists it; empty for a version given
};

// The version, or for the user why there is none.
using GameVersionResult = platform::Result<GameVersion>;

// Reads up to into.size() bytes from offset; the count read, fewer only at the end of the input.
using ReadAt = std::function<std::size_t(std::uint64_t offset, std::span<char> into)>;

// The file version of a Windows program (PE32 or PE32+) of size bytes, read from its headers and
// its version resource only. Every offset, size and count is checked against size; "no version in
// its resources" when any of them is wrong or there is no version resource.
platform::Result<ProgramVersion> VersionOfProgram(std::uint64_t size, const ReadAt& read);
platform::Result<ProgramVersion> VersionOfProgram(std::string_view bytes);

// "MAJOR.MINOR" and its value, as the game shows its version.
[[nodiscard("the version is the only result")]] GameVersion GameVersionOfProgram(const ProgramVersion& version,
                                                                                 std::string program);

// The folder holding the game's program: the addon folder's parent ("X/AddOns/" gives X), else
// that parent's parent ("X/Res/AddOns/" gives X), the first that holds one; when neither does,
// the addon folder's parent. Ends with the separator; empty when the folder has no parent.
[[nodiscard("the folder is the only result")]] std::string InstallFolderOf(const std::string& addonFolder);

// The game's version from the first of its programs (ColdWarAssault.exe, FlashpointResistance.exe,
// OperationFlashpoint.exe, flashpoint.exe, names in any letter case) in its install folder.
GameVersionResult
GameVersionOf(const std::string& addonFolder);

// GameVersionOf, and where the program's version cannot be read, the version that the user gave
// in its stead (GivenGameVersion), unless that is empty.
GameVersionResult
GameVersionOf(const std::string& addonFolder, std::string_view givenVersion);

// A version as the user gives it: digits, then a point and digits ("1.96", "2"), blanks around it
// passed over. Any other text is refused, and the problem says why.
GameVersionResult
GivenGameVersion(std::string_view text);

// True when a requiredVersion as a config writes it ("1.85", " 1.96 ", "2", "1.9f") asks for more
// than gameVersion. Its leading number counts; a value that does not start with one asks nothing.
[[nodiscard("the comparison is the only result")]] bool IsAbove(std::string_view requiredVersion, double gameVersion);

} // namespace game
