#include "check/index_cache.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <utility>

namespace check {

namespace {

constexpr std::string_view Magic = "BVINDEX\x1A";
// Raised whenever the layout, or what is read into it, changes, so that an older file is read as
// foreign and rebuilt: version 2 finds configs in any letter case and knows archives cut short;
// version 3 keeps what the game refuses, where the config's paths point and the copies' hashes;
// version 4 keeps what the game refuses as its kind and the value refused, where 3 kept a text;
// version 5 keeps why a config cannot be read as its kind and details, where 4 kept a text.
constexpr std::uint32_t FormatVersion = 5;
constexpr std::size_t ChecksumSize = 8;

// The fewest bytes that an entry and a class can take, so that a count is checked before any room
// is made for it: the length fields, and an entry's size and time.
constexpr std::size_t LengthSize = 4;
constexpr std::size_t ClassMinSize = 5 * LengthSize;
constexpr std::size_t ArchiveMinSize = 4 * LengthSize + 16 + 4 + 8;

// The last value of each kind that a cache file holds; a code past it is a damaged file.
constexpr auto LastFaultKind = archive::ConfigFaultKind::FileTooLarge;
constexpr auto LastReasonKind = platform::ReasonKind::DamagedCopyNotKept;
constexpr auto LastExpected = archive::ExpectedThing::Value;
constexpr auto LastPacking = archive::PackedDamage::NegativeSize;
constexpr auto LastBinarized = archive::BinarizedFaultKind::EnumCountPast;

// How a refusal's kind is written; 0 stands for none.
enum RefusalCode : std::uint8_t { NotRefused = 0, RefusedVersion = 1, RefusedProduct = 2 };

RefusalCode CodeOf(const std::optional<archive::HeaderRefusal>& refusal)
{
    if (!refusal)
        return NotRefused;
    return refusal->Refusal == archive::HeaderRefusalKind::LaterPboVersion ? RefusedVersion : RefusedProduct;
}

std::uint64_t Fnv1a(std::string_view bytes)
{
    std::uint64_t hash = 0xCBF29CE484222325;
    for (const char byte : bytes) {
        hash ^= static_cast<unsigned char>(byte);
        hash *= 0x100000001B3;
    }
    return hash;
}

class Writer final {
public:
    void Number(std::uint64_t value, std::size_t size)
    {
        for (std::size_t i = 0; i < size; ++i)
            Bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
    }
    void Text(std::string_view text)
    {
        Number(text.size(), LengthSize);
        Bytes += text;
    }
    void List(const std::vector<std::string>& items)
    {
        Number(items.size(), LengthSize);
        for (const std::string& item : items)
            Text(item);
    }
    void Class(const IndexedClass& indexed)
    {
        Text(indexed.Name);
        List(indexed.Units);
        List(indexed.Weapons);
        List(indexed.RequiredAddons);
        Text(indexed.RequiredVersion);
    }
    template <class E>
    void Code(E value)
    {
        Number(static_cast<std::uint64_t>(value), 1);
    }
    void Fault(const std::optional<archive::ConfigFault>& fault)
    {
        Number(fault ? 1 : 0, 1);
        if (!fault)
            return;
        Code(fault->Fault);
        Code(fault->Kind);
        Text(fault->Text);
        Text(fault->Member);
        Number(fault->Place ? 1 : 0, 1);
        Text(fault->Place ? std::string_view(fault->Place->Member) : std::string_view());
        Number(fault->Place && fault->Place->Line ? 1 : 0, 1);
        Number(fault->Place ? fault->Place->Line.value_or(0) : 0, 8);
        Number(fault->Number, 8);
        Text(fault->Name);
        Number(fault->Token ? 1 : 0, 1);
        Text(fault->Token.value_or(std::string()));
        Code(fault->Expected);
        Code(fault->Packing);
        Code(fault->Binarized.Kind);
        Number(fault->Binarized.Value, 8);
        Number(fault->Binarized.At, 8);
        Number(fault->Binarized.Limit, 8);
        Code(fault->Cause.Kind);
        Text(fault->Cause.Text);
    }

    std::string Bytes;
};

// A bounded view of the file; the first fault makes every later read fail too.
class Reader final {
public:
    explicit Reader(std::string_view bytes) : Rest(bytes) {}

    [[nodiscard]] bool Ok() const { return Good; }
    [[nodiscard]] bool AtEnd() const { return Rest.empty(); }

