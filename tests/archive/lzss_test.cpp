#include "archive/lzss.h"

#include "archive/lzss_packer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

namespace {

using namespace std::string_literals;

std::string LittleEndian32(std::uint32_t value)
{
    std::string bytes;
    for (int i = 0; i < 4; ++i)
        bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
    return bytes;
}

// A hand-made stream followed by the checksum of the output it is meant to give.
std::string WithChecksum(const std::string& stream, const std::string& output)
{
    std::uint32_t sum = 0;
    for (const char c : output)
        sum += static_cast<unsigned char>(c);
    return stream + LittleEndian32(sum);
}

// Literals only, flag bytes in their places.
std::string Literals(const std::string& text)
{
    std::string stream;
    for (std::size_t i = 0; i < text.size(); i += 8) {
        const std::string group = text.substr(i, 8);
        stream += static_cast<char>((1 << group.size()) - 1);
        stream += group;
    }
    return stream;
}

// A pair as the stream stores it: twelve bits of ring offset, four of length less three.
std::string Pair(unsigned offset, unsigned length)
{
    return {static_cast<char>(offset & 0xFF), static_cast<char>(((offset >> 4) & 0xF0) | (length - 3))};
}

std::string RandomBytes(std::size_t size, unsigned seed)
{
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes)
        c = static_cast<char>(random() & 0xFF);
    return bytes;
}

std::string ConfigLines(int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "class Vehicle" + std::to_string(i) + " : Tank { armor = " + std::to_string(i * 7 % 500) + "; };\r\n";
    return text;
}

