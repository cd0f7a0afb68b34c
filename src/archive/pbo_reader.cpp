#include "archive/pbo_reader.h"

#include "archive/lzss.h"
#include "platform/ascii_case.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <istream>
#include <optional>
#include <system_error>

namespace archive {

namespace {

// Packing methods, each four letters read as a little-endian number.
constexpr std::uint32_t ProductHeaderMethod = 0x56657273;         // "Vers"
constexpr std::uint32_t PackedMethod = 0x43707273;                // "Cprs"
constexpr std::array<std::uint32_t, 2> EncryptedMethods = {0x456E6372, 0x456E636F}; // "Encr", "Enco"

constexpr std::string_view EncryptionProperty = "encryption";

constexpr std::string_view CannotBeRead = "the archive cannot be read: ";
constexpr std::string_view NotOpenedProblem = "it cannot be opened";
constexpr std::string_view NoTableProblem = "it is not a PBO archive, or its table of members is cut short";
constexpr std::string_view DataCutShortProblem = "the archive is cut short: its members' data run past the end of the file";

// Packing method, original size, reserved, time stamp, data size.
constexpr std::size_t EntryFieldsSize = 20;
constexpr std::size_t PackingMethodAt = 0;
constexpr std::size_t OriginalSizeAt = 4;
constexpr std::size_t DataSizeAt = 16;

// Large reads make a table of tens of thousands of entries cost a few system calls.
constexpr std::size_t ReadSize = std::size_t{256} << 10;

constexpr std::size_t NotFound = static_cast<std::size_t>(-1);

struct EntryFields {
    std::uint32_t PackingMethod = 0;
    std::uint32_t OriginalSize = 0;
    std::int32_t DataSize = 0;
};

std::uint32_t LittleEndian32(const char* bytes)
{
    std::uint32_t value = 0;
    for (std::size_t i = 4; i-- > 0;)
        value = (value << 8) | static_cast<unsigned char>(bytes[i]);
    return value;
}

// Reads the table front to back through one buffer, so that a string is looked at where it lies.
class TableScanner final {
public:
    TableScanner(std::istream& in, std::int64_t offset)
        : In(in), Buffer(std::make_unique_for_overwrite<char[]>(ReadSize)), BaseOffset(offset)
    {
    }

    // The next zero-terminated string, valid until the next call; nothing when the stream ends
    // first. A string longer than the buffer comes back cut to its end, and LastStringCut says so.
    std::optional<std::string_view> NextString()
    {
        Cut = false;
        std::size_t searched = 0;
        for (;;) {
            const char* start = Buffer.get() + Pos;
            if (const void* zero = std::memchr(start + searched, '\0', End - Pos - searched)) {
                const auto length = static_cast<std::size_t>(static_cast<const char*>(zero) - start);
                Pos += length + 1;
                return std::string_view(start, length);
            }
            searched = End - Pos;
            if (searched == ReadSize) {
                Cut = true;
                Pos = End;
                searched = 0;
            }
            if (!Fill())
                return std::nullopt;
        }
    }

    [[nodiscard]] bool LastStringCut() const { return Cut; }

    std::optional<EntryFields> NextFields()
    {
        while (End - Pos < EntryFieldsSize) {
            if (!Fill())
                return std::nullopt;
        }
        const char* fields = Buffer.get() + Pos;
        Pos += EntryFieldsSize;
        return EntryFields{LittleEndian32(fields + PackingMethodAt), LittleEndian32(fields + OriginalSizeAt),
                           static_cast<std::int32_t>(LittleEndian32(fields + DataSizeAt))};
    }

    // Where in the stream the next string or fields begin.
    [[nodiscard]] std::int64_t Offset() const { return BaseOffset + static_cast<std::int64_t>(Pos); }

private:
    // Moves what is left to the front and reads behind it; false when nothing more came.
    bool Fill()
    {
        if (Pos > 0) {
            std::memmove(Buffer.get(), Buffer.get() + Pos, End - Pos);
            BaseOffset += static_cast<std::int64_t>(Pos);
            End -= Pos;
            Pos = 0;
        }
        In.read(Buffer.get() + End, static_cast<std::streamsize>(ReadSize - End));
        const auto got = static_cast<std::size_t>(In.gcount());
        End += got;
        return got > 0;
    }

    std::istream& In;
    std::unique_ptr<char[]> Buffer;
    std::int64_t BaseOffset; // of Buffer[0] in the stream
    std::size_t Pos = 0;
    std::size_t End = 0;
    bool Cut = false;
};

char FoldName(char c)
{
    return c == '/' ? '\\' : platform::AsciiLower(c);
}

bool EqualFolded(std::string_view name, std::string_view folded)
{
    return std::equal(name.begin(), name.end(), folded.begin(), folded.end(),
                      [](char c, char foldedChar) { return FoldName(c) == foldedChar; });
}

std::string Folded(std::string_view name)
{
    std::string folded(name);
    std::ranges::transform(folded, folded.begin(), FoldName);
    return folded;
}

class SoughtNames final {
public:
    explicit SoughtNames(std::span<const std::string_view> names)
    {
        for (const std::string_view name : names)
            Names.push_back(Folded(name));
    }

