#pragma once

#include "archive/binarized_config.h"
#include "platform/result.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace archive {

// How a member's packed data or sizes are damaged.
enum class PackedDamage {
    Other,            // the problem's text says it
    EndsEarly,        // the packed data end early
    Checksum,         // they unpack to bytes whose checksum is not theirs
    MatchBeforeStart, // they refer to bytes before their start
    ImpossibleSizes,  // the sizes in the table cannot be right
    NegativeSize,     // a size in the table is below 0
};

// The kind of a member's Damage text.
[[nodiscard]] PackedDamage PackedDamageOf(std::string_view damage);

// What a config text's reader expected where it stopped.
enum class ExpectedThing {
    Entry,
    ClassName,
    BaseClassName,
    ClassBody,        // "'{' or ';'" after class Name
    DeletedClassName, // a class name after delete
    Assign,           // '=' after Name
    ArrayBracket,     // ']' after Name[
    ArrayAssign,      // '=' or '+=' after Name[]
    ArrayBrace,       // '{' after Name[] =
    ArraySeparator,   // ',' or '}' in an array
    Value,
};

// Why an addon's config, or the game's own, cannot be read whole, for a front end that words it
// itself; the Text is the English line. The index cache keeps these kinds, and those below, by
// their numbers: a new one goes last, and the cache's last known kind moves with it.
enum class ConfigFaultKind {
    ArchiveUnopened,    // Cause: the system's reason
    ArchiveNotOpened,   // the archive could not be opened, and the system gave no reason
    NotAnArchive,       // not a PBO archive, or its table of members is cut short
    ArchiveCutShort,    // its members' data run past the end of the file
    MemberEncrypted,    // Member
    MemberDamaged,      // Member, Packing
    MemberTooLarge,     // Member
    MemberUnreadable,   // Member
    Binarized,          // Member, Binarized: of a format not read, or damaged
    ReadingStopped,     // the user stopped the reading
    ReadingTooLarge,    // Number: the megabytes the reading may take
    TooManyIncludes,    // Number: the most includes followed
    TooManyLookups,     // Number: the most members looked up
    ExpandedTooLarge,   // Number: the bytes of text that includes and defines may make
    DefinesTooDeep,     // Number: the deepest nesting of defines
    ArgumentsNotClosed, // Name: the define whose arguments are not closed
    TextEndsInClass,
    StrayBrace,         // a '}' closes no class
    DefineForClass,     // a define with arguments stands where a class is expected
    Unexpected,         // Token stands where Expected (with Name) should be; no Token: the text ends there
    FileUnreadable,     // Member: the file, Cause
    FileTooLarge,       // Member: the file
};

// Where in a config text its reading stopped: a member and its line, or the end of the text.
struct TextPlace {
    std::string Member;               // empty at the end of the text
    std::optional<std::size_t> Line;  // nothing at the end of the text

    bool operator==(const TextPlace&) const = default;
};

struct ConfigFault : platform::Reason {
    ConfigFaultKind Fault = ConfigFaultKind::ArchiveNotOpened;
    std::string Member = {};              // the member or file that the text names first; bytes
    std::optional<TextPlace> Place = {};  // for a fault met inside a config text
    std::size_t Number = 0;
    std::string Name = {};                // in the config's code page
    std::optional<std::string> Token = {};
    ExpectedThing Expected = ExpectedThing::Entry;
    PackedDamage Packing = PackedDamage::Other;
    BinarizedDamage Binarized = {};
    platform::Reason Cause = {};

    bool operator==(const ConfigFault&) const = default;
};

// A fault of the kind, with the number or name that it names; its text is set where it is met.
[[nodiscard]] ConfigFault FaultOf(ConfigFaultKind kind, std::size_t number = 0, std::string name = {});

// "config.cpp, line 3", or "the end of the text".
[[nodiscard]] std::string WhereText(const TextPlace& place);

// The fault met at a place of a text, its English "why (config.cpp, line 3)".
[[nodiscard]] ConfigFault TextFault(ConfigFault fault, std::string_view why, TextPlace place);

// The same fault, as a file or member named before it says it: "config.bin: why".
[[nodiscard]] ConfigFault NamedFault(std::string_view name, ConfigFault fault);

// A binarized config's fault, its English as the fault has it.
[[nodiscard]] ConfigFault BinarizedConfigFault(const BinarizedFault& fault);

} // namespace archive
