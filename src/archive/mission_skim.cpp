#include "archive/mission_skim.h"

#include "platform/ascii_case.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#elif defined(__SSE2__)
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

constexpr std::size_t BlockSize = 64;

// What the skim asks of 64 bytes, one bit per byte.
struct BlockBits {
    std::uint64_t Quotes = 0, Newlines = 0, Unsure = 0, A = 0, D = 0, Opens = 0, Closes = 0;
};

// Where a run of blocks leaves the skim.
struct Nesting {
    std::size_t Depth = 0;
    bool EntryStart = true;
};

bool IsD(char c)
{
    return c == 'd' || c == 'D';
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Passes over blocks of 64 bytes within the top-level classes at once (up to a string that a
// block's end leaves open), for as long as they hold nothing to keep and nothing to judge: no
// string across a line, no byte that the whole reading must judge, nothing that could begin an
// addons name, and no way back to the top level. Where it stops, the bytes are read one by one,
// which gives the same. The caller leaves at least two bytes after the last block.
template <class Instructions>
std::size_t PassBlocks(const char* data, std::size_t size, std::size_t at, Nesting& nesting)
{
    while (nesting.Depth > 0 && size - at >= BlockSize + 2) {
        const char* block = data + at;
        const BlockBits bits = Instructions::Bits(block);
        const std::uint64_t inString = Instructions::PrefixParity(bits.Quotes);
        // A string left open at the block's end is read from its opening quote by the next block.
        std::size_t length = BlockSize;
        if ((inString >> 63) != 0)
            length = static_cast<std::size_t>(63 - std::countl_zero(bits.Quotes));
        if (length == 0)
            return at;
        const std::uint64_t within = length == BlockSize ? ~std::uint64_t{0} : (std::uint64_t{1} << length) - 1;
        const std::uint64_t outside = ~inString & within;
        if ((bits.Newlines & inString & within) != 0 || (bits.Unsure & outside) != 0)
            return at;
        // "add" in any letter case could begin an addons name; the bytes after the block count too.
        const std::uint64_t dNext = (bits.D >> 1) | (static_cast<std::uint64_t>(IsD(block[64])) << 63);
        const std::uint64_t dAfter = (bits.D >> 2) | (static_cast<std::uint64_t>(IsD(block[64])) << 62)
            | (static_cast<std::uint64_t>(IsD(block[65])) << 63);
        if ((bits.A & dNext & dAfter & outside) != 0)
            return at;
        const std::size_t closed = Instructions::CountBits(bits.Closes & outside);
        if (nesting.Depth <= closed)
            return at;
        nesting.Depth = nesting.Depth + Instructions::CountBits(bits.Opens & outside) - closed;
        // An entry begins after the block when its last byte that is not blank ends one.
        std::size_t last = length;
        while (last > 0 && IsBlank(block[last - 1]))
            --last;
        if (last > 0) {
            const char c = block[last - 1];
            nesting.EntryStart = (c == '{' || c == '}' || c == ';') && ((inString >> (last - 1)) & 1) == 0;
        }
        at += length;
    }
    return at;
}

using PassBlocksFunction = std::size_t (*)(const char*, std::size_t, std::size_t, Nesting&);

#if defined(__SSE2__)
// Counted by halves, quarters and so on, as not every processor counts bits itself.
std::size_t CountBitsByHalves(std::uint64_t bits)
{
    bits -= (bits >> 1) & 0x5555555555555555;
    bits = (bits & 0x3333333333333333) + ((bits >> 2) & 0x3333333333333333);
    bits = (bits + (bits >> 4)) & 0x0F0F0F0F0F0F0F0F;
    return static_cast<std::size_t>((bits * 0x0101010101010101) >> 56);
}

// Each bit the parity of the bits up to it: set from an opening quote up to its closing one.
std::uint64_t PrefixParityByShifts(std::uint64_t bits)
{
    for (int shift = 1; shift < 64; shift *= 2)
        bits ^= bits << shift;
    return bits;
}

// Sixteen bytes at a time, as every x86-64 processor can.
struct Sse2 final {
    static __m128i Same(__m128i bytes, char c) { return _mm_cmpeq_epi8(bytes, _mm_set1_epi8(c)); }

    static std::uint64_t Gathered(__m128i set, int shift)
    {
        return static_cast<std::uint64_t>(static_cast<std::uint16_t>(_mm_movemask_epi8(set))) << shift;
    }

    static BlockBits Bits(const char* p)
    {
        BlockBits bits;
        for (int part = 0; part < 4; ++part) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * part));
            const __m128i newline = Same(bytes, '\n');
            const __m128i blank = _mm_or_si128(newline, _mm_or_si128(Same(bytes, '\t'), Same(bytes, '\r')));
            // As signed bytes, those below 0x20 are control bytes and those below 0 are from 0x80 up.
            const __m128i odd = _mm_or_si128(_mm_cmplt_epi8(bytes, _mm_set1_epi8(0x20)), Same(bytes, 0x7F));
            const __m128i unsure = _mm_or_si128(_mm_andnot_si128(blank, odd),
                                                _mm_or_si128(_mm_or_si128(Same(bytes, '/'), Same(bytes, '#')), Same(bytes, '\'')));
            // Letters in lower case, by the bit that tells the cases apart.
            const __m128i lower = _mm_or_si128(bytes, _mm_set1_epi8(0x20));
            const int shift = 16 * part;
            bits.Quotes |= Gathered(Same(bytes, '"'), shift);
            bits.Newlines |= Gathered(newline, shift);
            bits.Unsure |= Gathered(unsure, shift);
            bits.A |= Gathered(Same(lower, 'a'), shift);
            bits.D |= Gathered(Same(lower, 'd'), shift);
            bits.Opens |= Gathered(Same(bytes, '{'), shift);
            bits.Closes |= Gathered(Same(bytes, '}'), shift);
        }
        return bits;
    }

    static std::uint64_t PrefixParity(std::uint64_t bits) { return PrefixParityByShifts(bits); }
    static std::size_t CountBits(std::uint64_t bits) { return CountBitsByHalves(bits); }
};