TEST(LzssTest, PackedDataUnpackToThemselves)
{
    const std::string random4k = RandomBytes(4096, 7);
    const struct {
        const char* Name;
        std::string Data;
    } cases[] = {
        {"Empty", ""},
        {"OneByte", "x"},
        {"Run", std::string(10000, 'a')},
        {"Text", ConfigLines(2000)},
        {"RandomBytes", RandomBytes(10000, 1)},
        {"AllByteValues", RandomBytes(300, 2) + std::string(40, '\xFF') + std::string(40, '\0')},
        // Random bytes repeat only at the whole ring's distance, which the stream writes as offset 0.
        {"RepeatAtTheRingSize", random4k + random4k},
        // Matches that begin in the blanks the ring starts with.
        {"LeadingBlanks", std::string(40, ' ') + "x" + std::string(30, ' ') + "y"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const archive::UnpackedMember unpacked = archive::UnpackLzss(archive_testing::PackLzss(c.Data), c.Data.size());
        EXPECT_EQ(unpacked.Damage, "");
        EXPECT_TRUE(unpacked.Data == c.Data) << unpacked.Data.size() << " bytes out of " << c.Data.size();
    }
}

// The benchmark and the packed fixtures mean something only if the packer finds the matches.
TEST(LzssTest, PackerShrinksRepeatedText)
{
    const std::string text = ConfigLines(2000);
    EXPECT_LT(archive_testing::PackLzss(text).size(), text.size() / 3);
    EXPECT_LT(archive_testing::PackLzss(std::string(1000, ' ')).size(), 150u);
}

struct StreamCase {
    const char* Name;
    std::string Packed;
    std::size_t OriginalSize;
    std::string Expected; // the output, or the damage when Damage is set
    std::string_view Damage = {};
};

void PrintTo(const StreamCase& streamCase, std::ostream* out)
{
    *out << streamCase.Name;
}

class LzssStreamTest : public testing::TestWithParam<StreamCase> {};

TEST_P(LzssStreamTest, UnpacksOrSaysWhyNot)
{
    const StreamCase& c = GetParam();
    const archive::UnpackedMember unpacked = archive::UnpackLzss(c.Packed, c.OriginalSize);
    EXPECT_EQ(unpacked.Damage, c.Damage);
    EXPECT_EQ(unpacked.Data, c.Damage.empty() ? c.Expected : "");
}

const std::string Xy = "\x03xy"s;

INSTANTIATE_TEST_SUITE_P(
    HandMade, LzssStreamTest,
    testing::Values(
        StreamCase{"Literals", WithChecksum(Literals("abcdefghij"), "abcdefghij"), 10, "abcdefghij"},
        StreamCase{"NothingToUnpack", LittleEndian32(0), 0, ""},
        StreamCase{"BytesAfterTheChecksumIgnored", WithChecksum(Literals("abc"), "abc") + "junk", 3, "abc"},
        StreamCase{"RunFromTheLastByte", WithChecksum("\x01" "a" + Pair(1, 18), std::string(19, 'a')), 19,
                   std::string(19, 'a')},
        StreamCase{"MatchCutAtTheOriginalSize", WithChecksum("\x01" "a" + Pair(1, 18), "aaaaa"), 5, "aaaaa"},
        StreamCase{"BlanksOfThePrefill", WithChecksum("\x00"s + Pair(5, 3), "   "), 3, "   "},
        StreamCase{"FirstBlankOfThePrefill", WithChecksum("\x00"s + Pair(4078, 3), "   "), 3, "   "},
        StreamCase{"MatchFromBlanksIntoTheOutput", WithChecksum(Xy + Pair(4, 4), "xy  xy"), 6, "xy  xy"},
        // Offset 0 is the whole ring back: after 18 bytes that is the first blank of the prefill.
        StreamCase{"OffsetZeroAtTheFirstBlank",
                   WithChecksum(Literals(std::string(18, 'z')) + Pair(0, 3),
                                std::string(18, 'z') + "   "),
                   21, std::string(18, 'z') + "   "}),
    [](const auto& info) { return std::string(info.param.Name); });

INSTANTIATE_TEST_SUITE_P(
    Damaged, LzssStreamTest,
    testing::Values(
        StreamCase{"EndsInsideLiterals", "\x07" "ab", 3, "", archive::DamageEndsEarly},
        StreamCase{"EndsBeforeAFlagByte", Literals("abcdefgh"), 9, "", archive::DamageEndsEarly},
        StreamCase{"EndsInsideAPair", "\x01" "a\x01"s + LittleEndian32(0), 4, "", archive::DamageEndsEarly},
        StreamCase{"NoChecksum", Literals("abc"), 3, "", archive::DamageEndsEarly},
        StreamCase{"ChecksumCut", Literals("abc") + "\x26\x01\x00"s, 3, "", archive::DamageEndsEarly},
        StreamCase{"ChecksumWrong", Literals("abc") + LittleEndian32(0x127), 3, "", archive::DamageChecksum},
        StreamCase{"MatchJustBeforeThePrefill", WithChecksum("\x00"s + Pair(4079, 3), "   "), 3, "",
                   archive::DamageMatchBeforeStart},
        StreamCase{"OffsetZeroBeforeThePrefill",
                   WithChecksum(Literals(std::string(17, 'z')) + Pair(0, 3), std::string(17, 'z') + "   "), 20, "",
                   archive::DamageMatchBeforeStart}),
    [](const auto& info) { return std::string(info.param.Name); });

// Sizes that no stream can reach are refused before the output is allocated.
INSTANTIATE_TEST_SUITE_P(
    Sizes, LzssStreamTest,
    testing::Values(
        StreamCase{"AboveTheLargestMember", std::string(1 << 20, '\0'), archive::MaxUnpackedSize + 1, "",
                   archive::DamageImpossibleSizes},
        StreamCase{"MoreThanTheRatio", "0123456789", 10 * archive::MaxPackingRatio + 1, "",
                   archive::DamageImpossibleSizes},
        // At the ratio the stream itself is read, and it is too short.
        StreamCase{"AtTheRatio", "0123456789", 10 * archive::MaxPackingRatio, "", archive::DamageEndsEarly},
        StreamCase{"SomethingFromNothing", "", 1, "", archive::DamageImpossibleSizes}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
