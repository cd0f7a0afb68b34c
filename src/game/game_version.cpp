#include "game/game_version.h"

#include "platform/ascii_case.h"
#include "platform/file_names.h"
#include "platform/file_system.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <fstream>
#include <vector>

namespace game {

namespace {

using namespace std::string_view_literals;

// In the order in which the game's editions are preferred.
constexpr std::array<std::string_view, 4> Programs = {"ColdWarAssault.exe", "FlashpointResistance.exe",
                                                      "OperationFlashpoint.exe", "flashpoint.exe"};

constexpr std::size_t DosHeaderSize = 64;
constexpr std::size_t PeOffsetAt = 0x3C;
constexpr std::size_t CoffHeaderEnd = 24; // the signature and the file header
constexpr std::size_t SectionHeaderSize = 40;
constexpr std::uint16_t Pe32Magic = 0x10B;
constexpr std::uint16_t Pe32PlusMagic = 0x20B;
constexpr std::size_t ResourceDirectoryIndex = 2;
constexpr std::uint32_t VersionResourceType = 16;
constexpr std::uint32_t SubdirectoryBit = 0x80000000;
constexpr std::uint32_t FixedInfoSignature = 0xFEEF04BD;
constexpr std::size_t FixedInfoSize = 52;
// Past these, a table is taken for damaged rather than searched further.
constexpr std::size_t MaxSections = 1024;
constexpr std::size_t MaxDirectoryEntries = 4096;
// Enough of the version resource for its key and fixed part; the strings after them are not read.
constexpr std::size_t VersionBytesRead = 512;

std::uint16_t Le16(std::string_view bytes, std::size_t at)
{
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at])
                                      | static_cast<unsigned char>(bytes[at + 1]) << 8);
}

std::uint32_t Le32(std::string_view bytes, std::size_t at)
{
    return Le16(bytes, at) | static_cast<std::uint32_t>(Le16(bytes, at + 2)) << 16;
}

struct Section {
    std::string_view Name; // within the section table read
    std::uint32_t VirtualAddress = 0;
    std::uint32_t RawSize = 0;
    std::uint32_t RawAt = 0;
};

// A program's bytes as far as they are asked for: every read is checked against the size first.
class Program final {
public:
    explicit Program(std::uint64_t size, const ReadAt& read) : Size(size), Read(read) {}

    [[nodiscard("nothing means out of bounds")]] std::optional<std::string> Bytes(std::uint64_t offset,
                                                                                 std::size_t count) const
    {
        if (offset > Size || count > Size - offset)
            return std::nullopt;
        std::string bytes(count, '\0');
        if (Read(offset, bytes) != count)
            return std::nullopt;
        return bytes;
    }

private:
    std::uint64_t Size;
    const ReadAt& Read;
};

// The program's image as its sections map it: an address inside the image (RVA) is read at the
// file offset of the section whose data in the file hold it.
class Image final {
public:
    explicit Image(const Program& program, std::string sectionTable)
        : File(program)
        , Table(std::move(sectionTable))
    {
        for (std::size_t at = 0; at + SectionHeaderSize <= Table.size(); at += SectionHeaderSize) {
            const std::string_view header(Table.data() + at, SectionHeaderSize);
            const std::string_view name = header.substr(0, 8);
            Sections.push_back({name.substr(0, std::min(name.find('\0'), name.size())), Le32(header, 12),
                                Le32(header, 16), Le32(header, 20)});
        }
    }

    [[nodiscard("nothing means out of bounds")]] std::optional<std::string> Bytes(std::uint64_t rva,
                                                                                 std::size_t count) const
    {
        for (const Section& section : Sections) {
            if (rva < section.VirtualAddress)
                continue;
            const std::uint64_t within = rva - section.VirtualAddress;
            if (within <= section.RawSize && count <= section.RawSize - within)
                return File.Bytes(section.RawAt + within, count);
        }
        return std::nullopt;
    }

    [[nodiscard("nothing means no such section")]] std::optional<std::uint32_t> AddressOf(std::string_view name) const
    {
        for (const Section& section : Sections) {
            if (section.Name == name)
                return section.VirtualAddress;
        }
        return std::nullopt;
    }

private:
    const Program& File;
    std::string Table;
    std::vector<Section> Sections;
};

