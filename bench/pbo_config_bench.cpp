// Reading "config.cpp" as the last of 50,000 entries of a 4 GiB archive, beside `head -c` of the
// entry table alone: the reader's cost should follow the table, never the size of the archive.
#include "bench_support.h"

#include "archive/pbo_reader.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace {

constexpr int Runs = 9;
constexpr int Entries = 50000;
constexpr std::int64_t ArchiveSize = std::int64_t{4} << 30;

// The "config.cpp" of a typical addon.
std::string ConfigText()
{
    std::string text = "class CfgPatches\r\n{\r\n\tclass Tanks\r\n\t{\r\n\t\tunits[] = {};\r\n"
                       "\t\tweapons[] = {};\r\n\t\trequiredVersion = 1.85;\r\n\t};\r\n};\r\n";
    for (int i = 0; i < 100; ++i)
        text += "class Vehicle" + std::to_string(i) + " : Tank { displayName = \"Tank " + std::to_string(i) + "\"; };\r\n";
    return text;
}

void AppendLittleEndian32(std::string& bytes, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
}

void AppendEntry(std::string& table, const std::string& name, std::uint32_t dataSize)
{
    table += name;
    table += '\0';
    for (const std::uint32_t field : {0u, dataSize, 0u, 0x3C8A1F00u, dataSize})
        AppendLittleEndian32(table, field);
}

std::string OtherName(int index)
{
    char name[32];
    std::snprintf(name, sizeof name, "data\\tex_%05d.paa", index);
    return name;
}

// The entry table: the other members share the room before config.cpp, whose data ends the file.
std::string EntryTable(std::size_t configSize)
{
    constexpr std::size_t EntryFields = 20;
    const int others = Entries - 1;
    // Every field has a fixed width, so the table's size is known before its data sizes.
    std::int64_t tableSize = static_cast<std::int64_t>(std::string("config.cpp").size() + 1 + EntryFields + 1 + EntryFields);
    for (int i = 0; i < others; ++i)
        tableSize += static_cast<std::int64_t>(OtherName(i).size() + 1 + EntryFields);
    const std::int64_t othersData = ArchiveSize - tableSize - static_cast<std::int64_t>(configSize);

    std::string table;
    for (int i = 0; i < others; ++i) {
        const std::int64_t size = othersData / others + (i < othersData % others ? 1 : 0);
        AppendEntry(table, OtherName(i), static_cast<std::uint32_t>(size));
    }
    AppendEntry(table, "config.cpp", static_cast<std::uint32_t>(configSize));
    table += std::string(1 + EntryFields, '\0');
    if (static_cast<std::int64_t>(table.size()) != tableSize)
        throw std::runtime_error("the entry table is not the size reckoned");
    return table;
}

void WriteAll(int file, const std::string& bytes, std::int64_t at)
{
    if (::pwrite(file, bytes.data(), bytes.size(), at) != static_cast<ssize_t>(bytes.size()))
        throw std::runtime_error("cannot write the archive");
}

// A sparse archive: the table at the start, config.cpp's data at the end, a hole between.
std::size_t MakeArchive(const std::string& path, const std::string& config)
{
    const std::string table = EntryTable(config.size());
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (file < 0)
        throw std::runtime_error("cannot create " + path);
    WriteAll(file, table, 0);
    if (::ftruncate(file, ArchiveSize) != 0)
        throw std::runtime_error("cannot size the archive");
    WriteAll(file, config, ArchiveSize - static_cast<std::int64_t>(config.size()));
    ::close(file);
    return table.size();
}

} // namespace

int main()
{
    const bench::ScratchFolder scratch;
    const std::string archive = scratch.Path() + "big.pbo";
    const std::string config = ConfigText();
    const std::size_t tableSize = MakeArchive(archive, config);

    const double head = bench::BestCommandSeconds(Runs, "head -c " + std::to_string(tableSize) + " '" + archive + "'");
    const double read = bench::BestSeconds(Runs, [&] {
        if (archive::ReadPboMember(archive, "config.cpp").Data != config)
            throw std::runtime_error("the reader did not find config.cpp");
    });

    bench::Report("pbo-config-4gib", read, "head -c (entry table)", head);
    return 0;
}
