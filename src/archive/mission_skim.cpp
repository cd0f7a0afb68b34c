#include "archive/mission_skim.h"

#include "platform/ascii_case.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace archive {

namespace {

enum class Byte : unsigned char { Space, Word, Open, Close, Semicolon, Quote, Unsure };

constexpr std::array<Byte, 256> MakeBytes()
{
    std::array<Byte, 256> kinds{};
    for (int c = 0; c < 256; ++c)
        kinds[static_cast<std::size_t>(c)] = c < 0x20 || c >= 0x7F ? Byte::Unsure : Byte::Word;
    kinds[' '] = kinds['\t'] = kinds['\r'] = kinds['\n'] = Byte::Space;
    kinds['{'] = Byte::Open;
    kinds['}'] = Byte::Close;
    kinds[';'] = Byte::Semicolon;
    kinds['"'] = Byte::Quote;
    kinds['/'] = kinds['#'] = kinds['\''] = Byte::Unsure;
    return kinds;
}

constexpr std::array<Byte, 256> Bytes = MakeBytes();

// The bytes that a run of names, numbers and blanks is made of: passed over in one tight loop.
constexpr std::array<bool, 256> MakePlain()
{
    std::array<bool, 256> plain{};
    for (std::size_t c = 0; c < 256; ++c)
        plain[c] = Bytes[c] == Byte::Space || Bytes[c] == Byte::Word;
    return plain;
}

constexpr std::array<bool, 256> Plain = MakePlain();

Byte KindOf(char c)
{
    return Bytes[static_cast<unsigned char>(c)];
}

bool StartsName(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool InName(char c)
{
    return StartsName(c) || (c >= '0' && c <= '9');
}

#if defined(__SSE2__)
constexpr std::size_t BlockSize = 64;

// What the skim asks of 64 bytes, one bit per byte, each kind found in one pass over them.
struct BlockBits {
    std::uint64_t Quotes = 0, Newlines = 0, Blanks = 0, Unsure = 0, A = 0, D = 0, Opens = 0, Closes = 0, Semicolons = 0;

    explicit BlockBits(const char* p)
    {
        const auto same = [](__m128i bytes, char c) { return _mm_cmpeq_epi8(bytes, _mm_set1_epi8(c)); };
        for (int part = 0; part < 4; ++part) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * part));
            const __m128i newline = same(bytes, '\n');
            const __m128i blank =
                _mm_or_si128(_mm_or_si128(newline, same(bytes, ' ')), _mm_or_si128(same(bytes, '\t'), same(bytes, '\r')));
            // As signed bytes, those below 0x20 are control bytes and those below 0 are from 0x80 up.
            const __m128i odd = _mm_or_si128(_mm_cmplt_epi8(bytes, _mm_set1_epi8(0x20)), same(bytes, 0x7F));
            const __m128i unsure = _mm_or_si128(
                _mm_andnot_si128(blank, odd),
                _mm_or_si128(_mm_or_si128(same(bytes, '/'), same(bytes, '#')), same(bytes, '\'')));
            // Letters in lower case, by the bit that tells the cases apart.
            const __m128i lower = _mm_or_si128(bytes, _mm_set1_epi8(0x20));
            const int shift = 16 * part;
            Quotes |= Gathered(same(bytes, '"'), shift);
            Newlines |= Gathered(newline, shift);
            Blanks |= Gathered(blank, shift);
            Unsure |= Gathered(unsure, shift);
            A |= Gathered(same(lower, 'a'), shift);
            D |= Gathered(same(lower, 'd'), shift);
            Opens |= Gathered(same(bytes, '{'), shift);
            Closes |= Gathered(same(bytes, '}'), shift);
            Semicolons |= Gathered(same(bytes, ';'), shift);
        }
    }

    static std::uint64_t Gathered(__m128i set, int shift)
    {
        return static_cast<std::uint64_t>(static_cast<std::uint16_t>(_mm_movemask_epi8(set))) << shift;
    }
};

// Each bit the parity of the bits up to it: set from an opening quote up to its closing one.
std::uint64_t PrefixParity(std::uint64_t bits)
{
    for (int shift = 1; shift < 64; shift *= 2)
        bits ^= bits << shift;
    return bits;
}

// Counted by halves, quarters and so on, as not every processor counts bits itself.
std::size_t CountBits(std::uint64_t bits)
{
    bits -= (bits >> 1) & 0x5555555555555555;
    bits = (bits & 0x3333333333333333) + ((bits >> 2) & 0x3333333333333333);
    bits = (bits + (bits >> 4)) & 0x0F0F0F0F0F0F0F0F;
    return static_cast<std::size_t>((bits * 0x0101010101010101) >> 56);
}

bool IsD(char c)
{
    return c == 'd' || c == 'D';
}
#endif

// Within the top-level classes only the addons entries are kept, each after a semicolon that
// makes it begin an entry as it did in the text; the top level is kept as it stands.
class Skimmer final {
public:
    explicit Skimmer(std::string_view text) : Text(text), Data(text.data()), Size(text.size()) {}

