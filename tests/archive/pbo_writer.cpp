/*
 * Gathers a PBO archive in two strings, the table of entries and the data, which are joined when
 * the bytes are asked for. Each adding method appends one entry through AddEntry and, the product
 * header aside, its data, so table and data stay in step and calls can be chained in the wanted
 * order. Names and sizes are taken unchecked, which lets tests build damaged archives.
 */
#include "archive/pbo_writer.h"

#include "archive/lzss_packer.h"

#include <stdexcept>

namespace archive_testing {

namespace {

// A time stamp that is not 0, so that a reader taking it for a size would go wrong.
constexpr std::uint32_t SomeTimeStamp = 0x3C8A1F00;

void AppendLittleEndian32(std::string& bytes, std::uint32_t value)
{
    // Shifting puts the lowest byte first on any host: 0x3C8A1F00 becomes 00 1F 8A 3C.
    for (int i = 0; i < 4; ++i)
        bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
}

} // namespace

PboWriter& PboWriter::ProductHeader(const std::vector<std::string>& properties)
{
    AddEntry("", ProductHeaderMethod, 0, 0);
    for (const std::string& property : properties) {
        Table += property;
        Table += '\0';
    }
    // Without properties this zero byte alone ends the list. An empty property would end it early
    // for a reader.
    Table += '\0';
    return *this;
}

PboWriter& PboWriter::Member(std::string_view name, std::string_view data, std::uint32_t packingMethod)
{
    AddEntry(name, packingMethod, static_cast<std::uint32_t>(data.size()), static_cast<std::int32_t>(data.size()));
    Data += data;
    return *this;
}

PboWriter& PboWriter::PackedMember(std::string_view name, std::string_view data)
{
    const std::string packed = PackLzss(data);
    // The table could not tell such a member from one stored as it is.
    if (packed.size() == data.size())
        throw std::logic_error("the packed data are as long as the data; make them longer or more alike");
    return RawPackedMember(name, static_cast<std::uint32_t>(data.size()), packed);
}

PboWriter& PboWriter::RawPackedMember(std::string_view name, std::uint32_t originalSize, std::string_view packed)
{
    AddEntry(name, PackedMethod, originalSize, static_cast<std::int32_t>(packed.size()));
    Data += packed;
    return *this;
}

PboWriter& PboWriter::MemberWithSize(std::string_view name, std::int32_t statedSize, std::string_view data)
{
    // A negative size keeps its bit pattern: -1 is written as FF FF FF FF in both size fields.
    AddEntry(name, StoredMethod, static_cast<std::uint32_t>(statedSize), statedSize);
    Data += data;
    return *this;
}

std::string PboWriter::TableBytes() const
{
    // The closing entry is an empty name's zero byte and five 32-bit zeros: 1 + 5 * 4 = 21. It is
    // not kept in Table, so more entries can follow this call.
    return Table + std::string(21, '\0');
}

std::string PboWriter::Bytes() const
{
    return TableBytes() + Data;
}

void PboWriter::AddEntry(std::string_view name, std::uint32_t packingMethod, std::uint32_t unpackedSize,
                         std::int32_t dataSize)
{
    Table += name;
    Table += '\0';
    AppendLittleEndian32(Table, packingMethod);
    AppendLittleEndian32(Table, unpackedSize);
    AppendLittleEndian32(Table, 0);
    AppendLittleEndian32(Table, SomeTimeStamp);
    AppendLittleEndian32(Table, static_cast<std::uint32_t>(dataSize));
}

} // namespace archive_testing