    std::uint64_t Number(std::size_t size)
    {
        if (!Take(size))
            return 0;
        std::uint64_t value = 0;
        for (std::size_t i = size; i-- > 0;)
            value = (value << 8) | static_cast<unsigned char>(Taken[i]);
        return value;
    }
    std::string_view Bytes(std::size_t size) { return Take(size) ? Taken : std::string_view {}; }
    std::string Text() { return std::string(Bytes(static_cast<std::size_t>(Number(LengthSize)))); }

    // A count of items of at least itemSize bytes each, or 0 (and a fault) when they cannot fit.
    std::size_t Count(std::size_t itemSize)
    {
        const auto count = static_cast<std::size_t>(Number(LengthSize));
        if (count > Rest.size() / itemSize)
            Good = false;
        return Good ? count : 0;
    }
    std::vector<std::string> List()
    {
        std::vector<std::string> items(Count(LengthSize));
        for (std::string& item : items)
            item = Text();
        return items;
    }
    // A flag: 0 or 1, else the file is damaged.
    bool Flag()
    {
        const std::uint64_t flag = Number(1);
        Good = Good && flag <= 1;
        return flag == 1;
    }
    template <class E>
    E Code(E last)
    {
        const std::uint64_t code = Number(1);
        Good = Good && code <= static_cast<std::uint64_t>(last);
        return Good ? static_cast<E>(code) : E{};
    }
    std::optional<archive::ConfigFault> Fault()
    {
        if (!Flag())
            return std::nullopt;
        archive::ConfigFault fault = archive::FaultOf(Code(LastFaultKind));
        fault.Kind = Code(LastReasonKind);
        fault.Text = Text();
        fault.Member = Text();
        const bool placed = Flag();
        std::string placeMember = Text();
        const bool lined = Flag();
        const std::uint64_t line = Number(8);
        // Only what the writer makes: no place's details without a place, no line's without one.
        Good = Good && (placed || (placeMember.empty() && !lined)) && (lined || line == 0);
        if (placed)
            fault.Place = archive::TextPlace{std::move(placeMember),
                                             lined ? std::optional<std::size_t>(line) : std::nullopt};
        fault.Number = static_cast<std::size_t>(Number(8));
        fault.Name = Text();
        const bool token = Flag();
        std::string tokenText = Text();
        Good = Good && (token || tokenText.empty());
        if (token)
            fault.Token = std::move(tokenText);
        fault.Expected = Code(LastExpected);
        fault.Packing = Code(LastPacking);
        fault.Binarized.Kind = Code(LastBinarized);
        fault.Binarized.Value = Number(8);
        fault.Binarized.At = Number(8);
        fault.Binarized.Limit = Number(8);
        fault.Cause.Kind = Code(LastReasonKind);
        fault.Cause.Text = Text();
        return fault;
    }
    IndexedClass Class()
    {
        IndexedClass read;
        read.Name = Text();
        read.Units = List();
        read.Weapons = List();
        read.RequiredAddons = List();
        read.RequiredVersion = Text();
        return read;
    }

private:
    bool Take(std::size_t size)
    {
        if (!Good || size > Rest.size()) {
            Good = false;
            return false;
        }
        Taken = Rest.substr(0, size);
        Rest.remove_prefix(size);
        return true;
    }