std::size_t PassBlocksSse2(const char* data, std::size_t size, std::size_t at, Nesting& nesting)
{
    return PassBlocks<Sse2>(data, size, at, nesting);
}
#endif

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define BRIMVALE_WIDE_SKIM 1
#define BRIMVALE_WIDE [[gnu::target("avx2,popcnt,pclmul")]]

// Thirty-two bytes at a time, with the processor's own bit counts, where it has them: about
// three times as quick as sixteen.
struct Avx2 final {
    BRIMVALE_WIDE static __m256i Same(__m256i bytes, char c) { return _mm256_cmpeq_epi8(bytes, _mm256_set1_epi8(c)); }

    BRIMVALE_WIDE static std::uint64_t Gathered(__m256i set, int shift)
    {
        return static_cast<std::uint64_t>(static_cast<std::uint32_t>(_mm256_movemask_epi8(set))) << shift;
    }

    BRIMVALE_WIDE static BlockBits Bits(const char* p)
    {
        BlockBits bits;
        for (int half = 0; half < 2; ++half) {
            const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32 * half));
            const __m256i newline = Same(bytes, '\n');
            const __m256i blank = _mm256_or_si256(newline, _mm256_or_si256(Same(bytes, '\t'), Same(bytes, '\r')));
            const __m256i odd = _mm256_or_si256(_mm256_cmpgt_epi8(_mm256_set1_epi8(0x20), bytes), Same(bytes, 0x7F));
            const __m256i unsure = _mm256_or_si256(
                _mm256_andnot_si256(blank, odd),
                _mm256_or_si256(_mm256_or_si256(Same(bytes, '/'), Same(bytes, '#')), Same(bytes, '\'')));
            const __m256i lower = _mm256_or_si256(bytes, _mm256_set1_epi8(0x20));
            const int shift = 32 * half;
            bits.Quotes |= Gathered(Same(bytes, '"'), shift);
            bits.Newlines |= Gathered(newline, shift);
            bits.Unsure |= Gathered(unsure, shift);
            bits.A |= Gathered(Same(lower, 'a'), shift);
            bits.D |= Gathered(Same(lower, 'd'), shift);
            bits.Opens |= Gathered(Same(bytes, '{'), shift);
            bits.Closes |= Gathered(Same(bytes, '}'), shift);
        }
        return bits;
    }

    // A carry-less product with all ones is the running parity.
    BRIMVALE_WIDE static std::uint64_t PrefixParity(std::uint64_t bits)
    {
        const __m128i product = _mm_clmulepi64_si128(_mm_set_epi64x(0, static_cast<long long>(bits)), _mm_set1_epi8(-1), 0);
        return static_cast<std::uint64_t>(_mm_cvtsi128_si64(product));
    }

    BRIMVALE_WIDE static std::size_t CountBits(std::uint64_t bits) { return static_cast<std::size_t>(_mm_popcnt_u64(bits)); }
};