    std::optional<std::string> Skim()
    {
        while (At < Size) {
            if (QuickBlock())
                continue;
            if (Depth > 0 && !EntryStart) {
                while (At < Size && Plain[static_cast<unsigned char>(Data[At])])
                    ++At;
                if (At == Size)
                    break;
            }
            if (!Step())
                return std::nullopt;
        }
        if (Depth != 0)
            return std::nullopt;
        return std::move(Out);
    }

private:
    // Passes over 64 bytes within the top-level classes at once (up to a string that their end
    // leaves open), where they hold nothing to keep and nothing to judge: no string across a line, no byte that the whole
    // reading must judge, nothing that could begin an addons name, and no way back to the top
    // level. Elsewhere the bytes are read one by one, which gives the same.
    bool QuickBlock()
    {
#if defined(__SSE2__)
        if (Depth == 0 || Size - At < BlockSize + 2)
            return false;
        const BlockBits block(Data + At);
        const std::uint64_t inString = PrefixParity(block.Quotes);
        // A string left open at the block's end is read one by one from its opening quote.
        std::size_t length = BlockSize;
        if ((inString >> 63) != 0)
            length = static_cast<std::size_t>(63 - std::countl_zero(block.Quotes));
        if (length == 0)
            return false;
        const std::uint64_t within = length == BlockSize ? ~std::uint64_t{0} : (std::uint64_t{1} << length) - 1;
        const std::uint64_t outside = ~inString & within;
        if ((block.Newlines & inString & within) != 0 || (block.Unsure & outside) != 0)
            return false;
        // "add" in any letter case could begin an addons name; the bytes after the block count too.
        const std::uint64_t dNext = (block.D >> 1) | (static_cast<std::uint64_t>(IsD(Data[At + 64])) << 63);
        const std::uint64_t dAfter = (block.D >> 2) | (static_cast<std::uint64_t>(IsD(Data[At + 64])) << 62)
            | (static_cast<std::uint64_t>(IsD(Data[At + 65])) << 63);
        if ((block.A & dNext & dAfter & outside) != 0)
            return false;
        const std::uint64_t opens = block.Opens & outside;
        const std::uint64_t closes = block.Closes & outside;
        const std::size_t closed = CountBits(closes);
        if (Depth <= closed)
            return false;
        Depth = Depth + CountBits(opens) - closed;
        // An entry begins after the block when its last byte that is not blank ends one.
        if (const std::uint64_t marked = ~block.Blanks & within; marked != 0) {
            const std::uint64_t last = std::uint64_t{1} << (63 - std::countl_zero(marked));
            EntryStart = ((opens | closes | (block.Semicolons & outside)) & last) != 0;
        }
        At += length;
        return true;
#else
        return false;
#endif
    }

    void Keep(std::string_view bytes)
    {
        if (Depth == 0)
            Out += bytes;
    }

    // One byte, or one name or string; false where the whole reading must judge.
    bool Step()
    {
        const char c = Data[At];
        switch (KindOf(c)) {
        case Byte::Space:
            Keep({&Data[At], 1});
            ++At;
            return true;
        case Byte::Word: return Word();
        case Byte::Open:
            Keep({&Data[At], 1});
            ++Depth;
            EntryStart = true;
            ++At;
            return true;
        case Byte::Close:
            if (Depth == 0)
                return false;
            --Depth;
            Keep({&Data[At], 1});
            EntryStart = true;
            ++At;
            return true;
        case Byte::Semicolon:
            Keep({&Data[At], 1});
            EntryStart = true;
            ++At;
            return true;
        case Byte::Quote: return String(Depth == 0);
        case Byte::Unsure: return false;
        }
        return false;
    }

    bool Word()
    {
        const std::size_t start = At;
        if (!StartsName(Data[At])) {
            Keep({&Data[At], 1});
            ++At;
            EntryStart = false;
            return true;
        }
        while (At < Size && InName(Data[At]))
            ++At;
        const std::string_view name = Text.substr(start, At - start);
        if (EntryStart
            && (platform::SameIgnoringAsciiCase(name, "addons") || platform::SameIgnoringAsciiCase(name, "addonsauto")))
            return Entry(start);
        Keep(name);
        EntryStart = false;
        return true;
    }

    // A string with its quotes, doubled quotes within it; it must close on its line.
    bool String(bool keep)
    {
        const std::size_t start = At;
        std::size_t from = At + 1;
        for (;;) {
            const void* found = std::memchr(Data + from, '"', Size - from);
            if (found == nullptr)
                return false;
            const auto quote = static_cast<std::size_t>(static_cast<const char*>(found) - Data);
            if (std::memchr(Data + from, '\n', quote - from) != nullptr)
                return false;
            if (quote + 1 < Size && Data[quote + 1] == '"') {
                from = quote + 2;
                continue;
            }
            At = quote + 1;
            break;
        }
        if (keep)
            Out += Text.substr(start, At - start);
        EntryStart = false;
        return true;
    }

    // The entry that begins with an addons name, as it stands, to its semicolon.
    bool Entry(std::size_t start)
    {
        Out += Depth == 0 ? " " : ";";
        Out += Text.substr(start, At - start);
        while (At < Size) {
            const char c = Data[At];
            const Byte kind = KindOf(c);
            if (kind == Byte::Unsure)
                return false;
            if (kind == Byte::Quote) {
                if (!String(true))
                    return false;
                continue;
            }
            Out += c;
            ++At;
            if (kind == Byte::Open)
                ++Depth;
            if (kind == Byte::Close && Depth-- == 0)
                return false;
            if (kind == Byte::Semicolon) {
                EntryStart = true;
                return true;
            }
        }
        // A text that ends within the entry is for the whole reading to judge.
        return false;
    }

    std::string_view Text;
    const char* Data;
    std::size_t Size;
    std::size_t At = 0;
    std::size_t Depth = 0;
    bool EntryStart = true;
    std::string Out;
};

} // namespace

std::optional<std::string> SkimMissionText(std::string_view sqm)
{
    // The text ends at its first 0x00, as the whole reading takes it.
    return Skimmer(sqm.substr(0, std::min(sqm.find('\0'), sqm.size()))).Skim();
}

} // namespace archive
