// Observes how lstrcmpA orders the characters of the ANSI code page that Wine was started with,
// and prints them as rows of src/platform/caption_order_weights_posix.cpp. Built and run by
// tools/observe_collation; see there.
//
//   observe_collation.exe CODEPAGE printable   the rows of bytes 0x20 to 0x7E
//   observe_collation.exe CODEPAGE high        the rows of bytes 0x80 to 0xFF
//
// Each character's weights are read from its sort key (LCMapStringA with LCMAP_SORTKEY): the
// first-level weights, one diacritic and one case weight for each of them, and the weight of a
// character that the comparison sets aside until the end (hyphen, apostrophe, dashes). Nothing is
// printed unless these weights, put together the way the Linux key puts them together, give the
// sort key of every two-character string and the order that lstrcmpA gives to many random names;
// the few characters whose weights do not combine so are marked to sort by their bytes.
#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr unsigned char LevelEnd = 0x01;
constexpr unsigned char DefaultWeight = 0x02;
// What the comparison keeps beside every set-aside character's weight.
constexpr unsigned char SpecialTail = 0x12;
constexpr std::size_t MaxUnits = 2;
constexpr std::size_t MaxPrimarySize = 3;

struct Unit {
    std::string Primary;
    unsigned char Diacritic = DefaultWeight;
    unsigned char Case = DefaultWeight;
};

struct Character {
    std::vector<Unit> Units;
    unsigned char Mark = 0;
    // Why the key cannot hold the character's weights, which leaves it to sort by its byte.
    std::string Unplaced;
};

// The mark of a row that the key places by its byte.
constexpr unsigned char UnplacedMark = 0xFF;

[[noreturn]] void Refuse(const std::string& reason)
{
    std::fprintf(stderr, "observe_collation: %s\n", reason.c_str());
    std::exit(1);
}

std::string Hex(const std::string& bytes)
{
    std::string text;
    char digits[4];
    for (const unsigned char byte : bytes) {
        std::snprintf(digits, sizeof digits, "%02X ", byte);
        text += digits;
    }
    return text;
}

std::wstring Decoded(unsigned char byte)
{
    const char text = static_cast<char>(byte);
    wchar_t wide[4];
    const int size = ::MultiByteToWideChar(CP_ACP, 0, &text, 1, wide, 4);
    return std::wstring(wide, static_cast<std::size_t>(std::max(size, 0)));
}

bool Visible(wchar_t character)
{
    const bool control = character < 0x20 || (character >= 0x7F && character <= 0xA0);
    const bool invisible = character == 0xAD || (character >= 0xE000 && character <= 0xF8FF);
    return !control && !invisible;
}

// "'É' U+00C9", the character in UTF-8 where it shows.
std::string Describe(unsigned char byte)
{
    const std::wstring wide = Decoded(byte);
    if (wide.size() != 1)
        Refuse("byte " + Hex(std::string(1, static_cast<char>(byte))) + "is no single character");
    char text[64];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(wide[0]));
    if (!Visible(wide[0]))
        return text;
    char utf8[8] = {};
    ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), 1, utf8, sizeof utf8 - 1, nullptr, nullptr);
    return std::string("'") + utf8 + "' " + text;
}

std::string SortKey(const std::string& text)
{
    char key[1024];
    const int size = ::LCMapStringA(::GetThreadLocale(), LCMAP_SORTKEY, text.data(), static_cast<int>(text.size()),
                                    key, sizeof key);
    if (size <= 0)
        Refuse("LCMapStringA gave no sort key for " + Hex(text));
    return std::string(key, static_cast<std::size_t>(size) - 1);
}

// The parts of a sort key: first-level weights, diacritics, cases, a level that stays empty in
// these code pages, and the set-aside characters.
struct Levels {
    std::string Part[5];
};

Levels Split(const std::string& key)
{
    Levels levels;
    std::size_t level = 0;
    for (const char byte : key) {
        if (static_cast<unsigned char>(byte) == LevelEnd && level < 4)
            ++level;
        else
            levels.Part[level] += byte;
    }
    if (level != 4)
        Refuse("a sort key without its five levels: " + Hex(key));
    return levels;
}

// How many first-level weights the character has, read from the place that the comparison gives
// a hyphen after it.
std::size_t UnitCount(unsigned char byte)
{
    const std::string special = Split(SortKey(std::string(1, static_cast<char>(byte)) + "-")).Part[4];
    if (special.size() < 4)
        Refuse("no place for a hyphen after a character");
    const std::string last = special.substr(special.size() - 4);
    const unsigned place = (static_cast<unsigned char>(last[0]) << 8) | static_cast<unsigned char>(last[1]);
    return 0xFFFF - place;
}

