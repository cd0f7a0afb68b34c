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

// One bit per byte of the 64 at p, set where the byte equals c.
std::uint64_t BitsOf(const char* p, char c)
{
    const __m128i wanted = _mm_set1_epi8(c);
    std::uint64_t bits = 0;
    for (int part = 0; part < 4; ++part) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * part));
        bits |= static_cast<std::uint64_t>(static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, wanted))))
             << (16 * part);
    }
    return bits;
}

// Bytes below 0x20 or from 0x7F up: as signed bytes, those below 0x20 and those below 0.
std::uint64_t ControlOrHighBits(const char* p)
{
    const __m128i limit = _mm_set1_epi8(0x20);
    const __m128i del = _mm_set1_epi8(0x7F);
    std::uint64_t bits = 0;
    for (int part = 0; part < 4; ++part) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * part));
        const __m128i odd = _mm_or_si128(_mm_cmplt_epi8(bytes, limit), _mm_cmpeq_epi8(bytes, del));
        bits |= static_cast<std::uint64_t>(static_cast<std::uint16_t>(_mm_movemask_epi8(odd))) << (16 * part);
    }
    return bits;
}

// Each bit the parity of the bits up to it: set from an opening quote up to its closing one.
std::uint64_t PrefixParity(std::uint64_t bits)
{
    for (int shift = 1; shift < 64; shift *= 2)
        bits ^= bits << shift;
    return bits;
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
    // Passes over 64 bytes within the top-level classes at once, where they hold nothing to keep
    // and nothing to judge: no string that crosses their ends or a line, no byte that the whole
    // reading must judge, nothing that could begin an addons name, and no way back to the top
    // level. Elsewhere the bytes are read one by one, which gives the same.
    bool QuickBlock()
    {
#if defined(__SSE2__)
        if (Depth == 0 || Size - At < BlockSize + 2)
            return false;
        const char* p = Data + At;
        const std::uint64_t quotes = BitsOf(p, '"');
        const std::uint64_t inString = PrefixParity(quotes);
        if ((inString >> 63) != 0)
            return false;
        const std::uint64_t newlines = BitsOf(p, '\n');
        const std::uint64_t returns = BitsOf(p, '\r');
        const std::uint64_t tabs = BitsOf(p, '\t');
        const std::uint64_t outside = ~inString;
        const std::uint64_t unsure = (ControlOrHighBits(p) & ~(newlines | returns | tabs)) | BitsOf(p, '/')
            | BitsOf(p, '#') | BitsOf(p, '\'');
        if ((newlines & inString) != 0 || (unsure & outside) != 0)
            return false;
        const std::uint64_t a = BitsOf(p, 'a') | BitsOf(p, 'A');
        const std::uint64_t d = BitsOf(p, 'd') | BitsOf(p, 'D');
        const std::uint64_t dNext = (d >> 1) | (static_cast<std::uint64_t>(Data[At + 64] == 'd' || Data[At + 64] == 'D') << 63);
        const std::uint64_t dAfter = (d >> 2) | (static_cast<std::uint64_t>(Data[At + 64] == 'd' || Data[At + 64] == 'D') << 62)
            | (static_cast<std::uint64_t>(Data[At + 65] == 'd' || Data[At + 65] == 'D') << 63);
        if ((a & dNext & dAfter & outside) != 0)
            return false;
        const std::uint64_t opens = BitsOf(p, '{') & outside;
        const std::uint64_t closes = BitsOf(p, '}') & outside;
        const auto closed = static_cast<std::size_t>(std::popcount(closes));
        if (Depth <= closed)
            return false;
        Depth = Depth + static_cast<std::size_t>(std::popcount(opens)) - closed;
        // An entry begins after the block when its last byte that is not blank ends one.
        const std::uint64_t blank = BitsOf(p, ' ') | tabs | returns | newlines;
        if (const std::uint64_t marked = ~blank; marked != 0) {
            const std::uint64_t last = std::uint64_t{1} << (63 - std::countl_zero(marked));
            EntryStart = ((opens | closes | (BitsOf(p, ';') & outside)) & last) != 0;
        }
        At += BlockSize;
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
