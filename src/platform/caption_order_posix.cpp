#include "platform/caption_order.h"

#include "platform/caption_order_weights.h"
#include "platform/text_codec.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

namespace {

namespace observed = caption_weights;

// A key holds five levels: the first-level weights, the diacritics, the letter cases, the
// characters set aside (hyphens, apostrophes, dashes) with their places, and the name's bytes.
// Every level byte that can face a level's end is above the separator, so a level that is a
// prefix of another sorts first.
constexpr char LevelEnd = '\0';
constexpr std::size_t LevelEnds = 4;

// Control bytes and DEL come first, in byte order. Names on Windows do not hold control bytes, so
// their place is our own; the observed weights follow, each as one byte.
constexpr std::uint8_t DelCode = 0x21;
constexpr std::uint8_t FirstObservedCode = DelCode + 1;
// A high byte of a name that does not convert: after every character of the code page, in byte
// order.
constexpr char ByteLead = '\xFF';

// One first-level weight as the key writes it.
struct Weight {
    std::array<char, 2> Code {};
    std::uint8_t CodeSize = 0;
    char Diacritic = observed::DefaultWeight;
    char Case = observed::DefaultWeight;
};

// What one byte of a name gives its key.
struct ByteWeights {
    std::array<Weight, observed::MaxUnits> Units {};
    std::uint8_t Count = 0;
    std::uint8_t PrimarySize = 0;
    // The place (from 1) of the last unit whose diacritic or case weight is not the default, or 0.
    // Trailing defaults are left out of the key, as Windows leaves them out of its sort keys, so a
    // name without accents or capitals keeps those levels short.
    std::uint8_t LastDiacritic = 0;
    std::uint8_t LastCase = 0;
    char Mark = 0;
};

using ByteTable = std::array<ByteWeights, 256>;

ByteWeights OneWeight(Weight weight)
{
    ByteWeights weights;
    weights.Units[0] = weight;
    weights.Count = 1;
    weights.PrimarySize = weight.CodeSize;
    return weights;
}

ByteWeights OwnWeight(std::uint8_t code)
{
    return OneWeight({{static_cast<char>(code)}, 1});
}

ByteWeights ByteWeight(unsigned char byte)
{
    return OneWeight({{ByteLead, static_cast<char>(byte)}, 2});
}

// The first-level weights of a code page and of ASCII, in the order of their bytes, each coded
// as one byte of the key.
class Codes final {
public:
    explicit Codes(const observed::CodePage* codePage)
    {
        Add(observed::Printable);
        if (codePage != nullptr)
            Add(codePage->High);
        std::sort(Sorted.begin(), Sorted.end());
        Sorted.erase(std::unique(Sorted.begin(), Sorted.end()), Sorted.end());
        if (FirstObservedCode + Sorted.size() > static_cast<unsigned char>(ByteLead))
            throw std::logic_error("The caption order has more first-level weights than its key holds");
    }

    char Of(std::uint32_t primary) const
    {
        const auto found = std::lower_bound(Sorted.begin(), Sorted.end(), Bytes(primary));
        return static_cast<char>(FirstObservedCode + (found - Sorted.begin()));
    }

private:
    // The weight's bytes, which compare as the sort key compares them.
    static std::string Bytes(std::uint32_t primary)
    {
        std::string bytes;
        for (int shift = 24; shift >= 0; shift -= 8) {
            if (const auto byte = static_cast<char>(primary >> shift); byte != 0 || !bytes.empty())
                bytes += byte;
        }
        return bytes;
    }

    template <std::size_t Size>
    void Add(const std::array<observed::Character, Size>& characters)
    {
        for (const auto& character : characters) {
            for (const auto& unit : character.Units) {
                if (unit.Primary != 0)
                    Sorted.push_back(Bytes(unit.Primary));
            }
        }
    }