Character Observe(unsigned char byte)
{
    const Levels levels = Split(SortKey(std::string(1, static_cast<char>(byte))));
    Character character;
    if (!levels.Part[3].empty())
        Refuse("a weight at the fourth level for byte " + Hex(std::string(1, static_cast<char>(byte))));
    const std::string& special = levels.Part[4];
    if (!special.empty()) {
        if (special.size() != 4 || !levels.Part[0].empty() || static_cast<unsigned char>(special[3]) != SpecialTail) {
            character.Unplaced = "a sort key of more levels than the key holds";
            return character;
        }
        character.Mark = static_cast<unsigned char>(special[2]);
        return character;
    }
    const std::string& primary = levels.Part[0];
    const std::size_t units = primary.empty() ? 0 : UnitCount(byte);
    if (units > MaxUnits)
        Refuse("more first-level weights than a character may hold: " + Hex(primary));
    const std::size_t size = units == 1 ? primary.size() : 2;
    if (units > 1 && primary.size() != 2 * units)
        Refuse("first-level weights of uneven size: " + Hex(primary));
    if (levels.Part[1].size() > units || levels.Part[2].size() > units) {
        character.Unplaced = "more diacritic or case weights than first-level weights";
        return character;
    }
    for (std::size_t i = 0; i < units; ++i) {
        Unit unit;
        unit.Primary = primary.substr(i * size, size);
        if (unit.Primary.size() > MaxPrimarySize || unit.Primary.find('\0') != std::string::npos)
            Refuse("a first-level weight that the data cannot hold: " + Hex(unit.Primary));
        if (i < levels.Part[1].size())
            unit.Diacritic = static_cast<unsigned char>(levels.Part[1][i]);
        if (i < levels.Part[2].size())
            unit.Case = static_cast<unsigned char>(levels.Part[2][i]);
        if (unit.Diacritic < DefaultWeight || unit.Case < DefaultWeight) {
            character.Unplaced = "a diacritic or case weight below the default";
            character.Units.clear();
            return character;
        }
        character.Units.push_back(unit);
    }
    return character;
}

std::string Trimmed(std::string weights)
{
    while (!weights.empty() && static_cast<unsigned char>(weights.back()) == DefaultWeight)
        weights.pop_back();
    return weights;
}

// The sort key put together from the observed characters, as the Linux key puts its levels
// together: a set-aside character's place is the number of first-level weights before it.
std::string ModelKey(const std::vector<Character>& table, const std::string& text)
{
    std::string primary, diacritics, cases, special;
    std::size_t units = 0;
    for (const char byte : text) {
        const Character& character = table[static_cast<unsigned char>(byte)];
        if (character.Mark != 0) {
            const unsigned place = 0xFFFF - static_cast<unsigned>(units);
            special += static_cast<char>(place >> 8);
            special += static_cast<char>(place & 0xFF);
            special += static_cast<char>(character.Mark);
            special += static_cast<char>(SpecialTail);
            continue;
        }
        for (const Unit& unit : character.Units) {
            primary += unit.Primary;
            diacritics += static_cast<char>(unit.Diacritic);
            cases += static_cast<char>(unit.Case);
            ++units;
        }
    }
    const std::string end(1, static_cast<char>(LevelEnd));
    return primary + end + Trimmed(diacritics) + end + Trimmed(cases) + end + end + special;
}

// The bytes that names hold: every byte but the control bytes, which names never hold and which
// the Linux key places itself.
std::vector<unsigned char> NameBytes()
{
    std::vector<unsigned char> bytes;
    for (unsigned byte = 0x20; byte <= 0xFF; ++byte) {
        if (byte != 0x7F)
            bytes.push_back(static_cast<unsigned char>(byte));
    }
    return bytes;
}

std::vector<unsigned char> PlacedBytes(const std::vector<Character>& table)
{
    std::vector<unsigned char> bytes = NameBytes();
    std::erase_if(bytes, [&](unsigned char byte) { return !table[byte].Unplaced.empty(); });
    return bytes;
}

