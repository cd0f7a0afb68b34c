#pragma once

#include "platform/result.h"

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <limits>
#include <memory>
#include <span>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace archive {

// Reads a member up to the end of its data or of the archive, whichever comes first.
inline constexpr std::size_t WholeMember = std::numeric_limits<std::size_t>::max();

// Why a member came back, or why it did not.
enum class MemberState {
    Read,       // Data holds it
    Missing,    // the table names no such member
    Unreadable, // the archive cannot be read, or is cut short; PboArchive::Problem says why
    Encrypted,  // the member, or the whole archive, is encrypted
    Damaged,    // its packed data or its sizes are wrong; Damage says how
};

struct PboMember {
    MemberState State = MemberState::Missing;
    std::string Name;   // the member's name as the table stores it, when found
    std::string Data;   // unpacked, no more than maxBytes of it; empty unless Read
    std::string Damage; // when Damaged: why, in a few words
};

// One of the name and value strings that follow a product header.
struct PboProperty {
    std::string Name;
    std::string Value;
};

// What an archive's lookups have cost so far: the bytes read of its table and members' data and
// the bytes unpacked, and how many members were unpacked.
struct ReadCounts {
    std::uint64_t Bytes = 0;
    std::size_t Unpackings = 0;
};

inline constexpr std::string_view DamageNegativeSize = "a size in the table is below 0";

// An archive whose table is read afresh for every lookup: only the members sought are kept, so
// that its cost follows the table and not the archive's size.
class PboArchive final {
public:
    // Opens the archive and reads its product header.
    explicit PboArchive(const std::string& path);
    // The stream must be able to seek and must outlive the archive.
    explicit PboArchive(std::istream& stream);
    ~PboArchive();
    PboArchive(const PboArchive&) = delete;
    PboArchive& operator=(const PboArchive&) = delete;

    // False when the archive cannot be opened, when its header or, as far as a lookup has read
    // it, its table is cut short, or when a lookup found that its members' data run past the end
    // of the file.
    [[nodiscard]] bool IsReadable() const { return Fault == ArchiveFault::None; }

    // True when the file could not be opened: a fault of the moment (a permission, a file gone),
    // not of its bytes.
    [[nodiscard]] bool CouldNotOpen() const { return Fault == ArchiveFault::CannotOpen; }

    // True when a lookup found its members' data running past the end of the file: a download
    // cut off part way, which the game refuses ("Data file too short").
    [[nodiscard]] bool IsCutShort() const { return Fault == ArchiveFault::DataCutShort; }

    // The system's reason why the file could not be opened, while CouldNotOpen; nothing when the
    // system gave none.
    [[nodiscard]] const std::optional<platform::Reason>& OpenFailure() const { return OpenError; }

    // Why the archive cannot be read, in one line for the user; nothing while it can.
    [[nodiscard]] std::optional<platform::Reason> Problem() const;

    // The product header's properties, in the archive's order; a property longer than the read
    // buffer is left out.
    [[nodiscard]] const std::vector<PboProperty>& Properties() const { return HeaderProperties; }

    // The member under the first of names (in the order given, not the table's) that the table
    // holds, the first entry of that name when several share it; one pass over the table. Names
    // match as the game looks them up: ASCII letters in either case, and '/' for '\\'. A name
    // longer than the read buffer never matches.
    [[nodiscard("the member's state says whether Data holds it")]] PboMember
    Read(std::span<const std::string_view> names, std::size_t maxBytes = WholeMember);

    [[nodiscard]] const ReadCounts& Counts() const { return Spent; }

private:
    enum class ArchiveFault { None, CannotOpen, NoTable, DataCutShort };

    void ReadHeader();

    std::unique_ptr<std::istream> OwnStream;
    std::istream* Stream = nullptr;
    std::int64_t Length = -1;
    std::int64_t TableStart = 0; // where the named entries begin, after any product header
    ArchiveFault Fault = ArchiveFault::NoTable;
    std::optional<platform::Reason> OpenError;
    bool EncryptedTable = false;
    std::vector<PboProperty> HeaderProperties;
    ReadCounts Spent;
};

// The member named memberName, as PboArchive::Read finds it.
[[nodiscard]] PboMember ReadPboMember(const std::string& archivePath, const std::string& memberName,
                                      std::size_t maxBytes = WholeMember);
[[nodiscard]] PboMember ReadPboMember(std::istream& archive, const std::string& memberName,
                                      std::size_t maxBytes = WholeMember);

} // namespace archive