struct DirectoryEntry {
    std::uint32_t Name = 0;
    std::uint32_t Target = 0; // from the resource root; SubdirectoryBit marks a directory
};

// The resource tree, whose offsets count from its root.
class Resources final {
public:
    explicit Resources(const Image& image, std::uint32_t root) : Mapped(image), Root(root) {}

    // The first entry that wanted accepts: named entries come before those with numbers.
    template <typename Wanted>
    [[nodiscard("nothing means not found")]] std::optional<DirectoryEntry> Find(std::uint32_t directory,
                                                                              const Wanted& wanted) const
    {
        const auto header = Mapped.Bytes(std::uint64_t{Root} + directory, 16);
        if (!header)
            return std::nullopt;
        const std::size_t named = Le16(*header, 12);
        const std::size_t count = std::min<std::size_t>(named + Le16(*header, 14), MaxDirectoryEntries);
        const auto entries = Mapped.Bytes(std::uint64_t{Root} + directory + 16, count * 8);
        if (!entries)
            return std::nullopt;
        for (std::size_t i = 0; i < count; ++i) {
            const DirectoryEntry entry{Le32(*entries, i * 8), Le32(*entries, i * 8 + 4)};
            if (wanted(entry, i < named))
                return entry;
        }
        return std::nullopt;
    }

    [[nodiscard("nothing means no data")]] std::optional<std::string> Data(std::uint32_t dataEntry) const
    {
        const auto entry = Mapped.Bytes(std::uint64_t{Root} + dataEntry, 16);
        if (!entry)
            return std::nullopt;
        return Mapped.Bytes(Le32(*entry, 0), std::min<std::size_t>(Le32(*entry, 4), VersionBytesRead));
    }

private:
    const Image& Mapped;
    std::uint32_t Root;
};

bool IsDirectory(const DirectoryEntry& entry)
{
    return (entry.Target & SubdirectoryBit) != 0;
}

std::uint32_t Below(const DirectoryEntry& entry)
{
    return entry.Target & ~SubdirectoryBit;
}

// The version resource of the first name and language under the version type.
std::optional<std::string> VersionResource(const Resources& resources)
{
    const auto type = resources.Find(0, [](const DirectoryEntry& entry, bool named) {
        return !named && entry.Name == VersionResourceType && IsDirectory(entry);
    });
    if (!type)
        return std::nullopt;
    const auto firstDirectory = [](const DirectoryEntry& entry, bool) { return IsDirectory(entry); };
    const auto name = resources.Find(Below(*type), firstDirectory);
    if (!name)
        return std::nullopt;
    const auto language = resources.Find(Below(*name), [](const DirectoryEntry&, bool) { return true; });
    if (!language || IsDirectory(*language))
        return std::nullopt;
    return resources.Data(language->Target);
}

// VS_VERSIONINFO: three words, its key in UTF-16 up to a 0, then the fixed part on a 4-byte
// boundary.
std::optional<ProgramVersion> FixedFileVersion(std::string_view info)
{
    std::size_t at = 6;
    while (at + 2 <= info.size() && Le16(info, at) != 0)
        at += 2;
    at = (at + 2 + 3) & ~std::size_t{3};
    if (at > info.size() || info.size() - at < FixedInfoSize || Le32(info, at) != FixedInfoSignature)
        return std::nullopt;
    const std::uint32_t high = Le32(info, at + 8);
    const std::uint32_t low = Le32(info, at + 12);
    return ProgramVersion{static_cast<std::uint16_t>(high >> 16), static_cast<std::uint16_t>(high),
                          static_cast<std::uint16_t>(low >> 16), static_cast<std::uint16_t>(low)};
}

// The resource directory's address from the optional header, else from a section named .rsrc.
std::optional<std::uint32_t> ResourceRoot(std::string_view optional, const Image& image)
{
    const std::uint16_t magic = optional.size() >= 2 ? Le16(optional, 0) : 0;
    const std::size_t countAt = magic == Pe32PlusMagic ? 108 : magic == Pe32Magic ? 92 : 0;
    if (countAt != 0 && optional.size() >= countAt + 4 && Le32(optional, countAt) > ResourceDirectoryIndex) {
        const std::size_t entryAt = countAt + 4 + ResourceDirectoryIndex * 8;
        if (optional.size() >= entryAt + 8 && Le32(optional, entryAt) != 0)
            return Le32(optional, entryAt);
    }
    return image.AddressOf(".rsrc");
}