// The byte that most often fails to give, beside another byte, the sort key of the two; none
// when every pair of placed bytes gives it.
std::optional<unsigned char> WorstPairing(const std::vector<Character>& table)
{
    const std::vector<unsigned char> bytes = PlacedBytes(table);
    std::vector<int> failures(256);
    for (const unsigned char first : bytes) {
        for (const unsigned char second : bytes) {
            const std::string text {static_cast<char>(first), static_cast<char>(second)};
            if (ModelKey(table, text) == SortKey(text))
                continue;
            ++failures[first];
            ++failures[second];
        }
    }
    const auto worst = std::max_element(failures.begin(), failures.end());
    if (*worst == 0)
        return std::nullopt;
    return static_cast<unsigned char>(worst - failures.begin());
}

// A few characters (the private-use ones that stand for a code page's undefined bytes in Wine)
// have weights that do not combine level by level; they are left to their bytes. Many of them
// would mean that the key's way of combining weights is wrong.
void PlaceByBytesWhatDoesNotCombine(std::vector<Character>& table)
{
    constexpr int MaxUnplaced = 8;
    for (int unplaced = 0; const auto byte = WorstPairing(table); ++unplaced) {
        if (*byte < 0x80)
            Refuse(Describe(*byte) + " does not combine with others: the locale moves ASCII, as Czech \"ch\" would");
        if (unplaced == MaxUnplaced)
            Refuse("too many characters whose weights do not combine, the last " + Describe(*byte));
        table[*byte].Unplaced = "its weights do not combine with others' level by level";
        table[*byte].Units.clear();
        table[*byte].Mark = 0;
    }
}

int Sign(int value)
{
    return (value > 0) - (value < 0);
}

// Names drawn from a few bytes at a time, so that many of them meet at the later levels.
void CheckRandomNames(const std::vector<Character>& table)
{
    const std::vector<unsigned char> bytes = PlacedBytes(table);
    std::mt19937 random(1999);
    for (int round = 0; round < 20000; ++round) {
        std::vector<unsigned char> pool;
        for (int i = 0; i < 4; ++i)
            pool.push_back(bytes[random() % bytes.size()]);
        pool.push_back('-');
        std::string names[2];
        for (auto& name : names) {
            const std::size_t length = random() % 7;
            for (std::size_t i = 0; i < length; ++i)
                name += static_cast<char>(pool[random() % pool.size()]);
        }
        const std::string keys[2] = {ModelKey(table, names[0]), ModelKey(table, names[1])};
        const int expected = Sign(::lstrcmpA(names[0].c_str(), names[1].c_str()));
        if (Sign(keys[0].compare(keys[1])) != expected)
            Refuse("lstrcmpA orders " + Hex(names[0]) + "and " + Hex(names[1]) + "otherwise than the weights");
    }
}

void PrintRow(unsigned char byte, const Character& character)
{
    if (!character.Unplaced.empty()) {
        std::printf("    {0x%02X, {}}, // 0x%02X %s: by its byte; %s\n", UnplacedMark, byte, Describe(byte).c_str(),
                    character.Unplaced.c_str());
        return;
    }
    std::printf("    {0x%02X, {", character.Mark);
    for (std::size_t i = 0; i < character.Units.size(); ++i) {
        const Unit& unit = character.Units[i];
        std::uint32_t primary = 0;
        for (const unsigned char part : unit.Primary)
            primary = (primary << 8) | part;
        std::printf("%s{0x%04X, 0x%02X, 0x%02X}", i == 0 ? "" : ", ", primary, unit.Diacritic, unit.Case);
    }
    std::printf("}}, // 0x%02X %s\n", byte, Describe(byte).c_str());
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3)
        Refuse("usage: observe_collation.exe CODEPAGE printable|high");
    const unsigned codePage = static_cast<unsigned>(std::strtoul(argv[1], nullptr, 10));
    const std::string part = argv[2];
    if (part != "printable" && part != "high")
        Refuse("no part " + part + "; printable or high");
    if (::GetACP() != codePage)
        Refuse("Wine runs with code page " + std::to_string(::GetACP()) + ", not " + argv[1]);
    _setmode(_fileno(stdout), _O_BINARY);

    std::vector<Character> table(256);
    for (const unsigned char byte : NameBytes())
        table[byte] = Observe(byte);
    PlaceByBytesWhatDoesNotCombine(table);
    CheckRandomNames(table);

    const unsigned first = part == "printable" ? 0x20 : 0x80;
    const unsigned last = part == "printable" ? 0x7E : 0xFF;
    for (unsigned byte = first; byte <= last; ++byte)
        PrintRow(static_cast<unsigned char>(byte), table[byte]);
    return 0;
}