    // The first of the names before `before` that name matches, else NotFound.
    [[nodiscard]] std::size_t Find(std::string_view name, std::size_t before) const
    {
        const std::size_t count = std::min(before, Names.size());
        for (std::size_t i = 0; i < count; ++i) {
            if (Names[i].size() == name.size() && EqualFolded(name, Names[i]))
                return i;
        }
        return NotFound;
    }

private:
    std::vector<std::string> Names;
};

// The entry that matched the best name so far, and where its data lie after the table's end.
struct Candidate {
    std::size_t NameIndex = NotFound;
    std::string Name;
    EntryFields Fields;
    std::int64_t DataOffset = 0;
    bool OffsetKnown = true;
};

// The length of the stream, leaving it at its start; below 0 when it cannot seek.
std::int64_t StreamLength(std::istream& in)
{
    in.seekg(0, std::ios::end);
    const std::int64_t length = static_cast<std::streamoff>(in.tellg());
    in.seekg(0, std::ios::beg);
    return in ? length : -1;
}

bool IsEncryptedMethod(std::uint32_t method)
{
    return std::ranges::find(EncryptedMethods, method) != EncryptedMethods.end();
}

PboMember WithState(PboMember member, MemberState state, std::string_view damage = {})
{
    member.State = state;
    member.Damage = damage;
    return member;
}

// As much of count bytes at offset as the stream holds.
std::string ReadBytes(std::istream& in, std::int64_t streamLength, std::int64_t offset, std::uint64_t count)
{
    const std::int64_t left = streamLength - offset;
    in.clear();
    if (left <= 0 || !in.seekg(offset, std::ios::beg))
        return {};
    std::string data(static_cast<std::size_t>(std::min(count, static_cast<std::uint64_t>(left))), '\0');
    in.read(data.data(), static_cast<std::streamsize>(data.size()));
    data.resize(static_cast<std::size_t>(in.gcount()));
    return data;
}

// Packed data that run past the end of the file cannot unpack; the sizes are checked before
// anything is read, so that a table's word never decides what is allocated.
PboMember UnpackMember(PboMember member, std::istream& in, std::int64_t streamLength, std::int64_t offset,
                       const EntryFields& fields, std::size_t maxBytes, ReadCounts& counts)
{
    const auto dataSize = static_cast<std::size_t>(fields.DataSize);
    if (!UnpackedSizeIsPlausible(fields.OriginalSize, dataSize))
        return WithState(std::move(member), MemberState::Damaged, DamageImpossibleSizes);
    const std::string packed = ReadBytes(in, streamLength, offset, dataSize);
    counts.Bytes += packed.size();
    if (packed.size() < dataSize)
        return WithState(std::move(member), MemberState::Damaged, DamageEndsEarly);
    // A stream that turns out damaged has cost its whole unpacking all the same.
    ++counts.Unpackings;
    counts.Bytes += fields.OriginalSize;
    UnpackedMember unpacked = UnpackLzss(packed, fields.OriginalSize);
    if (!unpacked.Damage.empty())
        return WithState(std::move(member), MemberState::Damaged, unpacked.Damage);
    if (unpacked.Data.size() > maxBytes)
        unpacked.Data.resize(maxBytes);
    member.Data = std::move(unpacked.Data);
    return WithState(std::move(member), MemberState::Read);
}

// A member packed with an original size equal to its data size was stored as it is.
PboMember ReadFound(Candidate found, std::istream& in, std::int64_t streamLength, std::int64_t dataStart,
                    bool encryptedTable, std::size_t maxBytes, ReadCounts& counts)
{
    PboMember member;
    member.Name = std::move(found.Name);
    const EntryFields& fields = found.Fields;
    if (encryptedTable || IsEncryptedMethod(fields.PackingMethod))
        return WithState(std::move(member), MemberState::Encrypted);
    if (!found.OffsetKnown || fields.DataSize < 0)
        return WithState(std::move(member), MemberState::Damaged, DamageNegativeSize);
    const std::int64_t offset = dataStart + found.DataOffset;
    const auto dataSize = static_cast<std::uint32_t>(fields.DataSize);
    if (fields.PackingMethod == PackedMethod && fields.OriginalSize != dataSize)
        return UnpackMember(std::move(member), in, streamLength, offset, fields, maxBytes, counts);
    member.Data = ReadBytes(in, streamLength, offset, std::min<std::uint64_t>(dataSize, maxBytes));
    counts.Bytes += member.Data.size();
    return WithState(std::move(member), MemberState::Read);
}

} // namespace

PboArchive::PboArchive(const std::string& path)
{
    auto file = std::make_unique<std::ifstream>();
    // Unbuffered: the scanner reads in large blocks of its own, and data are read in one piece.
    file->rdbuf()->pubsetbuf(nullptr, 0);
    errno = 0;
    file->open(path, std::ios::in | std::ios::binary);
    if (!*file) {
        Fault = ArchiveFault::CannotOpen;
        if (errno != 0)
            OpenError = platform::Failure(std::generic_category().message(errno));
        return;
    }
    Stream = file.get();
    OwnStream = std::move(file);
    ReadHeader();
}

PboArchive::PboArchive(std::istream& stream) : Stream(&stream)
{
    ReadHeader();
}

PboArchive::~PboArchive() = default;

// The first entry is read in full whatever its name. When it has no name it is passed over, and
// when it is a product header its properties with it; after it, an empty name closes the table.
void PboArchive::ReadHeader()
{
    // A stream that an earlier reader left at its end can still seek.
    Stream->clear();
    Length = StreamLength(*Stream);
    if (Length < 0)
        return;
    TableScanner scanner(*Stream, 0);
    const auto name = scanner.NextString();
    if (!name)
        return;
    const bool named = !name->empty() || scanner.LastStringCut();
    const auto fields = scanner.NextFields();
    if (!fields)
        return;
    if (named) {
        Fault = ArchiveFault::None;
        return;
    }
    if (fields->PackingMethod == ProductHeaderMethod) {
        // The property strings end at the first empty one, even where a value would be.
        for (;;) {
            const auto propertyName = scanner.NextString();
            if (!propertyName)
                return;
            if (propertyName->empty() && !scanner.LastStringCut())
                break;
            const bool nameCut = scanner.LastStringCut();
            PboProperty property{std::string(*propertyName), {}};
            if (!nameCut && EqualFolded(property.Name, EncryptionProperty))
                EncryptedTable = true;
            const auto value = scanner.NextString();
            if (!value)
                return;
            if (!nameCut && !scanner.LastStringCut()) {
                property.Value = *value;
                HeaderProperties.push_back(std::move(property));
            }
            if (value->empty() && !scanner.LastStringCut())
                break;
        }
    }
    TableStart = scanner.Offset();
    Fault = ArchiveFault::None;
}

std::optional<platform::Reason> PboArchive::Problem() const
{
    switch (Fault) {
    case ArchiveFault::None: return std::nullopt;
    case ArchiveFault::CannotOpen:
        return platform::Failure(std::string(CannotBeRead) + (OpenError ? OpenError->Text : std::string(NotOpenedProblem)));
    case ArchiveFault::NoTable: return platform::Failure(std::string(CannotBeRead) + std::string(NoTableProblem));
    case ArchiveFault::DataCutShort: return platform::Failure(std::string(DataCutShortProblem));
    }
    return std::nullopt;
}

PboMember PboArchive::Read(std::span<const std::string_view> names, std::size_t maxBytes)
{
    if (!IsReadable())
        return WithState({}, MemberState::Unreadable);
    Stream->clear();
    if (!Stream->seekg(TableStart, std::ios::beg)) {
        Fault = ArchiveFault::NoTable;
        return WithState({}, MemberState::Unreadable);
    }
    TableScanner scanner(*Stream, TableStart);
    const SoughtNames sought(names);
    Candidate best;
    std::int64_t dataOffset = 0;
    bool offsetKnown = true;
    for (;;) {
        const auto name = scanner.NextString();
        const bool cut = scanner.LastStringCut();
        const auto fields = name ? scanner.NextFields() : std::optional<EntryFields>();
        if (!fields) {
            Fault = ArchiveFault::NoTable;
            return WithState({}, MemberState::Unreadable);
        }
        if (name->empty() && !cut)
            break;
        if (const std::size_t index = cut ? NotFound : sought.Find(*name, best.NameIndex); index != NotFound)
            best = {index, std::string(*name), *fields, dataOffset, offsetKnown};
        if (fields->DataSize < 0)
            offsetKnown = false;
        // Held just past the end, where every later member lies anyway, so that the sum never overflows.
        dataOffset = std::min(dataOffset + std::max(fields->DataSize, 0), Length + 1);
    }
    Spent.Bytes += static_cast<std::uint64_t>(scanner.Offset() - TableStart);
    // A download cut off part way keeps its whole table; any member might then be cut, and the
    // game would read past the end, so none is trusted.
    if (scanner.Offset() + dataOffset > Length) {
        Fault = ArchiveFault::DataCutShort;
        return WithState({}, MemberState::Unreadable);
    }
    if (best.NameIndex == NotFound)
        return {};
    return ReadFound(std::move(best), *Stream, Length, scanner.Offset(), EncryptedTable, maxBytes, Spent);
}

PboMember ReadPboMember(const std::string& archivePath, const std::string& memberName, std::size_t maxBytes)
{
    const std::array<std::string_view, 1> names = {memberName};
    return PboArchive(archivePath).Read(names, maxBytes);
}

PboMember ReadPboMember(std::istream& archive, const std::string& memberName, std::size_t maxBytes)
{
    const std::array<std::string_view, 1> names = {memberName};
    return PboArchive(archive).Read(names, maxBytes);
}

} // namespace archive
