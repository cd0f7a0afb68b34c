#include "archive/pbo_reader.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <istream>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace archive {

namespace {

// The packing method of a product header: "Vers" read as a little-endian number.
constexpr std::uint32_t ProductHeaderMethod = 0x56657273;

// Packing method, unpacked size, reserved, time stamp, data size.
constexpr std::size_t EntryFieldsSize = 20;
constexpr std::size_t PackingMethodAt = 0;
constexpr std::size_t DataSizeAt = 16;

// Large enough that reading a big entry table costs few system calls.
constexpr std::size_t FileBufferSize = 1 << 16;

using EntryFields = std::array<char, EntryFieldsSize>;

struct Entry {
    std::string Name;
    std::uint32_t PackingMethod = 0;
    std::int32_t DataSize = 0;
};

struct MemberPlace {
    std::int64_t Offset = 0;
    std::int32_t DataSize = 0;
};

std::uint32_t LittleEndian32(const EntryFields& fields, std::size_t at)
{
    std::uint32_t value = 0;
    for (std::size_t i = 4; i-- > 0;)
        value = (value << 8) | static_cast<unsigned char>(fields[at + i]);
    return value;
}

// The length of the stream, leaving it at its start; below 0 when it cannot seek.
std::int64_t StreamLength(std::istream& in)
{
    in.seekg(0, std::ios::end);
    const std::int64_t length = static_cast<std::streamoff>(in.tellg());
    in.seekg(0, std::ios::beg);
    return in ? length : -1;
}

// Nothing when the stream ends inside the entry.
std::optional<Entry> ReadEntry(std::istream& in)
{
    Entry entry;
    std::getline(in, entry.Name, '\0');
    EntryFields fields;
    if (in.eof() || !in.read(fields.data(), fields.size()))
        return std::nullopt;
    entry.PackingMethod = LittleEndian32(fields, PackingMethodAt);
    entry.DataSize = static_cast<std::int32_t>(LittleEndian32(fields, DataSizeAt));
    return entry;
}

// Passes over a product header's NUL-terminated property strings and the empty string that
// ends them. False when the stream ends first.
bool SkipProperties(std::istream& in)
{
    constexpr auto unlimited = std::numeric_limits<std::streamsize>::max();
    while (in.ignore(unlimited, '\0') && !in.eof()) {
        if (in.gcount() == 1)
            return true;
    }
    return false;
}

void AddNamed(std::vector<TFatEntry>& table, Entry& entry)
{
    table.push_back({std::move(entry.Name), entry.DataSize});
}

// The named entries in file order, leaving the stream at the start of the data block; nothing
// when the stream ends inside the table. The first entry is read in full whatever its name, and
// when it is a product header its properties are passed over; after it, the first entry with an
// empty name closes the table.
std::optional<std::vector<TFatEntry>> ReadTable(std::istream& in)
{
    auto first = ReadEntry(in);
    if (!first)
        return std::nullopt;
    std::vector<TFatEntry> table;
    if (!first->Name.empty())
        AddNamed(table, *first);
    else if (first->PackingMethod == ProductHeaderMethod && !SkipProperties(in))
        return std::nullopt;
    while (auto entry = ReadEntry(in)) {
        if (entry->Name.empty())
            return table;
        AddNamed(table, *entry);
    }
    return std::nullopt;
}

// Where the first entry named memberName keeps its data. Nothing when there is no such entry,
// when an entry before it has a size below 0, or when it lies past the end of the stream.
std::optional<MemberPlace> FindMember(const std::vector<TFatEntry>& table, const std::string& memberName,
                                      std::int64_t dataStart, std::int64_t streamLength)
{
    std::int64_t offset = dataStart;
    for (const TFatEntry& entry : table) {
        if (entry.Name == memberName)
            return MemberPlace{offset, entry.DataSize};
        // Stopping once past the end also keeps the sum of sizes from overflowing.
        if (entry.DataSize < 0 || offset > streamLength)
            return std::nullopt;
        offset += entry.DataSize;
    }
    return std::nullopt;
}

// As much of the member as the stream holds, up to maxBytes.
std::string ReadData(std::istream& in, const MemberPlace& place, std::int64_t streamLength, std::size_t maxBytes)
{
    const std::int64_t available = std::min<std::int64_t>(place.DataSize, streamLength - place.Offset);
    if (available <= 0 || !in.seekg(place.Offset, std::ios::beg))
        return {};
    const auto wanted = static_cast<std::size_t>(std::min<std::uint64_t>(available, maxBytes));
    std::string data(wanted, '\0');
    in.read(data.data(), static_cast<std::streamsize>(wanted));
    data.resize(static_cast<std::size_t>(in.gcount()));
    return data;
}

} // namespace

std::string ReadPboMember(const std::string& archivePath, const std::string& memberName, std::size_t maxBytes)
{
    const auto buffer = std::make_unique<char[]>(FileBufferSize);
    std::ifstream archive;
    archive.rdbuf()->pubsetbuf(buffer.get(), FileBufferSize);
    archive.open(archivePath, std::ios::in | std::ios::binary);
    if (!archive)
        return {};
    return ReadPboMember(archive, memberName, maxBytes);
}

std::string ReadPboMember(std::istream& archive, const std::string& memberName, std::size_t maxBytes)
{
    const std::int64_t length = StreamLength(archive);
    if (length < 0)
        return {};
    const auto table = ReadTable(archive);
    if (!table)
        return {};
    const auto place = FindMember(*table, memberName, static_cast<std::streamoff>(archive.tellg()), length);
    if (!place)
        return {};
    return ReadData(archive, *place, length, maxBytes);
}

} // namespace archive