// Flattened, so that the blocks' instructions are inlined where the processor may use them.
BRIMVALE_WIDE [[gnu::flatten]] std::size_t PassBlocksAvx2(const char* data, std::size_t size, std::size_t at, Nesting& nesting)
{
    return PassBlocks<Avx2>(data, size, at, nesting);
}
#endif

#if !defined(__SSE2__)
// One byte at a time, where the processor is none of the above: the blocks are then never passed.
std::size_t PassNoBlocks(const char*, std::size_t, std::size_t at, Nesting&)
{
    return at;
}
#endif

PassBlocksFunction BaselinePassBlocks()
{
#if defined(__SSE2__)
    return PassBlocksSse2;
#else
    return PassNoBlocks;
#endif
}

PassBlocksFunction QuickestPassBlocks()
{
#if defined(BRIMVALE_WIDE_SKIM)
    static const PassBlocksFunction quickest = [] {
        __builtin_cpu_init();
        const bool wide = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt") && __builtin_cpu_supports("pclmul");
        return wide ? PassBlocksAvx2 : BaselinePassBlocks();
    }();
    return quickest;
#else
    return BaselinePassBlocks();
#endif
}

// Within the top-level classes only the addons entries are kept, each after a semicolon that
// makes it begin an entry as it did in the text; the top level is kept as it stands.
class Skimmer final {
public:
    Skimmer(std::string_view text, PassBlocksFunction passBlocks)
        : Text(text), Data(text.data()), Size(text.size()), PassBlocksWith(passBlocks)
    {
    }

    std::optional<std::string> Skim()
    {
        while (At < Size) {
            if (Nest.Depth > 0)
                At = PassBlocksWith(Data, Size, At, Nest);
            if (At == Size)
                break;
            if (Nest.Depth > 0 && !Nest.EntryStart) {
                while (At < Size && Plain[static_cast<unsigned char>(Data[At])])
                    ++At;
                if (At == Size)
                    break;
            }
            if (!Step())
                return std::nullopt;
        }
        if (Nest.Depth != 0)
            return std::nullopt;
        return std::move(Out);
    }

private:
    void Keep(std::string_view bytes)
    {
        if (Nest.Depth == 0)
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
            ++Nest.Depth;
            Nest.EntryStart = true;
            ++At;
            return true;
        case Byte::Close:
            if (Nest.Depth == 0)
                return false;
            --Nest.Depth;
            Keep({&Data[At], 1});
            Nest.EntryStart = true;
            ++At;
            return true;
        case Byte::Semicolon:
            Keep({&Data[At], 1});
            Nest.EntryStart = true;
            ++At;
            return true;
        case Byte::Quote: return String(Nest.Depth == 0);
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
            Nest.EntryStart = false;
            return true;
        }
        while (At < Size && InName(Data[At]))
            ++At;
        const std::string_view name = Text.substr(start, At - start);
        if (Nest.EntryStart
            && (platform::SameIgnoringAsciiCase(name, "addons") || platform::SameIgnoringAsciiCase(name, "addonsauto")))
            return Entry(start);
        Keep(name);
        Nest.EntryStart = false;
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
        Nest.EntryStart = false;
        return true;
    }

    // The entry that begins with an addons name, as it stands, to its semicolon.
    bool Entry(std::size_t start)
    {
        Out += Nest.Depth == 0 ? " " : ";";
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
                ++Nest.Depth;
            if (kind == Byte::Close && Nest.Depth-- == 0)
                return false;
            if (kind == Byte::Semicolon) {
                Nest.EntryStart = true;
                return true;
            }
        }
        // A text that ends within the entry is for the whole reading to judge.
        return false;
    }

    std::string_view Text;
    const char* Data;
    std::size_t Size;
    PassBlocksFunction PassBlocksWith;
    std::size_t At = 0;
    Nesting Nest;
    std::string Out;
};

} // namespace

std::optional<std::string> SkimMissionText(std::string_view sqm, SkimInstructions instructions)
{
    const PassBlocksFunction passBlocks =
        instructions == SkimInstructions::Quickest ? QuickestPassBlocks() : BaselinePassBlocks();
    // The text ends at its first 0x00, as the whole reading takes it.
    return Skimmer(sqm.substr(0, std::min(sqm.find('\0'), sqm.size())), passBlocks).Skim();
}

} // namespace archive
