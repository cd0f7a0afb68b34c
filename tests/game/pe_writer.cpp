/*
 * Builds a minimal Windows program in memory for the version tests, with headers, a zero-filled
 * .text section and a .rsrc section holding the resource tree. ProgramBytes makes the resources
 * first, because the headers record their size, then fills in the headers and appends the
 * resources at ResourceSectionAt. Numbers are written lowest byte first by Put16 and Put32, which
 * also grow the string, so gaps become zeros.
 */
#include "game/pe_writer.h"

#include <string_view>

namespace game_testing {

namespace {

constexpr std::uint32_t TextAddress = 0x1000;
constexpr std::uint32_t ResourceAddress = 0x2000;
constexpr std::size_t TextAt = 0x400;
// The top bit of an entry's target marks another directory; without it the target is a data entry.
// In an entry's name the same bit marks a text name instead of a number.
constexpr std::uint32_t Subdirectory = 0x80000000;

void Put16(std::string& bytes, std::size_t at, std::uint32_t value)
{
    if (bytes.size() < at + 2)
        bytes.resize(at + 2, '\0');
    bytes[at] = static_cast<char>(value & 0xFF);
    bytes[at + 1] = static_cast<char>((value >> 8) & 0xFF);
}

void Put32(std::string& bytes, std::size_t at, std::uint32_t value)
{
    Put16(bytes, at, value & 0xFFFF);
    Put16(bytes, at + 2, value >> 16);
}

std::size_t OptionalHeaderSize(PeKind kind)
{
    // The fixed fields take 96 or 112 bytes, followed by 16 data directories of 8 bytes, giving
    // 224 or 240.
    return kind == PeKind::Pe32 ? 96 + 16 * 8 : 112 + 16 * 8;
}

// A directory of named entries, then of numbered ones, each naming its target.
void Directory(std::string& rsrc, std::size_t at, std::uint16_t named, std::uint16_t numbered)
{
    Put16(rsrc, at + 12, named);
    Put16(rsrc, at + 14, numbered);
}

void Entry(std::string& rsrc, std::size_t directory, std::size_t index, std::uint32_t name, std::uint32_t target)
{
    Put32(rsrc, directory + 16 + index * 8, name);
    Put32(rsrc, directory + 16 + index * 8 + 4, target);
}

// VS_VERSIONINFO with its key and fixed part only.
std::string VersionInfo(const PeShape& shape)
{
    std::string info;
    constexpr std::string_view key = "VS_VERSION_INFO";
    // The length of the fixed part, which runs from offset 40 to 92.
    Put16(info, 2, 52);
    for (std::size_t i = 0; i < key.size(); ++i)
        Put16(info, 6 + 2 * i, static_cast<unsigned char>(key[i]));
    Put16(info, 6 + 2 * key.size(), 0);
    const std::size_t fixed = 40;
    Put32(info, fixed, 0xFEEF04BD);
    Put32(info, fixed + 4, 0x10000);
    // Major and minor share one number: 1.96 is stored as 0x00010060.
    Put32(info, fixed + 8, static_cast<std::uint32_t>(shape.Major) << 16 | shape.Minor);
    Put32(info, fixed + 12, static_cast<std::uint32_t>(shape.Build) << 16 | shape.Revision);
    // The product version, set to 9.99 so that it differs from the file version above.
    Put32(info, fixed + 16, 9u << 16 | 99);
    // Writes the last field of the fixed part, which extends the block to its full 52 bytes. The
    // total length is stored next and would be too small if taken earlier.
    Put32(info, fixed + 48, 0);
    Put16(info, 0, static_cast<std::uint32_t>(info.size()));
    return info;
}

// Root: a named type and the icon type (3) leading to empty directories, then the version type
// (16) leading to one name, one language and its data.
std::string ResourceSection(const PeShape& shape)
{
    const bool version = shape.Version == VersionResource::Present;
    std::string rsrc;
    // Offsets from the start of the section. Each table must end before the next begins: the root
    // with three entries takes 16 + 3 * 8 = 40 bytes, below 0x40.
    const std::size_t root = 0, empty = 0x40, names = 0x60, languages = 0x80, data = 0xA0, typeName = 0xB0,
                      info = 0xC0;
    // Without a version the tables below are still written, but no root entry leads to them.
    Directory(rsrc, root, 1, version ? 2 : 1);
    Entry(rsrc, root, 0, Subdirectory | typeName, Subdirectory | empty);
    Entry(rsrc, root, 1, 3, Subdirectory | empty);
    if (version)
        Entry(rsrc, root, 2, 16, Subdirectory | names);
    Directory(rsrc, empty, 0, 0);
    Directory(rsrc, names, 0, 1);
    Entry(rsrc, names, 0, 1, Subdirectory | languages);
    Directory(rsrc, languages, 0, 1);
    Entry(rsrc, languages, 0, 0x409, data);
    const std::string versionInfo = VersionInfo(shape);
    // Unlike the offsets in the directories, this is an address in the loaded program: 0x2000 +
    // 0xC0 = 0x20C0.
    Put32(rsrc, data, ResourceAddress + info);
    Put32(rsrc, data + 4, static_cast<std::uint32_t>(versionInfo.size()));
    // A resource name is stored as its length in characters, then the characters in 16 bits each.
    Put16(rsrc, typeName, 1);
    Put16(rsrc, typeName + 2, 'X');
    // Pads from 0xB4 to 0xC0, so that the version block lands at the offset recorded above.
    rsrc.resize(info, '\0');
    return rsrc + versionInfo;
}

void SectionHeader(std::string& bytes, std::size_t at, std::string_view name, std::uint32_t address,
                   std::size_t size, std::size_t fileAt)
{
    // The name field has 8 bytes and must already exist in the string, as this loop does not grow
    // it.
    for (std::size_t i = 0; i < name.size(); ++i)
        bytes[at + i] = name[i];
    Put32(bytes, at + 8, static_cast<std::uint32_t>(size));
    Put32(bytes, at + 12, address);
    Put32(bytes, at + 16, static_cast<std::uint32_t>(size));
    Put32(bytes, at + 20, static_cast<std::uint32_t>(fileAt));
}

} // namespace

std::size_t SectionTableAt(PeKind kind)
{
    return PeHeaderAt + 24 + OptionalHeaderSize(kind);
}

std::string ProgramBytes(const PeShape& shape)
{
    const std::string rsrc = ResourceSection(shape);
    std::string bytes(ResourceSectionAt, '\0');
    bytes[0] = 'M';
    bytes[1] = 'Z';
    Put32(bytes, 0x3C, PeHeaderAt);
    // The length is given because the text holds zero bytes and would otherwise end after "PE".
    bytes.replace(PeHeaderAt, 4, std::string_view("PE\0\0", 4));
    const bool plus = shape.Kind == PeKind::Pe32Plus;
    Put16(bytes, PeHeaderAt + 4, plus ? 0x8664 : 0x14C);
    Put16(bytes, PeHeaderAt + 6, 2);
    Put16(bytes, PeHeaderAt + 20, static_cast<std::uint32_t>(OptionalHeaderSize(shape.Kind)));
    const std::size_t optional = PeHeaderAt + 24;
    Put16(bytes, optional, plus ? 0x20B : 0x10B);
    const std::size_t directories = optional + (plus ? 112 : 96);
    Put32(bytes, directories - 4, 16);
    // The resource directory is the third, hence 16 bytes in. When it is left at zero, only the
    // section name .rsrc leads to the resources.
    if (shape.Directory == ResourceDirectory::InOptionalHeader) {
        Put32(bytes, directories + 16, ResourceAddress);
        Put32(bytes, directories + 20, static_cast<std::uint32_t>(rsrc.size()));
    }
    const std::size_t sections = SectionTableAt(shape.Kind);
    SectionHeader(bytes, sections, ".text", TextAddress, ResourceSectionAt - TextAt, TextAt);
    SectionHeader(bytes, sections + 40, ".rsrc", ResourceAddress, rsrc.size(), ResourceSectionAt);
    return bytes + rsrc;
}

} // namespace game_testing