struct PeHeaders {
    std::string Optional;
    std::uint64_t SectionTableAt = 0;
    std::size_t SectionCount = 0;
};

std::optional<PeHeaders> ReadPeHeaders(const Program& program)
{
    const auto dos = program.Bytes(0, DosHeaderSize);
    if (!dos || !dos->starts_with("MZ"))
        return std::nullopt;
    const std::uint64_t peAt = Le32(*dos, PeOffsetAt);
    const auto coff = program.Bytes(peAt, CoffHeaderEnd);
    if (!coff || !coff->starts_with("PE\0\0"sv))
        return std::nullopt;
    const std::uint16_t optionalSize = Le16(*coff, 20);
    auto optional = program.Bytes(peAt + CoffHeaderEnd, optionalSize);
    if (!optional)
        return std::nullopt;
    return PeHeaders{std::move(*optional), peAt + CoffHeaderEnd + optionalSize, Le16(*coff, 6)};
}

bool IsSeparator(char c)
{
    return c == '/' || c == platform::PathSeparator;
}

// The folder above, ending with the separator; nothing at the root.
std::optional<std::string> ParentOf(std::string_view folder)
{
    while (!folder.empty() && IsSeparator(folder.back()))
        folder.remove_suffix(1);
    const auto cut = std::find_if(folder.rbegin(), folder.rend(), IsSeparator);
    if (cut == folder.rend())
        return std::nullopt;
    return std::string(folder.substr(0, static_cast<std::size_t>(folder.rend() - cut)));
}

struct FoundProgram {
    std::string Folder;
    std::string Name;
};

// The preferred program in the folder, its name matched without regard to case as Wine does.
std::optional<FoundProgram> ProgramIn(const std::string& folder)
{
    const auto isProgram = [](std::string_view name) {
        return std::any_of(Programs.begin(), Programs.end(),
                           [&](std::string_view p) { return platform::SameIgnoringAsciiCase(name, p); });
    };
    const std::vector<platform::FolderEntry> entries = platform::ListFolder(folder, isProgram).Entries;
    for (const std::string_view program : Programs) {
        for (const platform::FolderEntry& entry : entries) {
            if (!entry.IsFolder && platform::SameIgnoringAsciiCase(entry.Name, program))
                return FoundProgram{folder, entry.Name};
        }
    }
    return std::nullopt;
}

std::optional<FoundProgram> FindProgram(const std::string& addonFolder)
{
    const auto parent = ParentOf(addonFolder);
    if (!parent)
        return std::nullopt;
    if (auto found = ProgramIn(*parent))
        return found;
    const auto grandparent = ParentOf(*parent);
    return grandparent ? ProgramIn(*grandparent) : std::nullopt;
}

// The number that a value starts with: digits, then a point and digits; blanks and a quote before
// it are passed over. ".5" counts, "-1", "x" and "" do not.
std::optional<double> LeadingNumber(std::string_view text)
{
    const std::size_t start = std::min(text.find_first_not_of(" \t\r\n\""), text.size());
    text.remove_prefix(start);
    const auto digitsAt = [&](std::size_t from) {
        std::size_t end = from;
        while (end < text.size() && text[end] >= '0' && text[end] <= '9')
            ++end;
        return end;
    };
    const std::size_t wholeEnd = digitsAt(0);
    const bool point = wholeEnd < text.size() && text[wholeEnd] == '.';
    const std::size_t fractionEnd = point ? digitsAt(wholeEnd + 1) : wholeEnd;
    if (fractionEnd == 0 || (wholeEnd == 0 && fractionEnd == 1))
        return std::nullopt;
    const std::string number = (wholeEnd == 0 ? "0" : "") + std::string(text.substr(0, fractionEnd));
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value,
                                              std::chars_format::fixed);
    if (error != std::errc())
        return std::nullopt;
    return value;
}

std::optional<ProgramVersion> VersionInResources(std::uint64_t size, const ReadAt& read)
{
    const Program program(size, read);
    const auto headers = ReadPeHeaders(program);
    if (!headers || headers->SectionCount > MaxSections)
        return std::nullopt;
    auto sectionTable = program.Bytes(headers->SectionTableAt, headers->SectionCount * SectionHeaderSize);
    if (!sectionTable)
        return std::nullopt;
    const Image image(program, std::move(*sectionTable));
    const auto root = ResourceRoot(headers->Optional, image);
    if (!root)
        return std::nullopt;
    const auto info = VersionResource(Resources(image, *root));
    return info ? FixedFileVersion(*info) : std::nullopt;
}

} // namespace