    std::string_view Rest;
    std::string_view Taken;
    bool Good = true;
};

void WriteEntry(Writer& writer, std::string_view key, const IndexedArchive& archive)
{
    writer.Text(key);
    writer.Number(archive.Size, 8);
    writer.Number(static_cast<std::uint64_t>(archive.ModifiedTime), 8);
    writer.Fault(archive.Problem);
    writer.Number(CodeOf(archive.RefusedBy), 1);
    writer.Text(archive.RefusedBy ? std::string_view(archive.RefusedBy->Value) : std::string_view());
    writer.Number(archive.CutShort ? 1 : 0, 1);
    writer.Text(archive.PathPrefix);
    writer.Number(archive.ContentHash ? 1 : 0, 1);
    writer.Number(archive.ContentHash.value_or(0), 8);
    writer.Number(archive.Classes.size(), LengthSize);
    for (const IndexedClass& indexed : archive.Classes)
        writer.Class(indexed);
}

std::optional<CachedArchive> ReadArchive(Reader& reader)
{
    CachedArchive archive;
    archive.Key = reader.Text();
    archive.Size = reader.Number(8);
    archive.ModifiedTime = static_cast<std::int64_t>(reader.Number(8));
    archive.Problem = reader.Fault();
    const std::uint64_t refused = reader.Number(1);
    std::string refusedValue = reader.Text();
    const std::uint64_t cutShort = reader.Number(1);
    archive.CutShort = cutShort != 0;
    archive.PathPrefix = reader.Text();
    const std::uint64_t hashed = reader.Number(1);
    const std::uint64_t hash = reader.Number(8);
    // Only what the writer makes is taken: a flag is 0 or 1, no hash stands without its flag, and
    // no refused value without its refusal.
    if (cutShort > 1 || hashed > 1 || (hashed == 0 && hash != 0) || refused > RefusedProduct
        || (refused == NotRefused && !refusedValue.empty()))
        return std::nullopt;
    if (refused != NotRefused)
        archive.RefusedBy = archive::RefusalOf(refused == RefusedVersion ? archive::HeaderRefusalKind::LaterPboVersion
                                                                         : archive::HeaderRefusalKind::OtherProduct,
                                               std::move(refusedValue));
    if (hashed != 0)
        archive.ContentHash = hash;
    archive.Classes.resize(reader.Count(ClassMinSize));
    for (IndexedClass& indexed : archive.Classes)
        indexed = reader.Class();
    if (!reader.Ok())
        return std::nullopt;
    return archive;
}

std::optional<std::vector<CachedArchive>> ReadEntries(Reader& reader)
{
    const std::size_t count = reader.Count(ArchiveMinSize);
    std::vector<CachedArchive> archives;
    archives.reserve(count);
    for (std::size_t left = count; left > 0; --left) {
        std::optional<CachedArchive> archive = ReadArchive(reader);
        if (!archive)
            return std::nullopt;
        archives.push_back(std::move(*archive));
    }
    if (!reader.Ok())
        return std::nullopt;
    return archives;
}

} // namespace

std::string_view CacheKey(std::string_view fileName)
{
    return fileName.substr(0, fileName.size() - std::min<std::size_t>(fileName.size(), 4));
}

std::string FormatIndexCache(const std::string& folder, const std::vector<IndexedArchive>& archives,
                             const std::vector<IndexedArchive>& gameFiles)
{
    Writer writer;
    writer.Bytes = Magic;
    writer.Number(FormatVersion, 4);
    writer.Text(folder);
    writer.Number(archives.size(), LengthSize);
    for (const IndexedArchive& archive : archives)
        WriteEntry(writer, CacheKey(archive.FileName), archive);
    writer.Number(gameFiles.size(), LengthSize);
    for (const IndexedArchive& file : gameFiles)
        WriteEntry(writer, file.FileName, file);
    writer.Number(Fnv1a(writer.Bytes), ChecksumSize);
    return std::move(writer.Bytes);
}

platform::Result<CachedIndex> ReadIndexCache(std::string_view bytes, std::string_view folder)
{
    if (bytes.size() < Magic.size() + ChecksumSize)
        return platform::Failure("the cache is cut short");
    const std::string_view content = bytes.substr(0, bytes.size() - ChecksumSize);
    Reader checksum(bytes.substr(content.size()));
    if (checksum.Number(ChecksumSize) != Fnv1a(content))
        return platform::Failure("the cache is damaged: its checksum does not match");
    Reader reader(content);
    if (reader.Bytes(Magic.size()) != Magic || reader.Number(4) != FormatVersion)
        return platform::Failure("the cache is of another format or version");
    if (reader.Bytes(static_cast<std::size_t>(reader.Number(LengthSize))) != folder)
        return platform::Failure("the cache is of another folder");
    std::optional<std::vector<CachedArchive>> archives = ReadEntries(reader);
    std::optional<std::vector<CachedArchive>> gameFiles = archives ? ReadEntries(reader) : std::nullopt;
    if (!gameFiles || !reader.AtEnd())
        return platform::Failure("the cache is damaged: its entries do not fill it");
    return CachedIndex{std::move(*archives), std::move(*gameFiles)};
}

std::string IndexCacheFileName(std::string_view folder)
{
    std::array<char, 17> digits {};
    std::snprintf(digits.data(), digits.size(), "%016llx", static_cast<unsigned long long>(Fnv1a(folder)));
    return "index-" + std::string(digits.data()) + ".bin";
}

} // namespace check