    std::vector<std::string> Sorted;
};

ByteWeights ObservedWeights(const observed::Character& character, const Codes& codes, unsigned char byte)
{
    if (character.Mark == observed::ByItsByte)
        return ByteWeight(byte);
    ByteWeights weights;
    weights.Mark = static_cast<char>(character.Mark);
    for (const auto& unit : character.Units) {
        if (unit.Primary == 0)
            break;
        Weight& weight = weights.Units[weights.Count++];
        weight = {{codes.Of(unit.Primary)}, 1, static_cast<char>(unit.Diacritic), static_cast<char>(unit.Case)};
        weights.PrimarySize += weight.CodeSize;
        if (unit.Diacritic != observed::DefaultWeight)
            weights.LastDiacritic = weights.Count;
        if (unit.Case != observed::DefaultWeight)
            weights.LastCase = weights.Count;
    }
    return weights;
}

// The weights of every byte: high bytes from the code page, or by their bytes without one.
ByteTable MakeTable(const observed::CodePage* codePage, const Codes& codes)
{
    ByteTable table;
    for (unsigned byte = 0; byte < 0x20; ++byte)
        table[byte] = OwnWeight(static_cast<std::uint8_t>(byte + 1));
    table[0x7F] = OwnWeight(DelCode);
    for (unsigned byte = 0x20; byte < 0x7F; ++byte)
        table[byte] = ObservedWeights(observed::Printable[byte - 0x20], codes, static_cast<unsigned char>(byte));
    for (unsigned byte = 0x80; byte <= 0xFF; ++byte) {
        const auto high = static_cast<unsigned char>(byte);
        table[byte] = codePage != nullptr ? ObservedWeights(codePage->High[byte - 0x80], codes, high) : ByteWeight(high);
    }
    return table;
}

const observed::CodePage* ObservedCodePage(unsigned number)
{
    const auto found = std::find_if(observed::CodePages.begin(), observed::CodePages.end(),
                                    [&](const observed::CodePage& page) { return page.Number == number; });
    return found != observed::CodePages.end() ? &*found : nullptr;
}

struct KeySizes {
    std::size_t Primary = 0;
    std::size_t Diacritics = 0;
    std::size_t Cases = 0;
    std::size_t Marks = 0;
};

KeySizes Measure(std::string_view bytes, const ByteTable& table)
{
    KeySizes sizes;
    std::size_t units = 0;
    for (const char c : bytes) {
        const ByteWeights& weights = table[static_cast<unsigned char>(c)];
        if (weights.LastDiacritic != 0)
            sizes.Diacritics = units + weights.LastDiacritic;
        if (weights.LastCase != 0)
            sizes.Cases = units + weights.LastCase;
        sizes.Primary += weights.PrimarySize;
        sizes.Marks += weights.Mark != 0;
        units += weights.Count;
    }
    return sizes;
}

// A set-aside character's place is the number of first-level weights before it, stored inverted
// so that one standing later sorts first. The high byte stays above the separator for any place
// a file name can reach.
constexpr std::size_t MarkSize = 3;
constexpr std::size_t LastPlace = 0xFEFF;

void WriteMark(char*& mark, std::size_t unitsBefore, char weight)
{
    const auto inverted = static_cast<std::uint16_t>(0xFFFF - std::min(unitsBefore, LastPlace));
    *mark++ = static_cast<char>(inverted >> 8);
    *mark++ = static_cast<char>(inverted & 0xFF);
    *mark++ = weight;
}

// The key of a name in bytes that the table reads; name is the name as the file system gave it,
// which decides last.
CaptionKey BuildKey(std::string_view bytes, const ByteTable& table, std::string_view name)
{
    const KeySizes sizes = Measure(bytes, table);
    CaptionKey key(sizes.Primary + sizes.Diacritics + sizes.Cases + sizes.Marks * MarkSize + LevelEnds + name.size(),
                   LevelEnd);
    char* weight = key.data();
    char* diacritic = weight + sizes.Primary + 1;
    char* letterCase = diacritic + sizes.Diacritics + 1;
    char* mark = letterCase + sizes.Cases + 1;
    std::size_t unit = 0;
    for (const char c : bytes) {
        const ByteWeights& weights = table[static_cast<unsigned char>(c)];
        if (weights.Mark != 0) {
            WriteMark(mark, unit, weights.Mark);
            continue;
        }
        for (std::size_t i = 0; i < weights.Count; ++i, ++unit) {
            const Weight& w = weights.Units[i];
            *weight++ = w.Code[0];
            if (w.CodeSize == 2)
                *weight++ = w.Code[1];
            if (unit < sizes.Diacritics)
                diacritic[unit] = w.Diacritic;
            if (unit < sizes.Cases)
                letterCase[unit] = w.Case;
        }
    }
    std::copy(name.begin(), name.end(), mark + 1);
    return key;
}

// An ASCII byte: one first-level weight of one byte, or set aside, and never a diacritic. Most
// names are ASCII, and this short form keeps their keys as cheap as plain byte order's.
struct AsciiWeights {
    char Code = 0;
    char Case = observed::DefaultWeight;
    char Mark = 0;
};

using AsciiTable = std::array<AsciiWeights, 0x80>;

AsciiTable MakeAsciiTable(const ByteTable& table)
{
    AsciiTable ascii;
    for (unsigned byte = 0; byte < ascii.size(); ++byte) {
        const ByteWeights& weights = table[byte];
        const bool shortForm = weights.Count == (weights.Mark == 0 ? 1 : 0) && weights.PrimarySize == weights.Count
                                && weights.LastDiacritic == 0;
        if (!shortForm)
            throw std::logic_error("An ASCII character of the caption order has more weights than one");
        ascii[byte] = {weights.Units[0].Code[0], weights.Units[0].Case, weights.Mark};
    }
    return ascii;
}

// The key of a name, unless it holds a byte above 0x7F.
std::optional<CaptionKey> AsciiKey(std::string_view name, const AsciiTable& table)
{
    std::size_t marks = 0;
    std::size_t cases = 0;
    for (std::size_t place = 0; place < name.size(); ++place) {
        const auto byte = static_cast<unsigned char>(name[place]);
        if (byte >= table.size())
            return std::nullopt;
        const AsciiWeights& weights = table[byte];
        if (weights.Case != observed::DefaultWeight)
            cases = place - marks + 1;
        marks += weights.Mark != 0;
    }
    const std::size_t weighted = name.size() - marks;
    CaptionKey key(weighted + cases + marks * MarkSize + LevelEnds + name.size(), LevelEnd);
    char* weight = key.data();
    // The diacritic level stays empty.
    char* letterCase = weight + weighted + 2;
    char* mark = letterCase + cases + 1;
    std::size_t unit = 0;
    for (const char c : name) {
        const AsciiWeights& weights = table[static_cast<unsigned char>(c)];
        if (weights.Mark != 0) {
            WriteMark(mark, unit, weights.Mark);
            continue;
        }
        *weight++ = weights.Code;
        if (unit < cases)
            letterCase[unit] = weights.Case;
        ++unit;
    }
    std::copy(name.begin(), name.end(), mark + 1);
    return key;
}

} // namespace