platform::Result<ProgramVersion> VersionOfProgram(std::uint64_t size, const ReadAt& read)
{
    if (auto version = VersionInResources(size, read))
        return *version;
    return platform::Failure("no version in its resources");
}

platform::Result<ProgramVersion> VersionOfProgram(std::string_view bytes)
{
    const ReadAt read = [bytes](std::uint64_t offset, std::span<char> into) -> std::size_t {
        if (offset >= bytes.size())
            return 0;
        const std::size_t count = std::min<std::size_t>(into.size(), bytes.size() - offset);
        std::memcpy(into.data(), bytes.data() + offset, count);
        return count;
    };
    return VersionOfProgram(bytes.size(), read);
}

GameVersion GameVersionOfProgram(const ProgramVersion& version, std::string program)
{
    std::string text = std::to_string(version.Major) + (version.Minor < 10 ? ".0" : ".") + std::to_string(version.Minor);
    const double value = LeadingNumber(text).value_or(0);
    return {.Text = std::move(text), .Value = value, .Program = std::move(program)};
}

std::string InstallFolderOf(const std::string& addonFolder)
{
    if (auto found = FindProgram(addonFolder))
        return std::move(found->Folder);
    return ParentOf(addonFolder).value_or(std::string());
}

GameVersionResult GameVersionOf(const std::string& addonFolder)
{
    const auto found = FindProgram(addonFolder);
    if (!found)
        return platform::NotFound("no game program (ColdWarAssault.exe, FlashpointResistance.exe, "
                                  "OperationFlashpoint.exe or flashpoint.exe) was found beside the addon folder");
    std::ifstream file(found->Folder + found->Name, std::ios::in | std::ios::binary);
    file.seekg(0, std::ios::end);
    const std::streamoff size = file ? static_cast<std::streamoff>(file.tellg()) : -1;
    if (size < 0)
        return platform::Failure(found->Name + " cannot be read");
    const ReadAt read = [&file](std::uint64_t offset, std::span<char> into) -> std::size_t {
        file.clear();
        file.seekg(static_cast<std::streamoff>(offset));
        file.read(into.data(), static_cast<std::streamsize>(into.size()));
        return static_cast<std::size_t>(file.gcount());
    };
    const auto version = VersionOfProgram(static_cast<std::uint64_t>(size), read);
    if (!version)
        return platform::Failure(found->Name + ": " + version.error().Text);
    return GameVersionOfProgram(*version, found->Name);
}

GameVersionResult GameVersionOf(const std::string& addonFolder, std::string_view givenVersion)
{
    GameVersionResult found = GameVersionOf(addonFolder);
    if (found || givenVersion.find_first_not_of(" \t") == std::string_view::npos)
        return found;
    GameVersionResult given = GivenGameVersion(givenVersion);
    if (!given)
        return platform::Failure(found.error().Text + ", and " + given.error().Text);
    return given;
}

GameVersionResult GivenGameVersion(std::string_view text)
{
    const std::size_t start = std::min(text.find_first_not_of(" \t"), text.size());
    const std::size_t end = text.find_last_not_of(" \t") + 1;
    const std::string_view version = text.substr(start, end > start ? end - start : 0);
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const std::size_t point = version.find('.');
    const std::string_view whole = version.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? "0" : version.substr(point + 1);
    const bool number = !whole.empty() && !fraction.empty() && std::all_of(whole.begin(), whole.end(), isDigit)
        && std::all_of(fraction.begin(), fraction.end(), isDigit);
    const std::optional<double> value = number ? LeadingNumber(version) : std::nullopt;
    if (!value)
        return platform::Failure("the version given, \"" + std::string(version) + "\", is not a number such as 1.96");
    return GameVersion{.Text = std::string(version), .Value = *value, .Program = {}};
}

bool IsAbove(std::string_view requiredVersion, double gameVersion)
{
    // Versions carry two decimals; a rounding difference of the two numbers is no difference.
    constexpr double tolerance = 1e-9;
    const auto required = LeadingNumber(requiredVersion);
    return required && *required > gameVersion + tolerance;
}

} // namespace game