struct CaptionCollation::Tables {
    AsciiTable Ascii;
    // For names whose bytes are ASCII or converted into the code page.
    ByteTable CodePage;
    // For names that do not convert: their high bytes sort by their bytes.
    ByteTable Bytes;
    // None for a code page whose order was not observed: its names sort as if they did not convert.
    std::optional<CodePageCodec> Codec;
};

CaptionCollation::CaptionCollation(unsigned codePage)
{
    const observed::CodePage* page = ObservedCodePage(codePage);
    const Codes codes(page);
    auto tables = std::make_unique<Tables>();
    tables->CodePage = MakeTable(page, codes);
    tables->Bytes = MakeTable(nullptr, codes);
    tables->Ascii = MakeAsciiTable(tables->Bytes);
    if (page != nullptr)
        tables->Codec.emplace(codePage);
    Data = std::move(tables);
}

CaptionCollation::~CaptionCollation() = default;
CaptionCollation::CaptionCollation(CaptionCollation&&) noexcept = default;
CaptionCollation& CaptionCollation::operator=(CaptionCollation&&) noexcept = default;

CaptionKey MakeCaptionKey(std::string_view caption, const CaptionCollation& collation)
{
    const auto& tables = *collation.Data;
    if (auto key = AsciiKey(caption, tables.Ascii))
        return std::move(*key);
    if (!tables.Codec)
        return BuildKey(caption, tables.Bytes, caption);
    if (const auto converted = FileNameToCodePage(*tables.Codec, caption))
        return BuildKey(*converted, tables.CodePage, caption);
    return BuildKey(caption, tables.Bytes, caption);
}

int CompareCaptionKeys(const CaptionKey& a, const CaptionKey& b)
{
    return a.compare(b);
}

} // namespace platform
